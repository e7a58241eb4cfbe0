/*
 * Drives the item form of the export declaration and checks what its look-ups, buttons and closing
 * check put into the item. Each test stores declaration 5, moves a TfrmRegieAE to it and opens a
 * Positionsformular on that; keys and clicks go to controls found by component name, while
 * FalscheAuswahl answers the look-ups. Setting a modal result closes the form and posts the item,
 * unless the item check holds the form open. Stored columns are therefore read after the closing.
 */
#include "Eingabetest.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Programmzustand.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusBar.h"
#include "common/register/Positionsformular.h"
#include "common/register/Pruefdialog.h"
#include "sad_export/TfrmRegieAE.h"

#include <QAction>
#include <QGroupBox>

namespace {

class EinAnlTest : public AusfuhrTest
{
protected:
    // The column name is set into the SQL text because a placeholder can stand only for a value.
    // The declaration is fixed at 5, the number used throughout this suite. speicherText() trims,
    // so NULL, an empty text and blanks all read as "".
    QString positionsFeld(int pos, const QString &feld)
    {
        return speicherText(*daten,
                            QStringLiteral("SELECT \"%1\" FROM \"EINFOLG\" WHERE \"belegnr\" = 5 AND \"pos\" = ?").arg(feld),
                            {pos});
    }
    // qobject_cast gives nullptr for a control that is no QLineEdit, so the name passed must be
    // that of a line edit.
    static QLineEdit *edit(Eingabeformular &form, const char *name)
    {
        return qobject_cast<QLineEdit *>(form.steuerelement(QString::fromLatin1(name)));
    }
    // The goods master's row as the look-up returns it. bez1 to bez8 end up in f31_2 to f31_9;
    // bez4, the empty one, therefore lands in f31_5.
    static QHash<QString, QString> warenNr()
    {
        QHash<QString, QString> werte{{QStringLiteral("waren"), QStringLiteral("84713000")},
                                      {QStringLiteral("Netto"), QStringLiteral("12,5")},
                                      {QStringLiteral("Einheit"), QStringLiteral("Stück")}};
        for (int i = 1; i <= 8; ++i)
            werte.insert(QStringLiteral("bez%1").arg(i), i == 4 ? QString() : QStringLiteral("Zeile %1").arg(i));
        return werte;
    }
};

// The goods-number take-over fills the eight description lines, the goods
// number, the net mass and the units at once, over what was there (an empty
// line of the master empties the box line); the item is posted.
TEST_P(EinAnlTest, GoodsNumberTakeOverFillsTheItem)
{
    daten->erklaerung(5, QStringLiteral("Kunde"), 2);
    // Old contents that the take-over has to replace: the empty bez4 must wipe 'alt' out of f31_5,
    // and "12,5" must take the place of the '1' in f38.
    daten->datenbank.execute(QStringLiteral("UPDATE \"EINFOLG\" SET \"f31_5\" = 'alt', \"f38\" = '1' "
                                            "WHERE \"belegnr\" = 5 AND \"pos\" = 2"));
    FalscheAuswahl ware(QStringLiteral("AuswahlWarenNr"), [](const Auswahlanfrage &) { return warenNr(); });
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    // The form opens on the record the item table stands on, so the table is moved to item 2
    // first; the status bar text checked below confirms it.
    ASSERT_TRUE(regie.regie().positionen()->findKey({5, 2}));
    // Both settings of AEFeld33Focus: with true the focus stays in DBEdit28 after the take-over,
    // with false it moves to DBEdit26. The flag is set before the form of that pass is built.
    for (bool feld33Fokus : {true, false}) {
        programmzustand().AEFeld33Focus = feld33Fokus;
        Positionsformular form(regie, QStringLiteral("BelegNr: 5"));
        eingabeZeigen(form);
        EXPECT_EQ(form.statusBar()->panelText(1), "BelegNr: 5 (2. Position)");
        edit(form, "DBEdit28")->setFocus();
        tasteDruecken(Qt::Key_F9);
        EXPECT_EQ(QApplication::focusWidget(), edit(form, feld33Fokus ? "DBEdit28" : "DBEdit26"));
        form.setModalResult(ui::ModalResult::Cancel);
    }
    // programmzustand() outlives this test, so the flag must not stay on the false of the second
    // pass.
    programmzustand().AEFeld33Focus = true;
    // One F9 in each of the two passes makes two requests; a look-up opened twice or not at all
    // would change the count.
    EXPECT_EQ(ware.anfragen.size(), 2u);
    EXPECT_EQ(positionsFeld(2, QStringLiteral("f31_2")), "Zeile 1");
    EXPECT_EQ(positionsFeld(2, QStringLiteral("f31_5")), "");
    EXPECT_EQ(positionsFeld(2, QStringLiteral("f31_9")), "Zeile 8");
    EXPECT_EQ(positionsFeld(2, QStringLiteral("f33_1")), "84713000");
    EXPECT_EQ(positionsFeld(2, QStringLiteral("f38")), "12,5");
    EXPECT_EQ(positionsFeld(2, QStringLiteral("f41_1")), "Stück");
    EXPECT_EQ(positionsFeld(1, QStringLiteral("f31_2")), "") << "the other item is untouched";
}

// Take-overs put together from several columns: packages (count, a blank,
// the kind) and box 40 (category, code and the hyphens, caret at the end).
TEST_P(EinAnlTest, TakeOversPutColumnsTogether)
{
    daten->erklaerung(5, QStringLiteral("Kunde"), 1);
    // A case names the look-up, the edit it fills, the row the fake returns and the text the edit
    // must then show.
    struct Fall
    {
        const char *auswahl;
        const char *steuerelement;
        QHash<QString, QString> werte;
        const char *ergebnis;
    };
    // An empty part keeps its separator: without a count the blank before "KT" stays, and without
    // a category the hyphen before "380" stays, so the remaining parts keep their places.
    const QList<Fall> faelle{
        {"AuswahlPackstueck", "DBEdit25", {{"Anzahl", "12"}, {"packart", "KT"}}, "12 KT"},
        {"AuswahlPackstueck", "DBEdit25", {{"Anzahl", ""}, {"packart", "KT"}}, " KT"},
        {"InfoFeld40", "DBEdit12", {{"Kategorie", "Y"}, {"Code", "740"}}, "Y-740-"},
        {"InfoFeld40", "DBEdit12", {{"Kategorie", ""}, {"Code", "380"}}, "-380-"},
    };
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.ergebnis);
        // The lambda holds fall by reference, which works because the fake lives no longer than
        // this pass of the loop.
        FalscheAuswahl auswahl(QString::fromLatin1(fall.auswahl), [&](const Auswahlanfrage &) { return fall.werte; });
        Positionsformular form(regie, QStringLiteral("BelegNr: 5"));
        eingabeZeigen(form);
        // The button follows from the target edit: DBEdit25 is filled through sbPackst, DBEdit12
        // through sbFeld40.
        const QString knopf = QString::fromLatin1(fall.steuerelement) == u"DBEdit25" ? QStringLiteral("sbPackst")
                                                                                     : QStringLiteral("sbFeld40");
        qobject_cast<QAbstractButton *>(form.steuerelement(knopf))->click();
        QLineEdit *ziel = edit(form, fall.steuerelement);
        EXPECT_EQ(ziel->text(), fall.ergebnis);
        // Focus and caret are checked for box 40 alone. "Y-740-" has six characters, so the caret
        // must stand at 6, where the clerk can type on behind the last hyphen.
        if (knopf == u"sbFeld40") {
            EXPECT_EQ(QApplication::focusWidget(), ziel);
            EXPECT_EQ(ziel->cursorPosition(), ziel->text().size());
        }
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

// Box 37: F9 in either field opens the second list and fills the second
// field; the button beside the first opens the first list.
TEST_P(EinAnlTest, Box37ListsFillTheirFields)
{
    daten->erklaerung(5, QStringLiteral("Kunde"), 1);
    // Both lists are faked although F9 may open only the second: the empty request list of erste
    // is what shows that the first was not asked.
    FalscheAuswahl erste(QStringLiteral("AuswahlVerfahren1"), [](const Auswahlanfrage &) {
        return QHash<QString, QString>{{QStringLiteral("Code"), QStringLiteral("1000")}};
    });
    FalscheAuswahl zweite(QStringLiteral("AuswahlVerfahren2"), [](const Auswahlanfrage &) {
        return QHash<QString, QString>{{QStringLiteral("Code"), QStringLiteral("001")}};
    });
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Positionsformular form(regie, QStringLiteral("BelegNr: 5"));
    eingabeZeigen(form);
    // The focus is in the first field, yet the code goes to the second: DBEdit3 gets "001" and the
    // focus moves on to DBEdit4.
    edit(form, "DBEdit2")->setFocus();
    tasteDruecken(Qt::Key_F9);
    EXPECT_EQ(erste.anfragen.size(), 0u);
    EXPECT_EQ(edit(form, "DBEdit3")->text(), "001");
    EXPECT_EQ(QApplication::focusWidget(), edit(form, "DBEdit4"));
    // The first list fills DBEdit2 and leads to DBEdit3; the "001" taken before must survive this,
    // as the stored f37_2 shows at the end.
    qobject_cast<QAbstractButton *>(form.steuerelement(QStringLiteral("sbVerfahren1")))->click();
    EXPECT_EQ(edit(form, "DBEdit2")->text(), "1000");
    EXPECT_EQ(QApplication::focusWidget(), edit(form, "DBEdit3"));
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(positionsFeld(1, QStringLiteral("f37_1")), "1000");
    EXPECT_EQ(positionsFeld(1, QStringLiteral("f37_2")), "001");
}

// Item 1 of an ordinary declaration has no box-44 lines; item 2 has them.
TEST_P(EinAnlTest, Box44PanelOnlyFromTheSecondItem)
{
    daten->erklaerung(5, QStringLiteral("Kunde"), 2);
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    // The item table is moved before the form is built on it. The controls are asked after
    // eingabeZeigen(), since isVisible() is false for a child of a window that is not shown.
    for (int pos : {1, 2}) {
        ASSERT_TRUE(regie.regie().positionen()->findKey({5, pos}));
        Positionsformular form(regie, QStringLiteral("BelegNr: 5"));
        eingabeZeigen(form);
        EXPECT_EQ(form.steuerelement(QStringLiteral("DBEdit8"))->isVisible(), pos == 2) << pos;
        EXPECT_EQ(form.steuerelement(QStringLiteral("sbFeld44"))->isVisible(), pos == 2) << pos;
        form.setModalResult(ui::ModalResult::Cancel);
    }
}

// The item check: a code in 34a with 34b empty is a gap without the
// "34 Ursp.-Land" tick; "Korrigieren" keeps the form open with the focus in
// the first empty box.
TEST_P(EinAnlTest, ItemCheckOnClosing)
{
    daten->erklaerung(5, QStringLiteral("Kunde"), 1);
    // Fills the item so far that the empty f34_2 is what keeps the form open: once it is typed in
    // below, the closing goes through.
    daten->datenbank.execute(QStringLiteral(
        "UPDATE \"EINFOLG\" SET \"f31_3\" = 'Ware', \"f34_1\" = 'DE', \"f37_1\" = '1000', \"f37_2\" = '001', "
        "\"f38\" = '1', \"f41_1\" = '2', \"f46\" = '100' WHERE \"belegnr\" = 5"));
    // Set before the register and the form are created. The other tests here do not set
    // Plausi_1_1; they close forms with empty boxes and prepare nothing for a Pruefdialog.
    daten->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Plausi_1_1\" = ?"), {true});
    TfrmRegieAE regie;
    ASSERT_TRUE(regie.kopf().findKey({5}));
    Positionsformular form(regie, QStringLiteral("BelegNr: 5"));
    eingabeZeigen(form);
    ModalForms formulare;
    QStringList angekreuzt;
    bool kopfgruppeSichtbar = false;
    // What the dialog shows is copied out while it is open, because it may no longer exist once
    // setModalResult() has returned.
    formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
        angekreuzt = dialog.angekreuzt();
        // isHidden() asks whether the group itself was hidden, whereas isVisible() would also
        // depend on its parents being on screen.
        kopfgruppeSichtbar = !dialog.gruppe(0)->isHidden() && !dialog.gruppe(1)->isHidden();
        dialog.Korrigieren->click();
    });
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(angekreuzt, QStringList()) << "34a holds a code";
    EXPECT_TRUE(kopfgruppeSichtbar);
    // form.focusWidget() is the form's own focus child and holds even when another window is
    // active, which QApplication::focusWidget() does not.
    EXPECT_EQ(form.focusWidget(), edit(form, "DBEdit7"));

    // DBEdit7 is the edit for f34_2, so this closes the gap. The same closing must now pass
    // without the check dialog, and failIfShown() turns its appearance into a failure.
    eintippen(edit(form, "DBEdit7"), QStringLiteral("02"));
    ModalForms ohneDialog;
    ohneDialog.failIfShown<Pruefdialog>();
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(positionsFeld(1, QStringLiteral("f34_2")), "02") << "closing posts the item";
}

} // namespace

AUSFUHR_TESTS(EinAnlTest);
