/*
 * Checks the list export of declarations from the date dialog to the written file. The fixture
 * stores four declarations dated around the edges of a range. The export tests queue the answers
 * to the dialogs before they call ListeDrucken, because that call runs the dialogs itself, and
 * then read the file back from disk. The layout of one text line is also checked without a store,
 * directly on ListenTextzeile.
 */
#include "Ausfuhrdaten.h"
#include "support/Arbeitsmappe.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"
#include "support/ZweiterArbeitsplatz.h"

#include "platform/sys/TextFile.h"
#include "platform/ui/SpeedButton.h"
#include "sad_export/ListeExport.h"
#include "sad_export/TfrmDates.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

class ListeExportTest : public AusfuhrTest
{
protected:
    void SetUp() override
    {
        AusfuhrTest::SetUp();
        // A skip in the base SetUp ends only that function, so this one still runs and must not
        // touch daten when it was not created.
        if (!daten)
            return;
        // Seen from the range 01.02.2024 to 01.12.2024, declaration 1 lies one day before it, 2
        // and 3 sit exactly on its two ends, which count as inside, and 4 follows in the next
        // year.
        daten->erklaerung(1, QStringLiteral("A"), 0, QDate(2024, 1, 31));
        daten->erklaerung(2, QStringLiteral("B"), 0, QDate(2024, 2, 1));
        daten->erklaerung(3, QStringLiteral("C"), 0, QDate(2024, 12, 1));
        daten->erklaerung(4, QStringLiteral("D"), 0, QDate(2025, 1, 5));
        daten->datenbank.execute(QStringLiteral("UPDATE \"EINHEIT\" SET \"f17_2\" = 'Schweiz', \"f22_2\" = '1.234,50', "
                                                "\"f7\" = 'Ref-' || \"AENR\""));
    }

    // Fills the date dialog and presses OK.
    void datenAntworten(ModalForms &formulare, const QString &von, const QString &bis, QCheckBox *TfrmDates::*ziel)
    {
        // Captured by value: the lambda runs when the dialog appears, after this method has
        // returned and its parameters are gone.
        formulare.whenShown<TfrmDates>([=](TfrmDates &dialog) {
            dialog.MaskEdit1->setText(von);
            dialog.MaskEdit2->setText(bis);
            if (ziel)
                (dialog.*ziel)->click();
            dialog.BitBtn1->click();
            // A refused OK leaves the dialog open; BitBtn2 then closes it, or ListeDrucken would
            // go on waiting.
            if (dialog.isVisible())
                dialog.BitBtn2->click();
        });
    }
};

// The range is compared as dates: "01.02.2024" to "01.12.2024" is not the
// text range that would take in 31.01. and 05.01.2025.
TEST_P(ListeExportTest, TheTextListHasItsFixedColumnsForTheDateRange)
{
    const QString datei = daten->ordner.file(QStringLiteral("liste.txt"));
    ModalForms formulare;
    ScriptedDialogs dialoge;
    datenAntworten(formulare, QStringLiteral("01.02.2024"), QStringLiteral("01.12.2024"), &TfrmDates::CheckBox2);
    dialoge.answerSaveFile(datei);
    dialoge.answerMessage(QStringLiteral("Die Liste wurde exportiert!"), ui::ModalResult::Ok);
    ListeDrucken(daten->datenbank);

    const QStringList zeilen = sys::readTextLines(datei, sys::CodePage::Windows1252);
    ASSERT_EQ(zeilen.size(), 2);
    // Country fills 18 characters, the amount is right-aligned in 14, and the reference with its
    // leading blank fills 24, so the trailing blanks belong to the expected text.
    EXPECT_EQ(zeilen[0], QStringLiteral("    1 AE2        01.02.2024 Schweiz                 1.234,50 Ref-AE2"
                                        "                "));
    // The first column counts the lines written, not the declarations: number 3 stands as 2 here.
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("    2 AE3        01.12.2024 ")));
    EXPECT_TRUE(sys::readTextFile(datei, sys::CodePage::Windows1252).size() > 0);
    // The split lines no longer show their endings, so the raw bytes are read; without the Text
    // flag Qt does not turn CRLF into LF.
    QFile roh(datei);
    ASSERT_TRUE(roh.open(QIODevice::ReadOnly));
    EXPECT_TRUE(roh.readAll().contains("\r\n"));
}

// Another workstation deletes one declaration of the range and changes
// another while the clerk chooses the file: the list holds them as the
// store does when it is written.
TEST_P(ListeExportTest, TheListIsReadAgainWhenItIsWritten)
{
    // Runs a piece of work between the request for a file name and its scripted answer, when the
    // range is already chosen but nothing is written.
    struct DateiwahlDauert : ScriptedDialogs
    {
        std::function<void()> inzwischen;
        std::optional<QString> saveFile(const ui::FileRequest &anfrage) override
        {
            inzwischen();
            return ScriptedDialogs::saveFile(anfrage);
        }
    };
    const QString datei = daten->ordner.file(QStringLiteral("liste.txt"));
    ModalForms formulare;
    DateiwahlDauert dialoge;
    dialoge.inzwischen = [&] {
        ZweiterArbeitsplatz anderer(daten->datenbank);
        anderer.datenbank().execute(QStringLiteral("DELETE FROM \"EINHEIT\" WHERE \"belegnr\" = 2"));
        anderer.datenbank().execute(QStringLiteral("UPDATE \"EINHEIT\" SET \"f17_2\" = 'Japan' WHERE \"belegnr\" = 3"));
    };
    datenAntworten(formulare, QStringLiteral("01.02.2024"), QStringLiteral("01.12.2024"), &TfrmDates::CheckBox2);
    dialoge.answerSaveFile(datei);
    dialoge.answerMessage(QStringLiteral("Die Liste wurde exportiert!"), ui::ModalResult::Ok);
    ListeDrucken(daten->datenbank);

    const QStringList zeilen = sys::readTextLines(datei, sys::CodePage::Windows1252);
    // Declaration 2 is gone and 3 moves up to running number 1 with its new country; rows kept
    // from before the file choice would still give two lines and Schweiz.
    ASSERT_EQ(zeilen.size(), 1) << zeilen.join(u'|').toStdString();
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("    1 AE3        01.12.2024 Japan "))) << zeilen[0].toStdString();
}

TEST(ListenTextzeile, ALongValueIsWrittenWholeAndShiftsTheRest)
{
    const Listenzeile zeile{QStringLiteral("123456789012"), QDate(2024, 3, 5), QStringLiteral("X"),
                            QStringLiteral("7"), QStringLiteral("R")};
    // The 12 characters overrun their column, so the date follows with no blank between, while the
    // later columns keep their own widths.
    EXPECT_EQ(ListenTextzeile(3, zeile),
              QStringLiteral("    3 123456789012") + QStringLiteral("05.03.2024 ") + QStringLiteral("X").leftJustified(18)
                  + QStringLiteral("7").rightJustified(14) + QStringLiteral(" R").leftJustified(24));
}

// Read back as a spreadsheet program reads it: three rows without title, the
// running number and the amount number cells (a sum over the amounts adds
// up), the date a date; AENR, country and reference text, a reference of
// digits with its leading zeros, an amount that is no number as its text.
TEST_P(ListeExportTest, TheSpreadsheetCellsReadBackByTheirTypes)
{
    daten->datenbank.execute(QStringLiteral("UPDATE \"EINHEIT\" SET \"f22_2\" = 'unentgeltlich', \"f7\" = '00123' "
                                            "WHERE \"belegnr\" = 3"));
    const QString datei = daten->ordner.file(QStringLiteral("liste.xlsx"));
    ModalForms formulare;
    ScriptedDialogs dialoge;
    datenAntworten(formulare, QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"), &TfrmDates::CheckBox1);
    dialoge.answerSaveFile(datei);
    dialoge.answerMessage(QStringLiteral("Die Liste wurde exportiert!"), ui::ModalResult::Ok);
    ListeDrucken(daten->datenbank);

    const QHash<QString, Arbeitsmappenzelle> zellen = arbeitsmappenZellen(datei);
    struct Fall
    {
        const char *zelle, *typ, *wert, *format;
    };
    // A date cell holds the days counted from 30.12.1899: 01.01.2024 is 45292, and 30 days more
    // give 45322. E3 expects no number format, because its amount stays text.
    const Fall faelle[] = {
        {"A1", "n", "1", ""},
        {"B1", "s", "AE1", ""},
        {"C1", "n", "45322", "dd.mm.yyyy"},   // 31.01.2024
        {"D1", "s", "Schweiz", ""},
        {"E1", "n", "1234.5", "#,##0.00"},
        {"F1", "s", "Ref-AE1", ""},
        {"E2", "n", "1234.5", "#,##0.00"},
        {"E3", "s", "unentgeltlich", ""},
        {"F3", "s", "00123", ""},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.zelle);
        const Arbeitsmappenzelle zelle = zellen.value(QString::fromLatin1(fall.zelle));
        EXPECT_EQ(zelle.typ, QString::fromLatin1(fall.typ));
        EXPECT_EQ(zelle.wert, QString::fromLatin1(fall.wert));
        EXPECT_EQ(zelle.format, QString::fromLatin1(fall.format));
    }
    EXPECT_TRUE(zellen.contains(QStringLiteral("A3")));
    EXPECT_FALSE(zellen.contains(QStringLiteral("A4"))) << "the declaration of 2025 is not in the range";
}

// OK needs a target: with neither box ticked the dialog says so and stays.
TEST_P(ListeExportTest, NoTargetTickedExportsNothingAndSaysSo)
{
    ModalForms formulare;
    ScriptedDialogs dialoge;
    // With nullptr no box is clicked, so OK is refused and the helper leaves through BitBtn2. No
    // file name is queued, as the save dialog must not be reached.
    datenAntworten(formulare, QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"), nullptr);
    dialoge.answerMessage(QStringLiteral("Excel- oder eine ASCII-Datei"), ui::ModalResult::Ok);
    ListeDrucken(daten->datenbank);
    for (const auto &gezeigt : dialoge.shown())
        EXPECT_FALSE(gezeigt.text.contains(QStringLiteral("exportiert!")));
}

AUSFUHR_TESTS(ListeExportTest);

} // namespace
