// The entry forms of the export, transit and import declaration, the CMR, the
// certificate of origin, the EUR.1, the A.TR., the EUR.2, the EUR-MED, the
// supplier declaration (each kind's page), the supplementary sheet and the
// discharge notice for inward processing, the UPS, DHL and FedEx waybills,
// the domestic parcel card, the TNT worldwide consignment note, the two
// dangerous-goods declarations, the supplementary customs declaration
// 0512/0514 with its position form, the German Parcel label and the order's
// first page, laid out like their paper forms:
// shown at their default size, on every page no two boxes overlap, every
// control stays inside its box,
// nothing needs sideways scrolling, and boxes the paper has side by side
// stand side by side.

#include "sad_export/Ausfuhrdaten.h"

#include "common/eingabe/Eingabeformular.h"
#include "platform/db/Table.h"
#include "platform/ui/ScrollBox.h"
#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "preference/Tabelle_EUR1.h"
#include "preference/TfrmRegieEUR1.h"
#include "preference/Tabelle_Lieferantenerklaerung.h"
#include "preference/TfrmRegieLL.h"
#include "preference/Tabelle_EUR_Med.h"
#include "preference/TfrmRegieEur_Med.h"
#include "sad_export/TfrmRegieAE.h"
#include "sad_import_transit/Tabelle_AUSFOLG.h"
#include "sad_import_transit/Tabelle_AUSFUHR.h"
#include "sad_import_transit/TfrmRegieT1_T2.h"
#include "sad_import_transit/Tabelle_S_IMPEIN.h"
#include "sad_import_transit/Tabelle_S_IMPFOL.h"
#include "sad_import_transit/TfrmRegieImport.h"
#include "preference/Tabelle_URSPRUNG.h"
#include "preference/TfrmRegieUZ.h"
#include "transport/Tabelle_CMR.h"
#include "transport/Tabelle_Cmrfolg.h"
#include "transport/TfrmRegieCMR.h"
#include "transport/Tabelle_B_GSEE.h"
#include "transport/Tabelle_SHIP.h"
#include "transport/Tabelle_SHIP1.h"
#include "transport/TfrmRegieIMO.h"
#include "transport/TfrmRegieShippers.h"
#include "preference/Tabelle_ATR.h"
#include "preference/TfrmRegieATR.h"
#include "preference/Tabelle_EUR2.h"
#include "preference/TfrmRegieEUR2.h"
#include "sad_import_transit/Tabelle_EinZus.h"
#include "sad_import_transit/TFormRegieEinheitZusatz.h"
#include "sad_import_transit/Tabelle_Abmeldung.h"
#include "sad_import_transit/Tabelle_AbmeldungPos.h"
#include "sad_import_transit/TfrmREGIE_ABMELDUNG.h"
#include "transit_notices/Tabelle_VerDoku.h"
#include "transit_notices/Tabelle_VerDokuAnl.h"
#include "transit_notices/TfrmRegie_BVD.h"
#include "transport/Tabelle_B_UPS.h"
#include "transport/Tabelle_B_DHL.h"
#include "transport/Tabelle_FEDEX.h"
#include "transport/Tabelle_PacketInland.h"
#include "transport/TfrmRegieUPS.h"
#include "transport/Tabelle_DPD.h"
#include "transport/TfrmRegieDPD.h"
#include "transport/Tabelle_B_PDIEN2.h"
#include "transport/TfrmRegieTNTWorldWide.h"
#include "transport/Tabelle_B_PDIEN1.h"
#include "transport/TfrmRegieTNTInland.h"
#include "transport/Tabelle_B_PACKET.h"
#include "transport/TfrmRegiePaket.h"
#include "transport/TfrmRegieDHL.h"
#include "transport/TfrmRegieFedEx.h"
#include "transport/TfrmRegiePaketInland.h"
#include "transport/Tabelle_German.h"
#include "transport/TfrmRegieGermanParcel.h"
#include "national_forms/Tabelle_B_ZOLL1.h"
#include "national_forms/Tabelle_B_ZOLL2.h"
#include "national_forms/TfrmRegie0512_0514.h"
#include "common/dienste/Tabelle_S_BEARB.h"
#include "masterdata/Tabelle_S_LIEFER.h"
#include "orders/Tabelle_ARTIKE.h"
#include "orders/Tabelle_PACK.h"
#include "orders/Tabelle_RECHNUNG.h"
#include "orders/Tabelle_TEXTE.h"
#include "orders/TfrmRegieAuftragsdaten.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include <functional>
#include <optional>

namespace papierlayout {

// Export and transit declaration 5 with two items each, CMR note 12 with
// two lines, certificate of origin 12, EUR.1, A.TR., EUR.2 and EUR-MED 5,
// import declaration 5 with two items, UPS waybill 7, TNT worldwide note 7.
class Papierlayout : public AusfuhrTest
{
protected:
    // The order is base fixture first, then each table before its rows. Each head table gets one
    // document with little more than its number and one field filled, enough for findKey to stand
    // on it. A form added to formulare() needs its tables and its row here too, under the number
    // the entry names, or its findKey assertion fails.
    void SetUp() override
    {
        AusfuhrTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one would run on. The
        // check stops it from filling a database the base has not set up.
        if (IsSkipped())
            return;
        // The arguments are document number, customer and number of items. The export item form in
        // formulare() is opened on item 2, so with a count of 1 its lookup of {5, 2} would find
        // nothing.
        daten->erklaerung(5, QStringLiteral("Kunde"), 2);
        daten->datenbank.createTable(Tabelle_AUSFUHR());
        daten->datenbank.createTable(Tabelle_AUSFOLG());
        // The key column is spelled differently from table to table (belegnr, BELEGNR, Belegnr,
        // BelegNr), and the names are quoted. Take the spelling from the table's own definition
        // when copying one of these inserts.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"AUSFUHR\" (\"belegnr\", \"f8_1\") VALUES (5, 'Kunde')"));
        // Items 1 and 2 both hang on declaration 5 through belegnr. The transit item form is
        // opened with the key {5, 2}, the second of these rows.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"AUSFOLG\" (\"belegnr\", \"pos\") VALUES (5, 1), (5, 2)"));
        daten->datenbank.createTable(Tabelle_CMR());
        daten->datenbank.createTable(Tabelle_Cmrfolg());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"CMR\" (\"BELEGNR\", \"C1_1\", \"C2_1\", "
                                                "\"IsLockedByUser\") VALUES (12, 'Absender', 'Empfänger', 'X')"));
        // One statement runs twice with pos bound to its single placeholder, giving lines {12, 1}
        // and {12, 2}. The figures go in as text, so '0,5' keeps its decimal comma. The CMR
        // position form is opened without a line number, so no findKey is made on these rows.
        for (int pos = 1; pos <= 2; ++pos)
            daten->datenbank.execute(QStringLiteral("INSERT INTO \"Cmrfolg\" (\"BelegNr\", \"Pos\", \"C6\", \"C10\", \"C11\", \"C12\") VALUES (12, ?, 'Kiste', '84713000', "
                                                    "'12', '0,5')"),
                                     {pos});
        daten->datenbank.createTable(Tabelle_URSPRUNG());
        // Certificate 12 and CMR note 12 share a number but not a table, so the two do not meet.
        // Each register looks its document up in its own head.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"URSPRUNG\" (\"Belegnr\", \"We1_1\", \"We2_1\") "
                                                "VALUES (12, 'Absender', 'Empfänger')"));
        daten->datenbank.createTable(Tabelle_EUR1());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"EUR1\" (\"Belegnr\", \"we3_1\") VALUES (5, 'Kunde')"));
        daten->datenbank.createTable(Tabelle_Lieferantenerklaerung());
        // The bound values fill the two placeholders in order: document 5 gets Art false and no
        // FirmaAn1, document 6 gets Art true and 'Kunde'. The list below opens 5 as the single
        // declaration and 6 as the long-term one and expects different controls on each, so
        // swapping the values would swap the two cases.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"Lieferantenerklaerung\" (\"BelegNr\", \"Art\", "
                                                "\"FirmaAn1\") VALUES (5, ?, NULL), (6, ?, 'Kunde')"),
                                 {false, true});
        daten->datenbank.createTable(Tabelle_ATR());
        daten->datenbank.execute(
            QStringLiteral("INSERT INTO \"ATR\" (\"Belegnr\", \"Empfaenger_1\") VALUES (5, 'Kunde')"));
        daten->datenbank.createTable(Tabelle_EUR2());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"EUR2\" (\"belegnr\", \"eu4_1\") VALUES (5, 'Kunde')"));
        daten->datenbank.createTable(Tabelle_EUR_Med());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"EUR_Med\" (\"Belegnr\", \"we3_1\") VALUES (5, 'Kunde')"));
        daten->datenbank.createTable(Tabelle_S_IMPEIN());
        daten->datenbank.createTable(Tabelle_S_IMPFOL());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_IMPEIN\" (\"BELEGNR\", \"F2_1\") VALUES (5, 'Kunde')"));
        // The import item form is opened on {5, 2}, so the second row is the one it needs. The
        // first makes it an item with another before it.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"S_IMPFOL\" (\"BELEGNR\", \"POS\") VALUES (5, 1), (5, 2)"));
        daten->datenbank.createTable(Tabelle_EinZus());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"EinZus\" (\"BelegNr\", \"F1_1\") VALUES (5, 'heute')"));
        daten->datenbank.createTable(Tabelle_Abmeldung());
        daten->datenbank.createTable(Tabelle_AbmeldungPos());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"Abmeldung\" (\"BELEGNR\", \"F2\") VALUES (5, 'HZA')"));
        // A single position is enough here: the form "Waren_Position" is opened with the key {5,
        // 1}.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"AbmeldungPos\" (\"BELEGNR\", \"POS\", \"F5_a_1\", \"F5_b_1\", \"F5_c_1\") VALUES (5, 1, 'Erzeugnis', '1 kg', '0')"));
        daten->datenbank.createTable(Tabelle_VerDoku());
        daten->datenbank.createTable(Tabelle_VerDokuAnl());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"VerDoku\" (\"BelegNr\", \"BV1_1\") VALUES (5, 'Kunde')"));
        // This row carries nothing but its key. The position form of the administrative document
        // looks up {5, 1} and is checked for its layout, which needs no filled fields.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"VerDokuAnl\" (\"BelegNr\", \"Pos\") VALUES (5, 1)"));
        daten->datenbank.createTable(Tabelle_B_UPS());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"B_UPS\" (\"BelegNr\", \"U2_5\") VALUES (7, 'Kunde')"));
        // DPD label 7.
        daten->datenbank.createTable(Tabelle_DPD());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"DPD\" (\"BelegNr\", \"D1_1\") VALUES (7, 'Kunde')"));
        daten->datenbank.createTable(Tabelle_B_PDIEN2());
        daten->datenbank.execute(
            QStringLiteral("INSERT INTO \"B_PDIEN2\" (\"BelegNr\", \"TNT2_1\") VALUES (7, 'Kunde')"));
        // TNT domestic note 7.
        daten->datenbank.createTable(Tabelle_B_PDIEN1());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"B_PDIEN1\" (\"BelegNr\", \"T3_1\") VALUES (7, 'Kunde')"));
        // DHL and FedEx waybills 7.
        daten->datenbank.createTable(Tabelle_B_DHL());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"B_DHL\" (\"Belegnr\", \"D2_1\") VALUES (7, 'Kunde')"));
        daten->datenbank.createTable(Tabelle_FEDEX());
        daten->datenbank.createTable(Tabelle_PacketInland());
        daten->datenbank.execute(
            QStringLiteral("INSERT INTO \"PacketInland\" (\"BelegNr\", \"EmpfaengerName\") VALUES (7, 'Kunde')"));
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"FEDEX\" (\"BelegNr\", \"F3_3\") VALUES (7, 'Kunde')"));
        daten->datenbank.createTable(Tabelle_B_PACKET());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"B_PACKET\" (\"BelegNr\", \"An_1\") VALUES (7, 'Kunde')"));
        // IMO declaration 7, shipper's declaration 7 with a line.
        daten->datenbank.createTable(Tabelle_B_GSEE());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"B_GSEE\" (\"belegnr\", \"em1\") VALUES (7, 'Kunde')"));
        daten->datenbank.createTable(Tabelle_SHIP());
        daten->datenbank.createTable(Tabelle_SHIP1());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"SHIP\" (\"BelegNr\", \"S2_1\") VALUES (7, 'Kunde')"));
        // The shipper's declaration is opened by its head alone, with no line number. This line is
        // there so that the form is laid out with a line present.
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"SHIP1\" (\"BelegNr\", \"Pos\", \"S7\") VALUES (7, 1, 'Farbe')"));
        // Supplementary customs declaration 5 with a position, German
        // Parcel label 7, order 5.
        daten->datenbank.createTable(Tabelle_B_ZOLL1());
        daten->datenbank.createTable(Tabelle_B_ZOLL2());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"B_ZOLL1\" (\"Belegnr\", \"S1_1\") VALUES (5, 'Kunde')"));
        // Pos is the number by which the position form is looked up, as {5, 1}. Pos_Edit is a
        // separate column and holds its 1 as text.
        daten->datenbank.execute(
            QStringLiteral("INSERT INTO \"B_ZOLL2\" (\"BelegNr\", \"Pos\", \"Pos_Edit\") VALUES (5, 1, '1')"));
        daten->datenbank.createTable(Tabelle_German());
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"German\" (\"BelegNr\", \"GP1_1\") VALUES (7, 'Kunde')"));
        // The order's register gets six tables, of which only RECHNUNG receives a row below; the
        // other five stay empty. The braced list keeps the definitions alive until the loop has
        // ended.
        for (const db::TableDef &def : {Tabelle_RECHNUNG(), Tabelle_ARTIKE(), Tabelle_TEXTE(), Tabelle_PACK(),
                                        Tabelle_S_BEARB(), Tabelle_S_LIEFER()})
            daten->datenbank.createTable(def);
        daten->datenbank.execute(QStringLiteral("INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"kunde1\") VALUES (5, 'Kunde')"));
    }
};

using Zeigen = std::function<void(Eingabeformular &)>;
using Oeffnen = std::function<void(db::Database &, const Zeigen &)>;

// One case of the layout test. The register and form classes differ from entry to entry, but
// oeffnen hides them behind one function type, so all cases fit in one list and the test needs to
// know only Eingabeformular.
struct Form
{
    // Serves as the trace text that names the form when a check fails. It is not compared with the
    // window's caption, so the additions in brackets, which tell the item forms apart, do no harm.
    const char *titel;
    // Builds the form on its register, shows it and hands it over.
    Oeffnen oeffnen;
    // Boxes, named by one of their controls (or the form's own widgets by
    // name), that the paper has side by side: the first on the left.
    QList<std::pair<const char *, const char *>> nebeneinander;
};

// Brings a form to the state in which its geometry can be measured, then hands it to the check. No
// size is set, so what is measured is the default size. The check runs before this returns, while
// the caller's form still exists.
void zeigen(Eingabeformular &form, const Zeigen &pruefen)
{
    form.show();
    QApplication::setActiveWindow(&form);
    // Showing a window only queues part of the work. Until the pending events have run, the
    // layouts may not have placed the boxes, and geometry() could still give values from before
    // the layout.
    QApplication::processEvents();
    pruefen(form);
}

// Opens form Formular of register Regie on document `nummer` (and on its
// item `position`, where one is given), panel 1 reading `status`.
template<typename Regie, typename Formular = Belegformular>
Oeffnen formularAuf(int nummer, const char *status, std::optional<int> position = {})
{
    // Number, status pointer and position are captured by value because the function is kept in a
    // static list and called long after formularAuf has returned. The status is kept as a bare
    // pointer, so it must be a string literal or something that lives as long.
    return [=](db::Database &datenbank, const Zeigen &pruefen) {
        Regie regie(datenbank);
        // The head has to stand on the document before the form is built on the register. If the
        // number is missing, the assertion leaves this function only: the failure is recorded, no
        // form is shown, and the test goes on with the next entry.
        ASSERT_TRUE(regie.kopf().findKey({nummer}));
        if (position) {
            // Items have a two-part key, document then item: formularAuf(5, ..., 2) looks up {5,
            // 2}. The head is placed first. Without a position this step is left out and the items
            // stay where the register has them.
            ASSERT_TRUE(regie.regie().positionen()->findKey({nummer, *position}));
        }
        // The form is declared after the register and is therefore destroyed before it, so the
        // register it was built on outlives it. The text is converted from UTF-8 and has to follow
        // the spelling of that form: "BelegNr: 5", "BelegNr. : 5" and "BelegNr.: 5" all occur.
        Formular form(regie, QString::fromUtf8(status));
        zeigen(form, pruefen);
    };
}

// The table of cases, made on the first call and then shared, which is why references to its
// entries stay good for the whole run. Pairs can be chained to describe a row: {DBEdit1, DBEdit2},
// {DBEdit2, DBEdit3} puts three boxes one after another. Several names may stand for the same box,
// since kastenMit turns a control into the box around it.
const QList<Form> &formulare()
{
    static const QList<Form> alle{
        {"Ausfuhranmeldung",
         formularAuf<TfrmRegieAE>(5, "BelegNr: 5"),
         {{"lblGemeinschaft", "DBEdit71"},
          {"DBEdit71", "DBEdit3"},
          {"DBEdit30", "DBEdit3"},
          {"DBEdit30", "DBEdit57"},
          {"DBEdit4", "DBEdit68"},
          {"DBEdit35", "DBEdit11"},
          {"DBEdit41", "DBEdit56"},
          {"DBEdit10", "DBEdit43"},
          {"DBEdit43", "DBEdit46"},
          {"DBEdit48", "DBEdit49"},
          {"DBEdit63", "DBEdit55"}}},
        {"Packstücke und Warenbezeichnung",
         formularAuf<TfrmRegieAE, Positionsformular>(5, "BelegNr: 5", 2),
         {{"DBEdit25", "DBEdit30"},
          {"DBEdit30", "DBEdit6"},
          {"DBEdit7", "DBEdit1"},
          {"DBEdit2", "DBEdit4"},
          {"DBEdit8", "DBCheckBox2"},
          {"DBEdit8", "DBEdit19"}}},
        {"Versandanmeldung",
         formularAuf<TfrmRegieT1_T2>(5, "BelegNr. : 5"),
         {{"lblGemeinschaft", "DBEdit15"},
          {"DBEdit30", "DBEdit65"},
          {"DBEdit57", "DBEdit31"},
          {"DBEdit59", "DBEdit67"},
          {"DBEdit67", "DBEdit18"},
          {"DBEdit4", "DBEdit69"},
          {"DBEdit35", "DBEdit60"},
          {"DBEdit60", "DBEdit40"},
          {"DBEdit64", "DBEdit79"},
          {"DBEdit10", "DBEdit81"},
          {"DBEdit81", "DBEdit83"},
          {"DBEdit62", "DBEdit85"},
          {"DBEdit49", "DBEdit61"},
          {"DBEdit71", "DBEdit55"}}},
        {"Packstücke und Warenbezeichnung (Versandanmeldung)",
         formularAuf<TfrmRegieT1_T2, Positionsformular>(5, "BelegNr. : 5", 2),
         {{"DBEdit2", "DBEdit1"},
          {"DBEdit1", "DBEdit11"},
          {"DBEdit12", "DBEdit14"},
          {"DBEdit15", "DBEdit17"},
          {"DBEdit20", "DBEdit25"}}},
        {"CMR-Frachtbrief",
         formularAuf<TfrmRegieCMR>(12, "BelegNr: 12"),
         {{"DBEdit6", "DBEdit11"},
          {"DBEdit16", "DBEdit18"},
          {"DBEdit26", "DBEdit29"},
          {"DBEdit101", "DBEdit103"},
          {"DBEdit38", "DBEdit40"},
          {"DBEdit40", "DBEdit42"}}},
        {"CMR - Frachtbrief Positionen",
         formularAuf<TfrmRegieCMR, Positionsformular>(12, "BelegNr: 12"),
         {{"DBEdit1", "DBEdit2"}, {"DBEdit2", "DBEdit3"}, {"DBEdit3", "DBEdit4"}}},
        {"Ursprungszeugnis",
         formularAuf<TfrmRegieUZ>(12, "BelegNr: 12"),
         {{"DBEdit1", "lblGemeinschaft"},
          {"DBEdit1", "DBEdit6"},
          {"DBEdit7", "lblAnmerkung"},
          {"DBEdit7", "DBEdit15"},
          {"DBEdit18", "DBEdit24"},
          {"DBEdit36", "DBEdit37"}}},
        {"EUR. 1",
         formularAuf<TfrmRegieEUR1>(5, "BelegNr. : 5"),
         {{"DBEdit1", "DBEdit26"},
          {"DBEdit6", "DBEdit28"},
          {"DBEdit28", "DBEdit29"},
          {"DBEdit14", "DBEdit20"},
          {"DBEdit101", "DBEdit104"},
          {"DBEdit116", "DBEdit117"}}},
        {"Lieferantenerklärung",
         formularAuf<TfrmRegieLL>(5, "BelegNr: 5"),
         {{"DBEdit14", "DBEdit15"}, {"DBEdit15", "lblUnterschrift"}}},
        {"Langzeit-Lieferantenerklärung",
         formularAuf<TfrmRegieLL>(6, "BelegNr: 6"),
         {{"DBEdit33", "DBEdit34"}, {"DBEdit34", "lblUnterschriftL"}}},
        {"A.TR.",
         formularAuf<TfrmRegieATR>(5, "BelegNr.: 5"),
         {{"DBEdit1", "DBEdit26"},
          {"DBEdit6", "DBEdit26"},
          {"DBEdit14", "DBEdit28"},
          {"DBEdit28", "DBEdit29"},
          {"DBEdit14", "DBEdit20"},
          {"DBEdit30", "DBEdit33"},
          {"DBEdit101", "DBEdit104"}}},
        {"EUR.2",
         formularAuf<TfrmRegieEUR2>(5, ""),
         {{"DBEdit1", "lblErklaerung1"},
          {"DBEdit7", "DBEdit12"},
          {"DBEdit12", "DBEdit13"},
          {"DBEdit14", "DBEdit16"},
          {"DBEdit16", "DBEdit18"},
          {"DBEdit16", "DBEdit19"},
          {"DBEdit6", "lblBehoerde1"}}},
        {"EUR. Med",
         formularAuf<TfrmRegieEur_Med>(5, "BelegNr. : 5"),
         {{"DBEdit1", "DBEdit26"},
          {"DBEdit6", "DBEdit28"},
          {"DBEdit28", "DBEdit29"},
          {"DBEdit14", "DBEdit20"},
          {"DBEdit101", "DBEdit104"}}},
        {"Einfuhranmeldung",
         formularAuf<TfrmRegieImport>(5, "BelegNr.: 5"),
         {{"lblGemeinschaft", "DBEdit65"},
          {"DBEdit30", "DBEdit65"},
          {"DBEdit57", "lblFeld4"},
          {"DBEdit59", "lblFeld6"},
          {"lblFeld6", "DBEdit18"},
          {"lblFeld10", "DBEdit69"},
          {"DBEdit69", "lblFeld12"},
          {"DBEdit35", "DBEdit60"},
          {"DBEdit60", "DBEdit77"},
          {"DBEdit77", "DBEdit40"},
          {"DBEdit78", "lblFeld17"},
          {"DBEdit88", "DBEdit64"},
          {"DBEdit81", "DBEdit90"},
          {"DBEdit90", "DBEdit83"},
          {"DBEdit62", "DBEdit85"},
          {"DBEdit85", "DBEdit91"},
          {"DBEdit86", "DBEdit93"},
          {"DBEdit94", "DBEdit68"}}},
        {"Packstücke und Warenbezeichnung (Einfuhranmeldung)",
         formularAuf<TfrmRegieImport, Positionsformular>(5, "BelegNr.: 5", 2),
         {{"DBEdit2", "DBEdit1"},
          {"DBEdit1", "DBEdit11"},
          {"DBEdit16", "DBEdit17"},
          {"DBEdit17", "DBEdit18"},
          {"DBEdit19", "DBEdit21"},
          {"DBEdit24", "DBEdit25"},
          {"DBEdit26", "DBEdit24"},
          {"DBEdit47_1_1", "DBEdit48_1_1"}}},
        {"Zusatzblatt zum Einheitspapier",
         formularAuf<TFormRegieEinheitZusatz>(5, "BelegNr: 5"),
         {{"DBCheckBoxF0_1", "DBEditFV_1"},
          {"DBEditFV_1", "DBEditFZ_1"},
          {"DBEditF1_1", "DBEditF2_1"},
          {"DBEditF2_1", "DBCheckBoxF3_1"},
          {"DBEditF5_1", "DBEditF6_1a"},
          {"DBCheckBoxF7_1", "DBCheckBoxF8_1"},
          {"DBEditF9_1b_1", "DBEditF10_1"},
          {"DBCheckBoxF13_1a", "DBEditF14_1"},
          {"DBEditF16_1", "DBEditF17_1"},
          {"DBEditFW_1a_1", "DBEditFW_1b_1"}}},
        {"Abmeldung",
         formularAuf<TfrmREGIE_ABMELDUNG>(5, "BelegNr: 5"),
         {{"lblTitel", "DBEditF0_2_1"},
          {"DBEditF0_2_1", "DBEditF0_3_1"},
          {"DBEditF16_1_1", "DBEditF16_2_1"}}},
        {"Begleitendes Verwaltungsdokument",
         formularAuf<TfrmRegie_BVD>(5, "BelegNr: 5"),
         {{"DBEdit1", "DBEdit6"},
          {"DBEdit6", "DBEdit7"},
          {"DBEdit11", "DBEdit17"},
          {"DBEdit31", "DBEdit32"},
          {"DBEdit28", "DBEdit33"},
          {"DBEdit36", "DBEdit37"},
          {"DBEdit37", "DBEdit38"},
          {"DBEdit45", "DBEdit58"}}},
        {"Verwaltungsdokument - Positionen",
         formularAuf<TfrmRegie_BVD, Positionsformular>(5, "BelegNr: 5", 1),
         {{"DBEdit1", "DBEdit7"}, {"DBEdit1", "DBEdit14"}, {"DBEdit14", "DBEdit15"}}},
        {"Waren_Position",
         formularAuf<TfrmREGIE_ABMELDUNG, Positionsformular>(5, "BelegNr: 5", 1),
         {{"DBEdit1", "DBEdit2"}, {"DBEdit2", "DBEdit3"}, {"DBEdit3", "DBEdit4"}}},
        {"UPS - Frachtbrief",
         formularAuf<TfrmRegieUPS>(7, "BelegNr: 7"),
         {{"DBEdit1", "DBEdit2"},
          {"DBEdit5", "DBCheckBox1"},
          {"DBCheckBox1", "DBCheckBox16"},
          {"DBEdit21", "DBEdit22"},
          {"DBEdit22", "DBEdit23"},
          {"DBEdit15", "DBEdit25"},
          {"DBEdit29", "DBEdit30"},
          {"DBEdit30", "DBEdit32"}}},
        {"Deutscher Paket Dienst DPD",
         formularAuf<TfrmRegieDPD>(7, "BelegNr. : 7"),
         {{"DBEdit1", "DBEdit6"}, {"DBEdit6", "DBEdit7"}, {"DBEdit8", "DBEdit11"}}},
        {"TNT Express - Worldwide",
         formularAuf<TfrmRegieTNTWorldWide>(7, "BelegNr: 7"),
         {{"DBCheckBox12", "DBEdit76"},
          {"DBEdit1", "pnlLogo"},
          {"DBEdit2", "DBCheckBox1"},
          {"DBEdit12", "DBEdit71"},
          {"DBCheckBox1", "DBCheckBox5"},
          {"DBCheckBox5", "DBCheckBox11"},
          {"DBEdit22", "DBEdit32"},
          {"DBEdit66", "DBEdit68"}}},
        {"TNT-Express Inland",
         formularAuf<TfrmRegieTNTInland>(7, "BelegNr: 7"),
         {{"DBEdit1", "pnlTnt"},
          {"DBEdit9", "DBCheckBox2"},
          {"DBCheckBox2", "DBCheckBox12"},
          {"DBEdit15", "DBCheckBox17"},
          {"DBEdit29", "DBEdit35"}}},
        {"DHL - Frachtbrief",
         formularAuf<TfrmRegieDHL>(7, "BelegNr: 7"),
         {{"DBCheckBoxD3_10", "DBEditD4_1"},
          {"DBEditD1_1", "DBEditD3_17"},
          {"DBEditD1_1", "DBEditD3_20"},
          {"DBEditD2_1", "DBEditD4_7"},
          {"DBCheckBoxD3_5", "DBEditD4_19"}}},
        {"DHL Paket",
         formularAuf<TfrmRegiePaketInland>(7, "BelegNr: 7"),
         {{"DBEdit2", "DBEdit11"}, {"DBCheckBox1", "DBCheckBox7"}}},
        {"FedEx",
         formularAuf<TfrmRegieFedEx>(7, "BelegNr: 7"),
         {{"DBEditF1_1", "DBEditF3_1"},
          {"DBEditF2_1", "DBEditB1"},
          {"DBCheckBoxF4_1", "DBEditF9_1"},
          {"DBCheckBoxF7_1", "DBCheckBoxF8_1"},
          {"DBCheckBoxF8_1", "DBEditF10_1"}}},
        {"Paketkarte",
         formularAuf<TfrmRegiePaket>(7, "BelegNr: 7"),
         {{"DBEdit1", "DBEdit5"},
          {"DBEdit5", "DBEdit10"},
          {"DBEdit13", "DBEdit14"},
          {"DBCheckBox1", "DBEdit47"},
          {"DBEdit47", "DBEdit55"},
          {"DBEdit48", "DBEdit49"}}},
        {"IMO-Erklärung für gefährliche Güter",
         formularAuf<TfrmRegieIMO>(7, "BelegNr: 7"),
         {{"DBEditab1", "DBEditbuch1"},
          {"DBEditem1", "DBEditbef1"},
          {"pnlZertifikat", "DBEditContainerNr"},
          {"DBEditschiff", "DBEditlade"},
          {"DBEditlade", "DBEdittext1"},
          {"DBEditbrut1", "DBCheckBoxStueck"},
          {"pnlErklaerung", "DBEditname"}}},
        {"Ergänzende Zollanmeldung",
         formularAuf<TfrmRegie0512_0514>(5, "BelegNr: 5"),
         {{"Label1", "DBEditS1_1"},
          {"DBEditS1_1", "DBEditS1_4"},
          {"DBEditS2_1", "DBEditS3_1"},
          {"DBEditS3_1", "DBEditS4_1"},
          {"DBEditS4_1", "DBEditS5_1"},
          {"DBCheckBoxS6_1", "LabelVersicherung"},
          {"LabelVersicherung", "DBEditSumme"},
          {"DBCheckBoxS6_1", "DBEditS6_3"},
          {"DBEditEUSt_3", "DBEditAbgabenZus_3"},
          {"DBEditAbgabenZus_3", "DBEditBetragInBuchstaben"}}},
        {"Ergänzende Zollanmeldung: Position",
         formularAuf<TfrmRegie0512_0514, Positionsformular>(5, "BelegNr: 5", 1),
         {{"DBEditS8_1", "DBEditS9_1"},
          {"DBEditS11_1", "DBEditS17_1"},
          {"DBEditS16_1", "DBEditS27_1"},
          {"DBEditVertrag", "DBEditVerkaeufer"},
          {"DBEditNettoPreisDM", "DBEditHinzu_a"},
          {"DBEditHinzuRech_1", "DBEditAbzugs_1"},
          {"DBEditZollwertDM", "DBEditAbgabensatzZE"}}},
        {"German Parcel",
         formularAuf<TfrmRegieGermanParcel>(7, "BelegNr. : 7"),
         {{"DBEditGP2_1", "DBEditGP3_1"}, {"DBEditGP4_1", "DBEditGP6_1"}, {"DBEditDatum", "DBEditGP6_6"}}},
        {"Auftragsdaten",
         formularAuf<TfrmRegieAuftragsdaten>(5, "BelegNr.: 5"),
         {{"dbedKunde1", "dbedBelegnr"}, {"dbedVean1", "dbedBnr"}, {"lblTitel", "dbedSped1"}}},
        {"Shipper`s Declaration for Dangerous Goods",
         formularAuf<TfrmRegieShippers>(7, "BelegNr: 7"),
         {{"DBEdit1", "DBEdit11"},
          {"DBEdit11", "DBEdit12"},
          {"DBEdit6", "DBEdit15"},
          {"DBCheckBox2", "DBEdit20"},
          {"DBEdit24", "DBCheckBox1"},
          {"pnlDeclaration", "DBEdit164"}}},
    };
    return alle;
}

// The box a control stands in, or a widget of the form's own by its name.
QWidget *kastenMit(const Eingabeformular &form, const char *steuerelement)
{
    // The form's field list is searched first, because it knows in which box a control was placed.
    // The answer is that box and not the control, so callers compare box with box. The first field
    // with the name decides.
    for (const Eingabefeld &feld : form.felder()) {
        if (feld.steuerelement == QLatin1String(steuerelement))
            return form.kastenVon(feld.kasten);
    }
    // Names that belong to no field, such as lblTitel or pnlLogo, are searched at any depth, but
    // only below ScrollBox1. The widget itself is returned, not a box around it, so for a
    // comparison of positions it must stand directly on the grid. An unknown name gives null,
    // which seitePruefen reports.
    return form.ScrollBox1->content()->findChild<QWidget *>(QString::fromLatin1(steuerelement));
}

// The scroll box of each page; a form without pages has one.
QList<ui::ScrollBox *> seitenVon(const Eingabeformular &form)
{
    // ScrollBox1 is the answer for a form without pages. Where there are pages, the list is
    // emptied and filled with their scroll boxes in page order, so that an index into it is also
    // the number to pass to the page control.
    QList<ui::ScrollBox *> boxen{form.ScrollBox1};
    if (Seitenwahl *seiten = form.seiten()) {
        boxen.clear();
        for (int seite = 0; seite < seiten->anzahl(); ++seite)
            boxen << seiten->scrollBox(seite);
    }
    return boxen;
}

// What stands on a page's grid and is shown: its boxes and the form's own widgets.
QList<QWidget *> aufDemRaster(const ui::ScrollBox &box)
{
    QList<QWidget *> widgets;
    QLayout *raster = box.content()->layout();
    for (int i = 0; i < raster->count(); ++i) {
        // A grid item can be a spacer or a nested layout, for which widget() is null. isVisible()
        // is also false for whatever stands on a page not being shown, so the page must be brought
        // up before this is called, or the list comes back empty and the overlap check has nothing
        // to compare.
        if (QWidget *w = raster->itemAt(i)->widget(); w && w->isVisible())
            widgets << w;
    }
    return widgets;
}

// One page: its boxes apart, each control inside its box, no sideways
// scrolling, and the pairs on this page side by side.
void seitePruefen(const Form &fall, Eingabeformular &form, const ui::ScrollBox &box)
{
    const QList<QWidget *> widgets = aufDemRaster(box);
    // Starting b after a compares each pair once and no box with itself: three boxes give 0/1, 0/2
    // and 1/2. Boxes that merely touch pass, because a QRect 100 wide from x = 0 ends at 99 and
    // its neighbour may begin at 100.
    for (int a = 0; a < widgets.size(); ++a) {
        for (int b = a + 1; b < widgets.size(); ++b)
            EXPECT_FALSE(widgets[a]->geometry().intersects(widgets[b]->geometry()))
                << widgets[a]->objectName().toStdString() << " / " << widgets[b]->objectName().toStdString();
    }
    // Only direct children of the page are taken as boxes, so frames nested in a box are not
    // judged as boxes of their own. A QLabel is a QFrame too, so a label standing directly on the
    // page is also visited.
    for (QFrame *kasten : box.content()->findChildren<QFrame *>(Qt::FindDirectChildrenOnly)) {
        if (!kasten->isVisible())
            continue;
        // A child's geometry and its parent's contentsRect share the same coordinates, so they can
        // be compared without mapping. That holds for direct children only; a deeper widget is
        // placed relative to its own parent. contentsRect leaves out the frame, so a control lying
        // on the border line fails.
        for (QWidget *teil : kasten->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (teil->isVisible()) {
                EXPECT_TRUE(kasten->contentsRect().contains(teil->geometry()))
                    << teil->objectName().toStdString() << " sticks out of its box";
            }
        }
    }
    // The width the content needs is compared with the width there is to see, in addition to the
    // scroll bar below. A bar may be hidden while the content is still too wide, and then the
    // check of the bar alone would pass.
    EXPECT_LE(box.content()->minimumSizeHint().width(), box.viewport()->width());
    EXPECT_FALSE(box.horizontalScrollBar()->isVisible()) << "no sideways scrolling";

    for (const auto &[links, rechts] : fall.nebeneinander) {
        QWidget *l = kastenMit(form, links);
        QWidget *r = kastenMit(form, rechts);
        // Both names must be found whichever page is being checked, so a misspelt name fails here
        // and is not passed over as belonging to another page. The assertion leaves seitePruefen,
        // and the pairs after it are not checked for this page.
        ASSERT_TRUE(l && r) << links << " / " << rechts;
        // The pairs are listed per form, not per page. A pair is checked only while the page
        // holding its left box is the one in hand; on the others it is skipped. The right box is
        // not asked, so both must stand on the same page, otherwise positions from two different
        // pages are compared.
        if (!box.content()->isAncestorOf(l))
            continue;
        // right() is the last pixel inside the box. A left box covering 0 to 199 and a right one
        // starting at 200 pass with 199 < 200, while sharing a single column fails.
        EXPECT_LT(l->geometry().right(), r->geometry().left()) << links << " left of " << rechts;
        // Beside means that the two heights overlap, not that the tops are level. Rows 0 to 99 and
        // 50 to 149 pass, since 0 < 149 and 50 < 99. Rows 0 to 99 and 100 to 199 fail, since 100 <
        // 99 is false: that box stands below.
        EXPECT_TRUE(l->geometry().top() < r->geometry().bottom() && r->geometry().top() < l->geometry().bottom())
            << links << " beside " << rechts;
    }
}

TEST_P(Papierlayout, BoxesStandAsOnThePaperFormAndNeverOverlap)
{
    for (const Form &fall : formulare()) {
        SCOPED_TRACE(fall.titel);
        // The entry builds its register and form, calls this function and destroys both before the
        // next entry starts, so only one form exists at a time. Capturing the entry by reference
        // works because the call back happens inside oeffnen.
        fall.oeffnen(daten->datenbank, [&fall](Eingabeformular &form) {
            const QList<ui::ScrollBox *> seiten = seitenVon(form);
            for (int seite = 0; seite < seiten.size(); ++seite) {
                SCOPED_TRACE(seite);
                if (form.seiten()) {
                    // This is the page control's own zeigen, not the function above. The events
                    // are run again after it, as the newly shown page gets its visibility and
                    // geometry only now and the earlier round covered the first page.
                    form.seiten()->zeigen(seite);
                    QApplication::processEvents();
                }
                seitePruefen(fall, form, *seiten[seite]);
            }
        });
    }
}

// The CMR's head: the title lines beside box 1, the ellipse top right.
TEST_P(Papierlayout, TheCmrHeadStandsTopRight)
{
    // Opened by hand and not through the list, because exact alignments are measured here, which
    // the left and right pairs cannot express.
    TfrmRegieCMR regie(daten->datenbank);
    ASSERT_TRUE(regie.kopf().findKey({12}));
    Belegformular form(regie, QStringLiteral("BelegNr: 12"));
    zeigen(form, [](Eingabeformular &form) {
        const QRect eins = kastenMit(form, "DBEdit1")->geometry();
        const QRect sechzehn = kastenMit(form, "DBEdit11")->geometry();
        QLabel *titel = nullptr;
        // The title line is found by its text, at any depth below the page. Changing that wording
        // on the form leaves titel null, and the assertion below then stops the test.
        for (QLabel *label : form.ScrollBox1->content()->findChildren<QLabel *>()) {
            if (label->text() == QLatin1String("INTERNATIONALER"))
                titel = label;
        }
        QWidget *ellipse = form.ScrollBox1->content()->findChild<QWidget *>(QStringLiteral("lblCmr"));
        ASSERT_TRUE(titel && ellipse);
        // Both labels sit inside a widget of their own, and their geometry is relative to it. The
        // parents' rectangles are the ones that can be set against those of the boxes.
        const QRect zeilen = titel->parentWidget()->geometry();
        const QRect oval = ellipse->parentWidget()->geometry();
        EXPECT_GT(zeilen.left(), eins.right());
        EXPECT_EQ(zeilen.top(), eins.top());
        EXPECT_GT(oval.left(), zeilen.right());
        EXPECT_EQ(oval.top(), eins.top());
        // The head runs from left to right: box 1, title lines, ellipse, with all three tops
        // level. The ellipse must end on the same pixel column as the box holding DBEdit11, so a
        // shift of one pixel in the column widths or margins already fails.
        EXPECT_EQ(oval.right(), sechzehn.right()) << "the ellipse top right";
        EXPECT_LT(oval.bottom(), kastenMit(form, "DBEdit45")->geometry().top()) << "the CMR number below it";
    });
}

AUSFUHR_TESTS(Papierlayout);

} // namespace papierlayout
