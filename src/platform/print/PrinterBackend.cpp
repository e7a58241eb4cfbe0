/*
 * Sends each operation straight to a QPrinter, painting as it arrives instead of keeping pages in
 * memory. beginJob() sets up the printer and creates the painter and its renderer; the draw
 * methods work through that pair until endJob() or abortJob() takes it down. The printer is either
 * opened by name and owned, or borrowed from the caller. Drawing, ending and aborting need a
 * beginJob() that succeeded, since they use the painter or renderer without testing for null.
 */
#include "platform/print/PrinterBackend.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "private/PainterRenderer.h"
#include "platform/print/PrintError.h"
#include "platform/print/Printers.h"

namespace print {

namespace {

QPageLayout::Orientation qtOrientation(Orientation orientation)
{
    return orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

} // namespace

PrinterBackend::PrinterBackend(const QString &printerName)
{
    const QString installed = PrinterList::installed().resolve(printerName);
    if (installed.isEmpty())
        throw PrintError(QStringLiteral("Der Drucker \"%1\" ist nicht installiert.").arg(printerName));
    owned_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(installed), QPrinter::HighResolution);
    printer_ = owned_.get();
    printer_->setPageSize(QPageSize(QPageSize::A4));
}

// A borrowed printer must outlive this object, and its page size stays as the caller set it.
PrinterBackend::PrinterBackend(QPrinter &printer)
    : printer_(&printer)
{
}

PrinterBackend::~PrinterBackend()
{
    // An active painter means a job was begun but not ended; the abort comes before end(), which
    // would otherwise complete the job.
    if (painter_ && painter_->isActive()) {
        printer_->abort();
        painter_->end();
    }
}

QString PrinterBackend::printerName() const
{
    return printer_->printerName();
}

QSize PrinterBackend::printableArea(Orientation orientation) const
{
    // pageLayout() returns a copy, so asking about the other orientation leaves the printer
    // unchanged; a width of 203.2 mm becomes 2032.
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(qtOrientation(orientation));
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    return QSize(qRound(area.width() * 10), qRound(area.height() * 10));
}

int PrinterBackend::verticalResolution() const
{
    return printer_->resolution();
}

void PrinterBackend::beginJob(const QString &title, const JobOptions &options)
{
    printer_->setDocName(title);
    printer_->setCopyCount(options.copies);
    printer_->setPageOrientation(qtOrientation(options.orientation));
    // Chosen afresh for each job, so a two-sided job does not carry over to the next; a printer
    // that does not list automatic duplex prints one side.
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    if (options.duplex && printer_->outputFormat() == QPrinter::NativeFormat
        && QPrinterInfo(*printer_).supportedDuplexModes().contains(QPrinter::DuplexAuto))
        duplex = QPrinter::DuplexAuto;
    printer_->setDuplex(duplex);

    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_)) {
        painter_.reset();
        throw PrintError(QStringLiteral("Der Druckauftrag \"%1\" konnte auf dem Drucker \"%2\" nicht begonnen werden.")
                             .arg(title, printer_->printerName()));
    }
    renderer_ = std::make_unique<PainterRenderer>(*painter_);
}

void PrinterBackend::newPage()
{
    if (!printer_->newPage())
        throw PrintError(QStringLiteral("Der Drucker \"%1\" konnte keine neue Seite beginnen.")
                             .arg(printer_->printerName()));
}

void PrinterBackend::endJob()
{
    renderer_.reset();
    const bool ended = painter_->end();
    // Cleared before the throw, so a failed end leaves no job behind.
    painter_.reset();
    if (!ended)
        throw PrintError(QStringLiteral("Der Druckauftrag auf dem Drucker \"%1\" konnte nicht abgeschlossen werden.")
                             .arg(printer_->printerName()));
}

void PrinterBackend::abortJob()
{
    renderer_.reset();
    printer_->abort();
    painter_->end();
    painter_.reset();
}

void PrinterBackend::drawText(const TextOperation &operation)
{
    renderer_->draw(operation);
}

void PrinterBackend::drawLine(const LineOperation &operation)
{
    renderer_->draw(operation);
}

void PrinterBackend::drawShape(const ShapeOperation &operation)
{
    renderer_->draw(operation);
}

void PrinterBackend::drawImage(const ImageOperation &operation)
{
    renderer_->draw(operation);
}

} // namespace print
