/*
 * Triggers items of the change menu on the entry form of declaration 5 and checks the transport
 * documents that come out, both in the form that opens and in the database rows. The fixture fills
 * the tables with the declaration and its items, a CMR master record and an unrelated note. A test
 * first moves a TfrmRegieAE to the declaration, then builds the form on it, then scripts the
 * expected dialogs and modal forms, and only then triggers the action. That order matters, because
 * dialogs and forms come up while the trigger runs. Afterwards the tables are read back with plain
 * SQL, so the expectations do not rest on what a form displays.
 */
#include "Eingabetest.h"
#include "support/Namens.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"
#include "common/register/Belegformular.h"
#include "sad_export/TfrmRegieAE.h"
#include "transport/Familien.h"
#include "transport/Tabelle_B_DHL.h"
#include "transport/Tabelle_CMR.h"
#include "transport/Tabelle_FEDEX.h"
#include "transport/Tabelle_Cmrfolg.h"
#include "transport/TfrmRegieCMR.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Declaration 5 beside the CMR's tables: its master record with a carrier
// of its own, and note 3 of another consignee.
class UmwandlungTest : public AusfuhrTest
{
protected:
    void SetUp() override
    {
        // A skip in the base SetUp only leaves that function, so IsSkipped has to be asked here
        // before the database is touched.
        AusfuhrTest::SetUp();
        if (IsSkipped())
            return;
        transport::familienAnmelden();
        daten->datenbank.createTable(Tabelle_CMR());
        daten->datenbank.createTable(Tabelle_Cmrfolg());
        // The master's fields serve two purposes. C16_1 gets nothing from the declaration and must
        // survive into the copy, while DATUM, C2_5 and C1_5 hold values that the declaration's own
        // must replace.
        ausfuehren(QStringLiteral("INSERT INTO \"CMR\" (\"BELEGNR\", \"DATUM\", \"C16_1\", \"C2_5\", \"C1_5\") "
                                  "VALUES (2000000000, ?, 'Spedition Muster', 'Master-Zeile', 'Master-Zeile')"),
                   {QDate(2020, 1, 1)});
        // A bystander: conversions of number 5 must leave this row alone, which is checked after a
        // success and after a failure.
        ausfuehren(QStringLiteral("INSERT INTO \"CMR\" (\"BELEGNR\", \"DATUM\", \"C2_1\") VALUES (3, ?, 'Andere')"),
                   {QDate(2024, 1, 1)});

        daten->erklaerung(5, QStringLiteral("Kunde GmbH"));
        // f8_5 and f2_3 are not set here. The first is typed into the form by the CMR test, the
        // second has to arrive as an empty third exporter line.
        ausfuehren(QStringLiteral("UPDATE \"EINHEIT\" SET \"f8_2\" = 'Einkauf', \"f8_3\" = 'Halle 2', "
                                  "\"f8_4\" = 'Hafenstr. 1', \"f2_1\" = 'Versender AG', \"f2_2\" = 'Versand', "
                                  "\"f2_4\" = 'Werkstr. 9', \"f2_5\" = '20095 Hamburg' WHERE \"belegnr\" = 5"));
        for (const Posten &posten : posten_)
            ausfuehren(QStringLiteral("INSERT INTO \"EINFOLG\" (\"belegnr\", \"pos\", \"f31_1\", \"f31_2\", \"f33_1\", "
                                      "\"f35_1\") VALUES (5, ?, ?, ?, ?, ?)"),
                       {posten.pos, posten.f31_1, posten.f31_2, posten.f33_1, posten.f35_1});
    }

    void ausfuehren(const QString &sql, const QVariantList &werte = {}) { daten->datenbank.execute(sql, werte); }
    // A column name cannot be bound as a parameter, so it is put into the SQL text, while the
    // number is bound.
    QString cmr(int nummer, const QString &feld)
    {
        return speicherText(*daten, QStringLiteral("SELECT \"%1\" FROM \"CMR\" WHERE \"BELEGNR\" = ?").arg(feld),
                            {nummer});
    }
    // The cast gives null when the control is not a QLineEdit, so the name must belong to a line
    // edit.
    static QLineEdit *edit(Eingabeformular &form, const char *name)
    {
        return qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(name)));
    }
    // The note's lines as "Pos|C6|C10|C11".
    QStringList zeilen(int nummer)
    {
        QStringList gelesen;
        // The order by Pos makes the list comparable as a whole. A NULL and an empty text both
        // read as an empty part, so the two cannot be told apart in the result.
        db::Query abfrage(daten->datenbank, QStringLiteral("SELECT \"Pos\", \"C6\", \"C10\", \"C11\" FROM \"Cmrfolg\" "
                                                          "WHERE \"BelegNr\" = ? ORDER BY \"Pos\""));
        abfrage.bind(0, nummer);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            gelesen << QStringLiteral("%1|%2|%3|%4")
                           .arg(abfrage.value(0).toString(), abfrage.value(1).toString(), abfrage.value(2).toString(),
                                abfrage.value(3).toString());
        return gelesen;
    }
    // A note 5 as a clerk made it before: consignee "Alt", two lines.
    void alterFrachtbrief()
    {
        // Positionen has to agree with the two lines inserted below, since the test that keeps the
        // old note compares it with the number of lines.
        ausfuehren(QStringLiteral("INSERT INTO \"CMR\" (\"BELEGNR\", \"DATUM\", \"Positionen\", \"C2_1\") "
                                  "VALUES (5, ?, 2, 'Alt')"),
                   {QDate(2023, 7, 1)});
        for (int pos = 1; pos <= 2; ++pos)
            ausfuehren(QStringLiteral("INSERT INTO \"Cmrfolg\" (\"BelegNr\", \"Pos\", \"C6\", \"C10\", \"C11\", \"C12\") VALUES (5, ?, ?, '', '', '')"),
                       {pos, QStringLiteral("Kiste %1").arg(pos)});
    }
    // What zeilen gives for the note of alterFrachtbrief: C10 and C11 are empty, which leaves the
    // two bars at the end.
    const QStringList alteZeilen{QStringLiteral("1|Kiste 1||"), QStringLiteral("2|Kiste 2||")};
    // The lines the declaration's items give: count and kind split at the
    // first blank, an empty box 31 counting 0.
    const QStringList neueZeilen{QStringLiteral("1|12 KT Laptops|84713000|25"), QStringLiteral("2|0  Kabel|85444290|3,5"),
                                 QStringLiteral("3|7  Pferde|01012100|400"),
                                 QStringLiteral("4|3 KT Holz Schrauben|73181500|1")};

    // One item of the declaration. f31_1 holds count and kind together, f31_2 the goods; both end
    // up in C6 of the note's line, f33_1 in C10 and f35_1 in C11.
    struct Posten
    {
        int pos;
        QString f31_1, f31_2, f33_1, f35_1;
    };
    // Each item is a different case of splitting f31_1. "12 KT" gives 12 and KT. The null text
    // gives count 0 and no kind, and "7" gives no kind either, so two blanks stand in "0  Kabel"
    // and "7  Pferde". "3 KT Holz" is split only once, into 3 and "KT Holz". A changed item needs
    // the same change in neueZeilen.
    const QList<Posten> posten_{{1, QStringLiteral("12 KT"), QStringLiteral("Laptops"), QStringLiteral("84713000"),
                                 QStringLiteral("25")},
                                {2, QString(), QStringLiteral("Kabel"), QStringLiteral("85444290"), QStringLiteral("3,5")},
                                {3, QStringLiteral("7"), QStringLiteral("Pferde"), QStringLiteral("01012100"),
                                 QStringLiteral("400")},
                                {4, QStringLiteral("3 KT Holz"), QStringLiteral("Schrauben"), QStringLiteral("73181500"),
                                 QStringLiteral("1")}};
};

// "&Wechseln" stands before "&Drucken" and "&Schließen" with its two
// sub-menus; every item makes its document but the hidden "EUR &2", and
// none from the master record, whose conversion would replace the target's
// own master.
TEST_P(UmwandlungTest, TheChangeMenuOffersEveryKindAndNothingFromTheMaster)
{
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    QStringList leiste;
    for (const QAction *eintrag : form.menuBar()->actions())
        leiste << eintrag->text();
    EXPECT_EQ(leiste, QStringList({"&Wechseln", "&Drucken", "&Schließen"}));
    // Writes each item as name, text and state, so one list comparison covers order, wording and
    // availability. The hidden item is expected without " an", that is, disabled as well as
    // hidden. isVisible is the action's own flag, so the menus need not be opened.
    const auto eintraege = [](const QMenu *menue) {
        QStringList gelesen;
        for (const QAction *eintrag : menue->actions())
            gelesen << QStringLiteral("%1 %2%3%4")
                           .arg(eintrag->objectName(), eintrag->text(), eintrag->isEnabled() ? QStringLiteral(" an") : QString(),
                                eintrag->isVisible() ? QString() : QStringLiteral(" verborgen"));
        return gelesen;
    };
    // Stops the test when there are not exactly two sub-menus, because the next lines index both.
    ASSERT_EQ(namens<QMenu>(form, QStringLiteral("Wechseln1"))->actions().size(), 2);
    EXPECT_EQ(namens<QMenu>(form, QStringLiteral("Wechseln1"))->actions()[0]->text(), "&Razazu-Papiere");
    EXPECT_EQ(namens<QMenu>(form, QStringLiteral("Wechseln1"))->actions()[1]->text(), "&Versand-Papiere");
    EXPECT_EQ(eintraege(namens<QMenu>(form, QStringLiteral("RazazuPapiere1"))),
              QStringList({"EP7 &AT. R. an", "EP2 EUR &1 an", "EP3 EUR &2 verborgen", "EP4 &Ursprngszeugnis an",
                           "EP6 &Versandanmeldung T1, T2 an"}));
    EXPECT_EQ(eintraege(namens<QMenu>(form, QStringLiteral("VersandPapiere1"))),
              QStringList({"VP3 &CMR - Frachtbrief an", "VP11 &DHL an", "VP5 &Packliste an", "VP6 Paket&karte an",
                           "VP8 TNT - &Express Inland an", "VP9 TNT - &Worldwide an", "FedEX1 FedEX an", "VP10 &UPS an",
                           "VP2 &Versand- / Speditionsauftrag an"}));
    form.setModalResult(ui::ModalResult::Cancel);

    // The same regie is moved to the master record for the second form. The items of the first
    // form are all checked before this move.
    ASSERT_TRUE(regie.kopf().findKey({Belegart::MasterFormularNr}));
    Belegformular master(regie, QStringLiteral("Master-Formular"));
    for (const char *menue : {"RazazuPapiere1", "VersandPapiere1"}) {
        for (const QAction *eintrag : namens<QMenu>(master, QString::fromLatin1(menue))->actions())
            EXPECT_FALSE(eintrag->isEnabled()) << eintrag->objectName().toStdString();
    }
    master.setModalResult(ui::ModalResult::Cancel);
}

// A declaration whose number the CMR does not hold yet becomes a copy of the
// CMR's master record under that number, among other notes: consignee and
// exporter into boxes 2 and 1, the declaration's date, one line per item;
// the note then opens in the CMR's entry form.
TEST_P(UmwandlungTest, TheCmrIsMadeFromItsMasterAndTheDeclaration)
{
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    eingabeZeigen(form);
    // Nothing in the test stores this text, yet C2_5 is expected to hold it. The conversion
    // therefore has to include input still pending in the form, not just the stored declaration.
    eintippen(edit(form, "DBEdit37"), QStringLiteral("Getippt"));   // box 8 line 5, not yet stored

    QString status;
    QString empfaenger;
    QStringList zeilenImFormular;
    ModalForms formulare;
    // Runs while the new form is open and only collects values; they are compared once the trigger
    // has returned. Reading the lines from the database here shows that they are stored before the
    // form opens. Setting the modal result ends the form.
    formulare.whenShown<Belegformular>([&](Belegformular &cmr) {
        status = cmr.statusBar()->panelText(1);
        empfaenger = qobject_cast<QLineEdit *>(cmr.steuerelement(QStringLiteral("DBEdit6")))->text();
        zeilenImFormular = zeilen(5);
        cmr.setModalResult(ui::ModalResult::Cancel);
    });
    namens<QAction>(form, QStringLiteral("VP3"))->trigger();
    // If no form opened, the collected strings would still be empty and the comparisons below
    // would say nothing useful.
    ASSERT_TRUE(formulare.allShown());
    EXPECT_EQ(status, "BelegNr: 5");
    EXPECT_EQ(empfaenger, "Kunde GmbH");
    EXPECT_EQ(zeilenImFormular, neueZeilen);

    EXPECT_EQ(daten->zahl(QStringLiteral("SELECT COUNT(*) FROM \"CMR\" WHERE \"BELEGNR\" = 5")), 1);
    // The date must come from the declaration and not from the master, whose row says 1 January
    // 2020.
    EXPECT_EQ(db::Query::scalar(daten->datenbank, QStringLiteral("SELECT \"DATUM\" FROM \"CMR\" WHERE \"BELEGNR\" = 5"))
                  .toDate(),
              QDate(2024, 5, 2));
    // The fifth entries of both lists also prove that "Master-Zeile" from the master record was
    // overwritten. The empty third line of box 1 is the unset f2_3.
    const QStringList box2{"Kunde GmbH", "Einkauf", "Halle 2", "Hafenstr. 1", "Getippt"};
    const QStringList box1{"Versender AG", "Versand", "", "Werkstr. 9", "20095 Hamburg"};
    for (int zeile = 1; zeile <= 5; ++zeile) {
        EXPECT_EQ(cmr(5, QStringLiteral("C2_%1").arg(zeile)), box2[zeile - 1]) << zeile;
        EXPECT_EQ(cmr(5, QStringLiteral("C1_%1").arg(zeile)), box1[zeile - 1]) << zeile;
    }
    EXPECT_EQ(cmr(5, "C16_1"), "Spedition Muster") << "taken from the CMR's master record";
    EXPECT_EQ(cmr(5, "Positionen"), "4");
    EXPECT_EQ(zeilen(5), neueZeilen);
    EXPECT_EQ(cmr(3, "C2_1"), "Andere");
    EXPECT_EQ(cmr(Belegart::MasterFormularNr, "C2_5"), "Master-Zeile");
    // The conversion must leave the regie on the declaration it started from.
    EXPECT_EQ(regie.kopf().field(0).asInteger(), 5);
    form.setModalResult(ui::ModalResult::Cancel);
}

// "&DHL" and "FedEX" make the carrier's waybill of the declaration's number
// from the carrier's master: the consignee's first four lines as recipient,
// the exporter's as sender, the declaration's date (DHL's as text); the
// rest from the master; the waybill then opens in the carrier's entry form.
TEST_P(UmwandlungTest, TheCarriersWaybillsAreMadeFromTheirMasterAndTheDeclaration)
{
    daten->datenbank.createTable(Tabelle_B_DHL());
    daten->datenbank.createTable(Tabelle_FEDEX());
    // D4_17 and D2_5 are not fed by the declaration and must come through from this master, while
    // its Datum must be replaced. F1_1 and F3_9 play the same part for FEDEX.
    ausfuehren(QStringLiteral("INSERT INTO \"B_DHL\" (\"Belegnr\", \"Datum\", \"D4_17\", \"D2_5\") "
                              "VALUES (2000000000, '1', 'EUR', '99999')"));
    ausfuehren(QStringLiteral("INSERT INTO \"FEDEX\" (\"BelegNr\", \"Datum\", \"F1_1\", \"F3_9\") "
                              "VALUES (2000000000, ?, '4711', 'Frankreich')"),
               {QDate(2020, 1, 1)});
    // One carrier: the menu item to trigger, the table it writes, the expected date as text, and
    // pairs of column and expected value.
    struct Fall
    {
        const char *menue;
        const char *tabelle;
        const char *datum;
        QList<std::pair<const char *, const char *>> felder;
    };
    // The four address lines do not always land in consecutive columns. In FEDEX the consignee's
    // first line goes to F3_3 and the second to F3_5, the exporter's to F1_4 and F1_6; in B_DHL
    // they run on without a gap.
    const Fall faelle[] = {
        {"VP11", "B_DHL", "02.05.2024",
         {{"D2_1", "Kunde GmbH"}, {"D2_2", "Einkauf"}, {"D2_3", "Halle 2"}, {"D2_4", "Hafenstr. 1"},
          {"D1_4", "Versender AG"}, {"D1_5", "Versand"}, {"D1_6", ""}, {"D1_7", "Werkstr. 9"},
          {"D4_17", "EUR"}, {"D2_5", "99999"}}},
        {"FedEX1", "FEDEX", "2024-05-02",
         {{"F3_3", "Kunde GmbH"}, {"F3_5", "Einkauf"}, {"F3_6", "Halle 2"}, {"F3_7", "Hafenstr. 1"},
          {"F1_4", "Versender AG"}, {"F1_6", "Versand"}, {"F1_7", ""}, {"F1_8", "Werkstr. 9"},
          {"F1_1", "4711"}, {"F3_9", "Frankreich"}}},
    };
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    // Both carriers are converted from the same open form, so the second case also shows that the
    // first left the form usable.
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.menue);
        // The key column is spelled Belegnr in B_DHL and BelegNr in FEDEX, and the quoted name
        // follows the table.
        const auto gelesen = [&](const char *feld) {
            const QString schluessel = QString::fromLatin1(fall.tabelle) == u"B_DHL" ? QStringLiteral("Belegnr")
                                                                                     : QStringLiteral("BelegNr");
            return db::Query::scalar(daten->datenbank,
                                     QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = 5")
                                         .arg(QString::fromLatin1(feld), QString::fromLatin1(fall.tabelle), schluessel));
        };
        QString status;
        ModalForms formulare;
        formulare.whenShown<Belegformular>([&](Belegformular &frachtbrief) {
            status = frachtbrief.statusBar()->panelText(1);
            frachtbrief.setModalResult(ui::ModalResult::Cancel);
        });
        namens<QAction>(form, QString::fromLatin1(fall.menue))->trigger();
        ASSERT_TRUE(formulare.allShown());
        EXPECT_EQ(status, "BelegNr: 5");
        const QVariant datum = gelesen("Datum");
        // A real date is brought to ISO form, "2024-05-02", and anything else is compared as the
        // stored text, "02.05.2024" for DHL. A FEDEX date that came back as text would pass too if
        // it read the same.
        EXPECT_EQ(datum.typeId() == QMetaType::QDate ? datum.toDate().toString(Qt::ISODate) : datum.toString(),
                  QString::fromLatin1(fall.datum));
        for (const auto &[feld, wert] : fall.felder)
            EXPECT_EQ(gelesen(feld).toString(), QString::fromUtf8(wert)) << feld;
    }
    form.setModalResult(ui::ModalResult::Cancel);
}

// A number the CMR holds already: "No" opens that note as it is, "Yes"
// replaces it and its lines.
TEST_P(UmwandlungTest, AnExistingNoteOpensAsItIsOrIsMadeAnew)
{
    alterFrachtbrief();
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Belegformular form(regie, QStringLiteral("BelegNr: 5"));
    struct Fall
    {
        int antwort;
        const char *empfaenger;
        QStringList zeilen;
    };
    // "No" has to come first: it leaves the old note in place, so the "Yes" case meets the same
    // note and replaces it. The other way round, the old lines would be gone before they could be
    // checked.
    for (const Fall &fall : {Fall{ui::ModalResult::No, "Alt", alteZeilen},
                             Fall{ui::ModalResult::Yes, "Kunde GmbH", neueZeilen}}) {
        SCOPED_TRACE(fall.antwort);
        // Created anew for each case, so shown() counts only the messages of this trigger.
        ScriptedDialogs dialoge;
        // Only the first line of the message is given here; the full text with its question is
        // compared below.
        dialoge.answerMessage(QStringLiteral("Sie haben diese Belegnummer bereits vergeben!"), fall.antwort);
        QString gezeigt;
        ModalForms formulare;
        formulare.whenShown<Belegformular>([&](Belegformular &cmr) {
            gezeigt = qobject_cast<QLineEdit *>(cmr.steuerelement(QStringLiteral("DBEdit6")))->text();
            cmr.setModalResult(ui::ModalResult::Cancel);
        });
        namens<QAction>(form, QStringLiteral("VP3"))->trigger();
        // Exactly one message may appear, and the check also guards the access to the first entry.
        ASSERT_EQ(dialoge.shown().size(), 1u);
        EXPECT_EQ(dialoge.shown()[0].text, "Sie haben diese Belegnummer bereits vergeben!\nÜberschreiben?");
        EXPECT_EQ(dialoge.shown()[0].type, ui::MessageType::Warning);
        EXPECT_EQ(gezeigt, QLatin1String(fall.empfaenger));
        EXPECT_EQ(cmr(5, "C2_1"), QLatin1String(fall.empfaenger));
        EXPECT_EQ(zeilen(5), fall.zeilen);
        // 2 for the kept note, 4 for the new one: the header's count must go along with its lines.
        EXPECT_EQ(cmr(5, "Positionen"), QString::number(fall.zeilen.size()));
    }
    // After one "No" and one "Yes" there is still a single header under the number, so replacing
    // adds no second row.
    EXPECT_EQ(daten->zahl(QStringLiteral("SELECT COUNT(*) FROM \"CMR\" WHERE \"BELEGNR\" = 5")), 1);
    form.setModalResult(ui::ModalResult::Cancel);
}

// Making the note is one write: when a line cannot be stored, neither the
// new header nor any line stays, a replaced note is back as it was, the
// clerk is told so, and no entry form opens.
TEST_P(UmwandlungTest, AFailureMidwayLeavesTheCmrAsItWas)
{
    // vorhanden tells whether a complete note 5 exists before the trigger, which decides both the
    // dialogs to expect and the state that must be found afterwards.
    struct Fall
    {
        const char *name;
        bool vorhanden;
    };
    for (const Fall &fall : {Fall{"new note, the store refuses line 2", false},
                             Fall{"replacing a note, line 3 is refused", true}}) {
        SCOPED_TRACE(fall.name);
        ausfuehren(QStringLiteral("DELETE FROM \"Cmrfolg\""));
        ausfuehren(QStringLiteral("DELETE FROM \"CMR\" WHERE \"BELEGNR\" = 5"));
        ScriptedDialogs dialoge;
        if (fall.vorhanden) {
            alterFrachtbrief();
            dialoge.answerMessage(QStringLiteral("Sie haben diese Belegnummer bereits vergeben!"), ui::ModalResult::Yes);
            daten->ablehnenWenn(QStringLiteral("Cmrfolg"), {QStringLiteral("INSERT")}, QStringLiteral("NEW.\"Pos\" = 3"),
                                QStringLiteral("Zeile 3 gesperrt"));
            dialoge.answerMessage(QStringLiteral("Der Beleg 5 wurde nicht angelegt. Es wurde nichts gespeichert."),
                                  ui::ModalResult::Ok);
        } else {
            // A stray line under the number: the store refuses a second line 2.
            ausfuehren(QStringLiteral("INSERT INTO \"Cmrfolg\" (\"BelegNr\", \"Pos\", \"C6\", \"C10\", \"C11\", \"C12\") VALUES (5, 2, 'Verirrt', '', '', '')"));
            // Only the failure message is scripted here. The stray line has no header in CMR, so
            // the number counts as free and no question about overwriting is expected.
            dialoge.answerMessage(QStringLiteral("Der Beleg 5 wurde nicht angelegt. Es wurde nichts gespeichert."),
                                  ui::ModalResult::Ok);
        }
        TfrmRegieAE regie;
        ASSERT_TRUE(regie.kopf().findKey({5}));
        Belegformular form(regie, QStringLiteral("BelegNr: 5"));
        ModalForms formulare;
        // Set before the trigger, so that an entry form opening in spite of the failure counts as
        // an error.
        formulare.failIfShown<Belegformular>();
        namens<QAction>(form, QStringLiteral("VP3"))->trigger();
        // Every scripted message must really have come up: question and failure for the existing
        // note, the failure alone for the new one.
        EXPECT_TRUE(dialoge.allAnswered());
        if (fall.vorhanden) {
            // The last message shown is the failure, and it must carry the text with which the
            // database refused the line.
            EXPECT_TRUE(dialoge.shown().back().text.contains(QStringLiteral("Zeile 3 gesperrt")))
                << "the store's own word first";
            // Header, count and lines are checked separately, since a partial undo could bring
            // back one without the others.
            EXPECT_EQ(cmr(5, "C2_1"), "Alt");
            EXPECT_EQ(cmr(5, "Positionen"), "2");
            EXPECT_EQ(zeilen(5), alteZeilen);
        } else {
            EXPECT_EQ(daten->zahl(QStringLiteral("SELECT COUNT(*) FROM \"CMR\" WHERE \"BELEGNR\" = 5")), 0);
            EXPECT_EQ(zeilen(5), QStringList{QStringLiteral("2|Verirrt||")});
        }
        EXPECT_EQ(cmr(3, "C2_1"), "Andere");
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

} // namespace

// The bodies of TEST_P run only for a suite that has been instantiated, so the fixture has to be
// named here for its tests to take part.
AUSFUHR_TESTS(UmwandlungTest);
