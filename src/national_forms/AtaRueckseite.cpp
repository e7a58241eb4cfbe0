/*
 * Works out the position of each text and rule once, in the constructor, so that drawing is a
 * plain replay. lesen turns table rows into Zeile values, the constructor places them through
 * zeileSetzen on an offset r that grows from line to line, and passt and zeichnen read what was
 * stored. Heights pass through y(), which needs kaution_ set first. unterkante_ collects the
 * lowest edge on the way, for passt to hold against the totals.
 */
#include "national_forms/AtaRueckseite.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The columns of one set: where each value stands.
struct Spalten
{
    int nummer;     // right end of a goods line's running number
    int bez;
    int zahl;
    int meng;
    int wert;       // right end
    int ur;
    int linksRegel;
    int rechtsRegel;
    int summe3;     // where the third total's value ends
    int summenY;
};

// Values go to the fields by position: a new field needs its value at the same place in both sets.
constexpr Spalten ohneKaution{200, 230, 920, 1070, 1480, 1500, 40, 1650, 1440, 2460};
constexpr Spalten mitKaution{200, 230, 1090, 1220, 1660, 1670, 50, 1760, 1620, 2940};
// Under "Kautionsversicherung" the whole back stands so much higher.
constexpr int kautionHoeher = 70;
constexpr int zeilenhoehe = 40;

const Spalten &spalten(bool kaution)
{
    return kaution ? mitKaution : ohneKaution;
}

} // namespace

AtaRueckseite::AtaRueckseite(const QList<Zeile> &zeilen, const QStringList &summen, bool kaution) : kaution_(kaution)
{
    const Spalten &s = spalten(kaution);
    // Keeps the order met within a kind. The pointers lead into zeilen, which must not change
    // while the passes run.
    const auto von = [&zeilen](const QString &art) {
        QList<const Zeile *> auswahl;
        for (const Zeile &zeile : zeilen) {
            if (zeile.art.compare(art, Qt::CaseInsensitive) == 0)
                auswahl << &zeile;
        }
        return auswahl;
    };
    int r = 0;
    for (const Zeile *zeile : von(u"A"_s))
        zeileSetzen(*zeile, r, zeilenhoehe);
    // After one opening line with a single description r is 40, so without kaution the rule stands
    // at 740; the 60 added next put the first goods line at 680 + 100 = 780.
    linien_ << y(700 + r);
    r += 60;
    int nummer = 0;
    // Consecutive goods keep an empty line of 4 mm between them.
    for (const Zeile *zeile : von(u"M"_s))
        zeileSetzen(*zeile, r, 2 * zeilenhoehe, QString::number(++nummer));
    linien_ << y(700 + r) << y(705 + r);
    summenY_ = y(s.summenY);
    // value() yields an empty string past the end, so a short summen does not fail.
    const auto summe = [&summen](int i) { return summen.value(i); };
    texte_ << Text{u"-"_s + summe(0) + u"-"_s, s.zahl, summenY_} << Text{u"-"_s + summe(1) + u"-"_s, s.meng, summenY_}
           << Text{summe(2), s.summe3, summenY_, Ausrichtung::WertEndetBei};
    r += 65;
    for (const Zeile *zeile : von(u"S"_s))
        zeileSetzen(*zeile, r, 2 * zeilenhoehe);
    // Without closing texts the double rule is the lowest part, so the rules count too.
    for (int linie : std::as_const(linien_))
        unterkante_ = std::max(unterkante_, linie);
}

void AtaRueckseite::zeileSetzen(const Zeile &zeile, int &r, int vorschub, const QString &nummer)
{
    const Spalten &s = spalten(kaution_);
    const int oben = y(680 + r);
    if (!nummer.isEmpty())
        texte_ << Text{nummer, s.nummer, oben, Ausrichtung::Rechts};
    texte_ << Text{zeile.bez.value(0), s.bez, oben} << Text{zeile.zahl, s.zahl, oben}
           << Text{zeile.meng, s.meng, oben} << Text{zeile.wert, s.wert, oben, Ausrichtung::Rechts}
           << Text{zeile.ur, s.ur, oben};
    int unten = oben + zeilenhoehe;
    // Only a filled description moves r on, so gaps close up: from r = 0, an empty second and a
    // filled third entry put the third at 720 and leave r at 40 before vorschub.
    for (const QString &weitere : zeile.bez.mid(1)) {
        if (weitere.isEmpty())
            continue;
        texte_ << Text{weitere, s.bez, y(720 + r)};
        unten = y(720 + r) + zeilenhoehe;
        r += zeilenhoehe;
    }
    unterkante_ = std::max(unterkante_, unten);
    r += vorschub;
}

int AtaRueckseite::y(int wert) const
{
    return kaution_ ? wert - kautionHoeher : wert;
}

int AtaRueckseite::links() const
{
    return spalten(kaution_).linksRegel;
}

int AtaRueckseite::rechts() const
{
    return spalten(kaution_).rechtsRegel;
}

bool AtaRueckseite::passt() const
{
    // Touching still fits: without kaution an edge at 2460 passes, 2461 does not.
    return unterkante_ <= summenY_;
}

QList<AtaRueckseite::Zeile> AtaRueckseite::lesen(db::Table &waren)
{
    static const QStringList bezeichnungen{u"bez"_s,  u"bez2"_s, u"bez3"_s, u"bez4"_s, u"Bez5"_s,
                                           u"Bez6"_s, u"Bez7"_s, u"Bez8"_s, u"Bez9"_s, u"Bez10"_s};
    QList<Zeile> zeilen;
    for (waren.first(); !waren.eof(); waren.next()) {
        Zeile zeile{waren.fieldByName(u"AMS"_s).asString(), waren.fieldByName(u"zahl"_s).asString(),
                    waren.fieldByName(u"meng"_s).asString(), waren.fieldByName(u"wert"_s).asString(),
                    waren.fieldByName(u"Ur"_s).asString(), {}};
        for (const QString &feld : bezeichnungen)
            zeile.bez << waren.fieldByName(feld).asString();
        zeilen << zeile;
    }
    // The loop leaves the table at its end; this puts it back on the first row.
    waren.first();
    return zeilen;
}

void AtaRueckseite::zeichnen(print::Canvas &canvas) const
{
    for (const Text &text : texte_) {
        switch (text.ausrichtung) {
        case Ausrichtung::Links:
            if (!text.text.isEmpty())
                canvas.textOut(text.x, text.y, text.text);
            break;
        case Ausrichtung::Rechts:
            if (!text.text.isEmpty())
                canvas.textOutRight(text.x, text.y, text.text);
            break;
        case Ausrichtung::WertEndetBei:
            // The start is set back by the bare value's width, without the dashes: 100 wide at x
            // 1440 starts at 1340.
            canvas.textOut(text.x - canvas.textWidth(text.text), text.y, u"-"_s + text.text + u"-"_s);
            break;
        }
    }
    for (int linie : linien_)
        canvas.line(links(), linie, rechts(), linie);
}
