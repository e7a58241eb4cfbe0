// Every value whose written form the forms fix, as one table over the
// families where the form is alike: whole kilograms and whole euros as the
// transfers store them (the Intrastat lines from an order, a logistics
// record or a month's invoices; the forwarding order's masses
// from an order), the order's own amounts and volumes as stored, the ATLAS
// file's total mass, and the amounts, masses and counts as the order, the
// packing list and the forwarding order print them, in plain digits, never
// with an exponent. Each row names the form
// it follows, the family and box, and where the clerk meets the value.

#include "atlas/AtlasNachEinheit.h"
#include "atlas/AtlasXmlSchreiben.h"
#include "common/belegart/Belegart.h"
#include "common/belegart/Druckpositionen.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/register/Uebertragung.h"
#include "intrastat/IntrastatTabellen.h"
#include "orders/Auftrag.h"
#include "orders/AuftragBerechnung.h"
#include "orders/AuftragUebertragungen.h"
#include "orders/LogistikUebertragungen.h"
#include "orders/Packliste.h"
#include "orders/Speditionsauftrag.h"
#include "orders/Warengruppen.h"
#include "sad_export/Tabelle_EINFOLG.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// A transfer map's row for `ziel` applied to the source's text, as the
// engine applies it (its converter, else the text as it is).
QString gespeichert(const QList<Feldzuordnung> &felder, const QString &ziel, const QString &text)
{
    for (const Feldzuordnung &feld : felder) {
        if (feld.ziel.compare(ziel, Qt::CaseInsensitive) == 0)
            return feld.umwandlung ? feld.umwandlung({text}) : text;
    }
    ADD_FAILURE() << "no row for " << ziel.toStdString();
    return {};
}

QString ausZeilenkarte(const Uebertragung &karte, const QString &ziel, const QString &text)
{
    return gespeichert(karte.zeilen.value(0).felder, ziel, text);
}

// The line a goods grouping makes of positions of one group, each with its
// source value, as its target field stores it.
QString ausGruppierung(const Warengruppierung &gruppierung, const db::TableDef &ziel, const QString &feld,
                       const QString &quelle, const QStringList &werte)
{
    QList<Datensatzwerte> positionen;
    int pos = 0;
    for (const QString &wert : werte) {
        Datensatzwerte position;
        position.dazu({{QStringLiteral("Pos"), QString::number(++pos)},
                       {QStringLiteral("waren"), QStringLiteral("84713000")},
                       {QStringLiteral("urland"), QStringLiteral("FR")},
                       {QStringLiteral("buland"), QStringLiteral("05")},
                       {quelle, wert}});
        positionen << position;
    }
    Warenzeilen zeilen(gruppierung, ziel);
    zeilen.dazu(positionen);
    const Warenzeile &zeile = zeilen.zeilen().value(0);
    return zeile.hatGanzzahl(feld) ? QString::number(zeile.ganzzahl(feld)) : zeile.text(feld);
}

// Every entry a print declares, over its sheet kinds and line tables.
QList<Druckposition> alleEintraege(const Belegart::Druck &druck)
{
    QList<Druckposition> eintraege;
    for (const Blattart &blatt : druck.blattarten) {
        eintraege << blatt.kopf << blatt.posten << blatt.fuss << blatt.schluss;
        for (const QList<Druckposition> &stelle : blatt.postenStellen)
            eintraege << stelle;
        for (const Zeilentabelle &tabelle : blatt.zeilen.tabellen) {
            eintraege << tabelle.kopf;
            for (const Tabellenzeile &zeile : tabelle.zeilen)
                eintraege << zeile.posten;
        }
    }
    return eintraege;
}

// The value printed by the print's entry for `feld`, with the entry's own
// format, decimals and digits.
QString gedruckt(const Belegart::Druck &druck, const QString &feld, const QString &wert)
{
    for (Druckposition eintrag : alleEintraege(druck)) {
        if (eintrag.feld.compare(feld, Qt::CaseInsensitive) != 0 || eintrag.format == Format::Text)
            continue;
        eintrag.quelle = Quelle::Wert;
        eintrag.bedingung = {};
        eintrag.zudem = {};
        eintrag.tor = Druckposition::keinTor;
        eintrag.kopien.clear();
        Druckkontext kontext;
        kontext.wert = [&wert](const QString &) { return wert; };
        return druckText(eintrag, kontext);
    }
    ADD_FAILURE() << "no number entry for " << feld.toStdString();
    return {};
}

struct Fall
{
    const char *form;     // the form the box's value is written in
    const char *familie;
    const char *feld;
    const char *wo;       // stored (by which transfer) or printed
    std::function<QString()> ergebnis;
    const char *erwartet;
};

TEST(Zahlformate, EveryValueInTheFormItsBoxTakes)
{
    const db::TableDef intrav = Tabelle_INTRAV_X();
    const db::TableDef einfolg = Tabelle_EINFOLG();
    const auto auftrag = [](const char *feld, const char *wert) {
        return [=] { return gedruckt(Auftragsdaten().druck, QString::fromLatin1(feld), QString::fromLatin1(wert)); };
    };
    const Fall faelle[] = {
        // Whole kilograms, units and euros: the statistics office reads no
        // other; halves away from zero, each position before it is added.
        {"whole kg", "IntrastatVersendung", "int16_1", "stored by the order's transfer",
         [&] { return ausGruppierung(OrderToIntrastatLines(), intrav, QStringLiteral("int16_1"), QStringLiteral("nettoges"), {QStringLiteral("67,5"), QStringLiteral("0,4")}); },
         "68"},
        {"in vollen EUR", "IntrastatVersendung", "int18_1", "stored by the order's transfer",
         [&] { return ausGruppierung(OrderToIntrastatLines(), intrav, QStringLiteral("int18_1"), QStringLiteral("quersum"), {QStringLiteral("10"), QStringLiteral("464,5")}); },
         "475"},
        {"in vollen EUR", "IntrastatVersendung", "int18_1", "stored by the month's run",
         [&] { return ausGruppierung(InvoicesToDispatchLines(), intrav, QStringLiteral("int18_1"), QStringLiteral("quersum"), {QStringLiteral("474,5")}); },
         "475"},
        {"in vollen EUR", "IntrastatVersendung", "int19_1", "stored by the month's run",
         [&] { return ausGruppierung(InvoicesToDispatchLines(), intrav, QStringLiteral("int19_1"), QStringLiteral("quersum"), {QStringLiteral("474,5")}); },
         "475"},
        {"whole kg", "IntrastatEingang", "int16_1", "stored by the logistics transfer",
         [] { return ausZeilenkarte(LogistikZuIntrastat(false), QStringLiteral("int16_1"), QStringLiteral("12,5")); }, "13"},
        {"whole units", "IntrastatEingang", "int17_1", "stored by the logistics transfer",
         [] { return ausZeilenkarte(LogistikZuIntrastat(false), QStringLiteral("int17_1"), QStringLiteral("3,0")); }, "3"},
        {"in vollen EUR", "IntrastatVersendung", "int18_1", "stored by the logistics transfer",
         [] { return ausZeilenkarte(LogistikZuIntrastat(true), QStringLiteral("int18_1"), QStringLiteral("474,5")); }, "475"},
        {"in vollen EUR", "IntrastatVersendung", "int19_1", "stored by the logistics transfer",
         [] { return ausZeilenkarte(LogistikZuIntrastat(true), QStringLiteral("int19_1"), QStringLiteral("1.001,4")); }, "1001"},
        // Box 46 of the export declaration: the ATLAS transfer copies the
        // value as it stands; only the delivery-term adjustment makes it whole.
        {"as built", "Ausfuhranmeldung", "f46", "stored by the ATLAS transfer",
         [] { return ausZeilenkarte(AtlasZuEinheit(), QStringLiteral("F46"), QStringLiteral("475,5")); }, "475,5"},
        // The order's own amounts and volumes as it stores them.
        {"two decimals, thousands", "Auftragsdaten", "quersum", "stored by the calculation lines",
         [] { return auftrag::berechnungsbetrag(1234.5); }, "1.234,50"},
        {"two decimals, thousands, every whole digit", "Auftragsdaten", "quersum", "stored by the calculation lines",
         [] { return auftrag::berechnungsbetrag(123456789012); }, "123.456.789.012,00"},
        {"three decimals, thousands", "Auftragsdaten", "M3", "stored by the package form",
         [] {
             return auftrag::packvolumen([](const QString &box) {
                        return box == QStringLiteral("dbedLaenge") ? QStringLiteral("120")
                            : box == QStringLiteral("dbedBreite")  ? QStringLiteral("80")
                                                                   : QStringLiteral("100");
                    }).value_or(QString());
         },
         "0,960"},
        // Masses the order's transfers make whole, halves to the even number.
        {"whole kg", "Speditionsauftrag", "S23", "stored by the order's transfer",
         [] { return ausZeilenkarte(AuftragZuSpeditionsauftrag(), QStringLiteral("S23"), QStringLiteral("12,5")); }, "12"},
        {"whole kg", "Speditionsauftrag", "S24", "stored by the order's transfer",
         [] { return ausZeilenkarte(AuftragZuSpeditionsauftrag(), QStringLiteral("S24"), QStringLiteral("13,5")); }, "14"},
        // The order's goods grouping keeps the sums' decimals where the box
        // takes them (the masses before the transfer makes them whole).
        {"shortest decimal text", "Ausfuhranmeldung", "f38", "summed by the order's goods grouping",
         [&] { return ausGruppierung(OrderToEinheitLines(), einfolg, QStringLiteral("f38"), QStringLiteral("nettoges"), {QStringLiteral("1,5"), QStringLiteral("2,25")}); },
         "3,75"},
        // Plain digits, the decimals rounded to the box's eleven characters.
        {"shortest decimal text", "Ausfuhranmeldung", "f38", "summed by the order's goods grouping",
         [&] { return ausGruppierung(OrderToEinheitLines(), einfolg, QStringLiteral("f38"), QStringLiteral("nettoges"), {QStringLiteral("0,0000001"), QStringLiteral("0,0000001")}); },
         "0,0000002"},
        {"shortest decimal text", "Ausfuhranmeldung", "f38", "summed by the order's goods grouping",
         [&] { return ausGruppierung(OrderToEinheitLines(), einfolg, QStringLiteral("f38"), QStringLiteral("nettoges"), {QStringLiteral("2,2222222227")}); },
         "2,222222223"},
        // The ATLAS file's total gross mass: general form, decimal comma.
        {"general number, decimal comma", "Atlas", "gesamtRohmasse", "written into the XML file",
         [] { return AtlasRohmassensumme({{1, QStringLiteral("12,5")}, {2, QStringLiteral("3")}}); }, "15,5"},
        {"general number, decimal comma, plain digits", "Atlas", "gesamtRohmasse", "written into the XML file",
         [] { return AtlasRohmassensumme({{1, QStringLiteral("0,0000001")}, {2, QStringLiteral("0,0000001")}}); },
         "0,0000002"},
        {"general number, decimal comma, plain digits", "Atlas", "gesamtRohmasse", "written into the XML file",
         [] { return AtlasRohmassensumme({{1, QStringLiteral("1E20")}}); }, "100000000000000000000"},
        // Prints.
        {"two decimals, thousands", "Auftragsdaten", "einzpreis", "printed", auftrag("einzpreis", "1234,5"), "1.234,50"},
        {"two decimals, thousands", "Auftragsdaten", "quersum", "printed", auftrag("quersum", "1234567"), "1.234.567,00"},
        {"whole number", "Auftragsdaten", "anzahl", "printed", auftrag("anzahl", "12"), "12"},
        {"three decimals", "Auftragsdaten", "M3", "printed", auftrag("M3", "0,96"), "0,960"},
        {"one decimal, thousands", "Auftragsdaten", "Brutto", "printed", auftrag("Brutto", "1234,56"), "1.234,6"},
        {"one decimal, thousands, five digits", "Packliste", "brutto", "printed",
         [] { return gedruckt(Packliste().druck, QStringLiteral("brutto"), QStringLiteral("1234,56")); }, "1.234,6"},
        {"one decimal, thousands, five digits, every whole digit", "Packliste", "brutto", "printed",
         [] { return gedruckt(Packliste().druck, QStringLiteral("brutto"), QStringLiteral("123456")); }, "123.456,0"},
        {"general, no thousands, no trailing zeros", "Speditionsauftrag", "S23", "printed",
         [] { return gedruckt(Speditionsauftrag().druck, QStringLiteral("S23"), QStringLiteral("1234,50")); }, "1234,5"},
        {"general, plain digits", "Speditionsauftrag", "S23", "printed",
         [] { return gedruckt(Speditionsauftrag().druck, QStringLiteral("S23"), QStringLiteral("0,0000001")); }, "0,0000001"},
        {"whole number above 0", "Speditionsauftrag", "S12_1", "printed",
         [] { return gedruckt(Speditionsauftrag().druck, QStringLiteral("S12_1"), QStringLiteral("3")); }, "3"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.familie) + " " + fall.feld + ", " + fall.form + ", " + fall.wo);
        // A value refused stops no other row.
        std::string ergebnis;
        try {
            ergebnis = fall.ergebnis().toStdString();
        } catch (const std::exception &fehler) {
            ergebnis = std::string("refused: ") + fehler.what();
        }
        EXPECT_EQ(ergebnis, fall.erwartet);
    }
}

} // namespace
