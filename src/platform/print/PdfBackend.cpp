/*
 * Collects the operations of a job page by page in memory and paints them into the PDF when the
 * job ends. beginJob() starts the list with one page, the draw methods append to its last page,
 * and abortJob() empties it. The first endJob() opens the file, and later jobs add their pages to
 * the same document until finish() closes it for good. The draw methods need a page in the list,
 * so beginJob() must come first.
 */
#include "platform/print/PdfBackend.h"

#include "platform/sys/SystemReason.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QtDebug>

#include "private/PainterRenderer.h"
#include "platform/print/PrintError.h"

namespace print {

namespace {

QPageLayout a4Layout(Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

PdfBackend::PdfBackend(const QString &fileName, int resolution)
    : fileName_(fileName), resolution_(resolution)
{
}

PdfBackend::~PdfBackend()
{
    try {
        finish();
    } catch (const PrintError &error) {
        qWarning().noquote() << error.message();
    }
}

QSize PdfBackend::printableArea(Orientation orientation) const
{
    return sheetSize(orientation);
}

void PdfBackend::beginJob(const QString &title, const JobOptions &options)
{
    if (finished_)
        throw PrintError(QStringLiteral("Die PDF-Datei \"%1\" ist bereits abgeschlossen.").arg(fileName_));
    title_ = title;
    options_ = options;
    pages_.clear();
    pages_.emplace_back();
}

void PdfBackend::newPage()
{
    pages_.emplace_back();
}

void PdfBackend::abortJob()
{
    pages_.clear();
}

void PdfBackend::openFile(const QString &title)
{
    file_ = std::make_unique<QSaveFile>(fileName_);
    if (!file_->open(QIODevice::WriteOnly))
        throw PrintError(QStringLiteral("Die PDF-Datei \"%1\" kann nicht geschrieben werden: %2")
                             .arg(fileName_, sys::fileReason(*file_)));
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    writer_->setResolution(resolution_);
    writer_->setTitle(title);
    writer_->setCreator(QCoreApplication::applicationName());
    // The layout has to be set before painting begins to count for the first page; endJob() sets
    // it for the others.
    writer_->setPageLayout(a4Layout(options_.orientation));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get()))
        throw PrintError(QStringLiteral("Die PDF-Datei \"%1\" kann nicht geschrieben werden.").arg(fileName_));
    renderer_ = std::make_unique<PainterRenderer>(*painter_);
}

void PdfBackend::endJob()
{
    if (!painter_)
        openFile(title_);
    for (const std::vector<Operation> &page : pages_) {
        // The count runs over all jobs: the first page exists once painting has begun, so only
        // later ones, including the first page of a second job, need newPage().
        if (pagesWritten_ > 0) {
            writer_->setPageLayout(a4Layout(options_.orientation));
            writer_->newPage();
        }
        for (const Operation &operation : page)
            std::visit([this](const auto &item) { renderer_->draw(item); }, operation);
        ++pagesWritten_;
    }
    pages_.clear();
}

void PdfBackend::finish()
{
    if (finished_)
        return;
    // Set before the work, so after a failure the destructor's call returns at once instead of
    // trying again.
    finished_ = true;
    if (!painter_)
        return;
    // The renderer refers to the painter, the painter to the writer and the writer to the file, so
    // they go in that order, and the commit comes last, when the PDF is complete.
    renderer_.reset();
    const bool painted = painter_->end();
    painter_.reset();
    writer_.reset();
    if (!painted || !file_->commit())
        throw PrintError(QStringLiteral("Die PDF-Datei \"%1\" konnte nicht geschrieben werden: %2")
                             .arg(fileName_, sys::fileReason(*file_)));
    file_.reset();
}

void PdfBackend::drawText(const TextOperation &operation)
{
    pages_.back().emplace_back(operation);
}

void PdfBackend::drawLine(const LineOperation &operation)
{
    pages_.back().emplace_back(operation);
}

void PdfBackend::drawShape(const ShapeOperation &operation)
{
    pages_.back().emplace_back(operation);
}

void PdfBackend::drawImage(const ImageOperation &operation)
{
    pages_.back().emplace_back(operation);
}

} // namespace print
