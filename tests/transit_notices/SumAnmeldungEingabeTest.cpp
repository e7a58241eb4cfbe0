/*
 * Works the entry form of a summary declaration as a user would, with lookup buttons, typing,
 * ticks and the Return key, and checks the stored fields, the focus and the page shown. The
 * fixture puts document 3 into the store and opens its form from a register that the test owns. An
 * Auswahlantwort stands in for the lookup dialog and must exist before the button is clicked.
 * Values are read from the data store and not from the form, so a change counts once it has been
 * posted.
 */
#include "Zollmitteilungsdaten.h"
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"
#include "support/Namens.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "transit_notices/TfrmRegieZollmitteilungen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>

namespace sumanmeldungeingabe {

const QString tabelle = QStringLiteral("SummarAnmeldung");

class SumAnmeldungEingabeTest : public ZollmitteilungTest
{
protected:
    void SetUp() override
    {
        ZollmitteilungTest::SetUp();
        if (IsSkipped())
            return;
        daten->notiz(tabelle, 3);
    }
    QString feld(const char *name) { return daten->feld(tabelle, 3, QString::fromLatin1(name)); }
    std::unique_ptr<Belegformular> formular(TfrmRegie &regie)
    {
        return eingabeOeffnen(regie, 3, QStringLiteral("BelegNr. : 3"));
    }
};

// The name line takes the customer's name lines that hold text, each but
// Name3 followed by ", "; street and town go below it. Box 5 and box 6
// alike, the focus then on to the next box.
TEST_P(SumAnmeldungEingabeTest, TheCustomerGivesANameLineStreetAndTown)
{
    struct Fall
    {
        const char *name1;
        const char *name2;
        const char *name3;
        const char *zeile;
    };
    // The expected lines are compared to the last character. "Meier" alone keeps its trailing ", "
    // although nothing follows, while "GmbH" alone has none, because the separator belongs to the
    // first two names and is not put between parts.
    const Fall faelle[] = {
        {"Meier", "Handel", "GmbH", "Meier, Handel, GmbH"},
        {"Meier", "", "", "Meier, "},
        {"Meier", "Handel", "", "Meier, Handel, "},
        {"", "", "GmbH", "GmbH"},
        {"Meier", "", "GmbH", "Meier, GmbH"},
        {"", "Handel", "", "Handel, "},
    };
    struct Kasten
    {
        const char *knopf;
        const char *felder[3];
        const char *danach;
    };
    // The three fields stand in the order in which the test reads them: name line, street, town.
    // The last entry is the control that must have the focus afterwards.
    const Kasten kaesten[] = {{"SpeedButton3", {"Empfaenger1", "Empfaenger2", "Empfaenger3"}, "DBEdit25"},
                              {"SpeedButton4", {"Person1", "Person2", "Person3"}, "DBEdit28"}};
    // One register serves all twelve runs, six names for two boxes, and document 3 is not reset
    // between them. Every run therefore overwrites the name line of an earlier one, and text left
    // behind would show as a wrong line.
    TfrmRegieSumAnmeldung regie(daten->datenbank);
    for (const Fall &fall : faelle) {
        for (const Kasten &kasten : kaesten) {
            SCOPED_TRACE(std::string(fall.zeile) + " " + kasten.knopf);
            Auswahlantwort kunde(QStringLiteral("AuswahlKunde"),
                                 QHash<QString, QString>{{QStringLiteral("Name1"), QString::fromUtf8(fall.name1)},
                                                         {QStringLiteral("Name2"), QString::fromUtf8(fall.name2)},
                                                         {QStringLiteral("Name3"), QString::fromUtf8(fall.name3)},
                                                         {QStringLiteral("Strasse"), QStringLiteral("Hafenstr. 1")},
                                                         {QStringLiteral("Ort"), QStringLiteral("Bremen")}});
            auto form = formular(regie);
            namens<ui::SpeedButton>(*form, QString::fromLatin1(kasten.knopf))->click();
            EXPECT_EQ(feld(kasten.felder[0]), QString::fromUtf8(fall.zeile));
            EXPECT_EQ(feld(kasten.felder[1]), "Hafenstr. 1");
            EXPECT_EQ(feld(kasten.felder[2]), "Bremen");
            EXPECT_EQ(QApplication::focusWidget(), steuerelementVon(*form, kasten.danach));
            form->setModalResult(ui::ModalResult::Cancel);
        }
    }
}

// Each lookup fills its box and moves on; cancelled, it changes nothing,
// still posts what was typed, and puts the focus on the box's first line.
TEST_P(SumAnmeldungEingabeTest, EachLookupPostsTakenOrNot)
{
    // The typed text goes through the control getippt and is checked in the field getipptFeld. The
    // two focus targets differ: danach is for a lookup that was taken, nachAbbruch for a cancelled
    // one.
    struct Fall
    {
        const char *auswahl;
        const char *knopf;
        const char *getippt;       // a line of the box typed into before the lookup
        const char *getipptFeld;
        QHash<QString, QString> zeile;
        QList<std::pair<const char *, const char *>> gefuellt;
        const char *danach;
        const char *nachAbbruch;
    };
    // The typed line meets the lookup in three ways. The customs office leaves it alone, so
    // "getippt" stays in ZollstelleNrDatum5. The country writes to the same field, so "Polen"
    // replaces it. The customer brings no town, so Empfaenger3 ends up empty.
    const Fall faelle[] = {
        {"AuswahlZollstelle", "SpeedButton1", "DBEdit9", "ZollstelleNrDatum5",
         {{"Ort", "Hamburg-Waltershof"}, {"Zollst", "DE004851"}},
         {{"ZollstelleNrDatum1", "Hamburg-Waltershof"}, {"ZollstelleNrDatum2", "DE004851"}}, "DBEdit7", "DBEdit5"},
        {"AuswahlLand", "SpeedButton2", "DBEdit13", "Versendungs-/Ausfuhrland", {{"Bez", "Polen"}}, {{"Versendungs-/Ausfuhrland", "Polen"}},
         "DBEdit14", "DBEdit13"},
        {"AuswahlKunde", "SpeedButton3", "DBEdit24", "Empfaenger3", {{"Name1", "Meier"}}, {{"Empfaenger1", "Meier, "}, {"Empfaenger3", ""}}, "DBEdit25",
         "DBEdit22"},
    };
    TfrmRegieSumAnmeldung regie(daten->datenbank);
    for (const Fall &fall : faelle) {
        for (const bool genommen : {false, true}) {
            SCOPED_TRACE(std::string(fall.auswahl) + (genommen ? " taken" : " cancelled"));
            // The turn before has left its values in document 3, and a cancelled lookup expects
            // the fields it would fill to be empty. The row is made anew, and the register has to
            // be refreshed to see it.
            daten->datenbank.execute(QStringLiteral("DELETE FROM %1").arg(daten->name(tabelle)));
            daten->notiz(tabelle, 3);
            regie.kopf().refresh();
            // An empty Auswahlergebnis plays the cancelled lookup, a filled one the row the user
            // picked.
            Auswahlantwort antwort(QString::fromLatin1(fall.auswahl),
                                   genommen ? Auswahlergebnis(fall.zeile) : Auswahlergebnis());
            auto form = formular(regie);
            auto *box = steuerelementVon(*form, fall.getippt);
            // The typed text is still unposted when the button is clicked, so finding the register
            // back in Browse state below shows that the lookup posted it.
            eintippen(box, QStringLiteral("getippt"));
            namens<ui::SpeedButton>(*form, QString::fromLatin1(fall.knopf))->click();
            EXPECT_EQ(antwort.gefragt, 1);
            EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse) << "posted";
            // Inserting under an existing key replaces its value, so the order matters. For the
            // country, a taken lookup turns "getippt" into "Polen". A cancelled one first sets the
            // field to the null string, and the insert after the loop must put "getippt" back. A
            // null and an empty QString compare equal, so empty fields match.
            QHash<QString, QString> erwartet{{QString::fromLatin1(fall.getipptFeld), QStringLiteral("getippt")}};
            for (const auto &[name, wert] : fall.gefuellt)
                erwartet.insert(QString::fromUtf8(name), genommen ? QString::fromUtf8(wert) : QString());
            if (!genommen)
                erwartet.insert(QString::fromLatin1(fall.getipptFeld), QStringLiteral("getippt"));
            for (auto [name, wert] : erwartet.asKeyValueRange())
                EXPECT_EQ(daten->feld(tabelle, 3, name), wert) << name.toStdString();
            EXPECT_EQ(QApplication::focusWidget(),
                      steuerelementVon(*form, genommen ? fall.danach : fall.nachAbbruch));
            form->setModalResult(ui::ModalResult::Cancel);
        }
    }
}

// Leaving box 15's third line shows the back with the focus in its first
// line; leaving box 22's third line the front again. The flags store "J"
// and "N".
TEST_P(SumAnmeldungEingabeTest, TheThirdLinesOfBoxes15And22TurnThePage)
{
    TfrmRegieSumAnmeldung regie(daten->datenbank);
    auto form = formular(regie);
    Seitenwahl *seiten = form->seiten();
    // An ASSERT and not an EXPECT, because the pointer is used right below and the test must stop
    // here if it is null.
    ASSERT_NE(seiten, nullptr);
    EXPECT_EQ(seiten->reiter()->tabText(0), "Vorderseite");
    EXPECT_EQ(seiten->reiter()->tabText(1), "Rückseite");
    EXPECT_EQ(seiten->aktuelleSeite(), 0);

    // The focus is set in code, but the line is left with Return, since leaving it is what turns
    // the page.
    steuerelementVon(*form, "DBEdit46")->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_Return);
    EXPECT_EQ(seiten->aktuelleSeite(), 1);
    EXPECT_EQ(QApplication::focusWidget(), steuerelementVon(*form, "DBEdit47"));

    steuerelementVon(*form, "DBEdit61")->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_Return);
    EXPECT_EQ(seiten->aktuelleSeite(), 0);
    EXPECT_EQ(QApplication::focusWidget(), steuerelementVon(*form, "DBEdit1"));

    auto *zwanzigTage = steuerelementVon<QCheckBox>(*form, "DBCheckBox3");
    zwanzigTage->click();
    // The click changes the record being edited. checkBrowseMode posts it, and without that feld
    // would not find the new value in the store.
    regie.kopf().checkBrowseMode();
    EXPECT_EQ(feld("20TagAbgaAbmeld"), "J");
    zwanzigTage->click();
    regie.kopf().checkBrowseMode();
    EXPECT_EQ(feld("20TagAbgaAbmeld"), "N");
    form->setModalResult(ui::ModalResult::Cancel);
}

SPEICHER_TESTS(SumAnmeldungEingabeTest);

} // namespace sumanmeldungeingabe
