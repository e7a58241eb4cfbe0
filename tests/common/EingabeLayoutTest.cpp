#include "RegisterTestbasis.h"
#include "support/Innenfarbe.h"
#include "platform/ui/Interaction.h"

#include "common/eingabe/Eingabeformular.h"
#include "common/eingabe/Feldreihen.h"
#include "common/eingabe/Kastenraster.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ScreenArea.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/StatusBar.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// A header of a family declared here: a name, a long remark, a code, a date.
class EingabeLayout : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ohneServerUeberspringen(GetParam());
        familie = std::make_unique<Testfamilie>(QStringLiteral("LayoutTest"), GetParam());
        db::TableDef def;
        def.name = QStringLiteral("LAYOUTKOPF");
        def.fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                      {QStringLiteral("Name"), db::FieldType::Alpha, 35},
                      {QStringLiteral("Vermerk"), db::FieldType::Alpha, 60},
                      {QStringLiteral("Code"), db::FieldType::Alpha, 3},
                      {QStringLiteral("Datum"), db::FieldType::Alpha, 10}};
        def.primaryKey = {QStringLiteral("BelegNr")};
        familie->datenbank.createTable(def);
        familie->datenbank.execute(QStringLiteral("INSERT INTO \"LAYOUTKOPF\" VALUES (1, 'Muster', 'Vermerk', 'DE', "
                                                  "'02.01.2024')"));
        kopf = std::make_unique<db::Table>(familie->datenbank, QStringLiteral("LAYOUTKOPF"));
        kopf->open();
        quelle = std::make_unique<db::DataSource>(kopf.get());
    }
    void TearDown() override
    {
        quelle.reset();
        kopf.reset();
        familie.reset();
    }

    std::unique_ptr<Eingabeformular> formular(const QList<Eingabefeld> &felder)
    {
        auto form = std::make_unique<Eingabeformular>(QStringLiteral("frmLayout"), felder, QList<Auswahlbindung>{},
                                                      Eingabeformular::Quellen{quelle.get(), nullptr, nullptr});
        interaction::showActive(*form);
        return form;
    }

    std::unique_ptr<Testfamilie> familie;
    std::unique_ptr<db::Table> kopf;
    std::unique_ptr<db::DataSource> quelle;
};

INSTANTIATE_TEST_SUITE_P(Speicher, EingabeLayout, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "PostgreSQL" : "SQLite");
                         });

Eingabefeld feld(const char *steuerelement, const char *name, const char *kasten, Papierplatz platz = {})
{
    return {.steuerelement = QString::fromLatin1(steuerelement), .feld = QString::fromLatin1(name),
            .kasten = QString::fromUtf8(kasten), .platz = platz};
}

// Boxes stand where their paper rectangles put them: side by side, one
// across below both, one without a place below all across the whole width;
// the tab order stays the table's, whatever the places; every edit is as
// wide as its field holds, also beyond the usual width.
TEST_P(EingabeLayout, BoxesStandWhereThePaperPutsThem)
{
    auto form = formular({
        feld("DBEdit1", "Code", "2 Code", {100, 0, 200, 40}),
        feld("DBEdit2", "Name", "1 Name", {0, 0, 100, 40}),
        feld("DBEdit3", "Vermerk", "3 Vermerk", {0, 40, 200, 80}),
        feld("DBEdit4", "Datum", "Ohne Platz"),
    });
    const QRect eins = form->kastenVon(QStringLiteral("1 Name"))->geometry();
    const QRect zwei = form->kastenVon(QStringLiteral("2 Code"))->geometry();
    const QRect drei = form->kastenVon(QStringLiteral("3 Vermerk"))->geometry();
    const QRect ohne = form->kastenVon(QStringLiteral("Ohne Platz"))->geometry();
    EXPECT_LT(eins.right(), zwei.left()) << "1 beside 2, on its left";
    EXPECT_EQ(eins.top(), zwei.top());
    EXPECT_GT(drei.top(), std::max(eins.bottom(), zwei.bottom())) << "3 below both";
    EXPECT_EQ(drei.left(), eins.left());
    EXPECT_EQ(drei.right(), zwei.right()) << "3 across both";
    EXPECT_GT(ohne.top(), drei.bottom());
    EXPECT_EQ(ohne.left(), drei.left());
    EXPECT_EQ(ohne.right(), drei.right());
    for (const QRect &kasten : {eins, zwei, drei})
        EXPECT_FALSE(kasten.intersects(ohne));

    QStringList reihenfolge;
    form->steuerelement(QStringLiteral("DBEdit1"))->setFocus();
    for (int i = 0; i < 4; ++i) {
        reihenfolge << QApplication::focusWidget()->objectName();
        form->moveFocus(true);
    }
    EXPECT_EQ(reihenfolge, QStringList({QStringLiteral("DBEdit1"), QStringLiteral("DBEdit2"),
                                        QStringLiteral("DBEdit3"), QStringLiteral("DBEdit4")}));

    for (const auto &[name, zeichen] : {std::pair{"DBEdit2", 35}, std::pair{"DBEdit3", 60}}) {
        QWidget *edit = form->steuerelement(QString::fromLatin1(name));
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(QString(zeichen, u'0'))) << name;
        EXPECT_TRUE(edit->parentWidget()->rect().contains(edit->geometry())) << name << " inside its box";
    }
    const int breit = form->ScrollBox1->content()->minimumSizeHint().width();
    EXPECT_LE(breit, form->ScrollBox1->viewport()->width()) << "no sideways scrolling at the default size";
    EXPECT_FALSE(form->ScrollBox1->horizontalScrollBar()->isVisible());
}

// The box number is bold, the title regular, a line break kept; captions
// without a number, and titles given as rich text, stay as they are.
TEST(Kastenraster, BoxTitlesSetTheNumberBold)
{
    const std::pair<const char *, const char *> faelle[] = {
        {"17a / 17 Bestimmungsland", "<b>17a / 17</b> Bestimmungsland"},
        {"6. - 12.  Positionen", "<b>6. - 12.</b> Positionen"},
        {"22.", "<b>22.</b>"},
        {"B Angaben für Verbuchungszwecke", "<b>B</b> Angaben für Verbuchungszwecke"},
        {"3 Vordrucke / 5 Positionen", "<b>3</b> Vordrucke / 5 Positionen"},
        {"AE-Nummer (Bei Druck auf weißem Papier)", "AE-Nummer (Bei Druck auf weißem Papier)"},
        {"RET-EXP", "RET-EXP"},
        {"1 Kosten <netto> & Steuer", "<b>1</b> Kosten &lt;netto&gt; &amp; Steuer"},
        {"47 Abgaben-\nberechnung", "<b>47</b> Abgaben-<br>berechnung"},
        {"<b>47 Abgaben-</b>", "<b>47 Abgaben-</b>"},
    };
    for (const auto &[kasten, titel] : faelle)
        EXPECT_EQ(kastenTitel(QString::fromUtf8(kasten)), QString::fromUtf8(titel)) << kasten;
}

// Two boxes titled alike keep apart by their names, each at its place; a
// box declared without a title shows its controls alone.
TEST_P(EingabeLayout, BoxesTitledAlikeOrUntitled)
{
    Eingabefeld links = feld("DBEdit1", "Name", "Staat links", {0, 0, 100, 40});
    links.kastentitel = QStringLiteral("Staat");
    Eingabefeld rechts = feld("DBEdit2", "Code", "Staat rechts", {100, 0, 200, 40});
    rechts.kastentitel = QStringLiteral("Staat");
    Eingabefeld ohne = feld("DBEdit3", "Vermerk", "Anschrift", {0, 40, 200, 80});
    ohne.kastentitel = QString();
    auto form = formular({links, rechts, ohne});
    auto titel = [&](const char *kasten) {
        return form->kastenVon(QString::fromLatin1(kasten))->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    };
    EXPECT_EQ(titel("Staat links")->text(), "Staat");
    EXPECT_EQ(titel("Staat rechts")->text(), "Staat");
    EXPECT_LT(form->kastenVon(QStringLiteral("Staat links"))->geometry().right(),
              form->kastenVon(QStringLiteral("Staat rechts"))->geometry().left());
    EXPECT_EQ(form->steuerelement(QStringLiteral("DBEdit2"))->parentWidget(),
              form->kastenVon(QStringLiteral("Staat rechts")));
    EXPECT_FALSE(titel("Anschrift")->isVisible());
    EXPECT_TRUE(form->steuerelement(QStringLiteral("DBEdit3"))->isVisible());
}

// A form's own widget (a head) takes its place beside the boxes; a hidden
// box takes its controls with it.
TEST_P(EingabeLayout, OwnWidgetsTakeTheirPlaceAndBoxesHideWhole)
{
    auto form = formular({
        feld("DBEdit1", "Name", "1 Name", {0, 0, 100, 40}),
        feld("DBEdit2", "Code", "2 Code", {0, 40, 100, 80}),
    });
    auto *kopf = new QLabel(QStringLiteral("KOPF"));
    form->aufPapierSetzen(kopf, {100, 0, 200, 80});
    QApplication::processEvents();
    const QRect eins = form->kastenVon(QStringLiteral("1 Name"))->geometry();
    const QRect zwei = form->kastenVon(QStringLiteral("2 Code"))->geometry();
    EXPECT_EQ(kopf->parentWidget(), form->ScrollBox1->content());
    EXPECT_GT(kopf->geometry().left(), eins.right());
    EXPECT_EQ(kopf->geometry().top(), eins.top());
    EXPECT_EQ(kopf->geometry().bottom(), zwei.bottom()) << "as high as both boxes beside it";

    form->setKastenSichtbar(QStringLiteral("2 Code"), false);
    EXPECT_FALSE(form->steuerelement(QStringLiteral("DBEdit2"))->isVisible());
    EXPECT_TRUE(form->steuerelement(QStringLiteral("DBEdit1"))->isVisible());
    form->setKastenSichtbar(QStringLiteral("2 Code"), true);
    EXPECT_TRUE(form->steuerelement(QStringLiteral("DBEdit2"))->isVisible());
}

// A control declared in the gap of an option's caption stands inside that
// button, one blank clear of "Nach" and at least as wide as two digits; the
// caption stays whole and the control keeps its field.
TEST_P(EingabeLayout, AControlStandsInTheGapOfAnOptionsCaption)
{
    const QString nach = QStringLiteral("Nach            Tagen");
    Eingabefeld gruppe = feld("DBRadioGroup1", "Code", "4 Rücksendung", {0, 0, 200, 80});
    gruppe.art = optionsgruppe({{QStringLiteral("Sofort"), QStringLiteral("S")}, {nach, QStringLiteral("N")}});
    Eingabefeld tage = feld("DBEdit1", "Datum", "4 Rücksendung");
    tage.nebenVorigem = true;
    tage.inLuecke = std::pair{QStringLiteral("DBRadioGroup1"), 1};
    auto form = formular({gruppe, tage});
    auto *optionen = qobject_cast<ui::DataRadioGroup *>(form->steuerelement(QStringLiteral("DBRadioGroup1")));
    ASSERT_NE(optionen, nullptr);
    QRadioButton *knopf = optionen->button(1);
    QWidget *edit = form->steuerelement(QStringLiteral("DBEdit1"));
    EXPECT_EQ(edit->parentWidget(), knopf);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(knopf->text(), nach);
    const QFontMetrics schrift = knopf->fontMetrics();
    EXPECT_GE(edit->x(), schrift.horizontalAdvance(QStringLiteral("Nach ")));
    EXPECT_LE(edit->width(), schrift.horizontalAdvance(nach.left(nach.size() - 5))
                                 - schrift.horizontalAdvance(QStringLiteral("Nach ")))
        << "clear of \"Tagen\"";
    EXPECT_GE(edit->width(), schrift.horizontalAdvance(QStringLiteral("00")));
    EXPECT_GE(knopf->height(), edit->height());
    EXPECT_EQ(qobject_cast<QLineEdit *>(edit)->text(), QStringLiteral("02.01.2024"));
}

// A lookup's button ends its control's line, after the parts its lookup
// fills as well; where a later control of the line has a lookup of its own,
// each button stands right beside its own control, level with it.
TEST_P(EingabeLayout, EachLookupButtonStandsBesideItsOwnControl)
{
    QList<Eingabefeld> felder{feld("DBEdit1", "Name", "1 Namen", {0, 0, 100, 40}), feld("DBEdit2", "Code", "1 Namen"),
                              feld("DBEdit3", "Vermerk", "2 Vermerk", {0, 40, 100, 80}),
                              feld("DBEdit4", "Datum", "2 Vermerk")};
    felder[1].nebenVorigem = felder[3].nebenVorigem = true;
    const auto bindung = [](const char *knopf, const char *neben) {
        return Auswahlbindung{.knopf = QString::fromLatin1(knopf), .auswahl = QStringLiteral("AuswahlTest"),
                              .nebenSteuerelement = QString::fromLatin1(neben)};
    };
    auto form = std::make_unique<Eingabeformular>(
        QStringLiteral("frmLayout"), felder,
        QList<Auswahlbindung>{bindung("sbName", "DBEdit1"), bindung("sbCode", "DBEdit2"), bindung("sbVermerk", "DBEdit3")},
        Eingabeformular::Quellen{quelle.get(), nullptr, nullptr});
    interaction::showActive(*form);
    const auto platz = [&form](const char *name) {
        QWidget *w = form->steuerelement(QString::fromLatin1(name));
        return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size());
    };
    for (const auto &zeile : {std::vector{"DBEdit1", "sbName", "DBEdit2", "sbCode"},
                              std::vector{"DBEdit3", "DBEdit4", "sbVermerk"}}) {
        for (size_t i = 1; i < zeile.size(); ++i) {
            EXPECT_GT(platz(zeile[i]).left(), platz(zeile[i - 1]).right()) << zeile[i] << " right of " << zeile[i - 1];
            EXPECT_LE(std::abs(platz(zeile[i]).center().y() - platz(zeile[i - 1]).center().y()), 2) << zeile[i];
        }
    }
}

// A caption that wraps beside its edit has the height of all its lines: the
// line grows past the edit's height, and the box holds the whole caption.
TEST_P(EingabeLayout, AWrappedCaptionBesideItsEditShowsAllItsLines)
{
    Eingabefeld titel = beschriftet(QStringLiteral("lblDatum"), QStringLiteral("1 Unterlagen"),
                                    QStringLiteral("Datum der Ausstellung"));
    titel.platz = {0, 0, 300, 100};
    titel.maxZeichen = 5;
    Eingabefeld datum = feld("DBEdit1", "Datum", "1 Unterlagen");
    datum.nebenVorigem = true;
    auto form = formular({titel, datum, feld("DBEdit2", "Code", "1 Unterlagen")});
    QApplication::processEvents();
    auto *label = qobject_cast<QLabel *>(form->steuerelement(QStringLiteral("lblDatum")));
    ASSERT_NE(label, nullptr);
    QWidget *edit = form->steuerelement(QStringLiteral("DBEdit1"));
    ASSERT_GT(label->heightForWidth(label->width()), edit->height()) << "the caption wraps";
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    QWidget *kasten = label->parentWidget();
    EXPECT_TRUE(kasten->rect().contains(QRect(label->pos(), label->size())));
    QWidget *naechste = form->steuerelement(QStringLiteral("DBEdit2"));
    EXPECT_GE(naechste->y(), label->y() + label->height()) << "the next line stands below the caption";
}

// A declared background colours the inside of a box the clerk types into
// (an edit, a list of fixed items, a list to type into, a memo) as it
// colours a caption; a box declaring none stays white.
TEST_P(EingabeLayout, ADeclaredBackgroundFillsTheInsideOfEveryKindOfBox)
{
    const QColor gelb(255, 255, 166);
    const auto gelbe = [&](Eingabefeld zeile) {
        zeile.stil.hintergrund = gelb;
        return zeile;
    };
    Eingabefeld vermerk = feld("DBMemo1", "Vermerk", "1 Kasten");
    vermerk.art = Feldart::Memo;
    Eingabefeld code = feld("ComboBox1", "Code", "1 Kasten");
    code.art = festeListe({QStringLiteral("DE"), QStringLiteral("FR")});
    Eingabefeld datum = feld("ComboBox2", "Datum", "1 Kasten");
    datum.art = festeListe({}, true);
    auto form = formular({gelbe(beschriftet(QStringLiteral("Label1"), QStringLiteral("1 Kasten"), QStringLiteral("Name"))),
                          gelbe(feld("DBEdit1", "Name", "1 Kasten")), gelbe(vermerk), gelbe(code), gelbe(datum),
                          feld("DBEdit2", "Name", "1 Kasten")});
    QApplication::processEvents();
    for (const char *name : {"Label1", "DBEdit1", "DBMemo1", "ComboBox1", "ComboBox2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(wieFarbe(innenfarbe(form->steuerelement(QString::fromLatin1(name))), gelb));
    }
    EXPECT_TRUE(wieFarbe(innenfarbe(form->steuerelement(QStringLiteral("DBEdit2"))), Qt::white));
}

// Captions in a column keep their words and their colon together on one
// line, however short the longest word; a word the caption breaks at its
// hyphen breaks there, over two lines, and the box is named by the whole
// word.
TEST_P(EingabeLayout, CaptionsInAColumnKeepTheirWordsTogether)
{
    const QString kasten = QStringLiteral("1 Gewichte");
    QList<Eingabefeld> felder{beschriftet(QStringLiteral("lblBrutto"), kasten, QStringLiteral("Brutto - Gewicht :")),
                              feld("DBEdit1", "Code", "1 Gewichte"),
                              beschriftet(QStringLiteral("lblKosten"), kasten, QStringLiteral("Beförderungs- kosten")),
                              feld("DBEdit2", "Name", "1 Gewichte")};
    felder[0].platz = {0, 0, 300, 100};
    felder[1].nebenVorigem = true;
    felder[3].nebenVorigem = true;
    auto form = formular(mitGleichenSpalten(felder, {QStringLiteral("lblBrutto"), QStringLiteral("lblKosten")}));
    QApplication::processEvents();
    auto *brutto = qobject_cast<QLabel *>(form->steuerelement(QStringLiteral("lblBrutto")));
    auto *kosten = qobject_cast<QLabel *>(form->steuerelement(QStringLiteral("lblKosten")));
    ASSERT_NE(brutto, nullptr);
    ASSERT_NE(kosten, nullptr);
    const int zeile = brutto->fontMetrics().lineSpacing();
    EXPECT_LT(brutto->heightForWidth(brutto->width()), 2 * zeile) << "one line";
    EXPECT_GE(brutto->width(), brutto->fontMetrics().horizontalAdvance(QStringLiteral("Brutto - Gewicht :")));
    EXPECT_EQ(brutto->width(), kosten->width());
    EXPECT_EQ(qobject_cast<ui::DataEdit *>(form->steuerelement(QStringLiteral("DBEdit2")))->caption(),
              QStringLiteral("Beförderungskosten"));
}

// A text alone on its line (a title) runs across its box on one line where
// the box is wide enough, and wraps inside the box where it is not.
TEST_P(EingabeLayout, ATextAloneOnItsLineTakesItsBoxsWidth)
{
    const QString lang =
        QStringLiteral("Packliste / Packing Specification / Liste de Colisage / Lista de Paquetes / Lista dos Volumes");
    Eingabefeld breit = beschriftet(QStringLiteral("lblBreit"), QStringLiteral("1 Titel"), lang);
    breit.platz = {0, 0, 2100, 100};
    Eingabefeld schmal = beschriftet(QStringLiteral("lblSchmal"), QStringLiteral("2 Schmal"), lang);
    schmal.platz = {0, 100, 400, 300};
    auto form = formular({breit, schmal, feld("DBEdit1", "Name", "2 Schmal")});
    form->resize(1400, form->height());
    QApplication::processEvents();
    auto *titel = qobject_cast<QLabel *>(form->steuerelement(QStringLiteral("lblBreit")));
    auto *eng = qobject_cast<QLabel *>(form->steuerelement(QStringLiteral("lblSchmal")));
    ASSERT_NE(titel, nullptr);
    ASSERT_NE(eng, nullptr);
    EXPECT_GE(titel->width(), titel->fontMetrics().horizontalAdvance(lang));
    EXPECT_EQ(titel->heightForWidth(titel->width()), titel->heightForWidth(QWIDGETSIZE_MAX)) << "one line";
    QWidget *kasten = eng->parentWidget();
    EXPECT_TRUE(kasten->rect().contains(QRect(eng->pos(), eng->size())));
    EXPECT_GE(eng->height(), eng->heightForWidth(eng->width())) << "every line of the wrapped text shows";
}

// The help panel holds the help of every box whole, whichever box the clerk
// is in: wider than it was declared where a help needs it.
TEST_P(EingabeLayout, TheHelpPanelHoldsEveryBoxsHelpWhole)
{
    const QString lang = QStringLiteral("Offizielle Bezeichnung  der Ware - (Übernahmemöglichkeit über Statistische "
                                        "Warennummer)");
    Eingabefeld name = feld("DBEdit1", "Name", "1 Kasten");
    name.hilfe = QStringLiteral("Name");
    Eingabefeld code = feld("DBEdit2", "Code", "1 Kasten");
    code.hilfe = lang;
    auto form = formular({name, code});
    QLabel *hilfe = form->statusBar()->panel(0);
    const int breite = hilfe->width();
    form->fokusAuf(form->steuerelement(QStringLiteral("DBEdit2")));
    QApplication::processEvents();
    EXPECT_EQ(form->statusBar()->panelText(0), lang);
    EXPECT_GE(hilfe->width(), hilfe->sizeHint().width());
    EXPECT_EQ(hilfe->width(), breite) << "ready for it from the start";
}

// A form opens as large as its boxes on their paper layout, as far as the
// screen's free area allows: a short one whole, a long and wide one as high
// as the screen and as wide as its three boxes side by side.
TEST_P(EingabeLayout, TheFormOpensAsLargeAsItsPaperLayoutAndTheScreenAllow)
{
    auto kurz = formular({feld("DBEdit1", "Name", "1 Name", {0, 0, 100, 40})});
    EXPECT_FALSE(kurz->ScrollBox1->verticalScrollBar()->isVisible()) << "a short form shows whole";

    QList<Eingabefeld> felder;
    for (int zeile = 0; zeile < 40; ++zeile) {
        for (int spalte = 0; spalte < 3; ++spalte) {
            const int n = 3 * zeile + spalte + 1;
            felder << Eingabefeld{.steuerelement = QStringLiteral("DBEdit%1").arg(n), .feld = QStringLiteral("Vermerk"),
                                  .kasten = QStringLiteral("%1 Kasten").arg(n),
                                  .platz = {100 * spalte, 100 * zeile, 100 * (spalte + 1), 100 * (zeile + 1)}};
        }
    }
    auto lang = formular(felder);
    const QRect frei = lang->screen()->availableGeometry();
    ASSERT_GT(lang->ScrollBox1->content()->height(), frei.height()) << "the boxes need more than the screen";
    EXPECT_LE(lang->frameGeometry().height(), frei.height());
    EXPECT_GT(lang->height(), frei.height() - 80) << "as high as the screen allows";
    ASSERT_GT(lang->ScrollBox1->content()->minimumSizeHint().width(), 1400) << "wider than a fixed bound";
    EXPECT_LE(lang->width(), frei.width());
    EXPECT_FALSE(lang->ScrollBox1->horizontalScrollBar()->isVisible()) << "as wide as the paper layout";
}

// On a screen of 1280 x 1024 with a task bar (1280 x 984 free) a form
// taller than the screen stays inside the free area with its frame: the
// 30 pixels a window manager gives, a larger frame than the guess, and no
// frame known yet (at least 30 pixels kept for one).
TEST_P(EingabeLayout, TheFormAndItsFrameStayInsideTheScreensFreeArea)
{
    QList<Eingabefeld> felder;
    for (int zeile = 0; zeile < 40; ++zeile)
        felder << Eingabefeld{.steuerelement = QStringLiteral("DBEdit%1").arg(zeile + 1), .feld = QStringLiteral("Name"),
                              .kasten = QStringLiteral("%1 Kasten").arg(zeile + 1),
                              .platz = {0, 100 * zeile, 100, 100 * (zeile + 1)}};
    const QRect frei(0, 0, 1280, 984);
    struct Bildschirm
    {
        ~Bildschirm() { ui::setScreenForTest({}, std::nullopt); }
    } zurueck;
    struct Fall
    {
        const char *name;
        QMargins rahmen;   // null: none known
    };
    const Fall faelle[] = {
        {"30 pixels", {0, 30, 0, 0}},
        {"a larger frame", {4, 40, 4, 4}},
        {"none known yet", {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ui::setScreenForTest(frei, fall.rahmen);
        auto form = formular(felder);
        for (int runde = 0; runde < 3; ++runde)
            QApplication::processEvents();
        ASSERT_GT(form->ScrollBox1->content()->height(), frei.height()) << "the boxes need more than the screen";
        const QMargins rahmen = fall.rahmen.isNull() ? QMargins(0, 30, 0, 0) : fall.rahmen;
        const QRect mitRahmen = form->geometry().marginsAdded(rahmen);
        EXPECT_LE(mitRahmen.height(), frei.height());
        EXPECT_GT(mitRahmen.height(), frei.height() - 20) << "as high as the screen allows";
        EXPECT_LE(mitRahmen.width(), frei.width());
        if (!fall.rahmen.isNull())
            EXPECT_TRUE(frei.contains(mitRahmen)) << "the frame stands inside the free area";
    }
}

// A line list of more columns than the screen holds scrolls sideways: the
// boxes beside it stay on the screen.
TEST_P(EingabeLayout, AWideLineListScrollsInsteadOfWideningTheForm)
{
    db::TableDef def;
    def.name = QStringLiteral("LAYOUTPOS");
    def.fields = {{QStringLiteral("BelegNr"), db::FieldType::Long}, {QStringLiteral("Pos"), db::FieldType::Long}};
    for (int n = 1; n <= 30; ++n)
        def.fields.append({QStringLiteral("Text%1").arg(n), db::FieldType::Alpha, 60});
    def.primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")};
    familie->datenbank.createTable(def);
    db::Table zeilen(familie->datenbank, def.name);
    zeilen.open();
    db::DataSource zeilenquelle(&zeilen);
    auto form = std::make_unique<Eingabeformular>(
        QStringLiteral("frmLayout"),
        QList<Eingabefeld>{feld("DBEdit1", "Name", "1 Name", {0, 0, 100, 40}),
                           {.steuerelement = QStringLiteral("DBGrid1"), .kasten = QStringLiteral("2 Positionen"),
                            .platz = {0, 40, 100, 80}, .art = Feldart::Positionsliste,
                            .quelle = Datenquelle::Positionen}},
        QList<Auswahlbindung>{}, Eingabeformular::Quellen{quelle.get(), &zeilenquelle, nullptr});
    interaction::showActive(*form);
    auto *liste = qobject_cast<ui::DataGrid *>(form->steuerelement(QStringLiteral("DBGrid1")));
    ASSERT_NE(liste, nullptr);
    const QRect frei = form->screen()->availableGeometry();
    int spalten = 0;
    for (int i = 0; i < liste->model()->columnCount(); ++i)
        spalten += liste->columnWidth(i);
    ASSERT_GT(spalten, frei.width()) << "more columns than the screen holds";
    EXPECT_LE(form->width(), frei.width());
    EXPECT_FALSE(form->ScrollBox1->horizontalScrollBar()->isVisible()) << "the form needs no sideways bar";
    EXPECT_TRUE(liste->horizontalScrollBar()->isVisible()) << "the list scrolls sideways";
}

// A form longer than its window scrolls to every box: the wheel moves it by
// the wheel's distance, entering a field low down brings it into view, and
// leaving a field marked ScrollDelta in the lowest quarter scrolls on by
// three quarters, boxes and all.
TEST_P(EingabeLayout, TheFormScrollsToEveryBox)
{
    QList<Eingabefeld> felder;
    for (int i = 0; i < 60; ++i) {
        felder << Eingabefeld{.steuerelement = QStringLiteral("DBEdit%1").arg(i + 1), .feld = QStringLiteral("Name"),
                              .kasten = QStringLiteral("%1 Kasten").arg(i + 1),
                              .platz = {0, 100 * i, 100, 100 * (i + 1)},
                              .blaettern = i == 40 ? Blaettern::ScrollDelta : Blaettern::Keins};
    }
    auto form = formular(felder);
    ui::ScrollBox &box = *form->ScrollBox1;
    const int sichtbar = box.viewport()->height();
    ASSERT_GT(box.content()->height(), sichtbar) << "the form is longer than its window";

    box.setPosition(0);
    interaction::wheel(box.viewport(), -120);
    EXPECT_EQ(box.position(), 120) << "one notch towards the clerk";

    QWidget *letztes = form->steuerelement(QStringLiteral("DBEdit60"));
    letztes->setFocus();
    QApplication::processEvents();
    const QRect imFenster(letztes->mapTo(box.viewport(), QPoint(0, 0)), letztes->size());
    EXPECT_TRUE(box.viewport()->rect().contains(imFenster)) << "the last box is reached";

    QWidget *tief = form->steuerelement(QStringLiteral("DBEdit41"));
    box.setPosition(0);
    box.setPosition(tief->mapTo(box.content(), QPoint(0, 0)).y() - sichtbar * 9 / 10);
    tief->setFocus();
    QApplication::processEvents();
    const int oben = tief->mapTo(box.viewport(), QPoint(0, 0)).y();
    const int vorher = box.position();
    ASSERT_GT(ui::ScrollBox::scrollDelta(oben, sichtbar), 0) << "the field stands in the lowest quarter";
    form->moveFocus(true);
    QApplication::processEvents();
    EXPECT_EQ(box.position(), vorher + ui::ScrollBox::scrollDelta(oben, sichtbar));
}

} // namespace
