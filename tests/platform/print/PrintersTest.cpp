/*
 * Checks that a stored printer name counts only when it matches an entry of the installed list,
 * that the backend refuses a name which does not, and how the set-up dialog labels its confirm
 * button. The first two tests work on lists built in place, the third on the machine's own. The
 * last runs the real modal dialog, so it needs a running QApplication.
 */
#include <gtest/gtest.h>

#include "platform/print/PrintError.h"
#include "platform/print/PrinterBackend.h"
#include "platform/print/PrinterSetupDialog.h"
#include "platform/print/Printers.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

using namespace print;

TEST(Printers, StoredNameCountsOnlyWhileThatPrinterIsInstalled)
{
    const PrinterList printers{{QStringLiteral("Kyocera-FS-1370DN"), QStringLiteral("HP_LaserJet_4050"),
                                QStringLiteral("Nadeldrucker")},
                               QStringLiteral("HP_LaserJet_4050")};
    struct Case
    {
        const char *stored;
        const char *resolved;
    };
    const Case cases[] = {
        {"HP_LaserJet_4050", "HP_LaserJet_4050"},
        {"hp_laserjet_4050", "HP_LaserJet_4050"}, // CUPS names ignore case
        {" Nadeldrucker ", "Nadeldrucker"},
        {"Canon-Abteilung2", ""}, // removed since: not silently another printer
        {"", ""},
        {"-1", ""},
        {"LPT1", ""},
        {"2", ""}, // an old list position names no printer
    };
    for (const Case &c : cases) {
        // With three printers in the list, "2" would be the position of Nadeldrucker counted from
        // zero; it must still resolve to nothing, since only names count.
        EXPECT_EQ(printers.resolve(QString::fromUtf8(c.stored)), QString::fromUtf8(c.resolved)) << c.stored;
        EXPECT_EQ(printers.isChosen(QString::fromUtf8(c.stored)), *c.resolved != 0) << c.stored;
    }
}

TEST(Printers, NoPrinterInstalledMeansNoneChosen)
{
    const PrinterList none;
    EXPECT_FALSE(none.isChosen(QStringLiteral("HP_LaserJet_4050")));
}

TEST(Printers, BackendRefusesAPrinterThatIsNotInstalled)
{
    const QString name = QStringLiteral("Gibt-es-nicht-4711");
    ASSERT_FALSE(PrinterList::installed().isChosen(name));
    try {
        PrinterBackend backend(name);
        FAIL() << "a missing printer must not fall back to another one";
    } catch (const PrintError &error) {
        EXPECT_TRUE(error.message().contains(name)) << error.message().toStdString();
    }
}

// The set-up dialog only chooses a printer: its confirm button does not
// promise to print.
TEST(PrinterSetupDialog, ConfirmButtonReadsOk)
{
    QString beschriftung = QStringLiteral("nicht gezeigt");
    // Queued before the dialog opens, because runPrinterSetupDialog blocks: the zero timer fires
    // once the dialog's own event loop runs, when it is the active modal widget.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        for (auto *knoepfe : dialog->findChildren<QDialogButtonBox *>()) {
            if (QPushButton *ok = knoepfe->button(QDialogButtonBox::Ok); ok && ok->isVisible())
                beschriftung = ok->text();
        }
        // Closing without confirming ends the modal loop, so the call below returns and reports no
        // choice.
        dialog->close();
    });
    EXPECT_EQ(runPrinterSetupDialog(QString()), std::nullopt);
    EXPECT_EQ(beschriftung, "OK");
}
