#include "Canvasprobe.h"

#include "common/dienste/Markup.h"
#include "common/eingabe/TMyHtmlLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Arial 4 mm on the recording canvas: lines 40 high, printed texts 5 apart.
class MarkupTest : public Canvasprobe
{
protected:
    MarkupTest() : Canvasprobe(4) {}

    QList<QPoint> gezeichnetAn()
    {
        QList<QPoint> punkte;
        for (const auto &text : aufnahme.texts())
            punkte << text.position;
        return punkte;
    }
};

constexpr int zeile = 40 + 5;
constexpr print::FontStyle fett = print::FontStyle::Bold;

// Where the text ends, so the next position can follow it: the end of the
// widest line that a break ended (the last line is not counted), and the
// top of the line below the last; line-back tags pull the next line up.
TEST_F(MarkupTest, EndPointAndLinesFollowTheMarkup)
{
    struct Fall
    {
        const char *markup;
        QPoint ende;             // from (100, 1000)
        QList<QPoint> gezeichnet;
    };
    const int kurz = breite(QStringLiteral("kurz"));
    const int unterschrift = breite(QStringLiteral("Unterschrift"));
    const int a = breite(QStringLiteral("A"));
    const int fettesWort = breite(QStringLiteral("fett"), fett);
    const int danach = breite(QStringLiteral(" normal"));
    const Fall faelle[] = {
        {"kurz", {100 + kurz, 1000 + zeile}, {{100, 1000}}},
        {"<b>fett</b> normal", {100 + fettesWort + danach, 1000 + zeile}, {{100, 1000}, {100 + fettesWort, 1000}}},
        {"Unterschrift<br>Signature<br>Signature", {100 + unterschrift, 1000 + 3 * zeile},
         {{100, 1000}, {100, 1000 + zeile}, {100, 1000 + 2 * zeile}}},
        {"A<br>eine viel breitere letzte Zeile", {100 + a, 1000 + 2 * zeile}, {{100, 1000}, {100, 1000 + zeile}}},
        {"A<br>", {100 + a, 1000 + 2 * zeile}, {{100, 1000}}},
        {"A<br><:2>B", {100 + a, 1000 + 2 * zeile - 20}, {{100, 1000}, {100, 1000 + zeile - 20}}},
        {"A<BR><:4>B", {100 + a, 1000 + 2 * zeile - 30}, {{100, 1000}, {100, 1000 + zeile - 30}}},
        {"A<br><:7>B", {100 + a, 1000 + 2 * zeile}, {{100, 1000}, {100, 1000 + zeile}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.markup);
        aufnahme.clear();
        EXPECT_EQ(markupDrucken(canvas, 100, 1000, QString::fromUtf8(fall.markup)), fall.ende);
        EXPECT_EQ(gezeichnetAn(), fall.gezeichnet);
    }
}

TEST_F(MarkupTest, TagsAreNotDrawnAndTheCanvasKeepsItsStyle)
{
    struct Fall
    {
        const char *markup;
        QStringList gezeichnet;
    };
    const Fall faelle[] = {
        {"A<br><:2>B", {"A", "B"}},
        {"A<:2>B", {"A<:2>B"}},          // a line-back tag counts only right after a break
        {"a<x>b</x>c", {"a", "b", "c"}},
        {"a < b", {"a < b"}},
        {"a<x", {"a<x"}},                // a "<" that opens no tag is a character
        {"a<br", {"a<br"}},
    };
    canvas.setFontStyle(print::FontStyle::Italic);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.markup);
        aufnahme.clear();
        markupDrucken(canvas, 0, 0, QString::fromUtf8(fall.markup));
        QStringList gezeichnet;
        for (const auto &text : aufnahme.texts()) {
            gezeichnet << text.text;
            EXPECT_FALSE(text.font.style.testFlag(print::FontStyle::Italic)) << "tags start from the regular style";
        }
        EXPECT_EQ(gezeichnet, fall.gezeichnet);
        EXPECT_EQ(canvas.font().style, print::FontStyles(print::FontStyle::Italic));
    }
}

// A tab stop puts the text after it at an absolute x, whatever was drawn
// before; it is no text itself. Only four digits make one.
TEST_F(MarkupTest, TabStopsGoOnAtTheirX)
{
    struct Fall
    {
        const char *markup;
        QList<QPoint> gezeichnet;
        QStringList texte;
    };
    const int a = breite(QStringLiteral("A"));
    const QList<Fall> faelle{
        {"<b>2</b><T0260>Nr.", {{100, 1000}, {260, 1000}}, {"2", "Nr."}},
        {"A<t0050>B", {{100, 1000}, {50, 1000}}, {"A", "B"}},
        {"A<br><T0300>B", {{100, 1000}, {300, 1000 + zeile}}, {"A", "B"}},
        {"A<T026>B", {{100, 1000}}, {"A<T026>B"}},
        {"A<T02x0>B", {{100, 1000}}, {"A<T02x0>B"}},
        {"A<T0260>", {{100, 1000}}, {"A"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.markup);
        aufnahme.clear();
        markupDrucken(canvas, 100, 1000, QString::fromUtf8(fall.markup));
        EXPECT_EQ(gezeichnetAn(), fall.gezeichnet);
        QStringList texte;
        for (const auto &text : aufnahme.texts())
            texte << text.text;
        EXPECT_EQ(texte, fall.texte);
    }
    // The end point follows the tab: the line ends where its last text ends.
    aufnahme.clear();
    EXPECT_EQ(markupDrucken(canvas, 100, 1000, QStringLiteral("A<T0500>A")), QPoint(500 + a, 1000 + zeile));
}

// Styles switch on and off in either case and add up: in the heading only
// its first words are bold alone, the rest bold and underlined.
TEST_F(MarkupTest, StylesNestAndSwitchInEitherCase)
{
    using S = print::FontStyle;
    struct Lauf
    {
        const char *text;
        print::FontStyles stil;
    };
    struct Fall
    {
        const char *markup;
        QList<Lauf> laeufe;
    };
    const QList<Fall> faelle{
        {"<b>Lieferantenerklärung für Waren <u>mit Präferenzursprungseigenschaft</u></b>",
         {{"Lieferantenerklärung für Waren ", S::Bold}, {"mit Präferenzursprungseigenschaft", S::Bold | S::Underline}}},
        {"<I>kursiv</i> <S>gestrichen</S><U>unter</u>",
         {{"kursiv", S::Italic}, {" ", {}}, {"gestrichen", S::StrikeOut}, {"unter", S::Underline}}},
        {"<b>ERKLÄRUNG</B> / DECLARATION", {{"ERKLÄRUNG", S::Bold}, {" / DECLARATION", {}}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.markup);
        aufnahme.clear();
        markupDrucken(canvas, 0, 0, QString::fromUtf8(fall.markup));
        ASSERT_EQ(aufnahme.texts().size(), fall.laeufe.size());
        for (int i = 0; i < fall.laeufe.size(); ++i) {
            EXPECT_EQ(aufnahme.texts()[i].text, QString::fromUtf8(fall.laeufe[i].text));
            EXPECT_EQ(aufnahme.texts()[i].font.style, fall.laeufe[i].stil);
        }
    }
}

// Centred on x 1050: half the width of the text without its tags, measured
// in the style set when centring (bold for a bold heading), whatever the
// tags switch; of several lines the widest counts.
TEST_F(MarkupTest, CentringMeasuresTheTextWithoutItsTags)
{
    struct Fall
    {
        const char *markup;
        print::FontStyles gesetzt;
        const char *gemessen;
    };
    const Fall faelle[] = {
        {"<b>ERKLÄRUNG</b> / DECLARATION", {}, "ERKLÄRUNG / DECLARATION"},
        {"<b>Lieferantenerklärung <u>mit Ursprung</u></b>", fett, "Lieferantenerklärung mit Ursprung"},
        {"kurz<br>die breitere Zeile", {}, "die breitere Zeile"},
        {"ohne Tags", {}, "ohne Tags"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.markup);
        aufnahme.clear();
        canvas.setFontStyle(fall.gesetzt);
        const int erwartet = 1050 - breite(QString::fromUtf8(fall.gemessen), fall.gesetzt) / 2;
        markupZentriert(canvas, 1050, 180, QString::fromUtf8(fall.markup));
        ASSERT_FALSE(aufnahme.texts().isEmpty());
        EXPECT_EQ(aufnahme.texts().first().position, QPoint(erwartet, 180));
        EXPECT_EQ(canvas.font().style, fall.gesetzt);
    }
}

// A label draws with the same renderer: on a painter, lines are the font size
// plus 5 pixels apart and the end point follows the same rules.
TEST(MarkupAufEinemLabel, FollowsThePrintedRules)
{
    QImage bild(400, 200, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    QFont schrift = TMyHtmlLabel().font();
    schrift.setPointSize(10);
    PainterMarkupflaeche flaeche(painter, schrift, 10);
    QFont fett = schrift;
    fett.setBold(true);
    const int eins = QFontMetrics(fett).horizontalAdvance(QStringLiteral("eins"));
    EXPECT_EQ(markupZeichnen(flaeche, 0, 0, QStringLiteral("<b>eins</b><br>zwei und drei"), 5), QPoint(eins, 30));
    const int einsNormal = QFontMetrics(schrift).horizontalAdvance(QStringLiteral("eins"));
    EXPECT_EQ(markupZeichnen(flaeche, 0, 0, QStringLiteral("eins<br><:2>zwei"), 5), QPoint(einsNormal, 30 - 5));
    painter.end();
    int dunkel = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            dunkel += qGray(bild.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 0);
}

} // namespace
