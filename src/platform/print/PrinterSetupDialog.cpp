/*
 * Lets the user pick a printer in Qt's print dialog and gives back its name. The installed list,
 * read once at the start, resolves both the name coming in and the choice going out, so the answer
 * is a name from that list or nothing.
 */
#include "platform/print/PrinterSetupDialog.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/Printers.h"

namespace print {

std::optional<QString> runPrinterSetupDialog(const QString &printerName, QWidget *parent)
{
    const PrinterList printers = PrinterList::installed();
    const QString installed = printers.resolve(printerName);
    QPrinter printer(installed.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(installed));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // It only chooses a printer; nothing is printed on confirming.
    for (auto *knoepfe : dialog.findChildren<QDialogButtonBox *>()) {
        if (QPushButton *ok = knoepfe->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog works on printer itself, so after OK its name is the choice; a name outside the
    // list counts as none.
    const QString chosen = printers.resolve(printer.printerName());
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

} // namespace print
