// The export declaration's conversions into the other kinds through its
// "&Wechseln" menu: each target's rows and limits, the transit
// declaration's boxes, the forwarding order's whole numbers and totals,
// the number check on targets with lines, and a refused number that
// leaves nothing.
#include "Eingabetest.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "orders/Familien.h"
#include "orders/Tabelle_B_PALI.h"
#include "orders/Tabelle_B_PALI2.h"
#include "orders/Tabelle_VERSAN.h"
#include "orders/Tabelle_VPOS.h"
#include "platform/ui/StatusBar.h"
#include "preference/Familien.h"
#include "preference/Tabelle_ATR.h"
#include "preference/Tabelle_EUR1.h"
#include "preference/Tabelle_URSPRUNG.h"
#include "sad_export/TfrmRegieAE.h"
#include "sad_import_transit/Familien.h"
#include "sad_import_transit/Tabelle_AUSFOLG.h"
#include "sad_import_transit/Tabelle_AUSFUHR.h"
#include "transport/Familien.h"
#include "transport/Tabelle_B_PACKET.h"
#include "transport/Tabelle_B_PDIEN1.h"
#include "transport/Tabelle_B_PDIEN2.h"
#include "transport/Tabelle_B_UPS.h"
#include "transport/Tabelle_CMR.h"
#include "transport/Tabelle_Cmrfolg.h"

#include <QAction>

// A namespace of its own: the unity build puts it beside the other tests.
namespace wechseltest {

// Declaration 5 of "Kunde GmbH" beside every target's tables; its items
// come with each test.
class WechselnTest : public AusfuhrTest
{
protected:
    void SetUp() override
    {
        AusfuhrTest::SetUp();
        if (IsSkipped())
            return;
        orders::familienAnmelden();
        preference::familienAnmelden();
        sad_import_transit::familienAnmelden();
        transport::familienAnmelden();
        for (const db::TableDef &tabelle :
             {Tabelle_VERSAN(), Tabelle_VPOS(), Tabelle_B_PALI(), Tabelle_B_PALI2(), Tabelle_EUR1(), Tabelle_ATR(),
              Tabelle_URSPRUNG(), Tabelle_AUSFUHR(), Tabelle_AUSFOLG(), Tabelle_B_PACKET(), Tabelle_B_PDIEN1(),
              Tabelle_B_PDIEN2(), Tabelle_B_UPS(), Tabelle_CMR(), Tabelle_Cmrfolg(), Tabelle_S_LANDBZ()})
            daten->datenbank.createTable(tabelle);
        ausfuehren(QStringLiteral("INSERT INTO \"S_LANDBZ\" (\"Land\", \"Bez\") VALUES ('004', 'Afghanistan')"));
        daten->erklaerung(5, QStringLiteral("Kunde GmbH"));
        ausfuehren(QStringLiteral("UPDATE \"EINHEIT\" SET \"f8_0\" = '4711', \"f8_5\" = 'Kabul', \"f2_1\" = 'Versender AG', "
                                  "\"f2_5\" = '20095 Hamburg', \"f7\" = 'REF-7', \"f17_2\" = 'Deutschland', "
                                  "\"f27_1\" = 'Hamburg', \"f54_5\" = 'Unterschrift', \"fb4\" = 'B4', "
                                  "\"f34_1\" = '999' WHERE \"belegnr\" = 5"));
    }

    void ausfuehren(const QString &sql, const QVariantList &werte = {}) { daten->datenbank.execute(sql, werte); }
    QString text(const QString &sql) { return speicherText(*daten, sql); }
    // Item n: "n KT" of "Ware n", goods number, gross and net mass and value n.
    void posten(int anzahl)
    {
        for (int n = 1; n <= anzahl; ++n)
            ausfuehren(QStringLiteral("INSERT INTO \"EINFOLG\" (\"belegnr\", \"pos\", \"f31_1\", \"f31_2\", \"f33_1\", "
                                      "\"f34_1\", \"f35_1\", \"f38\", \"f46\") VALUES (5, ?, ?, ?, ?, 'DE', ?, ?, ?)"),
                       {n, QStringLiteral("%1 KT").arg(n), QStringLiteral("Ware %1").arg(n),
                        QStringLiteral("8471%1").arg(n), QString::number(n), QString::number(n), QString::number(n)});
    }
    void postenSetzen(int pos, const QString &feld, const QString &wert)
    {
        ausfuehren(QStringLiteral("UPDATE \"EINFOLG\" SET \"%1\" = ? WHERE \"belegnr\" = 5 AND \"pos\" = ?").arg(feld),
                   {wert, pos});
    }
    // Every row, in order, its columns joined by "|".
    QStringList spalte(const QString &sql)
    {
        QStringList gelesen;
        db::Query abfrage(daten->datenbank, sql);
        for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
            QStringList werte;
            for (int i = 0; i < abfrage.columnCount(); ++i)
                werte << abfrage.value(i).toString();
            gelesen << werte.join(QLatin1Char('|'));
        }
        return gelesen;
    }

    // Runs the item on declaration 5 as the clerk would; the target's entry
    // form, which must open where `oeffnet`, is closed at once. Answers its
    // panel 1.
    QString umwandeln(const char *eintrag, bool oeffnet = true)
    {
        TfrmRegieAE regie;
        EXPECT_TRUE(regie.kopf().findKey({5}));
        Belegformular form(regie, QStringLiteral("BelegNr: 5"));
        QString status;
        ModalForms formulare;
        if (oeffnet)
            formulare.whenShown<Belegformular>([&](Belegformular &ziel) {
                status = ziel.statusBar()->panelText(1);
                ziel.setModalResult(ui::ModalResult::Cancel);
            });
        else
            formulare.failIfShown<Belegformular>();
        namens<QAction>(form, QString::fromLatin1(eintrag))->trigger();
        EXPECT_TRUE(formulare.allShown());
        form.setModalResult(ui::ModalResult::Cancel);
        return status;
    }
    // The target's entry form opened on number 5 (each family words its
    // panel 1 its own way).
    void oeffnetAufFuenf(const char *eintrag)
    {
        const QString status = umwandeln(eintrag);
        EXPECT_TRUE(status.startsWith(QStringLiteral("BelegNr")) && status.endsWith(QStringLiteral(" 5")))
            << status.toStdString();
    }
};

// Thirty items: the proofs and the parcel card stop at their last goods
// row and say how many of how many they took; the papers with lines take
// every item. The certificate of origin fills the rows it shows (from 4).
TEST_P(WechselnTest, EachTargetTakesTheItemsItsFormHolds)
{
    posten(30);
    struct Fall
    {
        const char *eintrag;
        const char *hinweis;
        QList<std::pair<const char *, const char *>> werte;   // SQL, expected
    };
    const QList<Fall> faelle{
        {"EP2", "Es wurden 23 von 30 Positionen übernommen",
         {{"SELECT \"Eintrag3_1\" FROM \"EUR1\" WHERE \"Belegnr\" = 5", "1. 1 KT Ware 1"},
          {"SELECT \"Eintrag25_1\" FROM \"EUR1\" WHERE \"Belegnr\" = 5", "23. 23 KT Ware 23"},
          {"SELECT \"Eintrag25_2\" FROM \"EUR1\" WHERE \"Belegnr\" = 5", "23"},
          {"SELECT \"we3_1\" FROM \"EUR1\" WHERE \"Belegnr\" = 5", "Kunde GmbH"},
          {"SELECT \"we5_1\" FROM \"EUR1\" WHERE \"Belegnr\" = 5", "Deutschland"}}},
        {"EP7", "Es wurden 23 von 30 Positionen übernommen",
         {{"SELECT \"Eintrag3_1\" FROM \"ATR\" WHERE \"Belegnr\" = 5", "1. 1 KT Ware 1"},
          {"SELECT \"Eintrag25_2\" FROM \"ATR\" WHERE \"Belegnr\" = 5", "23"},
          {"SELECT \"Absender_5\" FROM \"ATR\" WHERE \"Belegnr\" = 5", "20095 Hamburg"}}},
        {"EP4", "Es wurden 25 von 30 Positionen übernommen",
         {{"SELECT \"Eintrag3_1\" FROM \"URSPRUNG\" WHERE \"Belegnr\" = 5", ""},
          {"SELECT \"Eintrag4_1\" FROM \"URSPRUNG\" WHERE \"Belegnr\" = 5", "1. 1 KT Ware 1"},
          {"SELECT \"Eintrag28_1\" FROM \"URSPRUNG\" WHERE \"Belegnr\" = 5", "25. 25 KT Ware 25"},
          {"SELECT \"Eintrag28_2\" FROM \"URSPRUNG\" WHERE \"Belegnr\" = 5", "25"},
          {"SELECT \"Eintrag29_1\" FROM \"URSPRUNG\" WHERE \"Belegnr\" = 5", ""},
          {"SELECT \"We2_1\" FROM \"URSPRUNG\" WHERE \"Belegnr\" = 5", "Kunde GmbH"}}},
        {"VP6", "Es wurden 6 von 30 Positionen übernommen",
         {{"SELECT \"Bez_6\" FROM \"B_PACKET\" WHERE \"BelegNr\" = 5", "6 KT"},
          {"SELECT \"Netto_6\" FROM \"B_PACKET\" WHERE \"BelegNr\" = 5", "6"},
          {"SELECT \"Wert_6\" FROM \"B_PACKET\" WHERE \"BelegNr\" = 5", "6"},
          {"SELECT \"Zoll_6\" FROM \"B_PACKET\" WHERE \"BelegNr\" = 5", "84716"},
          {"SELECT \"Ur_6\" FROM \"B_PACKET\" WHERE \"BelegNr\" = 5", "DE"},
          {"SELECT \"Datum\" FROM \"B_PACKET\" WHERE \"BelegNr\" = 5", "02.05.2024"}}},
        {"EP6", nullptr,
         {{"SELECT COUNT(*) FROM \"AUSFOLG\" WHERE \"belegnr\" = 5", "30"},
          {"SELECT \"f31_2\" FROM \"AUSFOLG\" WHERE \"belegnr\" = 5 AND \"pos\" = 30", "Ware 30"},
          {"SELECT \"F5\" FROM \"AUSFUHR\" WHERE \"belegnr\" = 5", "30"}}},
        {"VP3", nullptr, {{"SELECT COUNT(*) FROM \"Cmrfolg\" WHERE \"BelegNr\" = 5", "30"}}},
        {"VP2", nullptr,
         {{"SELECT COUNT(*) FROM \"VPOS\" WHERE \"BELEGNR\" = 5", "30"},
          {"SELECT \"S25_1\" FROM \"VERSAN\" WHERE \"BELEGNR\" = 5", "465"}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        ScriptedDialogs dialoge;
        if (fall.hinweis)
            dialoge.answerMessage(QString::fromUtf8(fall.hinweis), ui::ModalResult::Ok);
        oeffnetAufFuenf(fall.eintrag);
        EXPECT_TRUE(dialoge.allAnswered());
        for (const auto &[sql, erwartet] : fall.werte)
            EXPECT_EQ(text(QString::fromUtf8(sql)), QString::fromUtf8(erwartet)) << sql;
    }
}

// The papers without goods rows take the parties and the date alone, each
// into its own fields (TNT domestic: the exporter in the sender block, the
// consignee in the recipient block, as in the worldwide note).
TEST_P(WechselnTest, ThePapersWithoutGoodsTakeThePartiesAndTheDate)
{
    posten(2);
    const QList<std::pair<const char *, QList<std::pair<const char *, const char *>>>> faelle{
        {"VP5",
         {{"SELECT \"kunde1\" FROM \"B_PALI\" WHERE \"belegnr\" = 5", "Kunde GmbH"},
          {"SELECT \"kunde5\" FROM \"B_PALI\" WHERE \"belegnr\" = 5", "Kabul"},
          {"SELECT \"Datum\" FROM \"B_PALI\" WHERE \"belegnr\" = 5", "02.05.2024"},
          {"SELECT COUNT(*) FROM \"B_PALI2\" WHERE \"belegnr\" = 5", "0"}}},
        {"VP8",
         {{"SELECT \"T1_2\" FROM \"B_PDIEN1\" WHERE \"BelegNr\" = 5", ""},
          {"SELECT \"T1_1\" FROM \"B_PDIEN1\" WHERE \"BelegNr\" = 5", "Versender"},
          {"SELECT \"T3_1\" FROM \"B_PDIEN1\" WHERE \"BelegNr\" = 5", "Kunde GmbH"},
          {"SELECT \"Datum\" FROM \"B_PDIEN1\" WHERE \"BelegNr\" = 5", "2024-05-02"}}},
        {"VP9",
         {{"SELECT \"TNT1_1\" FROM \"B_PDIEN2\" WHERE \"BelegNr\" = 5", "Versender"},
          {"SELECT \"TNT2_1\" FROM \"B_PDIEN2\" WHERE \"BelegNr\" = 5", "Kunde GmbH"},
          {"SELECT \"Datum\" FROM \"B_PDIEN2\" WHERE \"BelegNr\" = 5", "02.05.2024"}}},
        {"VP10",
         {{"SELECT \"U1_5\" FROM \"B_UPS\" WHERE \"BelegNr\" = 5", "Versender AG"},
          {"SELECT \"U2_5\" FROM \"B_UPS\" WHERE \"BelegNr\" = 5", "Kunde GmbH"},
          {"SELECT \"Datum\" FROM \"B_UPS\" WHERE \"BelegNr\" = 5", "02.05.2024"}}},
    };
    for (const auto &[eintrag, werte] : faelle) {
        SCOPED_TRACE(eintrag);
        oeffnetAufFuenf(eintrag);
        for (const auto &[sql, erwartet] : werte)
            EXPECT_EQ(text(QString::fromUtf8(sql)), QString::fromUtf8(erwartet)) << sql;
    }
}

// The transit declaration takes the header's boxes under its own names,
// box 8's last line the name of box 34's country where the country master
// knows it, and each item with its nine description and five box-44 lines
// in order.
TEST_P(WechselnTest, TheTransitDeclarationTakesBoxesLinesAndTheCountryName)
{
    posten(2);
    for (int zeile = 1; zeile <= 9; ++zeile)
        postenSetzen(1, QStringLiteral("f31_%1").arg(zeile), QStringLiteral("Beschreibung %1").arg(zeile));
    for (int zeile = 1; zeile <= 5; ++zeile)
        postenSetzen(1, QStringLiteral("f44_%1").arg(zeile), QStringLiteral("Unterlage %1").arg(zeile));
    const auto kopf = [&](const char *feld) {
        return text(QStringLiteral("SELECT \"%1\" FROM \"AUSFUHR\" WHERE \"belegnr\" = 5").arg(QString::fromLatin1(feld)));
    };

    oeffnetAufFuenf("EP6");
    EXPECT_EQ(kopf("f8_5"), "Kabul") << "a country the master does not know";
    ausfuehren(QStringLiteral("UPDATE \"EINHEIT\" SET \"f34_1\" = '004' WHERE \"belegnr\" = 5"));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Sie haben diese Belegnummer bereits vergeben!"), ui::ModalResult::Yes);
    oeffnetAufFuenf("EP6");
    EXPECT_EQ(kopf("f8_5"), "Afghanistan");
    const QList<std::pair<const char *, const char *>> felder{
        {"f8_1", "Kunde GmbH"}, {"f2_5", "20095 Hamburg"}, {"F7", "REF-7"},        {"F17", "Deutschland"},
        {"F27", "Hamburg"},     {"f54_5", "Unterschrift"}, {"fb4", "B4"},          {"datum", "2024-05-02"}};
    for (const auto &[feld, wert] : felder)
        EXPECT_EQ(kopf(feld), QString::fromUtf8(wert)) << feld;

    QStringList erwartet;
    for (int zeile = 1; zeile <= 9; ++zeile)
        erwartet << QStringLiteral("Beschreibung %1").arg(zeile);
    for (int zeile = 1; zeile <= 5; ++zeile)
        erwartet << QStringLiteral("Unterlage %1").arg(zeile);
    QStringList gelesen;
    for (int zeile = 1; zeile <= 9; ++zeile)
        gelesen << text(QStringLiteral("SELECT \"f31_%1\" FROM \"AUSFOLG\" WHERE \"belegnr\" = 5 AND \"pos\" = 1").arg(zeile));
    for (int zeile = 1; zeile <= 5; ++zeile)
        gelesen << text(QStringLiteral("SELECT \"f44_%1\" FROM \"AUSFOLG\" WHERE \"belegnr\" = 5 AND \"pos\" = 1").arg(zeile));
    EXPECT_EQ(gelesen, erwartet);
    EXPECT_EQ(spalte(QStringLiteral("SELECT \"pos\" FROM \"AUSFOLG\" WHERE \"belegnr\" = 5 ORDER BY \"pos\"")),
              QStringList({"1", "2"}));
    EXPECT_EQ(text(QStringLiteral("SELECT \"f38\" FROM \"AUSFOLG\" WHERE \"belegnr\" = 5 AND \"pos\" = 2")), "2");
}

// The forwarding order: one position per item with count and kind split
// (an empty box 31 counts 0), net and gross mass as whole numbers, every
// position dated as the declaration; the totals over the positions; the
// consignee's customer number as a number.
TEST_P(WechselnTest, TheForwardingOrderCountsAndWeighsItsPositions)
{
    posten(2);
    postenSetzen(1, QStringLiteral("f31_1"), QStringLiteral("3 KT"));
    postenSetzen(1, QStringLiteral("f35_1"), QStringLiteral("12"));
    postenSetzen(1, QStringLiteral("f38"), QStringLiteral("10"));
    postenSetzen(2, QStringLiteral("f31_1"), QString());
    postenSetzen(2, QStringLiteral("f35_1"), QStringLiteral("8"));
    postenSetzen(2, QStringLiteral("f38"), QStringLiteral("1.000"));
    oeffnetAufFuenf("VP2");
    EXPECT_EQ(spalte(QStringLiteral("SELECT \"POS\", \"S19\", \"S20\", \"S22\", \"S23\", \"S24\" FROM \"VPOS\" "
                                    "WHERE \"BELEGNR\" = 5 ORDER BY \"POS\"")),
              QStringList({"1|3|KT|Ware 1|10|12", "2|0||Ware 2|1000|8"}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT \"DATUM\" FROM \"VPOS\" WHERE \"BELEGNR\" = 5")),
              QStringList({"2024-05-02", "2024-05-02"}));
    const auto kopf = [&](const char *feld) {
        return text(QStringLiteral("SELECT \"%1\" FROM \"VERSAN\" WHERE \"BELEGNR\" = 5").arg(QString::fromLatin1(feld)));
    };
    EXPECT_EQ(kopf("S25_1"), "3");
    EXPECT_EQ(kopf("S27_1"), "1010");
    EXPECT_EQ(kopf("S28_1"), "20");
    EXPECT_EQ(kopf("S12_1"), "4711");
    EXPECT_EQ(kopf("S11_1"), "Kunde GmbH");
    EXPECT_EQ(kopf("S1_5"), "20095 Hamburg");
}

// A number the target holds already, on the targets with lines: "No"
// opens it as it is, "Yes" makes it anew, its old lines gone (the packing
// list's too, which the conversion gives none).
TEST_P(WechselnTest, AnExistingDocumentOpensAsItIsOrIsMadeAnew)
{
    posten(2);
    struct Fall
    {
        const char *eintrag;
        const char *kopf;        // the document as the clerk made it before, its date bound
        QVariant datum;
        const char *zeilen;
        const char *name;        // SQL of its consignee
        const char *zeilentexte; // SQL of its lines' texts in order
        QStringList neu;
    };
    const QList<Fall> faelle{
        {"EP6", "INSERT INTO \"AUSFUHR\" (\"belegnr\", \"datum\", \"f8_1\") VALUES (5, ?, 'Alt')", QDate(2023, 7, 1),
         "INSERT INTO \"AUSFOLG\" (\"belegnr\", \"pos\", \"f31_2\") VALUES (5, 1, 'Kiste 1'), (5, 2, 'Kiste 2'), "
         "(5, 3, 'Kiste 3')",
         "SELECT \"f8_1\" FROM \"AUSFUHR\" WHERE \"belegnr\" = 5",
         "SELECT \"f31_2\" FROM \"AUSFOLG\" WHERE \"belegnr\" = 5 ORDER BY \"pos\"",
         {"Ware 1", "Ware 2"}},
        {"VP2", "INSERT INTO \"VERSAN\" (\"BELEGNR\", \"DATUM\", \"S11_1\") VALUES (5, ?, 'Alt')", QDate(2023, 7, 1),
         "INSERT INTO \"VPOS\" (\"BELEGNR\", \"POS\", \"S22\") VALUES (5, 1, 'Kiste 1'), (5, 2, 'Kiste 2'), "
         "(5, 3, 'Kiste 3')",
         "SELECT \"S11_1\" FROM \"VERSAN\" WHERE \"BELEGNR\" = 5",
         "SELECT \"S22\" FROM \"VPOS\" WHERE \"BELEGNR\" = 5 ORDER BY \"POS\"",
         {"Ware 1", "Ware 2"}},
        {"VP5", "INSERT INTO \"B_PALI\" (\"belegnr\", \"Datum\", \"kunde1\") VALUES (5, ?, 'Alt')", QStringLiteral("01.07.2023"),
         "INSERT INTO \"B_PALI2\" (\"belegnr\", \"auftrnr\", \"bez\") VALUES (5, '1', 'Kiste 1'), (5, '2', 'Kiste 2'), "
         "(5, '3', 'Kiste 3')",
         "SELECT \"kunde1\" FROM \"B_PALI\" WHERE \"belegnr\" = 5",
         "SELECT \"bez\" FROM \"B_PALI2\" WHERE \"belegnr\" = 5 ORDER BY \"auftrnr\"",
         {}},
    };
    const QStringList alt{"Kiste 1", "Kiste 2", "Kiste 3"};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.eintrag);
        ausfuehren(QString::fromUtf8(fall.kopf), {fall.datum});
        ausfuehren(QString::fromUtf8(fall.zeilen));
        for (const int antwort : {ui::ModalResult::No, ui::ModalResult::Yes}) {
            ScriptedDialogs dialoge;
            dialoge.answerMessage(QStringLiteral("Sie haben diese Belegnummer bereits vergeben!\nÜberschreiben?"),
                                  antwort);
            oeffnetAufFuenf(fall.eintrag);
            EXPECT_TRUE(dialoge.allAnswered());
            const bool neu = antwort == ui::ModalResult::Yes;
            EXPECT_EQ(text(QString::fromUtf8(fall.name)), neu ? "Kunde GmbH" : "Alt");
            EXPECT_EQ(spalte(QString::fromUtf8(fall.zeilentexte)), neu ? fall.neu : alt);
        }
    }
}

// A count or mass that is no whole number, or a customer number that is
// none, stops the conversion: the clerk reads the item and the box, and
// nothing stays (a forwarding order the clerk chose to replace is back as
// it was); the parcel card's mass and value must be numbers.
TEST_P(WechselnTest, ANumberThatIsNoneStopsTheConversionAndLeavesNothing)
{
    posten(2);
    ausfuehren(QStringLiteral("INSERT INTO \"VERSAN\" (\"BELEGNR\", \"DATUM\", \"S11_1\") VALUES (5, ?, 'Alt')"),
               {QDate(2023, 7, 1)});
    ausfuehren(QStringLiteral("INSERT INTO \"VPOS\" (\"BELEGNR\", \"POS\", \"S22\") VALUES (5, 1, 'Kiste 1')"));
    struct Fall
    {
        const char *eintrag;
        const char *tabelle;
        const char *feld;
        int pos;                  // 0: the header
        const char *wert;
        const char *meldung;
    };
    const QList<Fall> faelle{
        {"VP2", "EINFOLG", "f38", 2, "12,5", "Position 2, Feld 38 (Eigenmasse): \"12,5\" ist keine ganze Zahl."},
        {"VP2", "EINFOLG", "f35_1", 1, "3 kg", "Position 1, Feld 35 (Rohmasse): \"3 kg\" ist keine ganze Zahl."},
        {"VP2", "EINFOLG", "f31_1", 2, "2,5 KT",
         "Position 2, Feld 31 (Anzahl der Packstücke): \"2,5\" ist keine ganze Zahl."},
        {"VP2", "EINHEIT", "f8_0", 0, "K-17", "Feld 8 (Kunden-Nr.): \"K-17\" ist keine ganze Zahl."},
        {"VP6", "EINFOLG", "f46", 2, "viel", "Position 2, Feld 46 (Statistischer Wert): \"viel\" ist keine Zahl."},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.meldung);
        const QString feld = QString::fromLatin1(fall.feld);
        const QString wo = fall.pos ? QStringLiteral(" AND \"pos\" = %1").arg(fall.pos) : QString();
        const QString vorher = text(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"belegnr\" = 5%3")
                                        .arg(feld, QString::fromLatin1(fall.tabelle), wo));
        ausfuehren(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"belegnr\" = 5%3")
                       .arg(QString::fromLatin1(fall.tabelle), feld, wo),
                   {QString::fromUtf8(fall.wert)});
        ScriptedDialogs dialoge;
        if (QByteArray(fall.eintrag) == "VP2")
            dialoge.answerMessage(QStringLiteral("Sie haben diese Belegnummer bereits vergeben!"), ui::ModalResult::Yes);
        dialoge.answerMessage(QString::fromUtf8(fall.meldung) +
                                  QStringLiteral("\nDer Beleg 5 wurde nicht angelegt. Es wurde nichts gespeichert."),
                              ui::ModalResult::Ok);
        umwandeln(fall.eintrag, false);
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(text(QStringLiteral("SELECT \"S11_1\" FROM \"VERSAN\" WHERE \"BELEGNR\" = 5")), "Alt");
        EXPECT_EQ(spalte(QStringLiteral("SELECT \"S22\" FROM \"VPOS\" WHERE \"BELEGNR\" = 5")), QStringList{"Kiste 1"});
        EXPECT_EQ(daten->zahl(QStringLiteral("SELECT COUNT(*) FROM \"B_PACKET\" WHERE \"BelegNr\" = 5")), 0);
        ausfuehren(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"belegnr\" = 5%3")
                       .arg(QString::fromLatin1(fall.tabelle), feld, wo),
                   {vorher});
    }
}

AUSFUHR_TESTS(WechselnTest);

} // namespace wechseltest
