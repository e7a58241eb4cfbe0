#include "Eur1daten.h"
#include "Auswahlattrappe.h"
#include "Eingabepruefung.h"
#include "Warenkasten.h"
#include "support/Eingabehilfen.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "platform/db/Table.h"
#include "preference/TfrmRegieEUR1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

namespace eur1eingabe {

// The eight boxes of the check, by field, filled.
QList<std::pair<QString, QString>> alleAcht()
{
    return {{QStringLiteral("we1_1"), QStringLiteral("Exporteur")}, {QStringLiteral("we3_1"), QStringLiteral("Kunde")},
            {QStringLiteral("We2_2"), QStringLiteral("Schweiz")},   {QStringLiteral("we4_1"), QStringLiteral("EU")},
            {QStringLiteral("we5_1"), QStringLiteral("Schweiz")},   {QStringLiteral("we11_2"), QStringLiteral("4711")},
            {QStringLiteral("we12_1"), QStringLiteral("Hamburg")},  {QStringLiteral("we12_2"), QStringLiteral("Meier")}};
}

// The entry form on certificate `nummer`, shown and active.
std::unique_ptr<Belegformular> formular(TfrmRegieEUR1 &regie, int nummer)
{
    return eingabeOeffnen(regie, nummer, QStringLiteral("BelegNr. : %1").arg(nummer));
}

using Eur1EingabeTest = Eur1Test;

// Closing runs the check while Plausi_3 is on: nothing empty (a blank is
// filled) closes at once; a gap asks the shared dialog with the gaps
// ticked, "Schließen" accepts them and "Korrigieren" keeps the form open;
// either way the focus goes to the first empty box, its page shown first.
TEST_P(Eur1EingabeTest, TheCheckOfTheEightBoxes)
{
    struct Fall
    {
        const char *name;
        bool plausi;
        QStringList leer;         // fields of the eight left empty
        QString blank;            // a field holding a blank only
        int seite;                // the page shown when closing
        int antwort;              // 0: no dialog expected
        QStringList angekreuzt;
        const char *fokus;        // the control with the focus afterwards
    };
    const int schliessen = ui::ModalResult::Cancel;
    const int korrigieren = ui::ModalResult::Correct;
    const QList<Fall> faelle{
        {"all filled", true, {}, {}, 0, 0, {}, nullptr},
        {"a blank", true, {}, QStringLiteral("we1_1"), 0, 0, {}, nullptr},
        {"switched off", false, {QStringLiteral("we1_1"), QStringLiteral("we12_2")}, {}, 0, 0, {}, nullptr},
        {"only the signature, accepted", true, {QStringLiteral("we12_2")}, {}, 0, schliessen, {"Unterschrift"},
         "DBEdit105"},
        {"from the back page", true, {QStringLiteral("we12_2")}, {}, 1, korrigieren, {"Unterschrift"}, "DBEdit105"},
        {"several, corrected", true, {QStringLiteral("we5_1"), QStringLiteral("We2_2"), QStringLiteral("we11_2")}, {},
         0, korrigieren, {"Angaben", "5 Bestimmungs-Staat", "Nummer .."}, "DBEdit27"},
    };
    int nummer = 0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->bescheinigung(++nummer, {}, felderOhne(alleAcht(), fall.leer, fall.blank));
        daten->parameter(QStringLiteral("Plausi_3"), fall.plausi);
        TfrmRegieEUR1 regie(daten->datenbank);
        auto form = formular(regie, nummer);
        form->seiten()->zeigen(fall.seite);
        const PruefdialogGezeigt dialog = schliessenMitPruefung(*form, fall.antwort);
        EXPECT_EQ(form->isVisible(), fall.antwort == korrigieren);
        if (fall.antwort) {
            EXPECT_EQ(dialog.name, "TfrmEur1_Plausi");
            EXPECT_EQ(dialog.titel, "Genehmigungsprüfung");
            EXPECT_EQ(dialog.angekreuzt, fall.angekreuzt);
            EXPECT_EQ(dialog.sichtbar, QList<bool>(8, true));
            EXPECT_EQ(form->focusWidget(), form->steuerelement(QString::fromLatin1(fall.fokus)));
            EXPECT_EQ(form->seiten()->aktuelleSeite(), 0);
        }
        ohnePruefungSchliessen(*form, *daten, QStringLiteral("Plausi_3"));
    }
}

// Leaving the signature of box 12 forwards shows the back page with the
// focus in its first line; leaving the back's signature the front again.
// The back page keeps its own order: goods, facts, documents, place, signature.
TEST_P(Eur1EingabeTest, LeavingTheSignaturesTurnsThePage)
{
    daten->bescheinigung(1, QStringLiteral("Kunde"));
    TfrmRegieEUR1 regie(daten->datenbank);
    auto form = formular(regie, 1);
    Seitenwahl *seiten = form->seiten();
    ASSERT_NE(seiten, nullptr);
    EXPECT_EQ(seiten->reiter()->tabText(0), "Warenverkehrsbescheinigung");
    EXPECT_EQ(seiten->reiter()->tabText(1), "Erklärung des Ausführers");
    EXPECT_EQ(seiten->aktuelleSeite(), 0);
    EXPECT_FALSE(steuerelementVon(*form, "DBEdit115")->isVisible());

    steuerelementVon(*form, "DBEdit105")->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_Tab);
    EXPECT_EQ(seiten->aktuelleSeite(), 1);
    EXPECT_EQ(QApplication::focusWidget(), steuerelementVon(*form, "DBEdit115"));
    QStringList reihe;
    for (int schritt = 0; schritt < 5; ++schritt) {
        tasteDruecken(Qt::Key_Return);
        reihe << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reihe, QStringList({"DBEdit98", "DBEdit106", "DBEdit107", "DBEdit108", "DBEdit109"}));

    steuerelementVon(*form, "DBEdit117")->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_Return);
    EXPECT_EQ(seiten->aktuelleSeite(), 0);
    EXPECT_EQ(QApplication::focusWidget(), steuerelementVon(*form, "DBEdit1"));
    form->setModalResult(ui::ModalResult::Cancel);
}

// The customer goes into lines 1 to 5 of box 3 (6 to 8 stay) and the focus
// on to box 4; a country by its German name into box 4, positioned on the
// box's text, and the focus on to box 5; both stored at once. F9 in any
// line of box 3 opens its lookup.
TEST_P(Eur1EingabeTest, LookupsFillTheirBoxesAndMoveOn)
{
    daten->bescheinigung(1, QStringLiteral("Alt 1"),
                         {{QStringLiteral("we3_7"), QStringLiteral("Alt 7")}, {QStringLiteral("we4_1"), QStringLiteral("Schw")}});
    Auswahlattrappe kunde(QStringLiteral("AuswahlKunde"),
                          kundenantwort(QStringLiteral("Müller AG"), QStringLiteral("Seestr. 1"),
                                        QStringLiteral("8000 Zürich")));
    Auswahlattrappe land(QStringLiteral("AuswahlLand"), landantwort(QStringLiteral("Schweiz"), QStringLiteral("CH")));
    TfrmRegieEUR1 regie(daten->datenbank);
    auto form = formular(regie, 1);

    steuerelementVon(*form, "DBEdit10")->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_F9);
    ASSERT_EQ(kunde.anfragen.size(), 1);
    EXPECT_EQ(daten->feld(1, QStringLiteral("we3_1")), "Müller AG");
    EXPECT_EQ(daten->feld(1, QStringLiteral("we3_5")), "8000 Zürich");
    EXPECT_EQ(daten->feld(1, QStringLiteral("we3_7")), "Alt 7");
    EXPECT_EQ(QApplication::focusWidget(), steuerelementVon(*form, "DBEdit28"));

    tasteDruecken(Qt::Key_F9);
    ASSERT_EQ(land.anfragen.size(), 1);
    EXPECT_EQ(land.anfragen[0].index, "Bez");
    EXPECT_EQ(land.anfragen[0].start, "Schw");
    EXPECT_EQ(daten->feld(1, QStringLiteral("we4_1")), "Schweiz");
    EXPECT_EQ(QApplication::focusWidget(), steuerelementVon(*form, "DBEdit29"));
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Every box takes text up to its field's size, whatever it is.
TEST_P(Eur1EingabeTest, EachBoxTakesAsMuchAsItsFieldHolds)
{
    daten->bescheinigung(1, QStringLiteral("Kunde"));
    TfrmRegieEUR1 regie(daten->datenbank);
    auto form = formular(regie, 1);
    feldgroessenPruefen(*form, {{"DBEdit1", 34}, {"DBEdit27", 33}, {"DBEdit28", 16}, {"DBEdit25", 40}, {"a", 50},
                                {"DBEdit99", 15}, {"DBEdit100", 20}, {"DBEdit102", 18}, {"DBEdit103", 10},
                                {"DBEdit105", 24}, {"DBEdit117", 36}, {"DBEdit127", 65}});
    ueberlangSpeichern(*form, "DBEdit1");
    EXPECT_EQ(daten->feld(1, QStringLiteral("we1_1")), ueberlangerText().left(34));
}

// Boxes 8, 9 and 10 stand as one box under their three heads, each box of
// the goods lines named by its column's.
TEST_P(Eur1EingabeTest, TheGoodsLinesGoByTheHeadsOfBoxes8To10)
{
    warenkastenPruefen<TfrmRegieEUR1>(
        *daten, {QStringLiteral("8 Laufende Nr.; Zeichen, Nummern, Anzahl und Art der Packstücke; Warenbezeichnung"),
                 QStringLiteral("9 Rohgewicht (kg) oder andere Maße (l, m³ usw.)"),
                 QStringLiteral("10 Rechnungen (Ausfüllung freigestellt)")});
}

// A refused write shows the engine's message; the form stays open with the
// certificate in edit.
TEST_P(Eur1EingabeTest, ARefusedPostKeepsTheFormOpen)
{
    daten->bescheinigung(5, QStringLiteral("Kunde"));
    daten->schreibenAblehnen(QStringLiteral("EUR1"), QStringLiteral("we1_1"), QStringLiteral("NEIN"),
                             QStringLiteral("Ausführer abgelehnt"));
    TfrmRegieEUR1 regie(daten->datenbank);
    auto form = formular(regie, 5);
    verweigertesSchreiben(*form, "DBEdit1", QStringLiteral("NEIN"),
                          [&] { EXPECT_EQ(daten->feld(5, QStringLiteral("we1_1")), ""); });
}

SPEICHER_TESTS(Eur1EingabeTest);

} // namespace eur1eingabe
