#pragma once

// What the print benchmarks share: a clerk who answers every dialog of a
// print run, and a back end that hands every job of a run to one PDF file.

#include "platform/print/PdfBackend.h"
#include "platform/ui/Dialogs.h"

#include <optional>

// Answers like a clerk without a duplex printer who types the form number.
class Clerk : public ui::DialogService
{
public:
    int message(const ui::MessageRequest &request) override
    {
        return request.buttons == ui::Buttons::YesNo ? ui::ModalResult::No : ui::ModalResult::Ok;
    }
    std::optional<QString> input(const ui::InputRequest &) override { return QStringLiteral("AE-4711"); }
    std::optional<QString> openFile(const ui::FileRequest &) override { return std::nullopt; }
    std::optional<QString> saveFile(const ui::FileRequest &) override { return std::nullopt; }
    ui::FolderResult chooseFolder(const ui::FolderRequest &) override { return {}; }
    std::optional<QFont> chooseFont(const QFont &) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor &) override { return std::nullopt; }
    std::optional<QString> printerSetup(const QString &) override { return std::nullopt; }
};

// Hands every job of a run to the one PDF file.
class ToPdf : public print::PrintBackend
{
public:
    explicit ToPdf(print::PdfBackend &pdf) : pdf_(pdf) {}
    QSize printableArea(print::Orientation o) const override { return pdf_.printableArea(o); }
    void beginJob(const QString &t, const print::JobOptions &o) override { pdf_.beginJob(t, o); }
    void newPage() override { pdf_.newPage(); }
    void endJob() override { pdf_.endJob(); }
    void abortJob() override { pdf_.abortJob(); }
    void drawText(const print::TextOperation &o) override { pdf_.drawText(o); }
    void drawLine(const print::LineOperation &o) override { pdf_.drawLine(o); }
    void drawShape(const print::ShapeOperation &o) override { pdf_.drawShape(o); }
    void drawImage(const print::ImageOperation &o) override { pdf_.drawImage(o); }

private:
    print::PdfBackend &pdf_;
};
