// The order under its number as a proof, a transport paper or a carrier's
// form: each map once over a small store holding the order, the target
// families' tables with their master records, the countries and the
// delivery terms.
#include "Auftragsspeicher.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Programmzustand.h"
#include "masterdata/Tabelle_S_LANDBZ.h"
#include "orders/Auftrag.h"
#include "orders/AuftragUebertragungen.h"
#include "orders/AuftragUmwandlungen.h"
#include "orders/Familien.h"
#include "orders/Tabelle_B_PALI.h"
#include "orders/Tabelle_B_PALI2.h"
#include "orders/Tabelle_VERSAN.h"
#include "orders/Tabelle_VPOS.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/db/Table.h"
#include "preference/Familien.h"
#include "preference/Tabelle_ATR.h"
#include "preference/Tabelle_EUR1.h"
#include "preference/Tabelle_URSPRUNG.h"
#include "transport/Familien.h"
#include "transport/Tabelle_B_DHL.h"
#include "transport/Tabelle_B_PACKET.h"
#include "transport/Tabelle_B_PDIEN1.h"
#include "transport/Tabelle_B_PDIEN2.h"
#include "transport/Tabelle_B_UPS.h"
#include "transport/Tabelle_CMR.h"
#include "transport/Tabelle_Cmrfolg.h"
#include "transport/Tabelle_DPD.h"
#include "transport/Tabelle_FEDEX.h"
#include "transport/Tabelle_German.h"

#include <QMenu>

#include <functional>

namespace auftragfolgetest {

using namespace Qt::StringLiterals;

constexpr qint64 master = Belegart::MasterFormularNr;

using Transfer = bool (*)(Belegregister &);

// The target's header table, its key and its line table (none: empty).
struct Ziel
{
    const char *name;
    Transfer transfer;
    QString kopf, schluessel, zeilen = {}, zeilenschluessel = {};
};

const QList<Ziel> &ziele()
{
    static const QList<Ziel> liste{
        {"EUR.1", Eur1AusAuftrag, u"EUR1"_s, u"Belegnr"_s},
        {"Ursprungszeugnis", UrsprungszeugnisAusAuftrag, u"URSPRUNG"_s, u"Belegnr"_s},
        {"A.TR.", AtrAusAuftrag, u"ATR"_s, u"Belegnr"_s},
        {"Versandauftrag", SpeditionsauftragAusAuftrag, u"VERSAN"_s, u"BELEGNR"_s, u"VPOS"_s, u"BELEGNR"_s},
        {"CMR", CmrAusAuftrag, u"CMR"_s, u"BELEGNR"_s, u"Cmrfolg"_s, u"BelegNr"_s},
        {"Paketkarte", PaketkarteAusAuftrag, u"B_PACKET"_s, u"BelegNr"_s},
        {"Packliste", PacklisteAusAuftrag, u"B_PALI"_s, u"belegnr"_s, u"B_PALI2"_s, u"belegnr"_s},
        {"DHL", DhlAusAuftrag, u"B_DHL"_s, u"Belegnr"_s},
        {"DPD", DpdAusAuftrag, u"DPD"_s, u"BelegNr"_s},
        {"FedEx", FedexAusAuftrag, u"FEDEX"_s, u"BelegNr"_s},
        {"German Parcel", GermanParcelAusAuftrag, u"German"_s, u"BelegNr"_s},
        {"TNT Inland", TntInlandAusAuftrag, u"B_PDIEN1"_s, u"BelegNr"_s},
        {"TNT WorldWide", TntWeltweitAusAuftrag, u"B_PDIEN2"_s, u"BelegNr"_s},
        {"UPS", UpsAusAuftrag, u"B_UPS"_s, u"BelegNr"_s},
    };
    return liste;
}

// A position of the order.
struct Position
{
    int pos;
    int anzahl = 1;
    double brutto = 0, bruttoges = 0, nettoges = 0;
    bool praeferenz = false;
    QStringList bez = {};
    QString wabe1 = {}, waren = {};
};

struct Folgespeicher : Auftragsspeicher
{
    explicit Folgespeicher(Speicher speicher) : Auftragsspeicher(speicher)
    {
        for (const db::TableDef &def :
             {Tabelle_EUR1(), Tabelle_URSPRUNG(), Tabelle_ATR(), Tabelle_VERSAN(), Tabelle_VPOS(), Tabelle_B_PALI(),
              Tabelle_B_PALI2(), Tabelle_CMR(), Tabelle_Cmrfolg(), Tabelle_B_PACKET(), Tabelle_B_DHL(), Tabelle_DPD(),
              Tabelle_FEDEX(), Tabelle_German(), Tabelle_B_PDIEN1(), Tabelle_B_PDIEN2(), Tabelle_B_UPS(),
              Tabelle_S_LANDBZ()})
            datenbank.createTable(def);
        // Each target's master carries a mark the transfers must keep.
        for (const Ziel &ziel : ziele()) {
            const db::FieldDef datum = datenbank.tableDef(ziel.kopf).fields.value(1);
            zeileEinfuegen(ziel.kopf, {{ziel.schluessel, master},
                                       {datum.name, datum.type == db::FieldType::Date ? QVariant(QDate(2020, 1, 1))
                                                                                      : QVariant(u"01.01.2020"_s)}});
        }
        for (const char *feld : {"Eintrag4_1", "Eintrag24_1", "Eintrag25_1"})
            setzen(u"EUR1"_s, u"Belegnr"_s, master, QString::fromLatin1(feld), u"Master"_s);
        for (const char *feld : {"wabe3", "wabe10"})
            setzen(u"B_PALI"_s, u"belegnr"_s, master, QString::fromLatin1(feld), u"Master"_s);
        setzen(u"B_PDIEN1"_s, u"BelegNr"_s, master, u"T3_4"_s, u"PLZ-Master"_s);
        setzen(u"B_DHL"_s, u"Belegnr"_s, master, u"D2_5"_s, u"Master"_s);
        zeileEinfuegen(u"B_PALI2"_s, {{u"belegnr"_s, master}, {u"auftrnr"_s, u"M1"_s}, {u"packstnr"_s, 9}});
        zeileEinfuegen(u"S_LANDBZ"_s, {{u"Land"_s, u"006"_s}, {u"Lkz"_s, u"GB"_s}, {u"Bez"_s, u"Vereinigtes Königreich"_s}});
        zeileEinfuegen(u"S_LIEFER"_s, {{u"Lieferb"_s, u"EXW"_s}, {u"Bedeutung"_s, u"Ab Werk, Lieferwerk"_s}});
    }
    void setzen(const QString &tabelle, const QString &schluessel, qint64 nummer, const QString &feld,
                const QVariant &wert)
    {
        datenbank.execute(u"UPDATE \"%1\" SET \"%2\" = ? WHERE \"%3\" = ?"_s.arg(tabelle, feld, schluessel),
                          {wert, nummer});
    }
    void position(qint64 nummer, const Position &p)
    {
        QList<std::pair<QString, QVariant>> felder{
            {u"Belegnr"_s, nummer},      {u"Pos"_s, p.pos},           {u"anzahl"_s, p.anzahl},
            {u"brutto"_s, p.brutto},     {u"bruttoges"_s, p.bruttoges}, {u"nettoges"_s, p.nettoges},
            {u"Praefberech"_s, p.praeferenz}, {u"wabe1"_s, p.wabe1},   {u"waren"_s, p.waren}};
        for (int i = 0; i < p.bez.size(); ++i)
            felder.append({u"bez%1"_s.arg(i + 1), p.bez[i]});
        zeileEinfuegen(u"ARTIKE"_s, felder);
    }
    QString feld(const Ziel &ziel, const QString &name, qint64 nummer = 5)
    {
        const QVariant v = wert(u"SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?"_s.arg(name, ziel.kopf, ziel.schluessel),
                                {nummer});
        return v.typeId() == QMetaType::QDate ? v.toDate().toString(u"dd.MM.yyyy"_s) : v.toString();
    }
    QString feld(const QString &tabelle, const QString &name)
    {
        for (const Ziel &ziel : ziele()) {
            if (ziel.kopf == tabelle)
                return feld(ziel, name);
        }
        return {};
    }
    // The lines of number 5 as the fields given, "|"-joined, in stored order.
    QStringList zeilen(const QString &tabelle, const QString &schluessel, const QStringList &felder,
                       const QString &ordnung)
    {
        QStringList spalten;
        for (const QString &f : felder)
            spalten << u"\"%1\""_s.arg(f);
        db::Query abfrage(datenbank, u"SELECT %1 FROM \"%2\" WHERE \"%3\" = 5 ORDER BY \"%4\""_s.arg(
                                         spalten.join(u", "_s), tabelle, schluessel, ordnung));
        QStringList gelesen;
        for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
            QStringList werte;
            for (int i = 0; i < felder.size(); ++i) {
                const QVariant v = abfrage.value(i);
                werte << (v.typeId() == QMetaType::QDate ? v.toDate().toString(u"dd.MM.yyyy"_s) : v.toString());
            }
            gelesen << werte.join(u'|');
        }
        return gelesen;
    }
};

const Ziel &ziel(const char *name);

// A target and the fields of document 5 it should hold afterwards.
struct Felderfall
{
    const char *ziel;
    QList<std::pair<const char *, QString>> felder;
};

class AuftragFolgebelegeTest : public SpeicherTest<Folgespeicher>
{
protected:
    void SetUp() override
    {
        SpeicherTest::SetUp();
        if (IsSkipped())
            return;
        orders::familienAnmelden();
        preference::familienAnmelden();
        transport::familienAnmelden();
        daten->auftrag(5, u"Kunde GmbH"_s);
        daten->datenbank.execute(u"UPDATE \"RECHNUNG\" SET \"land\" = 'GB', \"frankatur\" = 'EXW' WHERE \"Belegnr\" = 5"_s);
    }
    void TearDown() override
    {
        auftrag.reset();
        SpeicherTest::TearDown();
    }
    void adresse(const QStringList &zeilen)
    {
        for (int i = 0; i < zeilen.size(); ++i)
            daten->setzen(u"RECHNUNG"_s, u"Belegnr"_s, 5, u"kunde%1"_s.arg(i + 1), zeilen[i]);
    }
    // The register on order 5, read as it is now.
    Belegregister &quelle()
    {
        auftrag = std::make_unique<Belegregister>(Auftragsdaten(), daten->datenbank);
        auftrag->oeffnen();
        EXPECT_TRUE(auftrag->kopf().findKey({5}));
        return *auftrag;
    }
    // The transfer from order 5 with the target's entry form closed as it
    // opens and the messages the clerk is to read.
    // answer: the clerk's answer to the order's question, where it comes.
    bool uebertragen(Transfer transfer, const QStringList &meldungen = {}, int antwort = ui::ModalResult::None,
                     bool oeffnet = true)
    {
        Belegregister &regie = quelle();
        ScriptedDialogs dialoge;
        if (antwort != ui::ModalResult::None)
            dialoge.answerMessage(frage, antwort);
        for (const QString &meldung : meldungen)
            dialoge.answerMessage(meldung, ui::ModalResult::Ok);
        ModalForms formulare;
        if (oeffnet)
            formulare.whenShown<Belegformular>([](Belegformular &form) { form.setModalResult(ui::ModalResult::Cancel); });
        else
            formulare.failIfShown<Belegformular>();
        const bool geoeffnet = transfer(regie);
        EXPECT_TRUE(dialoge.allAnswered());
        return geoeffnet;
    }

    const QString frage = AuftragUeberschreibfrage().text;

    // Each target made from order 5 holds its fields.
    void felderPruefen(std::initializer_list<Felderfall> faelle)
    {
        for (const Felderfall &fall : faelle) {
            SCOPED_TRACE(fall.ziel);
            const Ziel &z = ziel(fall.ziel);
            ASSERT_TRUE(uebertragen(z.transfer));
            for (const auto &[feld, wert] : fall.felder)
                EXPECT_EQ(daten->feld(z, QString::fromLatin1(feld)), wert) << feld;
        }
    }

    std::unique_ptr<Belegregister> auftrag;
};

const Ziel &ziel(const char *name)
{
    for (const Ziel &z : ziele()) {
        if (qstrcmp(z.name, name) == 0)
            return z;
    }
    throw std::logic_error("no such target");
}

// One entitled position between positions 1 (entitled) and 3: its text and
// gross mass in its own row on each proof; the EUR.1 leaves the row of the
// position without preference as its master has it; consignee and country
// (cut to the field) come along.
TEST_P(AuftragFolgebelegeTest, ProofsTakeEachPositionIntoItsOwnRow)
{
    adresse({u"Kunde GmbH"_s, u"Einkauf"_s, u"Hafenstr. 1"_s, u"London"_s, u"SW1"_s, u"England"_s});
    daten->position(5, {.pos = 1, .anzahl = 4, .brutto = 1, .bruttoges = 4, .praeferenz = true, .bez = {u"Rohr"_s}});
    daten->position(5, {.pos = 2, .anzahl = 7, .brutto = 3, .bruttoges = 21, .bez = {u"Schlauch"_s}});
    daten->position(5, {.pos = 3, .anzahl = 10, .brutto = 2.5, .bruttoges = 25, .praeferenz = true,
                        .bez = {u"Ventil"_s}});
    felderPruefen({
        {"EUR.1",
         {{"Eintrag3_1", u"1.  4 * 1  kg  Rohr"_s}, {"Eintrag3_2", u"4"_s}, {"Eintrag4_1", u"Master"_s},
          {"Eintrag4_2", {}}, {"Eintrag5_1", u"3.  10 * 2,5  kg  Ventil"_s}, {"Eintrag5_2", u"25"_s},
          {"Eintrag6_1", {}}, {"we3_1", u"Kunde GmbH"_s}, {"we3_5", u"SW1"_s},
          {"We2_2", u"Vereinigtes Königreich"_s}, {"we5_1", u"Vereinigtes Königreich"_s.left(16)}}},
        {"Ursprungszeugnis",
         {{"Eintrag3_1", {}}, {"Eintrag4_1", u"1.  4 * 1  kg  Rohr"_s}, {"Eintrag5_1", u"2.  7 * 3  kg  Schlauch"_s},
          {"Eintrag5_2", u"21"_s}, {"Eintrag6_1", u"3.  10 * 2,5  kg  Ventil"_s}, {"We2_6", u"England"_s}}},
        {"A.TR.",
         {{"Eintrag3_1", u"1.  4 * Rohr"_s}, {"Eintrag4_1", u"2.  7 * Schlauch"_s}, {"Eintrag5_1", u"3.  10 * Ventil"_s},
          {"Eintrag5_2", u"25"_s}, {"Empfaenger_5", u"SW1"_s}, {"Staat2", u"Vereinigtes Königreich"_s.left(20)},
          {"Ort_datum", u"03.02.2024"_s}}},
    });
}

// Thirty positions: each proof fills its rows to the last and says how many
// positions it took; the EUR.1 counts only the entitled ones.
TEST_P(AuftragFolgebelegeTest, ProofsStopAtTheirLastRowAndSaySo)
{
    for (int pos = 1; pos <= 30; ++pos)
        daten->position(5, {.pos = pos, .bruttoges = double(pos), .praeferenz = pos != 2,
                            .bez = {u"Ware %1"_s.arg(pos)}});
    struct Fall
    {
        const char *ziel;
        const char *letzte;
        QString text, meldung;
    };
    const Fall faelle[] = {
        {"EUR.1", "Eintrag25_1", u"23.  1 * 0  kg  Ware 23"_s,
         u"Es wurden 22 von 29 Positionen übernommen; mehr fasst das Formular nicht."_s},
        {"Ursprungszeugnis", "Eintrag30_1", u"27.  1 * 0  kg  Ware 27"_s,
         u"Es wurden 27 von 30 Positionen übernommen; mehr fasst das Formular nicht."_s},
        {"A.TR.", "Eintrag25_1", u"23.  1 * Ware 23"_s,
         u"Es wurden 23 von 30 Positionen übernommen; mehr fasst das Formular nicht."_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.ziel);
        const Ziel &z = ziel(fall.ziel);
        ASSERT_TRUE(uebertragen(z.transfer, {fall.meldung}));
        EXPECT_EQ(daten->feld(z, QString::fromLatin1(fall.letzte)), fall.text);
    }
}

// A failure leaves no document, no count message and no form: the clerk
// reads only that nothing was made.
TEST_P(AuftragFolgebelegeTest, AFailedTransferLeavesNothing)
{
    for (int pos = 1; pos <= 30; ++pos)
        daten->position(5, {.pos = pos, .praeferenz = true, .bez = {u"Ware %1"_s.arg(pos)}});
    daten->schreibenAblehnen(u"EUR1"_s, u"we3_1"_s, u"Kunde GmbH"_s, u"Empfänger gesperrt"_s);
    EXPECT_FALSE(uebertragen(Eur1AusAuftrag,
                             {u"Empfänger gesperrt"_s, u"Der Beleg 5 wurde nicht angelegt. Es wurde nichts gespeichert."_s},
                             ui::ModalResult::None, false));
    EXPECT_EQ(daten->wert(u"SELECT COUNT(*) FROM \"EUR1\" WHERE \"Belegnr\" = 5"_s).toInt(), 0);
}

// A number a target's box cannot hold whole stops the transfer, naming the
// position and the box, and nothing is made: a gross mass wider than the
// consignment note's box (cut to its first nine digits before), a net mass
// beyond any whole number (a wrapped 64-bit number before).
TEST_P(AuftragFolgebelegeTest, ANumberATargetBoxCannotHoldStopsTheTransfer)
{
    struct Fall
    {
        const char *ziel;
        Position position;
        QString meldung;
    };
    const QList<Fall> faelle{
        {"CMR", {.pos = 1, .bruttoges = 1234567890},
         u"Position 1, Feld '11. Brutto (kg)': \"1234567890\" passt nicht in das Feld (höchstens 9 Zeichen)."_s},
        {"Versandauftrag", {.pos = 1, .nettoges = 1e300},
         u"Position 1, Feld 23 (Eigenmasse): \"1E300\" ist zu groß für das Feld."_s},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.ziel);
        daten->datenbank.execute(u"DELETE FROM \"ARTIKE\""_s);
        daten->position(5, fall.position);
        const Ziel &z = ziel(fall.ziel);
        EXPECT_FALSE(uebertragen(z.transfer,
                                 {fall.meldung + u"\nDer Beleg 5 wurde nicht angelegt. Es wurde nichts gespeichert."_s},
                                 ui::ModalResult::None, false));
        EXPECT_EQ(daten->wert(u"SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = 5"_s.arg(z.kopf, z.schluessel)).toInt(), 0);
    }
}

// The packing list: its master's lines give way to one line per package
// (number, count, kind, measures, masses, today); the positions' description
// lines flow into the ten goods rows in order, a position split at the
// tenth; rows the description does not reach keep the master's.
TEST_P(AuftragFolgebelegeTest, PackingListTakesPackagesAndFlowsTheDescription)
{
    adresse({u"Kunde GmbH"_s, u"Einkauf"_s});
    daten->setzen(u"RECHNUNG"_s, u"Belegnr"_s, 5, u"mark1"_s, u"K 1-8"_s);
    daten->zeileEinfuegen(u"PACK"_s, {{u"Belegnr"_s, 5}, {u"Pos"_s, 1}, {u"Packart"_s, u"KI"_s}, {u"Bez"_s, u"Kiste"_s},
                                      {u"Laenge"_s, 120}, {u"Anzahl"_s, 3}, {u"Brutto"_s, 40.5}, {u"Netto"_s, 38}});
    daten->zeileEinfuegen(u"PACK"_s, {{u"Belegnr"_s, 5}, {u"Pos"_s, 3}, {u"Anzahl"_s, 5}});
    // The lines are dated the program's day, which need not be the machine's.
    struct Tag
    {
        Tag() { programmzustand().Tagesdatum = QDate(2024, 2, 29); }
        ~Tag() { programmzustand().Tagesdatum = QDate(); }
    } tag;
    const QString heute = u"29.02.2024"_s;
    const QStringList felder{u"auftrnr"_s, u"packstnr"_s, u"packart"_s, u"bez"_s, u"laenge"_s, u"brutto"_s,
                             u"netto"_s,   u"datu"_s,     u"m3"_s,      u"anzahl"_s, u"tara"_s};
    QStringList neun;
    for (int i = 1; i <= 9; ++i)
        neun << u"3/%1"_s.arg(i);
    struct Fall
    {
        const char *name;
        QList<QStringList> positionen;   // bez1 .. of each position
        QStringList wabe;                // wabe1 .. wabe10
    };
    const Fall faelle[] = {
        {"4, 0 and 9 lines",
         {{u"1/1"_s, {}, u"1/2"_s, u"1/3"_s, u"1/4"_s}, {}, neun},
         {u"1/1"_s, u"1/2"_s, u"1/3"_s, u"1/4"_s, u"3/1"_s, u"3/2"_s, u"3/3"_s, u"3/4"_s, u"3/5"_s, u"3/6"_s}},
        {"two lines", {{u"1/1"_s, u"1/2"_s}}, {u"1/1"_s, u"1/2"_s, u"Master"_s, {}, {}, {}, {}, {}, {}, u"Master"_s}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->datenbank.execute(u"DELETE FROM \"ARTIKE\""_s);
        for (int p = 0; p < fall.positionen.size(); ++p)
            daten->position(5, {.pos = p + 1, .bez = fall.positionen[p]});
        ASSERT_TRUE(uebertragen(PacklisteAusAuftrag));
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(daten->feld(u"B_PALI"_s, u"wabe%1"_s.arg(i)), fall.wabe[i - 1]) << i;
        EXPECT_EQ(daten->feld(u"B_PALI"_s, u"kunde2"_s), "Einkauf");
        EXPECT_EQ(daten->feld(u"B_PALI"_s, u"mark1"_s), "K 1-8");
        EXPECT_EQ(daten->zeilen(u"B_PALI2"_s, u"belegnr"_s, felder, u"auftrnr"_s),
                  (QStringList{u"1|3|KI|Kiste|120|40.5|38|%1|||"_s.arg(heute), u"3|5||||||%1|||"_s.arg(heute)}));
        EXPECT_EQ(daten->wert(u"SELECT COUNT(*) FROM \"B_PALI2\" WHERE \"belegnr\" = ?"_s, {master}).toInt(), 1)
            << "the master keeps its line";
        daten->datenbank.execute(u"DELETE FROM \"B_PALI\" WHERE \"belegnr\" = 5"_s);
        daten->datenbank.execute(u"DELETE FROM \"B_PALI2\" WHERE \"belegnr\" = 5"_s);
    }
}

// The forwarding order: one line per position with the masses made whole,
// halves to the even number, both ways; the freight terms spelt out from
// the delivery terms, empty for a code the table lacks.
TEST_P(AuftragFolgebelegeTest, ForwardingOrderRoundsHalvesToEvenAndSpellsTheTerms)
{
    adresse({u"Kunde GmbH"_s});
    daten->setzen(u"RECHNUNG"_s, u"Belegnr"_s, 5, u"sped1"_s, u"Spedition Nord"_s);
    daten->position(5, {.pos = 1, .anzahl = 2, .bruttoges = 13.5, .nettoges = 12.5,
                        .wabe1 = u"Maschinenteile-Ersatzteile"_s});
    daten->position(5, {.pos = 4, .anzahl = 1, .bruttoges = 10.5, .nettoges = 11.5, .wabe1 = u"Kabel"_s});
    const Ziel &z = ziel("Versandauftrag");
    ASSERT_TRUE(uebertragen(z.transfer));
    EXPECT_EQ(daten->zeilen(u"VPOS"_s, u"BELEGNR"_s, {u"POS"_s, u"S19"_s, u"S22"_s, u"S23"_s, u"S24"_s}, u"POS"_s),
              (QStringList{u"1|2|Maschinenteile-Ersatzte|12|14"_s, u"4|1|Kabel|12|10"_s}));
    EXPECT_EQ(daten->feld(z, u"S31_1"_s), u"Ab Werk, Lieferwerk"_s.left(17));
    EXPECT_EQ(daten->feld(z, u"S11_1"_s), "Kunde GmbH");
    EXPECT_EQ(daten->feld(z, u"S9_1"_s), "Spedition Nord");

    daten->datenbank.execute(u"UPDATE \"RECHNUNG\" SET \"frankatur\" = 'XYZ'"_s);
    ASSERT_TRUE(uebertragen(z.transfer, {}, ui::ModalResult::Yes));
    EXPECT_EQ(daten->feld(z, u"S31_1"_s), "");
}

// The parcel card closes up the address: empty lines among the six give
// way to the next.
TEST_P(AuftragFolgebelegeTest, ParcelCardClosesUpTheAddress)
{
    adresse({u"Kunde GmbH"_s, {}, u"Hafenstr. 1"_s, {}, u"20095 Hamburg"_s, u"Deutschland"_s});
    const Ziel &z = ziel("Paketkarte");
    ASSERT_TRUE(uebertragen(z.transfer));
    EXPECT_EQ((QStringList{daten->feld(z, u"An_1"_s), daten->feld(z, u"An_2"_s), daten->feld(z, u"An_3"_s),
                           daten->feld(z, u"An_4"_s)}),
              (QStringList{u"Kunde GmbH"_s, u"Hafenstr. 1"_s, u"20095 Hamburg"_s, u"Deutschland"_s}));
}

// The carriers' forms from an order of six address lines: each takes as
// many as it has fields, cut to their width; TNT Inland's fourth line is the
// town, its postcode the master's; the international ones the country's
// name, cut (DHL's to 15).
TEST_P(AuftragFolgebelegeTest, CarrierFormsTakeTheAddressTheyHaveRoomFor)
{
    const QString lang = u"Industriestraße 123 Hinterhof"_s;   // 29, the order's width
    adresse({u"Kunde GmbH"_s, u"Einkauf"_s, u"Halle 2"_s, lang, u"20095 Hamburg"_s, u"Zeile sechs"_s});
    felderPruefen({
        {"DHL", {{"D2_1", u"Kunde GmbH"_s}, {"D2_4", lang}, {"D2_5", u"Master"_s}, {"D2_6", u"Vereinigtes Königreich"_s.left(15)}}},
        {"DPD", {{"D1_1", u"Kunde GmbH"_s}, {"D1_4", lang}, {"D1_5", u"20095 Hamburg"_s}}},
        {"FedEx",
         {{"F3_3", u"Kunde GmbH"_s}, {"F3_5", u"Einkauf"_s}, {"F3_6", u"Halle 2"_s}, {"F3_7", lang.left(25)},
          {"F3_9", u"Vereinigtes Königreich"_s}}},
        {"German Parcel", {{"GP1_1", u"Kunde GmbH"_s}, {"GP1_4", lang}, {"GP1_6", u"Zeile sechs"_s}}},
        {"TNT Inland",
         {{"T3_1", u"Kunde GmbH"_s}, {"T3_3", u"Halle 2"_s}, {"T3_4", u"PLZ-Master"_s}, {"T3_5", lang.left(17)}}},
        {"TNT WorldWide",
         {{"TNT2_1", u"Kunde GmbH"_s}, {"TNT2_4", lang}, {"TNT2_5", u"20095 Hamburg"_s},
          {"TNT2_9", u"Vereinigtes Königreich"_s.left(20)}}},
        {"UPS", {{"U2_5", u"Kunde GmbH"_s}, {"U2_8", lang}, {"U2_9", {}}, {"U2_10", u"Vereinigtes Königreich"_s.left(20)}}},
    });
}

// A number the target holds already: the order's question; Yes makes the
// document anew from the master, its old lines gone and only the new ones
// there; No opens the old one unchanged.
TEST_P(AuftragFolgebelegeTest, AnExistingDocumentIsMadeAnewOnYesAndOpensOnNo)
{
    adresse({u"Kunde GmbH"_s});
    daten->position(5, {.pos = 1, .bez = {u"Neu"_s}});
    daten->zeileEinfuegen(u"PACK"_s, {{u"Belegnr"_s, 5}, {u"Pos"_s, 1}, {u"Anzahl"_s, 1}});
    for (const Ziel &z : ziele()) {
        SCOPED_TRACE(z.name);
        const db::TableDef def = daten->datenbank.tableDef(z.kopf);
        const QString datum = def.fields.value(1).name;
        const QVariant alt = def.fields.value(1).type == db::FieldType::Date ? QVariant(QDate(2023, 7, 1))
                                                                              : QVariant(u"01.07.2023"_s);
        daten->zeileEinfuegen(z.kopf, {{z.schluessel, 5}, {datum, alt}});
        if (!z.zeilen.isEmpty()) {
            const db::TableDef zeilen = daten->datenbank.tableDef(z.zeilen);
            daten->zeileEinfuegen(z.zeilen, {{z.zeilenschluessel, 5},
                                             {zeilen.fields.value(1).name,
                                              zeilen.fields.value(1).type == db::FieldType::Alpha ? QVariant(u"77"_s)
                                                                                                   : QVariant(77)}});
        }
        ASSERT_TRUE(uebertragen(z.transfer, {}, ui::ModalResult::No));
        EXPECT_EQ(daten->feld(z, datum), "01.07.2023") << "opened as it was";
        ASSERT_TRUE(uebertragen(z.transfer, {}, ui::ModalResult::Yes));
        EXPECT_EQ(daten->feld(z, datum), QDate::currentDate().toString(u"dd.MM.yyyy"_s));
        if (!z.zeilen.isEmpty()) {
            const QString zweites = daten->datenbank.tableDef(z.zeilen).fields.value(1).name;
            EXPECT_EQ(daten->zeilen(z.zeilen, z.zeilenschluessel, {zweites}, zweites), QStringList{u"1"_s});
        }
    }
}

// The fourteen items with a transfer stand on for an order and off in the
// order's master record, whose transfer would replace the target's master.
TEST_P(AuftragFolgebelegeTest, TheMenuOffersTheFourteenButNotFromTheMaster)
{
    const QStringList eigene{u"mnuEUR1"_s,   u"mnuUrsprungszeugnis"_s, u"ATR1"_s,         u"mnuVersandauftrag"_s,
                             u"mnuCMRFrachtbrief"_s, u"mnuPaketkarte"_s, u"Packliste1"_s, u"DHL1"_s,
                             u"DPD1"_s,      u"FedEx1"_s,              u"GermanParcel1"_s, u"TNTInland1"_s,
                             u"TNTWorldWide1"_s, u"UPS1"_s};
    TfrmRegieAuftragsdaten regie(daten->datenbank);
    for (const auto &[nummer, status] : {std::pair{qint64(5), u"BelegNr.: 5"_s}, std::pair{master, u"Master-Formular"_s}}) {
        SCOPED_TRACE(nummer);
        auto form = eingabeOeffnen(regie, int(nummer), status);
        QStringList an;
        for (const QString &name : eigene) {
            auto *eintrag = namens<QAction>(*form, name);
            ASSERT_NE(eintrag, nullptr) << name.toStdString();
            if (eintrag->isEnabled())
                an << name;
        }
        EXPECT_EQ(an, nummer == master ? QStringList() : eigene);
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

SPEICHER_TESTS(AuftragFolgebelegeTest);

} // namespace auftragfolgetest
