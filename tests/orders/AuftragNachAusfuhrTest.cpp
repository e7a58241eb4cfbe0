// The order as an export declaration and as an Intrastat dispatch: the
// positions grouped into items or lines, the declaration's own passes over
// the items, the question when the number exists, and a failure leaving
// the target as it was.
#include "Auftragsspeicher.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/Kindprozess.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/eingabe/Seitenwahl.h"
#include "intrastat/Familien.h"
#include "intrastat/IntrastatTabellen.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "orders/Auftrag.h"
#include "orders/AuftragUmwandlungen.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/db/Query.h"
#include "platform/ui/StatusBar.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "sad_export/Familien.h"
#include "sad_export/Tabelle_EINFOLG.h"
#include "sad_export/Tabelle_EINHEIT.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Order 5 to "US" with its consignee, beside the export declaration's and
// the Intrastat tables (the dispatch's with its master), four countries and
// three delivery terms.
struct Folgebelegdaten : Auftragsspeicher
{
    explicit Folgebelegdaten(Speicher speicher) : Auftragsspeicher(speicher)
    {
        for (const db::TableDef &def : {Tabelle_EINHEIT(), Tabelle_EINFOLG(), Tabelle_S_LANDBZ(), Tabelle_INTRAE(),
                                        Tabelle_INTRAE_X(), Tabelle_INTRAV(), Tabelle_INTRAV_X()})
            datenbank.createTable(def);
        datenbank.execute(u"UPDATE \"S_PARAME\" SET \"VorschlagNr_1_1\" = 7, \"VorschlagNr_2_2\" = 3"_s);
        struct Land
        {
            const char *land, *bez, *lkz, *zug, *v1, *v2;
        };
        for (const Land &land : {Land{"004", "Deutschland", "DE", "EX", "1000", "000"},
                                 Land{"001", "Frankreich", "FR", "EU", "1040", "001"},
                                 Land{"400", "Vereinigte Staaten", "US", "EX", "1000", "002"},
                                 Land{"039", "Schweiz", "CH", "EX", "3100", "003"}})
            zeileEinfuegen(u"S_LANDBZ"_s, {{u"Land"_s, land.land},
                                           {u"Bez"_s, land.bez},
                                           {u"Lkz"_s, land.lkz},
                                           {u"Zug"_s, land.zug},
                                           {u"Verfahren1"_s, land.v1},
                                           {u"Verfahren2"_s, land.v2}});
        for (const auto &[code, preis] : {std::pair{"EXW", 0.5}, std::pair{"CIP", 0.5}, std::pair{"DDU", 2.0}})
            zeileEinfuegen(u"S_LIEFER"_s, {{u"Lieferb"_s, code}, {u"Preis"_s, preis}});
        zeileEinfuegen(u"EINHEIT"_s, {{u"belegnr"_s, Belegart::MasterFormularNr},
                                      {u"datum"_s, QDate(2020, 1, 1)},
                                      {u"f22_2"_s, u"aus Master"_s},
                                      {u"f16"_s, u"Master-Land"_s},
                                      {u"f2_1"_s, u"Versender AG"_s}});
        zeileEinfuegen(u"INTRAV"_s, {{u"belegnr"_s, Belegart::MasterFormularNr},
                                     {u"Datum"_s, QDate(2020, 1, 1)},
                                     {u"int2_1"_s, u"04"_s},
                                     {u"int2_2"_s, u"24"_s}});
        auftrag(5, u"Kunde GmbH"_s);
        datenbank.execute(u"UPDATE \"RECHNUNG\" SET \"proforma\" = 'N', \"land\" = 'US', \"kunde2\" = 'Einkauf', "
                          "\"kunde5\" = 'Boston' WHERE \"Belegnr\" = 5"_s);
        sad_export::familienAnmelden();
        intrastat::familienAnmelden();
    }

    struct Position
    {
        QString waren, urland, buland;
        QVariant brutto, netto, wert;
        QVariant anzahl = 1;
        QVariant besMass = false;
    };
    void positionen(const QList<Position> &liste)
    {
        int pos = 0;
        for (const Position &p : liste)
            zeileEinfuegen(u"ARTIKE"_s, {{u"Belegnr"_s, 5},
                                         {u"Pos"_s, ++pos},
                                         {u"bez1"_s, u"Artikel %1"_s.arg(pos)},
                                         {u"wabe1"_s, u"Ware %1"_s.arg(pos)},
                                         {u"wabe8"_s, u"Zeile 8"_s},
                                         {u"waren"_s, p.waren},
                                         {u"urland"_s, p.urland},
                                         {u"buland"_s, p.buland},
                                         {u"bruttoges"_s, p.brutto},
                                         {u"nettoges"_s, p.netto},
                                         {u"quersum"_s, p.wert},
                                         {u"anzahl"_s, p.anzahl},
                                         {u"BesMassEinheit"_s, p.besMass}});
    }
    // The rows of a query, their fields joined by "|", one row a line.
    std::string liste(const QString &sql) { return zeilen(sql).join(u'\n').toStdString(); }
    QStringList zeilen(const QString &sql)
    {
        db::Query abfrage(datenbank, sql);
        QStringList gelesen;
        for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
            QStringList felder;
            for (int i = 0; i < abfrage.columnCount(); ++i)
                felder << abfrage.value(i).toString().trimmed();
            gelesen << felder.join(u'|');
        }
        return gelesen;
    }
    std::string items(int nummer = 5)
    {
        return liste(u"SELECT \"pos\", \"f33_1\", \"f34_1\", \"f34_2\", \"f35_1\", \"f38\", \"f46\", \"f37_1\", "
                      "\"f37_2\", \"f41_1\", \"f31_2\", \"f31_9\" FROM \"EINFOLG\" WHERE \"belegnr\" = %1 ORDER BY \"pos\""_s
                                 .arg(nummer));
    }
    QString ausfuhr(const QString &feld, int nummer = 5)
    {
        return wert(u"SELECT \"%1\" FROM \"EINHEIT\" WHERE \"belegnr\" = ?"_s.arg(feld), {nummer}).toString();
    }
    int zahl(const QString &sql) { return wert(sql).toInt(); }
};

class AuftragNachAusfuhrTest : public SpeicherTest<Folgebelegdaten>
{
protected:
    // The transfer from order 5; the target's entry form, when it opens,
    // shows `status` in panel 1 and is closed.
    bool wechseln(bool (*uebertragung)(Belegregister &), const QString &status = {})
    {
        Belegregister auftrag(Auftragsdaten(), daten->datenbank);
        auftrag.oeffnen();
        EXPECT_TRUE(auftrag.kopf().findKey({5}));
        ModalForms formulare;
        if (status.isEmpty()) {
            formulare.failIfShown<Belegformular>();
        } else {
            formulare.whenShown<Belegformular>([&](Belegformular &form) {
                gezeigt = form.statusBar()->panelText(1);
                form.setModalResult(ui::ModalResult::Cancel);
            });
        }
        const bool geoeffnet = uebertragung(auftrag);
        if (!status.isEmpty()) {
            EXPECT_EQ(gezeigt, status);
        }
        return geoeffnet;
    }
    QString gezeigt;
};

using P = Folgebelegdaten::Position;

// The declaration from orders of a few positions, as a table: items by
// (goods number, origin, region) in first-seen order; the masses made whole
// halves to even, with several items the whole gross mass on item 1; German
// and EU origin to region "09", the "09" item's eighth description line the
// name of Germany; box 46 made whole (halves to even) and adjusted by the
// delivery term for procedures 1000 and 1040, at least 1.
TEST_P(AuftragNachAusfuhrTest, TheDeclarationIsBuiltFromTheOrdersPositions)
{
    struct Fall
    {
        const char *name;
        QString lieferung;
        QString proforma;
        QList<P> positionen;
        QStringList items;
        QString f16;
        QString f22_2;
    };
    const QList<Fall> faelle{
        {"several items of two origins, EXW adds", u"EXW"_s, u"N"_s,
         {P{u"84713000"_s, u"DE"_s, {}, 10.0, 100.5, 1000.25},
          P{u"85444290"_s, u"FR"_s, {}, 20.6, 10.5, 499.5},
          P{u"84713000"_s, u"DE"_s, {}, 0.4, 0.5, 0.25},
          P{u"73181500"_s, u"DE"_s, u"05"_s, 5.5, 2.5, 10.0},
          P{u"01012100"_s, u"DE"_s, u"09"_s, 1.0, 1.0, 1.0}},
         // pos|goods|origin|region|gross|net|value|procedure|additional|units|line 1|line 8
         {u"1|84713000||09|38|101|1050|1000|000||Ware 1|Zeile 8"_s,
          u"2|85444290|FR|||10|505|1040|001||Ware 2|Zeile 8"_s,
          u"3|73181500||09||2|10||||Ware 4|Zeile 8"_s,
          u"4|01012100||09||1|1|1000|000||Ware 5|Deutschland"_s},
         u"Frankreich"_s, u"1.509,75"_s},
        {"one item of two positions, CIP subtracts", u"CIP"_s, u"N"_s,
         {P{u"84713000"_s, u"FR"_s, {}, 10.0, 150.5, 600.0, 3, true},
          P{u"84713000"_s, u"FR"_s, {}, 2.5, 50.25, 400.0, 4, QVariant()}},
         {u"1|84713000|||12|200,75|900|1040|001|3|Ware 1|Zeile 8"_s}, u"Frankreich"_s, u"1.509,75"_s},
        {"an adjustment below 1 gives 1", u"DDU"_s, u"N"_s,
         {P{u"84713000"_s, u"US"_s, {}, 1.0, 100.0, 50.0}},
         {u"1|84713000|||1|100|1|1000|002||Ware 1|Zeile 8"_s}, u"Vereinigte Staate"_s, u"1.509,75"_s},
        {"pro forma", u"EXW"_s, u"J"_s,
         {P{u"84713000"_s, u"XX"_s, {}, 1.0, 1.0, 5.0}},
         {u"1|84713000|XX||1|1|5||||Ware 1|Zeile 8"_s}, u"Master-Land"_s, u"unentgeltlich"_s},
        {"another procedure keeps its value", u"EXW"_s, u"N"_s,
         {P{u"84713000"_s, u"CH"_s, {}, 1.0, 1.0, 0.5}},
         {u"1|84713000|||1|1|0,5|3100|003||Ware 1|Zeile 8"_s}, u"Schweiz"_s, u"1.509,75"_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->datenbank.execute(u"DELETE FROM \"ARTIKE\""_s);
        daten->datenbank.execute(u"DELETE FROM \"TEXTE\""_s);
        daten->datenbank.execute(u"DELETE FROM \"EINFOLG\" WHERE \"belegnr\" = 5"_s);
        daten->datenbank.execute(u"DELETE FROM \"EINHEIT\" WHERE \"belegnr\" = 5"_s);
        daten->datenbank.execute(u"UPDATE \"EINHEIT\" SET \"f20_1\" = ?"_s, {fall.lieferung});
        daten->datenbank.execute(u"UPDATE \"RECHNUNG\" SET \"proforma\" = ?"_s, {fall.proforma});
        // The last "Endsumme" counts.
        int pos = 0;
        for (const auto &[ken, betrag] : {std::pair{"Zwischensumme", "1.499,00"}, std::pair{"Endsumme", "1.000,00"},
                                          std::pair{"Endsumme", "1.509,75"}, std::pair{"Strich1", "-----"}})
            daten->zeileEinfuegen(u"TEXTE"_s, {{u"Belegnr"_s, 5}, {u"Pos"_s, ++pos}, {u"ken"_s, ken}, {u"quersum"_s, betrag}});
        daten->positionen(fall.positionen);

        EXPECT_TRUE(wechseln(AusfuhrAusAuftrag, u"BelegNr: 5"_s));
        EXPECT_EQ(daten->items(), fall.items.join(u'\n').toStdString());
        EXPECT_EQ(daten->ausfuhr(u"f16"_s), fall.f16);
        EXPECT_EQ(daten->ausfuhr(u"f22_2"_s), fall.f22_2);
        EXPECT_EQ(daten->ausfuhr(u"AnzPos"_s), QString::number(fall.items.size()));
    }
    // The header as the order gives it, the rest from the master.
    const QList<std::pair<QString, QString>> kopf{
        {u"f8_1"_s, u"Kunde GmbH"_s}, {u"f8_2"_s, u"Einkauf"_s}, {u"f8_5"_s, u"Boston"_s},
        {u"f22_1"_s, u"USD"_s},       {u"f7"_s, u"A-5"_s},       {u"f11_1"_s, u"US"_s},
        {u"f17_1"_s, u"US"_s},        {u"f17_2"_s, u"Vereinigte Staate"_s},
        {u"f1_1"_s, u"EX"_s},         {u"f2_1"_s, u"Versender AG"_s},
    };
    for (const auto &[feld, erwartet] : kopf)
        EXPECT_EQ(daten->ausfuhr(feld), erwartet) << feld.toStdString();
}

// A declaration of the order's number: "No" opens it unchanged, "Yes"
// makes it anew with only the new items; a free number asks nothing. The
// family's proposal stays as it was.
TEST_P(AuftragNachAusfuhrTest, TheQuestionWhenTheNumberExists)
{
    daten->positionen({P{u"84713000"_s, u"CH"_s, {}, 1.0, 1.0, 5.0}});
    daten->zeileEinfuegen(u"EINHEIT"_s, {{u"belegnr"_s, 5}, {u"datum"_s, QDate(2023, 1, 1)}, {u"f8_1"_s, u"Alt"_s}});
    for (int pos = 1; pos <= 2; ++pos)
        daten->zeileEinfuegen(u"EINFOLG"_s, {{u"belegnr"_s, 5}, {u"pos"_s, pos}, {u"f33_1"_s, u"alt"_s}});
    const QString frage = u"Diese Beleg-Nr. wurde bereits vergeben! \nMöchten Sie diese Überschreiben?"_s;
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage, ui::ModalResult::No);
        EXPECT_TRUE(wechseln(AusfuhrAusAuftrag, u"BelegNr: 5"_s));
        EXPECT_EQ(daten->ausfuhr(u"f8_1"_s), u"Alt"_s);
        EXPECT_EQ(daten->zahl(u"SELECT COUNT(*) FROM \"EINFOLG\" WHERE \"belegnr\" = 5"_s), 2);
    }
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(frage, ui::ModalResult::Yes);
        EXPECT_TRUE(wechseln(AusfuhrAusAuftrag, u"BelegNr: 5"_s));
        EXPECT_EQ(daten->ausfuhr(u"f8_1"_s), u"Kunde GmbH"_s);
        EXPECT_EQ(daten->items(), "1|84713000|||1|1|5|3100|003||Ware 1|Zeile 8");
    }
    daten->datenbank.execute(u"DELETE FROM \"EINFOLG\" WHERE \"belegnr\" = 5"_s);
    daten->datenbank.execute(u"DELETE FROM \"EINHEIT\" WHERE \"belegnr\" = 5"_s);
    {
        ScriptedDialogs dialoge;
        EXPECT_TRUE(wechseln(AusfuhrAusAuftrag, u"BelegNr: 5"_s));
        EXPECT_EQ(daten->zahl(u"SELECT COUNT(*) FROM \"EINFOLG\" WHERE \"belegnr\" = 5"_s), 1);
    }
    EXPECT_EQ(daten->zahl(u"SELECT \"VorschlagNr_1_1\" FROM \"S_PARAME\""_s), 7);
}

// A failure anywhere leaves the declaration of the number as it was and
// opens no form: the store refusing the fourth item, an order without
// positions, and a group whose first position has no mass.
TEST_P(AuftragNachAusfuhrTest, AFailureLeavesTheDeclarationAsItWas)
{
    daten->zeileEinfuegen(u"EINHEIT"_s, {{u"belegnr"_s, 5}, {u"datum"_s, QDate(2023, 1, 1)}, {u"f8_1"_s, u"Alt"_s}});
    daten->zeileEinfuegen(u"EINFOLG"_s, {{u"belegnr"_s, 5}, {u"pos"_s, 1}, {u"f33_1"_s, u"alt"_s}});
    const std::string vorher = daten->items();
    daten->ablehnenWenn(u"EINFOLG"_s, {u"INSERT"_s}, u"NEW.\"pos\" = 4"_s, u"Kein Platz mehr"_s);
    struct Fall
    {
        const char *name;
        QList<P> positionen;
        QString meldung;
        // The store's refusal is told when it comes, the document not made after it.
        bool getrennt = false;
    };
    const QList<Fall> faelle{
        {"the fourth item refused",
         {P{u"1"_s, u"DE"_s, {}, 1.0, 1.0, 1.0}, P{u"2"_s, u"DE"_s, {}, 1.0, 1.0, 1.0},
          P{u"3"_s, u"DE"_s, {}, 1.0, 1.0, 1.0}, P{u"4"_s, u"DE"_s, {}, 1.0, 1.0, 1.0}},
         u"Kein Platz mehr"_s, true},
        {"no positions", {}, u"keine Artikelpositionen"_s},
        {"the group's first position without a mass",
         {P{u"1"_s, u"DE"_s, {}, QVariant(), 1.0, 1.0}, P{u"1"_s, u"DE"_s, {}, 2.0, 1.0, 1.0}},
         u"kein gültiger Gleitkommawert"_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->datenbank.execute(u"DELETE FROM \"ARTIKE\""_s);
        daten->positionen(fall.positionen);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(u"bereits vergeben"_s, ui::ModalResult::Yes);
        dialoge.answerMessage(fall.meldung, ui::ModalResult::Ok);
        if (fall.getrennt)
            dialoge.answerMessage(u"nicht angelegt"_s, ui::ModalResult::Ok);
        EXPECT_FALSE(wechseln(AusfuhrAusAuftrag));
        EXPECT_EQ(daten->ausfuhr(u"f8_1"_s), u"Alt"_s);
        EXPECT_EQ(daten->items(), vorher);
    }
}

// A mass or value the declaration's boxes cannot hold whole (a position's
// 2E300, the sums of a group or of the consignment wider than the box)
// stops the transfer: the clerk reads the positions and the box, and no
// declaration is made. Before, 2E300 became the mass -9223372036.
TEST_P(AuftragNachAusfuhrTest, ANumberTheDeclarationCannotHoldStopsTheTransfer)
{
    struct Fall
    {
        const char *name;
        QList<P> positionen;
        QString meldung;
    };
    const QList<Fall> faelle{
        {"a mass beyond any whole number",
         {P{u"84713000"_s, u"CH"_s, {}, 2e300, 1.0, 5.0}},
         u"Position 1, Feld 35 (Rohmasse): \"2E300\" passt nicht in das Feld (höchstens 11 Zeichen)."_s},
        {"a group's net mass wider than its box",
         {P{u"84713000"_s, u"CH"_s, {}, 1.0, 60000000000.0, 5.0}, P{u"85444290"_s, u"CH"_s, {}, 1.0, 1.0, 5.0},
          P{u"84713000"_s, u"CH"_s, {}, 1.0, 60000000000.0, 5.0}},
         u"Positionen 1, 3, Feld 38 (Eigenmasse): \"120000000000\" passt nicht in das Feld (höchstens 11 Zeichen)."_s},
        {"the consignment's gross mass wider than its box",
         {P{u"84713000"_s, u"CH"_s, {}, 60000000000.0, 1.0, 5.0}, P{u"85444290"_s, u"CH"_s, {}, 60000000000.0, 1.0, 5.0}},
         u"Feld 35 (Rohmasse) der ganzen Sendung: \"120000000000\" passt nicht in das Feld (höchstens 11 Zeichen)."_s},
        {"a value beyond any whole number",
         {P{u"84713000"_s, u"CH"_s, {}, 1.0, 1.0, 1e300}},
         u"Position 1, Feld 46 (Statistischer Wert): \"1E300\" passt nicht in das Feld (höchstens 15 Zeichen)."_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->datenbank.execute(u"DELETE FROM \"ARTIKE\""_s);
        daten->positionen(fall.positionen);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(fall.meldung + u"\nDer Beleg 5 wurde nicht angelegt. Es wurde nichts gespeichert."_s,
                              ui::ModalResult::Ok);
        EXPECT_FALSE(wechseln(AusfuhrAusAuftrag));
        EXPECT_EQ(daten->zahl(u"SELECT COUNT(*) FROM \"EINHEIT\" WHERE \"belegnr\" = 5"_s), 0);
        EXPECT_EQ(daten->zahl(u"SELECT COUNT(*) FROM \"EINFOLG\" WHERE \"belegnr\" = 5"_s), 0);
    }
}

// The dispatch: positions A, B, A give two lines in first-seen order, A's
// with the sums of both; the texts of the group's first position; each net
// mass whole in kilograms and each invoice value whole in euros as the
// month's run makes them (67,5 gives 68, 5,5 gives 6, each position's before
// it is added, one without a mass adding nothing); month and year from the
// dispatch master.
TEST_P(AuftragNachAusfuhrTest, TheDispatchSumsOneLinePerGroup)
{
    daten->positionen({P{u"84713000"_s, u"FR"_s, u"05"_s, 1.0, 1.5, 10.0},
                       P{u"85444290"_s, u"FR"_s, u"05"_s, 1.0, 67.5, 3.0},
                       P{u"84713000"_s, u"FR"_s, u"05"_s, 1.0, 2.25, 5.5},
                       P{u"01012100"_s, u"FR"_s, u"05"_s, 1.0, 12345678.125, 12345678.125},
                       P{u"01012100"_s, u"FR"_s, u"05"_s, 1.0, 0.4, 1.0},
                       P{u"85444290"_s, u"FR"_s, u"05"_s, 1.0, QVariant(), 1.0}});
    EXPECT_TRUE(wechseln(IntrastatAusAuftrag, u"BelegNr. : 5"_s));
    EXPECT_EQ(daten->liste(u"SELECT \"Pos\", \"int13_1\", \"int8_1\", \"int8_2\", \"int6_1\", \"int16_1\", "
                           "\"int18_1\" FROM \"INTRAV_X\" WHERE \"belegnr\" = 5 ORDER BY \"Pos\""_s),
              "1|84713000|FR|05|Artikel 1|4|16\n2|85444290|FR|05|Artikel 2|68|4\n"
              "3|01012100|FR|05|Artikel 4|12345678|12345679");
    EXPECT_EQ(daten->liste(u"SELECT \"int2_1\", \"int2_2\", \"Positionen\" FROM \"INTRAV\" WHERE \"belegnr\" = 5"_s),
              "04|24|3");
    EXPECT_EQ(daten->zahl(u"SELECT \"VorschlagNr_2_2\" FROM \"S_PARAME\""_s), 3);
}

// An order without positions makes a dispatch with one empty line.
TEST_P(AuftragNachAusfuhrTest, ADispatchWithoutPositionsHasOneEmptyLine)
{
    EXPECT_TRUE(wechseln(IntrastatAusAuftrag, u"BelegNr. : 5"_s));
    EXPECT_EQ(daten->liste(u"SELECT \"Pos\", \"int13_1\", \"int16_1\" FROM \"INTRAV_X\" WHERE \"belegnr\" = 5"_s),
              "1||");
}

// Another workstation holding the export declarations: the declaration's
// register, open in a process of its own until it is ended.
TEST(AuftragNachAusfuhrKind, HoldsTheDeclarations)
{
    if (qEnvironmentVariableIsEmpty("RAZAZU_AUSFUHR_KIND"))
        GTEST_SKIP() << "started by AuftragNachAusfuhrTest.AnotherWorkstationHoldingTheDeclarations only";
    Testspeicher speicher(Speicher::SQLite, qEnvironmentVariable("RAZAZU_AUSFUHR_KIND"));
    Belegregister ausfuhr(Ausfuhranmeldung(), speicher.datenbank);
    ausfuhr.oeffnen();
    std::fputs("offen\n", stdout);
    std::fflush(stdout);
    QThread::sleep(120);
}

// While another workstation holds the export declarations the clerk reads
// the store's message and nothing is written.
TEST_P(AuftragNachAusfuhrTest, AnotherWorkstationHoldingTheDeclarations)
{
    daten->positionen({P{u"84713000"_s, u"CH"_s, {}, 1.0, 1.0, 5.0}});
    QProcess kind;
    const std::string fehler = kindStarten(kind, u"RAZAZU_AUSFUHR_KIND"_s, daten->datenbank.path(), u"AuftragNachAusfuhrKind.*"_s);
    ASSERT_TRUE(fehler.empty()) << fehler;
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(u"anderen Arbeitsplatz"_s, ui::ModalResult::Ok);
        EXPECT_FALSE(wechseln(AusfuhrAusAuftrag));
    }
    kind.kill();
    kind.waitForFinished(10000);
    EXPECT_EQ(daten->zahl(u"SELECT COUNT(*) FROM \"EINHEIT\" WHERE \"belegnr\" = 5"_s), 0);
}

// The leaf items of a menu in order, "name" or "name an" when enabled.
QStringList menueintraege(const QMenu &menue)
{
    QStringList gelesen;
    for (QAction *eintrag : menue.actions()) {
        if (eintrag->menu())
            gelesen << menueintraege(*eintrag->menu());
        else
            gelesen << eintrag->objectName() + (eintrag->isEnabled() ? u" an"_s : QString());
    }
    return gelesen;
}

// "&Wechseln" lists the sixteen kinds, none of them from the master record;
// opening it shows the page of positions and totals.
TEST_P(AuftragNachAusfuhrTest, TheChangeMenuListsTheSixteenKinds)
{
    const QStringList namen{u"mnuEinheitspapier"_s, u"mnuIntrastat"_s, u"mnuEUR1"_s, u"mnuUrsprungszeugnis"_s,
                            u"ATR1"_s, u"mnuVersandauftrag"_s, u"mnuCMRFrachtbrief"_s, u"mnuPaketkarte"_s,
                            u"Packliste1"_s, u"DHL1"_s, u"DPD1"_s, u"FedEx1"_s, u"GermanParcel1"_s,
                            u"TNTInland1"_s, u"TNTWorldWide1"_s, u"UPS1"_s};
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    {
        auto master = eingabeOeffnen(regie, Belegart::MasterFormularNr, u"BelegNr.: Master-Formular"_s);
        EXPECT_EQ(menueintraege(*namens<QMenu>(*master, u"Wechseln1"_s)), namen);
        master->setModalResult(ui::ModalResult::Cancel);
    }
    auto form = eingabeOeffnen(regie, 5, u"BelegNr.: 5"_s);
    auto *wechseln = namens<QMenu>(*form, u"Wechseln1"_s);
    const QStringList eintraege = menueintraege(*wechseln);
    ASSERT_EQ(eintraege.size(), 16);
    EXPECT_EQ(eintraege[0], u"mnuEinheitspapier an"_s);
    EXPECT_EQ(eintraege[1], u"mnuIntrastat an"_s);
    form->seiten()->zeigen(0);
    emit wechseln->aboutToShow();
    EXPECT_EQ(form->seiten()->aktuelleSeite(), 1);
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(AuftragNachAusfuhrTest);

} // namespace
