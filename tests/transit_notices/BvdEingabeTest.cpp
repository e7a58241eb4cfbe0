/*
 * Drives the entry form of an accompanying document and its position form through their buttons
 * and keys, then checks what ended up in the document's fields. Each test first puts rows into the
 * database through daten, then builds a TfrmRegie_BVD on that database and opens document 1 in it.
 * Master-data pickers are replaced by substitutes that answer from a Picker the test changes
 * between clicks, so one open form can go through several choices. Modal forms and message boxes
 * need their answers registered before the click that brings them up. The expectations mostly read
 * the fields back through daten, not from the form's controls.
 */
#include "Bvddaten.h"
#include "support/Eingabehilfen.h"
#include "support/FalscheAuswahl.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "transit_notices/BvdStammauswahl.h"
#include "transit_notices/TfrmRegie_BVD.h"

#include <QApplication>
#include <QLineEdit>

namespace bvdeingabe {

constexpr int masterNr = Bvddaten::master;

class BvdEingabeTest : public BvdTest
{
protected:
    // Opens the document for entry and hands the form to the caller, who owns it. The expected
    // text carries the number, "BelegNr: 1" for document 1.
    static std::unique_ptr<Belegformular> formular(TfrmRegie_BVD &regie, int nummer)
    {
        return eingabeOeffnen(regie, nummer, QStringLiteral("BelegNr: %1").arg(nummer));
    }
    // Finds a button by its object name. It takes the common Eingabeformular, so the same call
    // serves the document form and the position form.
    static ui::SpeedButton *knopf(Eingabeformular &form, const char *name)
    {
        return namens<ui::SpeedButton>(form, QString::fromLatin1(name));
    }
    // Lookups that pick these numbers (or goods-number parts) and read the
    // rows as the program does; -1 and an empty text are a cancelled picker.
    struct Picker
    {
        int kunde = -1;
        int spediteur = -1;
        QString land;
        QString ware;
    };
    // Replaces the four pickers under the names they are requested by. The lambdas hold references
    // to the database and the Picker, not copies: a value set in the Picker counts from the next
    // click on, and both objects must outlive this one.
    struct Pickerattrappen
    {
        explicit Pickerattrappen(db::Database &datenbank, Picker &picker)
            : kunde(QStringLiteral("AuswahlKundeNr"),
                    [&](const Auswahlanfrage &) { return transit_notices::kundeNachNummer(datenbank, picker.kunde); }),
              spediteur(QStringLiteral("AuswahlSpediteurNr"),
                        [&](const Auswahlanfrage &) {
                            return transit_notices::spediteurNachNummer(datenbank, picker.spediteur);
                        }),
              land(QStringLiteral("AuswahlLandBezeichnung"),
                   [&](const Auswahlanfrage &) -> Auswahlergebnis {
                       // The country is the one picker that reads no table: its text goes back as
                       // the field "Bez", and an empty text becomes nullopt.
                       if (picker.land.isEmpty())
                           return std::nullopt;
                       return QHash<QString, QString>{{QStringLiteral("Bez"), picker.land}};
                   }),
              ware(QStringLiteral("AuswahlWarenNrTeile"),
                   [&](const Auswahlanfrage &) { return transit_notices::wareNachTeilen(datenbank, picker.ware); })
        {
        }
        FalscheAuswahl kunde, spediteur, land, ware;
    };
};

// Box 7 takes the customer's names and street, its town into 7a line 1 and
// its country's name into line 2; a country without a row leaves line 2; a
// name with an apostrophe comes over whole; a cancelled picker or a number
// without a row writes nothing. Box 1 and the carrier likewise; a cancelled
// country picker leaves box 12.
TEST_P(BvdEingabeTest, LookupsReadTheMasterRowsByNumber)
{
    daten->zeileEinfuegen(QStringLiteral("S_KUNDEN"),
                          {{QStringLiteral("nummer"), 7}, {QStringLiteral("name1"), QStringLiteral("O'Brien & Söhne")},
                           {QStringLiteral("name2"), QStringLiteral("Weinhandel")},
                           {QStringLiteral("strasse"), QStringLiteral("Kaistr. 3")},
                           {QStringLiteral("ort"), QStringLiteral("Bremen")},
                           {QStringLiteral("land"), QStringLiteral("004")}});
    // Country 999 gets no row in S_LANDBZ, unlike 004 of customer 7.
    daten->zeileEinfuegen(QStringLiteral("S_KUNDEN"),
                          {{QStringLiteral("nummer"), 8}, {QStringLiteral("name1"), QStringLiteral("Ohne Land")},
                           {QStringLiteral("ort"), QStringLiteral("Wien")},
                           {QStringLiteral("land"), QStringLiteral("999")}});
    daten->zeileEinfuegen(QStringLiteral("S_LANDBZ"),
                          {{QStringLiteral("Land"), QStringLiteral("004")},
                           {QStringLiteral("Bez"), QStringLiteral("Deutschland")}});
    daten->zeileEinfuegen(QStringLiteral("S_SPEDIT"),
                          {{QStringLiteral("nummer"), 3}, {QStringLiteral("name1"), QStringLiteral("Spedition Kühne")},
                           {QStringLiteral("name2"), QStringLiteral("Hafen")}});
    // Box 12 starts filled, so that a cancelled picker which cleared it would show.
    daten->dokument(1, 0, {{QStringLiteral("BV12"), QStringLiteral("Frankreich")}});
    Picker picker;
    // Declared after picker and therefore destroyed before it, as the substitutes refer to it.
    Pickerattrappen attrappen(daten->datenbank, picker);
    TfrmRegie_BVD regie(daten->datenbank);
    auto form = formular(regie, 1);
    const auto text = [&](const char *feld) { return daten->feld(1, QString::fromLatin1(feld)).toString(); };

    picker.kunde = 7;
    knopf(*form, "SpeedButton7")->click();
    EXPECT_EQ(text("BV7_1"), "O'Brien & Söhne");
    EXPECT_EQ(text("BV7_2"), "Weinhandel");
    EXPECT_EQ(text("BV7_4"), "Kaistr. 3");
    EXPECT_EQ(text("BV7A_1"), "Bremen");
    EXPECT_EQ(text("BV7A_2"), "Deutschland");

    // Customer 8 follows customer 7 in the same box: names and town must change, while
    // "Deutschland" is what customer 7 left behind, since 999 yields no name to write.
    picker.kunde = 8;
    knopf(*form, "SpeedButton7")->click();
    EXPECT_EQ(text("BV7_1"), "Ohne Land");
    EXPECT_EQ(text("BV7A_1"), "Wien");
    EXPECT_EQ(text("BV7A_2"), "Deutschland") << "a country without a row leaves line 2";

    // -1 stands for the cancelled picker, 99 for a number that has no customer row; after both,
    // customer 8's values must still be there.
    for (int nummer : {-1, 99}) {
        picker.kunde = nummer;
        knopf(*form, "SpeedButton7")->click();
        EXPECT_EQ(text("BV7_1"), "Ohne Land");
        EXPECT_EQ(text("BV7A_1"), "Wien");
    }

    // The loop left 99 in the picker, so 7 is set again. Box 1 is reached by F9 instead of a
    // button; the key goes to the focused control, hence the focus first. The town lands in the
    // box's own fifth line here, not in a separate 7a.
    picker.kunde = 7;
    form->steuerelement(QStringLiteral("DBEdit3"))->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(text("BV1_1"), "O'Brien & Söhne");
    EXPECT_EQ(text("BV1_4"), "Kaistr. 3");
    EXPECT_EQ(text("BV1_5"), "Bremen");

    picker.spediteur = 3;
    knopf(*form, "SpeedButton9")->click();
    EXPECT_EQ(text("BV9_1"), "Spedition Kühne");
    EXPECT_EQ(text("BV9_2"), "Hafen");

    // picker.land is still empty at this point, which makes this click the cancelled one.
    knopf(*form, "SpeedButton12")->click();
    EXPECT_EQ(text("BV12"), "Frankreich") << "a cancelled country picker";
    picker.land = QStringLiteral("Italien");
    knopf(*form, "SpeedButton13")->click();
    EXPECT_EQ(text("BV13"), "Italien");
    // The lookups must leave no edit pending on the header.
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Of two goods numbers that differ only in their fourth part (or have none)
// the chosen one fills the position: description, the four parts, the
// weights; the quantity stays.
TEST_P(BvdEingabeTest, TheChosenGoodsNumberFillsThePosition)
{
    // Both rows share the first three parts, bez6 and Netto. Only Waren4, bez1 and Brutto differ,
    // so BV18_1 and BV21 tell which row was taken.
    const auto ware = [&](const char *teil4, const char *bez, const char *brutto) {
        daten->zeileEinfuegen(QStringLiteral("S_WARENN"),
                              {{QStringLiteral("waren"), QStringLiteral("22042110")},
                               {QStringLiteral("Waren2"), QStringLiteral("00")},
                               {QStringLiteral("Waren3"), QStringLiteral("0000")},
                               {QStringLiteral("Waren4"), QString::fromLatin1(teil4)},
                               {QStringLiteral("bez1"), QString::fromLatin1(bez)},
                               {QStringLiteral("bez6"), QStringLiteral("Zeile 6")},
                               {QStringLiteral("Brutto"), QString::fromLatin1(brutto)},
                               {QStringLiteral("Netto"), QStringLiteral("9")}});
    };
    ware("", "Wein ohne Zusatz", "10");
    ware("1234", "Wein mit Zusatz", "20");
    daten->dokument(1);
    // The quantity is set beforehand to show that the lookup does not touch it.
    daten->position(1, 1, {{QStringLiteral("BV20_1"), QStringLiteral("6 Fl.")}});
    Picker picker;
    Pickerattrappen attrappen(daten->datenbank, picker);
    TfrmRegie_BVD regie(daten->datenbank);
    auto form = formular(regie, 1);
    // The order matters: the first round leaves "Wein mit Zusatz" and 20 in the position, so the
    // second must overwrite them with "Wein ohne Zusatz" and 10. The third passes a lone
    // apostrophe as fourth part, which neither row has.
    for (const auto &[teile, bez, brutto] : {std::tuple{"22042110;00;0000;1234", "Wein mit Zusatz", "20"},
                                             std::tuple{"22042110;00;0000;", "Wein ohne Zusatz", "10"},
                                             std::tuple{"22042110;00;0000;'", "Wein ohne Zusatz", "10"}}) {
        SCOPED_TRACE(teile);
        picker.ware = QString::fromLatin1(teile);
        ModalForms formulare;
        // Registered before the click below, because the position form is handled while that click
        // is still running. The checks after it therefore see the position once the form has
        // closed, and its Cancel must not take back what the lookup wrote.
        formulare.whenShown<Positionsformular>([&](Positionsformular &position) {
            EXPECT_EQ(position.windowTitle(), "Verwaltungsdokument - Positionen");
            knopf(position, "SpeedButton18")->click();
            position.setModalResult(ui::ModalResult::Cancel);
        });
        knopf(*form, "sbPosBearbeiten")->click();
        EXPECT_EQ(daten->positionsfeld(1, 1, QStringLiteral("BV18_1")).toString(), QString::fromLatin1(bez));
        EXPECT_EQ(daten->positionsfeld(1, 1, QStringLiteral("BV18_6")).toString(), "Zeile 6");
        EXPECT_EQ(daten->positionsfeld(1, 1, QStringLiteral("BV19_1")).toString(), "22042110");
        EXPECT_EQ(daten->positionsfeld(1, 1, QStringLiteral("BV21")).toString(), QString::fromLatin1(brutto));
        EXPECT_EQ(daten->positionsfeld(1, 1, QStringLiteral("BV22")).toString(), "9");
        EXPECT_EQ(daten->positionsfeld(1, 1, QStringLiteral("BV20_1")).toString(), "6 Fl.");
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// Adding a position posts the next number at once, even when its form
// closes empty; deleting one numbers the rest 1..n; closing the entry form
// counts them into AnzPos.
TEST_P(BvdEingabeTest, PositionsAreNumberedAndCounted)
{
    daten->dokument(1, 1);
    TfrmRegie_BVD regie(daten->datenbank);
    {
        auto form = formular(regie, 1);
        // Two additions, each form closed untouched, turn the single "1:Ware 1" into three
        // positions, the new ones without text.
        for (int mal = 0; mal < 2; ++mal) {
            ModalForms positionen;
            positionen.whenShown<Positionsformular>(
                [](Positionsformular &position) { position.setModalResult(ui::ModalResult::Cancel); });
            knopf(*form, "sbPosHinzufuegen")->click();
        }
        EXPECT_EQ(daten->positionen(1), QStringList({"1:Ware 1", "2:", "3:"}));
        // Makes position 1 of document 1 the current row, the one to be deleted. The former 2 and
        // 3 then move up to 1 and 2.
        ASSERT_TRUE(regie.regie().positionen()->findKey({1, 1}));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        knopf(*form, "sbPosLoeschen")->click();
        EXPECT_EQ(daten->positionen(1), QStringList({"1:", "2:"}));
        form->setModalResult(ui::ModalResult::Cancel);
    }
    // The first form is gone by now, as its block has ended. The document is opened once more
    // through Bearbeiten, with the closing arranged beforehand; one position plus two added less
    // one deleted gives the 2 expected in AnzPos.
    ModalForms formulare;
    eingabeSchliessen(formulare);
    ASSERT_TRUE(regie.kopf().findKey({1}));
    regie.Bearbeiten();
    EXPECT_EQ(daten->feld(1, QStringLiteral("AnzPos")).toInt(), 2);
}

// Enter runs from box 10 to boxes 12 and 13, then to box 11.
TEST_P(BvdEingabeTest, Box10LeadsToBoxes12And13ThenBox11)
{
    daten->dokument(1);
    TfrmRegie_BVD regie(daten->datenbank);
    auto form = formular(regie, 1);
    EXPECT_EQ(form->windowTitle(), "Begleitendes Verwaltungsdokument");
    // Starts in DBEdit27 and notes the focused control after each Enter. The sequence leaves the
    // numbering of the names: from 27 to 31 and 32, then back to 28 and 29.
    form->steuerelement(QStringLiteral("DBEdit27"))->setFocus(Qt::OtherFocusReason);
    QStringList reihe;
    for (int schritt = 0; schritt < 4; ++schritt) {
        tasteDruecken(Qt::Key_Return);
        reihe << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reihe, QStringList({"DBEdit31", "DBEdit32", "DBEdit28", "DBEdit29"}));
    form->setModalResult(ui::ModalResult::Cancel);
}

// TEST_P bodies run only for a fixture that is instantiated with parameters, so another fixture
// would need a line of its own.
SPEICHER_TESTS(BvdEingabeTest);

} // namespace bvdeingabe
