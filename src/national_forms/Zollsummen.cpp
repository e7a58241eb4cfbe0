/*
 * Declares which position fields add up into which header fields, and computes the tax summary
 * from those sums. The declared sums under the "Berechnen" occasion fill EUSt_3 to EUSt_6, and
 * berechnen then reads these back from the header, so the sums must be stored first. The sheet
 * headings are looked up separately from the rows of the current declaration.
 */
#include "national_forms/Zollsummen.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Cent.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/dienste/Programmzustand.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"

using namespace Qt::StringLiterals;

namespace zollsummen {

namespace {

void setzen(db::Table &kopf, const QString &feld, double wert)
{
    kopf.fieldByName(feld).setAsFloat(wert);
}

bool leer(db::Table &kopf, const QString &feld)
{
    return kopf.fieldByName(feld).isNull();
}

// The box is joined in with + so that %1 and %2 stay open for the position and the refused text;
// arg would fill %1 at once.
QString keineZahl(const QString &kasten)
{
    return u"Position %1, Feld "_s + kasten + u": \"%2\" ist keine Zahl."_s;
}

} // namespace

// The conditions are functions, so the options are read when a sum is made, not when the list is
// built. Exactly one of the three rules for Summe holds at a time, and the statistical value wins
// if both options are on.
QList<Belegart::Tabellen::Positionssumme> positionssummen()
{
    const auto statistisch = [] { return programmzustand().StatistischerWert; };
    const auto rechnung = [] { return !programmzustand().StatistischerWert && programmzustand().RechnungsWert; };
    const auto keiner = [] { return !programmzustand().StatistischerWert && !programmzustand().RechnungsWert; };
    const auto abgabensatz = [] { return programmzustand().Abgabensatz; };
    const QString berechnen = berechnenAnlass;
    return {
        {.feld = u"S32_1"_s, .summe = u"Summe"_s, .bedingung = statistisch,
         .keineZahl = keineZahl(u"31 (Stat. Wert)"_s)},
        {.feld = u"S14_2"_s, .summe = u"Summe"_s, .bedingung = rechnung,
         .keineZahl = keineZahl(u"13 (in Rechn. gest. Betrag)"_s)},
        {.summe = u"Summe"_s, .bedingung = keiner},
        {.feld = u"ZollwertDM"_s, .summe = u"EUSt_3"_s, .anlass = berechnen, .aufCent = true},
        {.feld = u"AbgabensatzZEDM"_s, .summe = u"EUSt_4"_s, .anlass = berechnen, .aufCent = true},
        {.feld = u"AbgabensatzZE_1DM"_s, .summe = u"EUSt_5"_s, .anlass = berechnen, .bedingung = abgabensatz,
         .aufCent = true},
        {.feld = u"AbgabensatzZE_2DM"_s, .summe = u"EUSt_6"_s, .anlass = berechnen, .bedingung = abgabensatz,
         .aufCent = true},
    };
}

std::optional<Zeilenfehler> berechnen(Belegregister &regie)
{
    db::Table &kopf = regie.kopf();
    const QString satzText = kopf.fieldByName(u"S5_1"_s).asString();
    // Checked before anything is summed, so a bad rate leaves the header as it was.
    const std::optional<double> satz = sys::german::parseNumber(satzText, sys::german::handTyped);
    if (!satz)
        return Zeilenfehler{u"Feld 5 (EUSt-Satz): \"%1\" ist keine Zahl."_s.arg(satzText), 0, u"S5_1"_s};
    if (const Zeilensummen summen = regie.positionssummenSpeichern(berechnenAnlass, false); summen.fehler)
        return summen.fehler;
    // With EUSt_3 = 1000, EUSt_4 = 50, the others null and a rate of 19, EUSt_7 becomes 1050 and
    // AbgabenZus_6 199.50. AbgabenZus_7 is then 249.50 if AbgabenZus_4 and _5 are null; those two
    // are only read here.
    const bool offen = kopf.setWhereChanged([&kopf, &satz, &satzText] {
        double eustWert = 0;
        for (const QString &feld : {u"EUSt_3"_s, u"EUSt_4"_s, u"EUSt_5"_s, u"EUSt_6"_s})
            if (!leer(kopf, feld))
                eustWert += kopf.fieldByName(feld).asFloat();
        setzen(kopf, u"EUSt_7"_s, eustWert);
        setzen(kopf, u"AbgabenZus_3"_s, kopf.fieldByName(u"EUSt_4"_s).asFloat());
        setzen(kopf, u"AbgabenZus_6"_s, satzText.trimmed().isEmpty() ? 0.0 : aufCent(*satz * eustWert / 100.0));
        // Must follow the writes to AbgabenZus_3 and _6, which it adds up.
        double gesamt = 0;
        for (const QString &feld : {u"AbgabenZus_3"_s, u"AbgabenZus_4"_s, u"AbgabenZus_5"_s, u"AbgabenZus_6"_s})
            if (!leer(kopf, feld))
                gesamt += kopf.fieldByName(feld).asFloat();
        setzen(kopf, u"AbgabenZus_7"_s, gesamt);
    });
    if (offen)
        kopf.post();
    return std::nullopt;
}

QList<QString> ueberschriften(Belegregister &regie, int position)
{
    // Sheets hold four positions: 7 gives 7 - 6 % 4 = 5, and 9 stays 9. Numbers below 1 count as
    // the first sheet.
    const int erste = position < 1 ? 1 : position - (position - 1) % 4;
    const QStringList felder{u"Pos"_s, u"Hinzu_a"_s, u"Abzugs_a"_s, u"Hinzu_b"_s, u"Abzugs_b"_s};
    for (const Datensatzwerte &zeile : regie.zeilenwerte({}, regie.aktuelleNummer(), felder)) {
        if (zeile.wert(u"Pos"_s).toInt() == erste)
            return {zeile.wert(felder[1]).toString(), zeile.wert(felder[2]).toString(), zeile.wert(felder[3]).toString(),
                    zeile.wert(felder[4]).toString()};
    }
    // Four empty texts keep the result's length when the sheet's first position does not exist.
    return {QString(), QString(), QString(), QString()};
}

} // namespace zollsummen
