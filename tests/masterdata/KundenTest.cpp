/*
 * Exercises the customer form as a clerk uses it: adding, searching, choosing a customer for
 * another form, sorting and printing. A test first fills the tables through the fixture's helpers,
 * then works the form by keys, clicks and menu actions, and compares the fields shown, the rows
 * read back by SQL or the recorded printout with what it expects. Answers to messages and handlers
 * for modal forms are registered before the action that opens them, because that action returns
 * only after the dialog is closed. The forms share one store, so several tests empty or restore
 * rows between their cases.
 */
#include "Druckbestand.h"
#include "Formhilfen.h"

#include "masterdata/Artikel.h"
#include "masterdata/AuswahlKunden.h"
#include "masterdata/Kunden.h"
#include "masterdata/Sortierwahl.h"
#include "masterdata/Spedit.h"
#include "common/eingabe/Werteauswahl.h"

#include "common/dienste/Ini.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/TfrmSuche.h"

#include "support/NurLesen.h"
#include "support/ZweiterArbeitsplatz.h"

#include "platform/db/Query.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace {

// Derives from the printing fixture for the sake of the list print in the last test; the other
// tests need only its store, messages and forms.
class Kunden : public Druckbestand
{
protected:
    // The values of each row have to stand in the order of the field names given.
    void kunden(const QStringList &felder, const QList<QVariantList> &zeilen)
    {
        anlegen(QStringLiteral("S_KUNDEN"), felder, zeilen);
    }

    // A customer with every field the address record takes.
    void adresskunde(int nummer, const QString &identArt, const QString &land = QStringLiteral("004"))
    {
        // The number is padded to three digits in the TIN, so customer 1 gets "DE1234567890001"
        // and can be found by it. The postcode carries a suffix on purpose, to show what the
        // address record makes of it.
        kunden({QStringLiteral("nummer"), QStringLiteral("name1"), QStringLiteral("strasse"), QStringLiteral("ort"),
                QStringLiteral("land"), QStringLiteral("TIN"), QStringLiteral("IsDeuZoll"), QStringLiteral("PLZ")},
               {{nummer, QStringLiteral("Kunde %1").arg(nummer), QStringLiteral("Hafenstraße 1"), QStringLiteral("Bremen"),
                 land, QStringLiteral("DE1234567890%1").arg(nummer, 3, 10, QLatin1Char('0')), identArt,
                 QStringLiteral("28195-X")}});
    }

    // Holds the one country 004; any other number, such as 999, stands for a country without an
    // entry.
    void laender()
    {
        anlegen(QStringLiteral("S_LANDBZ"), {QStringLiteral("Land"), QStringLiteral("Bez"), QStringLiteral("Lkz")},
                {{QStringLiteral("004"), QStringLiteral("Deutschland"), QStringLiteral("DE")}});
    }
};

TEST_P(Kunden, AddingTakesTheHighestNumberPlusOneAndStoresItAtOnce)
{
    struct Fall
    {
        QList<int> vorhanden;
        int vorschlag;
    };
    // An empty table starts at 1. With 1, 2 and 7 present the proposal is 8: the gap from 3 to 6
    // is not filled.
    for (const Fall &fall : {Fall{{}, 1}, Fall{{1, 2, 7}, 8}}) {
        // The rows of the case before, the added customer included, would otherwise raise the
        // highest number.
        datenbank().execute(QStringLiteral("DELETE FROM %1").arg(datenbank().quote(QStringLiteral("S_KUNDEN"))));
        QList<QVariantList> zeilen;
        for (int nummer : fall.vorhanden)
            zeilen.append({nummer, QStringLiteral("Firma %1").arg(nummer)});
        kunden({QStringLiteral("nummer"), QStringLiteral("name1")}, zeilen);
        TfrmKunden form;
        zeigen(form);
        form.SpeedButton17->click();
        EXPECT_EQ(feld(form, QStringLiteral("nummer")), QString::number(fall.vorschlag));
        // Reserved at once, so that no other workstation proposes it too.
        EXPECT_EQ(anzahl(QStringLiteral("S_KUNDEN"), QStringLiteral("\"nummer\" = ?"), {fall.vorschlag}), 1);
        EXPECT_EQ(QApplication::focusWidget(), edit(form, 1));
        // The keys are sent straight to the name box, whichever box has the focus, so the proposed
        // number stays untouched.
        tippen(edit(form, 3), QStringLiteral("Neue Firma"));
        form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
        EXPECT_EQ(wert(QStringLiteral("SELECT \"name1\" FROM \"S_KUNDEN\" WHERE \"nummer\" = ?"), {fall.vorschlag}).toString(),
                  QStringLiteral("Neue Firma"));
    }
}

// "+" while another workstation stores the number it proposed, or on a
// store that may only be read: the number taken gives way to the next free
// one, nothing said; a write refused takes the row back, said once. Either
// way "&Schließen" closes and no other customer changes.
TEST_P(Kunden, AddingWhileTheNumberIsTakenMeanwhileSaysAtMostOnceAndTheFormCloses)
{
    // The two cases differ in what stands in the way of the insert: another customer under the
    // same number, or a store that refuses the write.
    struct Fall
    {
        const char *name;
        bool nurLesen;
        int gespeichert;   // the number the new customer is stored under; 0: none
    };
    for (const Fall &fall : {Fall{"taken meanwhile", false, 9}, Fall{"a store that may only be read", true, 0}}) {
        SCOPED_TRACE(fall.name);
        datenbank().execute(QStringLiteral("DELETE FROM %1").arg(datenbank().quote(QStringLiteral("S_KUNDEN"))));
        kunden({QStringLiteral("nummer"), QStringLiteral("name1")},
               {{1, QStringLiteral("Firma 1")}, {7, QStringLiteral("Firma 7")}});
        ZweiterArbeitsplatz anderer(datenbank());
        // Optional, so that the store turns read-only only after the form has opened and can be
        // made writable again before it closes.
        std::optional<NurLesen> nurLesen;
        // The list of messages shown goes on growing over both cases, so each case counts from
        // where it began.
        const size_t gesagt = dialoge.shown().size();
        TfrmKunden form;
        zeigen(form);
        // Once the form has read the highest number: the other takes 8.
        form.Table1->beforeInsert.add([&](db::Table &) {
            if (!fall.nurLesen) {
                // 8 is the number the form arrives at from its highest number 7. Because the other
                // workstation has stored it by then, the new customer has to end up as 9.
                EXPECT_TRUE(anderer.schreibtSofort(
                    QStringLiteral("INSERT INTO \"S_KUNDEN\" (\"nummer\", \"name1\") VALUES (8, 'Andere Firma')")));
            }
        });
        if (fall.nurLesen) {
            nurLesen.emplace(datenbank());
            dialoge.answerMessage(QStringLiteral("Daten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
        }
        form.SpeedButton17->click();
        // Lifted right after "+", so that closing runs on a writable store; a row not taken back
        // would then show up in the list read below. In the other case there is nothing to lift.
        nurLesen.reset();
        // After a refused write there is no new customer whose name could be typed.
        if (fall.gespeichert) {
            EXPECT_EQ(feld(form, QStringLiteral("nummer")), QString::number(fall.gespeichert));
            tippen(edit(form, 3), QStringLiteral("Neue Firma"));
        }
        form.findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
        EXPECT_FALSE(form.isVisible()) << "the form keeps the clerk";
        EXPECT_TRUE(dialoge.allAnswered());
        // The message is due once for the refused write and not again on closing; for the number
        // taken nothing may be said.
        EXPECT_EQ(dialoge.shown().size() - gesagt, fall.nurLesen ? 1U : 0U);
        QStringList kundenNachher;
        // Reads the whole table instead of the new row alone, so that a change to customer 1 or 7
        // would be noticed too.
        db::Query alle(datenbank(), QStringLiteral("SELECT \"nummer\", \"name1\" FROM \"S_KUNDEN\" ORDER BY \"nummer\""));
        for (alle.open(); !alle.eof(); alle.next())
            kundenNachher << alle.value(0).toString() + u' ' + alle.value(1).toString();
        QStringList erwartet{QStringLiteral("1 Firma 1"), QStringLiteral("7 Firma 7")};
        if (!fall.nurLesen)
            erwartet << QStringLiteral("8 Andere Firma") << QStringLiteral("9 Neue Firma");
        EXPECT_EQ(kundenNachher, erwartet);
    }
}

// A new record's proposed number stands selected in the box that has the
// focus, so the number the clerk types replaces it: "1001", not "81001".
TEST_P(Kunden, TheProposedNumberIsTypedOver)
{
    // With 7 as the highest number the customer form proposes 8; typing behind it instead of over
    // it would give "81001".
    kunden({QStringLiteral("nummer"), QStringLiteral("name1")}, {{7, QStringLiteral("Firma 7")}});
    const QList<std::function<std::unique_ptr<masterdata::Stammformular>()>> formen{
        [] { return std::make_unique<TfrmKunden>(); }, [] { return std::make_unique<TfrmArtikel>(); },
        [] { return std::make_unique<TfrmSpedit>(); }};
    for (const auto &neu : formen) {
        const auto form = neu();
        SCOPED_TRACE(form->objectName().toStdString());
        zeigen(*form);
        form->SpeedButton17->click();
        // The box is taken from the focus and not by name, since it is the focused box that
        // receives the clerk's keys. The cast gives null if the focus is on anything but a line
        // edit.
        auto *nummer = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(nummer, nullptr);
        EXPECT_FALSE(nummer->text().isEmpty());
        EXPECT_EQ(nummer->selectedText(), nummer->text());
        // The typing helper selects nothing itself, so the old number can only vanish because the
        // form had selected it.
        tippen(nummer, QStringLiteral("1001"));
        EXPECT_EQ(nummer->text(), QStringLiteral("1001"));
        // Drops the pending record, so that the number typed is not left to be stored when the
        // form goes.
        form->Table1->cancel();
    }
}

TEST_P(Kunden, TheNumberSearchFindsTwelveButNotOneHundredAndTwenty)
{
    // 1 is the start of 12, and 12 is the start of 120. Only a comparison of the whole number
    // finds exactly one of the three.
    kunden({QStringLiteral("nummer"), QStringLiteral("name1")},
           {{12, QStringLiteral("Zwölf")}, {120, QStringLiteral("Hundertzwanzig")}, {1, QStringLiteral("Eins")}});
    TfrmKunden form;
    zeigen(form);
    // Stays -1 if the search dialog never appears, which the comparison with 1 then reports.
    int gefunden = -1;
    formulare.whenShown<TfrmSuche>([&](TfrmSuche &dialog) {
        dialog.RadioGroup1->setItemIndex(0);
        dialog.Edit1->setText(QStringLiteral("12"));
        dialog.SpeedButton3->click();
        // Counted while the dialog is still open, when the table shows just the matches.
        gefunden = form.Table1->recordCount();
        dialog.SpeedButton1->click();
    });
    form.findChild<QAction *>(QStringLiteral("mnuSuche"))->trigger();
    EXPECT_EQ(gefunden, 1);
    EXPECT_EQ(feld(form, QStringLiteral("name1")), QStringLiteral("Zwölf"));
}

// Every item of "Ident-Art" keeps a letter of its own, the letter written
// before for a German customs number ("J") still reads as one; the TIN search
// hands the letter as stored, the take-over the customs-number flag.
TEST_P(Kunden, EachIdentificationKindKeepsItsOwnLetterAndGivesTheFlag)
{
    laender();
    struct Fall
    {
        QString gespeichert;
        QString angezeigt;   // the combo's text
        QString zollNrDE;
    };
    // The position in this list plus one is the customer's number, and the sixth, without a
    // letter, is also the one written to below. "J" and "Z" share one text and one flag.
    const QList<Fall> faelle = {
        {QStringLiteral("A"), QStringLiteral("Adressdaten"), QStringLiteral("0")},
        {QStringLiteral("Z"), QStringLiteral("Zollnummer"), QStringLiteral("1")},
        {QStringLiteral("E"), QStringLiteral("EORI-TIN"), QStringLiteral("0")},
        {QStringLiteral("T"), QStringLiteral("Adressdaten und TIN"), QStringLiteral("0")},
        {QStringLiteral("J"), QStringLiteral("Zollnummer"), QStringLiteral("1")},
        {QString(), QString(), QStringLiteral("0")},
    };
    for (int i = 0; i < faelle.size(); ++i)
        adresskunde(i + 1, faelle[i].gespeichert);

    {
        // The form lives only in this block, so it is gone before the choosing forms further down
        // are opened.
        TfrmKunden form;
        zeigen(form);
        auto *art = form.findChild<QComboBox *>(QStringLiteral("DBComboBox1"));
        ASSERT_NE(art, nullptr);
        // Six stored values but four items: "J" is shown under the item of "Z", and the empty
        // value selects none.
        ASSERT_EQ(art->count(), 4);
        for (int i = 0; i < faelle.size(); ++i) {
            ASSERT_TRUE(form.Table1->locate(QStringLiteral("nummer"), {i + 1}));
            EXPECT_EQ(art->currentText(), faelle[i].angezeigt) << i;
        }
        // Choosing each item on the last customer writes its letter.
        QStringList geschrieben;
        for (int item = 0; item < art->count(); ++item) {
            // Setting the index from code does not send activated(), which Qt keeps for a choice
            // by the user, so the signal is sent by hand.
            art->setCurrentIndex(item);
            emit art->activated(item);
            form.Table1->post();
            // The loop above left the form on customer 6. The letter is read from the store, which
            // shows that post() has written it; "Zollnummer" gives "Z" here and never the older
            // "J".
            geschrieben << wert(QStringLiteral("SELECT \"IsDeuZoll\" FROM \"S_KUNDEN\" WHERE \"nummer\" = 6")).toString();
        }
        EXPECT_EQ(geschrieben, (QStringList{QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("E"), QStringLiteral("T")}));
        // The last item left "T" with customer 6. The checks below expect its value to be empty
        // again, as in the list of cases.
        form.Table1->edit();
        form.Table1->fieldByName(QStringLiteral("IsDeuZoll")).setAsString(QString());
        form.Table1->post();
    }

    for (int i = 0; i < faelle.size(); ++i) {
        TKundenAdresse nachTin;
        // The TIN is asked for in small letters while "DE" is stored, so the search must not
        // depend on case.
        ASSERT_TRUE(TfrmKunden::KundeNachTIN(QStringLiteral("de1234567890%1").arg(i + 1, 3, 10, QLatin1Char('0')), nachTin));
        EXPECT_EQ(nachTin.ZollNrDE, faelle[i].gespeichert) << faelle[i].gespeichert.toStdString();
        EXPECT_EQ(nachTin.Name, QStringLiteral("Kunde %1").arg(i + 1));

        TKundenAdresse gewaehlt;
        // The handler runs inside AuswahlKunde(), which opens the form: it puts the form on the
        // wanted customer and accepts it with the button. For the customer with "J" this gives
        // "1", where the TIN search gave "J".
        formulare.whenShown<TfrmKunden>([&](TfrmKunden &form) {
            ASSERT_TRUE(form.Table1->locate(QStringLiteral("nummer"), {i + 1}));
            form.findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
        });
        ASSERT_TRUE(AuswahlKunde(gewaehlt));
        EXPECT_EQ(gewaehlt.ZollNrDE, faelle[i].zollNrDE) << faelle[i].gespeichert.toStdString();
    }
}

TEST_P(Kunden, TheAddressRecordCarriesTheWholeTinAndTheCountryCode)
{
    laender();
    adresskunde(1, QStringLiteral("Z"));
    // 999 is missing from the country table, which the second half of the test needs.
    adresskunde(2, QStringLiteral("A"), QStringLiteral("999"));
    TKundenAdresse adresse;
    ASSERT_TRUE(TfrmKunden::KundeNachTIN(QStringLiteral("DE1234567890001"), adresse));
    EXPECT_EQ(adresse.TIN, QStringLiteral("DE1234567890001"));
    EXPECT_EQ(adresse.Name, QStringLiteral("Kunde 1"));
    EXPECT_EQ(adresse.Street, QStringLiteral("Hafenstraße 1"));
    // Stored as "28195-X"; the address record carries only the part before the dash.
    EXPECT_EQ(adresse.PLZ, QStringLiteral("28195"));
    EXPECT_EQ(adresse.City, QStringLiteral("Bremen"));
    // The customer holds 004, and the code comes from the Lkz field of that country's row.
    EXPECT_EQ(adresse.Land, QStringLiteral("DE"));

    // A country the country table does not hold: no code.
    formulare.whenShown<TfrmKunden>([](TfrmKunden &form) {
        ASSERT_TRUE(form.Table1->locate(QStringLiteral("nummer"), {2}));
        // A double click on the list takes the customer just as the button does.
        emit form.dbgrBenutzer->recordDoubleClicked();
    });
    ASSERT_TRUE(TfrmKunden::WaehleKundenAdresse(adresse));
    EXPECT_EQ(adresse.Name, QStringLiteral("Kunde 2"));
    // The record still held "DE" from customer 1, so the empty code shows that an unknown country
    // overwrites the old value instead of leaving it.
    EXPECT_EQ(adresse.Land, QString());

    // Not found, cancelled, or no TIN at all: the record stays as it was.
    const TKundenAdresse vorher = adresse;
    // "XX" matches no customer. The empty TIN must not match one either, though it could be taken
    // for a search without a condition.
    for (const QString &tin : {QStringLiteral("XX"), QString()}) {
        EXPECT_FALSE(TfrmKunden::KundeNachTIN(tin, adresse));
        EXPECT_EQ(adresse.Name, vorher.Name);
    }
    formulare.whenShown<TfrmKunden>([](TfrmKunden &form) { form.abbruchKnopf()->click(); });
    EXPECT_FALSE(AuswahlKunde(adresse));
    EXPECT_EQ(adresse.TIN, vorher.TIN);
    formulare.whenShown<TfrmKunden>([](TfrmKunden &form) {
        ASSERT_TRUE(form.Table1->locate(QStringLiteral("nummer"), {2}));
        form.findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
    });
    // This way of choosing answers only the customer's number; -1 stands for a form closed without
    // a choice, as the last check shows.
    EXPECT_EQ(TfrmKunden::WaehleKundenNr(), 2);
    formulare.whenShown<TfrmKunden>([](TfrmKunden &form) { form.close(); });
    EXPECT_EQ(TfrmKunden::WaehleKundenNr(), -1);
}

TEST_P(Kunden, TheSortChoiceIsReadAndKeptInTheIniFile)
{
    // Number and name order put different customers first: Zeppelin has number 1, Anton comes
    // first by name. The first record therefore tells which order is in force.
    kunden({QStringLiteral("nummer"), QStringLiteral("name1")},
           {{2, QStringLiteral("Anton")}, {1, QStringLiteral("Zeppelin")}});
    {
        TfrmKunden form;
        zeigen(form);
        EXPECT_EQ(form.RadioGroup1->itemIndex(), 0);
        EXPECT_EQ(feld(form, QStringLiteral("name1")), QStringLiteral("Zeppelin"));
        form.RadioGroup1->button(1)->click();
        EXPECT_EQ(feld(form, QStringLiteral("name1")), QStringLiteral("Anton"));
        EXPECT_EQ(form.Table1->indexName(), QStringLiteral("iName1"));
    }
    // Read after the form is gone, so the check holds whether the choice is written at the click
    // or on closing.
    EXPECT_EQ(IniLesen(QStringLiteral("Kunden"), QString()), QStringLiteral("1"));
    {
        // A new form has to take up the kept choice by itself, with no click on the radio group.
        TfrmKunden form;
        zeigen(form);
        EXPECT_EQ(form.RadioGroup1->itemIndex(), 1);
        EXPECT_EQ(feld(form, QStringLiteral("name1")), QStringLiteral("Anton"));
    }
    // A key naming no item gives the first one.
    IniSchreiben(QStringLiteral("Kunden"), QStringLiteral("7"));
    // The form is made after the key was changed, since it takes the choice up when it opens. The
    // 7 lies beyond the items, and the order by number applies again.
    TfrmKunden form;
    zeigen(form);
    EXPECT_EQ(form.RadioGroup1->itemIndex(), 0);
    EXPECT_EQ(feld(form, QStringLiteral("name1")), QStringLiteral("Zeppelin"));
}

TEST_P(Kunden, SixCustomersPrintFiveOnTheFirstSheetAndOneOnTheSecond)
{
    laender();
    anlegen(QStringLiteral("S_SPRACH"), {QStringLiteral("Skz"), QStringLiteral("Sprache")},
            {{QStringLiteral("E"), QStringLiteral("Englisch")}});
    QList<QVariantList> zeilen;
    for (int i = 1; i <= 6; ++i) {
        // Only customer 1 has a known country, while all six have the language "E". The counts of
        // "Deutschland" and "Englisch" further down follow from this.
        zeilen.append({i, QStringLiteral("Firma %1").arg(i), i == 1 ? QStringLiteral("004") : QStringLiteral("999"),
                       QStringLiteral("E"), QStringLiteral("Ort %1").arg(i)});
    }
    kunden({QStringLiteral("nummer"), QStringLiteral("name1"), QStringLiteral("land"), QStringLiteral("sprache"),
            QStringLiteral("ort")},
           zeilen);
    {
        TfrmKunden_d druck;
        EXPECT_EQ(druck.windowTitle(), QStringLiteral("Druck \"Kundenstammdaten\""));
        // Five customers fit on a sheet, so six need two, and the prompt must name that number
        // before anything is printed.
        EXPECT_EQ(drucken(druck), QStringLiteral("Bitte legen Sie 2 leere Blätter \nin den Drucker ein! "));
    }
    // Each sheet is a print job of its own, which is why the second sheet is found through the
    // first page of the second job.
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    EXPECT_EQ(titel(), QStringList(2, QStringLiteral("Razazu / Versand: Kundenstamm")));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Kunden Stammdaten"), 800, 50));
    const int zweite = aufnahme.jobs()[1].firstPage;
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Firma 6"))->page, zweite);
    // The customers stand 530 apart, the first name at 242. The fifth is four steps further down,
    // at 242 + 2120 = 2362.
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Firma 5"))->position.y(), 242 + 4 * 530);
    // Within the first customer's block the place stands 210 below the name; the language at 500
    // and the country at 626 belong to the same block.
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Ort 1"))->position.y(), 452);
    const auto land = aufnahme.findText(QStringLiteral("Deutschland"));
    ASSERT_TRUE(land.has_value());
    EXPECT_EQ(land->position.y(), 626);
    // The five customers with country 999 print no country name, so the one hit is that of
    // customer 1.
    EXPECT_EQ(aufnahme.findAll(QStringLiteral("Deutschland")).size(), 1);
    EXPECT_EQ(aufnahme.findAll(QStringLiteral("Englisch")).size(), 6);
    const auto sprache = aufnahme.findText(QStringLiteral("Englisch"));
    EXPECT_EQ(sprache->position.y(), 500);
    EXPECT_GT(sprache->position.x(), 900);
}

// Runs every test above on both stores, so the SQL written in them has to be valid for SQLite and
// PostgreSQL alike; the quoted names keep their capitals on both.
INSTANTIATE_TEST_SUITE_P(Speicher, Kunden, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

} // namespace
