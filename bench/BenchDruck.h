#pragma once

// What the print benchmarks share: a clerk who answers every dialog of a
// print run, a back end that hands every job of a run to one PDF file, and
// the timing that tells what each further page costs.

#include "common/druck/Druckeinstellungen.h"
#include "common/dienste/Tabelle_S_BENUTZ.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Database.h"
#include "platform/print/PdfBackend.h"
#include "platform/ui/Dialogs.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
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

// Runs `print` (which returns the pages it printed) once per iteration and
// times it, in wall time and in this thread's CPU time. The smallest
// document of a kind is measured first; the larger ones then report what
// each page beyond its pages costs. That figure carries none of a run's
// fixed cost (dialog, file), so a growing cost per page shows, where a time
// per page of whole runs would hide it behind the small run's fixed cost.
template<typename Print>
void timePrintRuns(benchmark::State &state, const QString &kind, bool smallest, Print print)
{
    struct RunCost
    {
        double wall = 0;   // seconds per run
        double cpu = 0;
        int pages = 0;
    };
    static std::map<QString, RunCost> smallestRuns;
    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    };
    RunCost total;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const double cpuStarted = threadSeconds();
        total.pages = print();
        total.cpu += threadSeconds() - cpuStarted;
        total.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    state.counters["pages"] = total.pages;
    const double runs = double(state.iterations());
    const RunCost cost{total.wall / runs, total.cpu / runs, total.pages};
    if (smallest) {
        smallestRuns[kind] = cost;
        return;
    }
    const auto base = smallestRuns.find(kind);
    if (base == smallestRuns.end() || cost.pages <= base->second.pages)
        return;
    const double furtherPages = double(cost.pages - base->second.pages);
    const double furtherWall = (cost.wall - base->second.wall) / furtherPages;
    state.counters["further page ms"] = furtherWall * 1000;
    state.counters["further page CPU ms"] = (cost.cpu - base->second.cpu) / furtherPages * 1000;
    state.counters["further pages/s"] = furtherWall > 0 ? 1 / furtherWall : 0;
}

// The user's print settings in `ordner` with each page kind on the printer
// "PDF" (no offsets, one copy), the only printer there is; every job goes to
// the PDF file `pdf` points at while it lives.
class DruckeInsPdf
{
public:
    DruckeInsPdf(db::Database &benutzer, const QString &ordner, const QStringList &seitenarten,
                 print::PdfBackend *&pdf)
        : benutzer_(benutzer)
    {
        benutzer.setPath(ordner);
        benutzer.open();
        benutzer.createTable(Tabelle_S_BENUTZ());
        for (const QString &seitenart : seitenarten)
            benutzer.execute(QStringLiteral("INSERT INTO \"S_BENUTZ\" VALUES (?, 'PDF', 0, 0, 1)"), {seitenart});
        setDruckerListeQuelle([] { return print::PrinterList{{QStringLiteral("PDF")}, QStringLiteral("PDF")}; });
        setDruckerAnschluss([&pdf](const QString &) { return std::make_unique<ToPdf>(*pdf); });
    }
    ~DruckeInsPdf()
    {
        setDruckerAnschluss({});
        setDruckerListeQuelle({});
        benutzer_.close();
    }
    DruckeInsPdf(const DruckeInsPdf &) = delete;
    DruckeInsPdf &operator=(const DruckeInsPdf &) = delete;

private:
    db::Database &benutzer_;
};

// What a print benchmark's store holds: a program folder (RAZAZU_HOME), the
// data store "Z_Tavero" open in a folder of its own, and the user's print
// settings with the page kinds on the PDF "printer" (DruckeInsPdf).
struct Druckspeicher
{
    explicit Druckspeicher(const QStringList &seitenarten)
        : drucker(db::Database::alias(QStringLiteral("Razazu")), user.path(), seitenarten, pdf)
    {
        qputenv("RAZAZU_HOME", program.path().toUtf8());
        database.setPath(data.path());
        database.open();
    }
    ~Druckspeicher() { database.close(); }
    Druckspeicher(const Druckspeicher &) = delete;
    Druckspeicher &operator=(const Druckspeicher &) = delete;

    QTemporaryDir program;
    QTemporaryDir data;
    QTemporaryDir user;
    db::Database &database = db::Database::alias(QStringLiteral("Z_Tavero"));
    print::PdfBackend *pdf = nullptr;
    DruckeInsPdf drucker;
};

// The one store of a benchmark program, made at its first use; the main
// frees it (reset) while the application still exists.
template<class Store>
std::unique_ptr<Store> &benchStore()
{
    static std::unique_ptr<Store> instance;
    return instance;
}

template<class Store>
Store &benchStoreHolen()
{
    if (!benchStore<Store>())
        benchStore<Store>() = std::make_unique<Store>();
    return *benchStore<Store>();
}

// What a benchmark printed per iteration ("pages") and the time for each
// ("per page"), or of other units under their own names.
inline void seitenZaehlen(benchmark::State &state, int anzahl, const char *name = "pages",
                          const char *jeName = "per page")
{
    state.counters[name] = anzahl;
    state.counters[jeName] = benchmark::Counter(double(anzahl) * double(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Runs `drucken` once per iteration, every dialog answered by the clerk,
// into a PDF file of its own (`datei` with the run's number), finished
// inside the timing; counts the pages.
inline void inPdfsDrucken(benchmark::State &state, const QString &datei, print::PdfBackend *&pdf,
                          const std::function<void()> &drucken)
{
    Clerk clerk;
    ui::DialogService *previous = ui::setDialogService(&clerk);
    int run = 0;
    int pages = 0;
    for (auto _ : state) {
        print::PdfBackend ausgabe(datei.arg(run++));
        pdf = &ausgabe;
        drucken();
        ausgabe.finish();
        pages = ausgabe.pageCount();
        pdf = nullptr;
    }
    ui::setDialogService(previous);
    seitenZaehlen(state, pages);
}

// Times document `state.range(0)` of the family printed through its print
// dialog, every dialog answered by the clerk, each run into a PDF of its own
// in the store's program folder, finished inside the timing (timePrintRuns
// under `art`'s header table: `kleinstes` marks the document measured first).
template<class Store>
void druckdialogMessen(benchmark::State &state, const Belegart &art, Store &s, bool kleinstes)
{
    const int number = int(state.range(0));
    Clerk clerk;
    ui::DialogService *previous = ui::setDialogService(&clerk);
    int run = 0;
    timePrintRuns(state, art.tabellen.kopf, kleinstes, [&] {
        print::PdfBackend pdf(
            s.program.filePath(QStringLiteral("%1-%2-%3.pdf").arg(art.tabellen.kopf).arg(number).arg(run++)));
        s.pdf = &pdf;
        {
            TfrmBelegdruck dialog(art, s.database);
            dialog.belegSuchen(number);
            dialog.BtnOKClick();
        }
        pdf.finish();
        s.pdf = nullptr;
        return pdf.pageCount();
    });
    ui::setDialogService(previous);
}
