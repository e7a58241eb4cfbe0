// The code-list picker: its nine lists, its size from its texts, the
// refusal to take no row, and its place under (or above) the field.

#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "atlas/TfrmSpecialForm.h"
#include "masterdata/Tabelle_S_ZOLLST.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// One expected list: the number passed to Codeliste(), its row count, and its two end rows.
struct Liste
{
    int nummer;
    int zeilen;
    Codezeile erste;
    Codezeile letzte;
};

// Each fixed list: its length, first and last rows, exactly.
TEST(Codelisten, TheFixedListsHoldTheirRowsInOrder)
{
    // No table is created in this store, unlike in the next test, so the fixed lists have to come
    // without the S_ZOLLST table.
    Testspeicher speicher(Speicher::SQLite);
    // Number 8 is left out because its rows come from that table.
    const Liste listen[] = {
        {0, 8, {"0000", "Anmelder ist Ausführer. Anmelder lässt sich nicht direkt vertreten. Ausführer beauftragt keinen Subunternehmer."},
         {"1110", "Anmelder ist indirekter Vertreter des Ausführers. Anmelder lässt sich direkt vertreten. Ausführer beauftragt Subunternehmer."}},
        {1, 8, {"a", "Vollständige Ausfuhranmeldung zum zweistufigen Normalverfahren"},
         {"i", "Vollständige Ausfuhranmeldung zum einstufigen Verfahren in begründeten Fällen"}},
        {2, 3, {"EU", "Ausfuhr in ein EFTA-Land."}, {"CO", "Gemeinschaftswaren"}},
        {3, 2, {"P", "Packverschluss"}, {"R", "Raumverschluss"}},
        {4, 10, {"10", "Seeschiff"}, {"60", "Eigener Antrieb"}},
        {5, 9, {"ANDERE", "Angabe gemäß Anhang 9 im Merkblatt zum Einheitspapier 2006"},
         {"POST", "Zollinhaltserklärung (für im Postverkehr gestellte Sendungen, die nicht im Postübergabebogen erfasst werden."}},
        {6, 2, {"0", "Adressdaten"}, {"2", "EORI-Tin"}},
        {7, 3, {"0", "Endverwender ist Empfänger"}, {"2", "Endverwender ist nicht bekannt"}},
    };
    for (const Liste &liste : listen) {
        // Puts the list number into each failure message, since the checks below are the same for
        // all lists.
        SCOPED_TRACE(liste.nummer);
        const QList<Codezeile> zeilen = Codeliste(liste.nummer, speicher.datenbank);
        // Must stop the test on a wrong count: first() and last() may not be called on an empty
        // list.
        ASSERT_EQ(zeilen.size(), liste.zeilen);
        EXPECT_EQ(zeilen.first().code, liste.erste.code);
        EXPECT_EQ(zeilen.first().text, liste.erste.text);
        EXPECT_EQ(zeilen.last().code, liste.letzte.code);
        EXPECT_EQ(zeilen.last().text, liste.letzte.text);
    }
    // The end rows alone would not show a gap or a swap in the middle, so list 1 has its codes
    // checked in full: eight letters from a to i.
    QStringList arten;
    for (const Codezeile &zeile : Codeliste(1, speicher.datenbank))
        arten << zeile.code;
    EXPECT_EQ(arten.join(QString()), QStringLiteral("abcdefgi")) << "there is no kind h";
    // A number without a list gives no rows.
    EXPECT_TRUE(Codeliste(9, speicher.datenbank).isEmpty());
}

// The customs offices come from their master by place; the picker is as
// wide as its texts and, past twenty rows, 475 pixels high; empty, it keeps
// its smallest size and takes no row.
TEST(Codelisten, TheOfficeListSizesThePicker)
{
    Testspeicher speicher(Speicher::SQLite);
    speicher.datenbank.createTable(Tabelle_S_ZOLLST());
    TfrmSpecialForm leer(speicher.datenbank);
    leer.ZeigeListe(8);
    EXPECT_EQ(leer.ListView1->topLevelItemCount(), 0);
    // The height rule checked further down, 20 pixels per row plus 75, would give only 75 for no
    // rows, so the minimum of 115 applies.
    EXPECT_EQ(leer.size(), QSize(285, 115));
    {
        // The click raises a message, so its answer has to be scripted first. Afterwards the
        // result must still not be Ok, or a caller would take over a code that was never chosen.
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Sie haben keinen Eintrag zum Übernehmen markiert."), ui::ModalResult::Ok);
        leer.BitBtnUebernehmen->click();
        EXPECT_NE(leer.result(), ui::ModalResult::Ok);
    }

    // Inserted from 21 down to 1, so that finding DE0001 first proves the list is sorted and not
    // in insertion order. The padding to two digits keeps text order and number order alike;
    // unpadded, "10" would sort before "2".
    for (int i = 21; i >= 1; --i)
        speicher.zeileEinfuegen(QStringLiteral("S_ZOLLST"), {{QStringLiteral("Zollst"), QStringLiteral("DE00%1").arg(i, 2, 10, QLatin1Char('0'))},
                                                             {QStringLiteral("Ort"), QStringLiteral("Zollamt Ort %1").arg(i, 2, 10, QLatin1Char('0'))}});
    const QList<Codezeile> aemter = Codeliste(8, speicher.datenbank);
    ASSERT_EQ(aemter.size(), 21);
    EXPECT_EQ(aemter.first().code, QStringLiteral("DE0001"));
    EXPECT_EQ(aemter.first().text, QStringLiteral("Zollamt Ort 01"));

    TfrmSpecialForm voll(speicher.datenbank);
    voll.ZeigeListe(8);
    // By the row rule 21 rows would need 21 * 20 + 75 = 495 pixels; the height stops at 475, which
    // is exactly twenty rows.
    EXPECT_EQ(voll.height(), 475);
    // The same form is filled a second time, so the 21 offices have to give way to the eight rows
    // and the height has to shrink again.
    voll.ZeigeListe(0);
    // Measured in the list's own font, so the expected widths hold whatever font the platform
    // supplies.
    const QFontMetrics masse(voll.ListView1->font());
    const int codes = masse.horizontalAdvance(QStringLiteral("0000"));
    int texte = 0;
    // The longest text sets the width, wherever it stands in the list.
    for (const Codezeile &zeile : Codeliste(0, speicher.datenbank))
        texte = std::max(texte, masse.horizontalAdvance(zeile.text));
    EXPECT_EQ(voll.ListView1->columnWidth(0), codes + 20);
    EXPECT_EQ(voll.width(), codes + texte + 60);
    // Eight rows give 235 pixels, between the minimum and the limit.
    EXPECT_EQ(voll.height(), 8 * 20 + 75);
    voll.ZeigeListe(12);
    EXPECT_EQ(voll.ListView1->topLevelItemCount(), 8) << "an unknown list changes nothing";

    // Index 2 is the third row of list 0, still shown after the unknown number 12; its code is
    // "0100".
    voll.ListView1->setCurrentItem(voll.ListView1->topLevelItem(2));
    voll.BitBtnUebernehmen->click();
    EXPECT_EQ(voll.result(), ui::ModalResult::Ok);
    EXPECT_EQ(voll.gewaehlterCode(), QStringLiteral("0100"));
}

// Below the field; above it at the screen's bottom; ending at the screen's
// right edge, never left of it.
TEST(Codelisten, ThePickerSitsUnderItsFieldInsideTheScreen)
{
    // The screen size is passed in, so the expected places do not depend on the machine running
    // the test.
    const QSize bildschirm(1024, 768);
    struct Fall
    {
        const char *name;
        QRect feld;
        QSize picker;
        QPoint platz;
    };
    // Below means y plus height: 200 + 21 = 221. At the bottom 700 + 21 + 200 = 921 passes 768, so
    // the picker ends at the field's top: 700 - 200 = 500. At the right 900 + 300 passes 1024, so
    // x becomes 1024 - 300 = 724. A picker 1100 wide would start at -76 and is held at 0. The
    // corner case applies both shifts: 724 and 740 - 115 = 625.
    const Fall faelle[] = {
        {"room below", QRect(100, 200, 80, 21), QSize(300, 200), QPoint(100, 221)},
        {"at the bottom", QRect(100, 700, 80, 21), QSize(300, 200), QPoint(100, 500)},
        {"at the right", QRect(900, 200, 80, 21), QSize(300, 200), QPoint(724, 221)},
        {"wider than the screen", QRect(900, 200, 80, 21), QSize(1100, 200), QPoint(0, 221)},
        {"bottom right corner", QRect(950, 740, 60, 21), QSize(300, 115), QPoint(724, 625)},
    };
    // A failed case does not end the loop; its name tells which one it was.
    for (const Fall &fall : faelle)
        EXPECT_EQ(PositionierePopup(fall.feld, fall.picker, bildschirm), fall.platz) << fall.name;
}

} // namespace
