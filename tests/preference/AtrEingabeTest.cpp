#include "Atrdaten.h"
#include "Auswahlattrappe.h"
#include "Eingabepruefung.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/Formhelfer.h"
#include "platform/db/Table.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/StatusBar.h"
#include "preference/TfrmRegieATR.h"

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>

namespace atreingabe {

// The seven boxes of the check, by field, filled.
QList<std::pair<QString, QString>> alleSieben()
{
    return {{QStringLiteral("Absender_1"), QStringLiteral("Exporteur")},
            {QStringLiteral("Empfaenger_1"), QStringLiteral("Kunde")},
            {QStringLiteral("Staat1"), QStringLiteral("Deutschland")},
            {QStringLiteral("Staat2"), QStringLiteral("Türkei")},
            {QStringLiteral("Art_nr"), QStringLiteral("4711")},
            {QStringLiteral("Ort_datum"), QStringLiteral("Hamburg")},
            {QStringLiteral("Unterschrift"), QStringLiteral("Meier")}};
}

// The entry form on certificate `nummer`, shown and active.
std::unique_ptr<Belegformular> formular(TfrmRegieATR &regie, int nummer)
{
    return eingabeOeffnen(regie, nummer, QStringLiteral("BelegNr.: %1").arg(nummer));
}

using AtrEingabeTest = AtrTest;

// Closing runs the check while Plausi_13 is on: nothing empty (a blank is
// filled) closes at once; a gap asks EUR.1's dialog without "Angaben", the
// gaps ticked; "Schließen" accepts them, "Korrigieren" keeps the form open;
// either way the focus goes to the first empty box. Box 12 counts by its
// number alone.
TEST_P(AtrEingabeTest, TheCheckOfTheSevenBoxes)
{
    struct Fall
    {
        const char *name;
        bool plausi;
        QStringList leer;         // fields of the seven left empty
        QString blank;            // a field holding a blank only
        int antwort;              // 0: no dialog expected
        QStringList angekreuzt;
        const char *fokus;        // the control with the focus afterwards
    };
    const int schliessen = ui::ModalResult::Cancel;
    const int korrigieren = ui::ModalResult::Correct;
    const QList<Fall> faelle{
        {"all filled", true, {}, {}, 0, {}, nullptr},
        {"a blank", true, {}, QStringLiteral("Absender_1"), 0, {}, nullptr},
        {"switched off", false, {QStringLiteral("Absender_1"), QStringLiteral("Unterschrift")}, {}, 0, {}, nullptr},
        {"box 12 without its number, accepted", true, {QStringLiteral("Art_nr")}, {}, schliessen, {"Nummer .."},
         "DBEdit102"},
        {"several, corrected", true,
         {QStringLiteral("Unterschrift"), QStringLiteral("Staat2"), QStringLiteral("Empfaenger_1")}, {}, korrigieren,
         {"Empfänger", "5 Bestimmungs-Staat", "Unterschrift"}, "DBEdit6"},
    };
    int nummer = 0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QList<std::pair<QString, QString>> felder{{QStringLiteral("Art_Muster"), QStringLiteral("EX A")},
                                                        {QStringLiteral("Art_vom"), QStringLiteral("02.05.2024")}};
        daten->bescheinigung(++nummer, {}, felder + felderOhne(alleSieben(), fall.leer, fall.blank));
        daten->parameter(QStringLiteral("Plausi_13"), fall.plausi);
        TfrmRegieATR regie(daten->datenbank);
        auto form = formular(regie, nummer);
        const PruefdialogGezeigt dialog = schliessenMitPruefung(*form, fall.antwort);
        EXPECT_EQ(form->isVisible(), fall.antwort == korrigieren);
        if (fall.antwort) {
            EXPECT_EQ(dialog.name, "TfrmEur1_Plausi");
            EXPECT_EQ(dialog.titel, "Genehmigungsprüfung");
            EXPECT_EQ(dialog.angekreuzt, fall.angekreuzt);
            EXPECT_EQ(dialog.sichtbareHaekchen(),
                      QStringList({"Ausführer / Exporteur", "Empfänger", "Ursprungs-Staat , Ausfuhr-Staat",
                                   "5 Bestimmungs-Staat", "Nummer ..", "Ort, Datum", "Unterschrift"}));
            EXPECT_EQ(form->focusWidget(), form->steuerelement(QString::fromLatin1(fall.fokus)));
        }
        ohnePruefungSchliessen(*form, *daten, QStringLiteral("Plausi_13"));
    }
}

// Each box says what it is in panel 0 while it has the focus, with the
// lookup note where it has one; leaving clears it.
TEST_P(AtrEingabeTest, EachBoxNamesItselfInPanelZero)
{
    daten->bescheinigung(1, QStringLiteral("Kunde"));
    TfrmRegieATR regie(daten->datenbank);
    auto form = formular(regie, 1);
    const QString uebernahme = QStringLiteral(" - (hier besteht eine Übernahmemöglichkeit)");
    const QString waren = QStringLiteral("10. Laufende Nr., Zeichen, Nummer, Anzahl, Art der Packst., Warenbezeichnung");
    const std::pair<const char *, QString> faelle[] = {
        {"DBEdit3", QStringLiteral("1. Ausführer / Exporteur") + uebernahme},
        {"DBEdit26", QStringLiteral("2. Frachtbrief - (Nr.)")},
        {"DBEdit27", QStringLiteral("2. Frachtbrief - (vom)")},
        {"DBEdit13", QStringLiteral("3. Empfänger") + uebernahme},
        {"DBEdit28", QStringLiteral("5. Ausfuhrstaat") + uebernahme},
        {"DBEdit29", QStringLiteral("6. Bestimmungsstaat") + uebernahme},
        {"DBEdit19", QStringLiteral("7. Angaben über die Beförderung")},
        {"DBEdit20", QStringLiteral("8. Bemerkungen")},
        {"DBEdit31", waren},
        {"DBEdit98", waren},
        {"DBEdit99", QStringLiteral("11. Rohgewichte")},
        {"DBEdit101", QStringLiteral("12. Bescheinigung der Zollstelle - (Art / Muster)")},
        {"DBEdit102", QStringLiteral("12. Bescheinigung der Zollstelle - (Nr.)")},
        {"DBEdit103", QStringLiteral("12. Bescheinigung der Zollstelle - (vom)")},
        {"DBEdit104", QStringLiteral("13. Erklärung des Ausführers / Exporteurs - (Ort / Datum)")},
        {"DBEdit105", QStringLiteral("13. Erklärung des Ausführers / Exporteurs - (Unterschrift)")},
    };
    for (const auto &[steuerelement, hilfe] : faelle) {
        SCOPED_TRACE(steuerelement);
        steuerelementVon(*form, steuerelement)->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(form->statusBar()->panelText(0), hilfe);
    }
    EXPECT_EQ(form->statusBar()->panelText(1), "BelegNr.: 1");
    form->setModalResult(ui::ModalResult::Cancel);
}

// The customer goes into lines 1 to 5 of box 3 (6 to 8 stay), a country by
// its German name into box 5 or 6, each stored at once. The country
// pickers stand 350 pixels right of the form's left edge: box 5's 75
// pixels below its button's top on the form, box 6's above or below its
// button.
TEST_P(AtrEingabeTest, LookupsFillTheirBoxesWithThePickersPlaced)
{
    daten->bescheinigung(1, QStringLiteral("Alt 1"),
                         {{QStringLiteral("Empfaenger_7"), QStringLiteral("Alt 7")},
                          {QStringLiteral("Staat2"), QStringLiteral("Tür")}});
    Auswahlattrappe kunde(QStringLiteral("AuswahlKunde"),
                          kundenantwort(QStringLiteral("Yilmaz A.S."), QStringLiteral("Cadde 1"),
                                        QStringLiteral("Istanbul")));
    Auswahlattrappe land(QStringLiteral("AuswahlLand"), landantwort(QStringLiteral("Türkei"), QStringLiteral("TR")));
    TfrmRegieATR regie(daten->datenbank);
    auto form = formular(regie, 1);
    QWidget *knopf5 = form->steuerelement(QStringLiteral("sbLand5"));
    QWidget *knopf6 = form->steuerelement(QStringLiteral("sbLand6"));
    ASSERT_TRUE(knopf5 && knopf6);
    land.plaetzeNotieren(QSize(400, 300));
    QList<QPoint> erwartet;
    land.waehrendDerAnfrage = [&] {
        const QRect rahmen = form->frameGeometry();
        if (QApplication::focusWidget() == form->steuerelement(QStringLiteral("DBEdit29")))
            erwartet << QPoint(rahmen.left() + 350, DialogTopNearButton(knopf6->mapToGlobal(QPoint(0, 0)).y(), 300));
        else
            erwartet << rahmen.topLeft() + QPoint(350, knopf5->mapTo(form.get(), QPoint(0, 0)).y() + 75);
    };

    steuerelementVon(*form, "DBEdit9")->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_F9);
    ASSERT_EQ(kunde.anfragen.size(), 1);
    EXPECT_EQ(daten->feld(1, QStringLiteral("Empfaenger_1")), "Yilmaz A.S.");
    EXPECT_EQ(daten->feld(1, QStringLiteral("Empfaenger_5")), "Istanbul");
    EXPECT_EQ(daten->feld(1, QStringLiteral("Empfaenger_7")), "Alt 7");
    EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);

    for (const char *steuerelement : {"DBEdit29", "DBEdit28"}) {
        steuerelementVon(*form, steuerelement)->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F9);
    }
    ASSERT_EQ(land.anfragen.size(), 2);
    EXPECT_EQ(land.anfragen[0].index, "Bez");
    EXPECT_EQ(land.anfragen[0].start, "Tür");
    EXPECT_EQ(daten->feld(1, QStringLiteral("Staat2")), "Türkei");
    EXPECT_EQ(daten->feld(1, QStringLiteral("Staat1")), "Türkei");

    EXPECT_EQ(land.plaetze, erwartet);
    EXPECT_NE(land.plaetze[0], land.plaetze[1]);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Leaving a line of box 7 scrolls the form to 400, leaving goods line 11
// (either of its boxes) to 850; the wheel scrolls it over the status bar
// too.
TEST_P(AtrEingabeTest, FixedScrollPositionsAndTheWheelEverywhere)
{
    daten->bescheinigung(1, QStringLiteral("Kunde"));
    TfrmRegieATR regie(daten->datenbank);
    auto form = formular(regie, 1);
    ui::ScrollBox *box = form->ScrollBox1;
    form->resize(form->width(), 500);
    QApplication::processEvents();
    for (const auto &[verlassen, position] :
         {std::pair{"DBEdit15", 400}, std::pair{"DBEdit56", 850}, std::pair{"DBEdit57", 850}}) {
        SCOPED_TRACE(verlassen);
        steuerelementVon(*form, verlassen)->setFocus(Qt::OtherFocusReason);
        box->setPosition(0);
        steuerelementVon(*form, verlassen)->clearFocus();
        EXPECT_EQ(box->position(), position);
    }
    box->setPosition(500);
    QWidget *leiste = form->statusBar();
    const QPointF mitte(leiste->width() / 2.0, leiste->height() / 2.0);
    QWheelEvent rad(mitte, leiste->mapToGlobal(mitte), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(leiste, &rad);
    EXPECT_EQ(box->position(), 380);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Box 6 fixed empty in the master (F6 there) gives every new certificate an
// empty box 6 the clerk cannot fill.
TEST_P(AtrEingabeTest, AFixedEmptyBoxSixStaysEmptyInNewCertificates)
{
    daten->bescheinigung(Praeferenzdaten::master, {}, {{QStringLiteral("Staat1"), QStringLiteral("Deutschland")}});
    {
        TfrmRegieATR regie(daten->datenbank);
        auto form = formular(regie, Praeferenzdaten::master);
        steuerelementVon(*form, "DBEdit29")->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F6);
        form->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Memo_13\" FROM \"S_PARAME\"")).toString().trimmed(), "DBEdit29");
    TfrmRegieATR regie(daten->datenbank);
    regie.show();
    ScriptedDialogs dialoge;
    ModalForms formulare;
    dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
    bool gesperrt = false;
    QString staat1;
    QString staat2 = QStringLiteral("?");
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        gesperrt = !form.steuerelement(QStringLiteral("DBEdit29"))->isEnabled();
        staat1 = form.feldText(QStringLiteral("Staat1"));
        staat2 = form.feldText(QStringLiteral("Staat2"));
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Neu();
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(staat1, "Deutschland");
    EXPECT_EQ(staat2, "");
    regie.setModalResult(ui::ModalResult::Cancel);
}

// Every box takes text up to its field's size, whatever it is.
TEST_P(AtrEingabeTest, EachBoxTakesAsMuchAsItsFieldHolds)
{
    daten->bescheinigung(1, QStringLiteral("Kunde"));
    TfrmRegieATR regie(daten->datenbank);
    auto form = formular(regie, 1);
    feldgroessenPruefen(*form, {{"DBEdit1", 40}, {"DBEdit27", 35}, {"DBEdit13", 40}, {"DBEdit28", 20},
                                {"DBEdit25", 40}, {"DBEdit31", 60}, {"DBEdit98", 60}, {"DBEdit99", 15},
                                {"DBEdit101", 20}, {"DBEdit102", 7}, {"DBEdit103", 10}, {"DBEdit105", 30}});
    EXPECT_EQ(form->steuerelement(QStringLiteral("DBEdit100")), nullptr) << "the _3 goods fields have no box";
    ueberlangSpeichern(*form, "DBEdit1");
    EXPECT_EQ(daten->feld(1, QStringLiteral("Absender_1")), ueberlangerText().left(40));
}

// A refused write shows the engine's message; the form stays open with the
// certificate in edit.
TEST_P(AtrEingabeTest, ARefusedPostKeepsTheFormOpen)
{
    daten->bescheinigung(5, QStringLiteral("Kunde"));
    daten->schreibenAblehnen(QStringLiteral("ATR"), QStringLiteral("Absender_1"), QStringLiteral("NEIN"),
                               QStringLiteral("Ausführer abgelehnt"));
    TfrmRegieATR regie(daten->datenbank);
    auto form = formular(regie, 5);
    verweigertesSchreiben(*form, "DBEdit1", QStringLiteral("NEIN"),
                          [&] { EXPECT_EQ(daten->feld(5, QStringLiteral("Absender_1")), ""); });
}

SPEICHER_TESTS(AtrEingabeTest);

} // namespace atreingabe
