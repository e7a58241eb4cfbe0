#include "Eur2daten.h"
#include "Auswahlattrappe.h"
#include "Eingabepruefung.h"
#include "support/Eingabehilfen.h"

#include "common/register/Belegformular.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"
#include "preference/TfrmRegieEUR2.h"

#include <QApplication>
#include <QLineEdit>

namespace eur2eingabe {

// The boxes the check looks at, by field, filled.
QList<std::pair<QString, QString>> geprueft()
{
    return {{QStringLiteral("eu1_1"), QStringLiteral("EG")},      {QStringLiteral("eu1_2"), QStringLiteral("Schweiz")},
            {QStringLiteral("eu2_1"), QStringLiteral("Export")},  {QStringLiteral("eu2_2"), QStringLiteral("Abt. 2")},
            {QStringLiteral("eu4_1"), QStringLiteral("Kunde")},   {QStringLiteral("eu4_2"), QStringLiteral("Einkauf")},
            {QStringLiteral("eu5_1"), QStringLiteral("Hamburg")}, {QStringLiteral("eu8_1"), QStringLiteral("EG")},
            {QStringLiteral("eu9_1"), QStringLiteral("Schweiz")}};
}

// The entry form on form `nummer`, shown and active; it has no status.
std::unique_ptr<Belegformular> formular(TfrmRegieEUR2 &regie, int nummer)
{
    return eingabeOeffnen(regie, nummer, QString());
}

using Eur2EingabeTest = Eur2Test;

// Closing runs the check while Plausi_4 is on. Box 1 needs both parties,
// boxes 2 and 4 one of their first two lines; boxes 6, 7, 10 and 11 are
// never looked at. The dialog ticks the gaps in its own order; the focus
// goes to the first gap, box 2 first.
TEST_P(Eur2EingabeTest, TheCheckAsATable)
{
    struct Fall
    {
        const char *name;
        bool plausi;
        QStringList leer;         // fields of the checked ones left empty
        int antwort;              // 0: no dialog expected
        QStringList angekreuzt;
        const char *fokus;
    };
    const int schliessen = ui::ModalResult::Cancel;
    const int korrigieren = ui::ModalResult::Correct;
    const QList<Fall> faelle{
        {"all filled, boxes 6, 7, 10 and 11 empty", true, {}, 0, {}, nullptr},
        {"only eu1_1 of box 1", true, {QStringLiteral("eu1_2")}, korrigieren, {"1 Warenverkehr zwischen"}, "DBEdit38"},
        {"only eu2_2 of box 2", true, {QStringLiteral("eu2_1")}, 0, {}, nullptr},
        {"only eu4_2 of box 4", true, {QStringLiteral("eu4_1")}, 0, {}, nullptr},
        {"box 2 empty", true, {QStringLiteral("eu2_1"), QStringLiteral("eu2_2")}, schliessen, {"2 Ausführer"},
         "DBEdit1"},
        {"box 4 and the places", true,
         {QStringLiteral("eu9_1"), QStringLiteral("eu4_1"), QStringLiteral("eu4_2"), QStringLiteral("eu8_1"),
          QStringLiteral("eu5_1")},
         korrigieren, {"4 Empfänger", "5 Ort Datum", "8 Ursprungsland", "9 Bestimmungsstaat"}, "DBEdit7"},
        {"box 1 and box 2: box 2 gets the focus", true, {QStringLiteral("eu1_1"), QStringLiteral("eu2_1"),
                                                         QStringLiteral("eu2_2")},
         korrigieren, {"1 Warenverkehr zwischen", "2 Ausführer"}, "DBEdit1"},
        {"switched off", false, {QStringLiteral("eu1_1"), QStringLiteral("eu5_1")}, 0, {}, nullptr},
    };
    int nummer = 0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        daten->formblatt(++nummer, {}, felderOhne(geprueft(), fall.leer));
        daten->parameter(QStringLiteral("Plausi_4"), fall.plausi);
        TfrmRegieEUR2 regie(daten->datenbank);
        auto form = formular(regie, nummer);
        const PruefdialogGezeigt dialog = schliessenMitPruefung(*form, fall.antwort);
        EXPECT_EQ(form->isVisible(), fall.antwort == korrigieren);
        if (fall.antwort) {
            EXPECT_EQ(dialog.name, "TfrmEur2_Pl");
            EXPECT_EQ(dialog.titel, "Genehmigungsprüfung Eur2");
            EXPECT_EQ(dialog.haekchen, QStringList({"1 Warenverkehr zwischen", "2 Ausführer", "4 Empfänger",
                                                    "5 Ort Datum", "8 Ursprungsland", "9 Bestimmungsstaat"}));
            EXPECT_EQ(dialog.angekreuzt, fall.angekreuzt);
            EXPECT_EQ(form->focusWidget(), form->steuerelement(QString::fromLatin1(fall.fokus)));
        }
        ohnePruefungSchliessen(*form, *daten, QStringLiteral("Plausi_4"));
    }
}

// Enter goes through the boxes in the form's order: 1, 2, 4 (six lines), 5,
// 6, 7 (three lines), 8, 9, 10, 11 (nine lines); there is no status bar.
TEST_P(Eur2EingabeTest, TheTabOrderWithoutAStatusBar)
{
    daten->formblatt(1, QStringLiteral("Kunde"));
    TfrmRegieEUR2 regie(daten->datenbank);
    auto form = formular(regie, 1);
    EXPECT_EQ(form->windowTitle(), "EUR.2");
    EXPECT_FALSE(form->statusBar()->isVisible());
    steuerelementVon(*form, "DBEdit37")->setFocus(Qt::OtherFocusReason);
    QStringList reihe;
    for (int schritt = 0; schritt < 30; ++schritt) {
        tasteDruecken(Qt::Key_Return);
        reihe << QApplication::focusWidget()->objectName();
    }
    QStringList erwartet{"DBEdit38"};
    for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 34, 12, 13, 14, 15, 35, 16, 17, 18, 19, 6, 20, 21, 22, 23, 24, 25,
                  26, 36})
        erwartet << QStringLiteral("DBEdit%1").arg(n);
    EXPECT_EQ(reihe.join(u' '), erwartet.join(u' '));
    form->setModalResult(ui::ModalResult::Cancel);
}

// A customer goes into lines 1 to 5 of box 2 or 4 (box 4's line 6 stays)
// and the focus on to box 4 or 5; a country into eu1_2, eu8_1 (from either
// line of box 8) or eu9_1, the focus on to the next box. The pickers of
// boxes 8 and 9 stand 250 pixels right of and below the form's corner,
// box 1's where it opens.
TEST_P(Eur2EingabeTest, LookupsFillTheirBoxesAndMoveOn)
{
    daten->formblatt(1, QStringLiteral("Alt 1"),
                     {{QStringLiteral("eu4_6"), QStringLiteral("Alt 6")}, {QStringLiteral("eu8_1"), QStringLiteral("Sch")}});
    Auswahlattrappe kunde(QStringLiteral("AuswahlKunde"),
                          kundenantwort(QStringLiteral("Müller AG"), QStringLiteral("Seestr. 1"),
                                        QStringLiteral("8000 Zürich")));
    Auswahlattrappe land(QStringLiteral("AuswahlLand"), landantwort(QStringLiteral("Schweiz"), QStringLiteral("CH")));
    land.plaetzeNotieren();
    TfrmRegieEUR2 regie(daten->datenbank);
    auto form = formular(regie, 1);
    struct Fall
    {
        const char *in;
        const char *fokus;
    };
    for (const Fall &fall : {Fall{"DBEdit3", "DBEdit7"}, Fall{"DBEdit34", "DBEdit12"}, Fall{"DBEdit17", "DBEdit18"},
                             Fall{"DBEdit18", "DBEdit19"}, Fall{"DBEdit38", "DBEdit1"}}) {
        SCOPED_TRACE(fall.in);
        steuerelementVon(*form, fall.in)->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F9);
        EXPECT_EQ(QApplication::focusWidget(), steuerelementVon(*form, fall.fokus));
        EXPECT_EQ(regie.kopf().state(), db::DatasetState::Browse);
    }
    ASSERT_EQ(kunde.anfragen.size(), 2);
    for (const char *feld : {"eu2_1", "eu4_1"})
        EXPECT_EQ(daten->feld(1, QString::fromLatin1(feld)), "Müller AG");
    EXPECT_EQ(daten->feld(1, QStringLiteral("eu4_5")), "8000 Zürich");
    EXPECT_EQ(daten->feld(1, QStringLiteral("eu4_6")), "Alt 6");
    ASSERT_EQ(land.anfragen.size(), 3);
    EXPECT_EQ(land.anfragen[0].start, "Sch");
    EXPECT_EQ(land.anfragen[0].index, "Bez");
    for (const char *feld : {"eu8_1", "eu9_1", "eu1_2"})
        EXPECT_EQ(daten->feld(1, QString::fromLatin1(feld)), "Schweiz");
    EXPECT_EQ(daten->feld(1, QStringLiteral("eu8_2")), "");
    const QPoint ecke = form->frameGeometry().topLeft() + QPoint(250, 250);
    EXPECT_EQ(land.plaetze, QList<QPoint>({ecke, ecke, QPoint(3, 4)}));
    form->setModalResult(ui::ModalResult::Cancel);
}

// Every box takes text up to its field's size, whatever it is; a refused
// write shows the engine's message and the form stays open in edit.
TEST_P(Eur2EingabeTest, SizesAndARefusedPost)
{
    daten->formblatt(5, QStringLiteral("Kunde"));
    TfrmRegieEUR2 regie(daten->datenbank);
    {
        auto form = formular(regie, 5);
        feldgroessenPruefen(*form, {{"DBEdit37", 16}, {"DBEdit5", 37}, {"DBEdit34", 37}, {"DBEdit12", 34},
                                    {"DBEdit35", 37}, {"DBEdit17", 17}, {"DBEdit19", 16}, {"DBEdit36", 44}});
        ueberlangSpeichern(*form, "DBEdit1");
    }
    EXPECT_EQ(daten->feld(5, QStringLiteral("eu2_1")), ueberlangerText().left(37));

    daten->schreibenAblehnen(QStringLiteral("EUR2"), QStringLiteral("eu5_1"), QStringLiteral("NEIN"),
                               QStringLiteral("Ort abgelehnt"));
    auto form = formular(regie, 5);
    verweigertesSchreiben(*form, "DBEdit12", QStringLiteral("NEIN"),
                          [&] { EXPECT_EQ(daten->feld(5, QStringLiteral("eu5_1")), ""); });
}

SPEICHER_TESTS(Eur2EingabeTest);

} // namespace eur2eingabe
