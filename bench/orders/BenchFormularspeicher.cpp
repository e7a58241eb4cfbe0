// What an order's forms keep of the memory they took once they are closed:
// the order register on a fresh store, the entry form of an order with one
// article and one package, and one of its forms opened and closed again and
// again with nothing typed, as the clerk opens it (the line forms modally
// from the entry form's lists, the entry form itself from the register),
// shown in the program's look and drawn. After fifty rounds to settle, the
// heap and the resident memory should not grow: the counters give the bytes
// per form, which should stay near 0.
#include "../../tests/support/Wegklicker.h"
#include "../QtBenchMain.h"
#include "Auftragslager.h"
#include "common/dienste/Tabelle_S_BEARB.h"
#include "common/register/Belegformular.h"
#include "masterdata/Tabelle_S_LIEFER.h"
#include "orders/TfrmRegieAuftragsdaten.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/ProgramStyle.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <functional>
#include <memory>

namespace {

struct Store : Auftragslager
{
    Store() : Auftragslager(QStringLiteral("BenchFormularspeicher"))
    {
        // The lists of clerks and delivery terms the entry form shows.
        database->createTable(Tabelle_S_BEARB());
        database->createTable(Tabelle_S_LIEFER());
        database->execute(QStringLiteral("INSERT INTO \"RECHNUNG\" (\"Belegnr\", \"Redatum\", \"kunde1\", \"AnzPos\", "
                                         "\"AnzPack\") VALUES (2, ?, 'Kunde', 1, 1)"),
                          {QDate(2024, 5, 2)});
        database->execute(QStringLiteral("INSERT INTO \"ARTIKE\" (\"Belegnr\", \"Pos\", \"bez1\", \"anzahl\", "
                                         "\"einzpreis\") VALUES (2, 1, 'Artikel', 3, 12.5)"));
        database->execute(QStringLiteral("INSERT INTO \"PACK\" (\"Belegnr\", \"Pos\", \"Packart\", \"Anzahl\") "
                                         "VALUES (2, 1, 'EUP', 1)"));
    }
};

// Freed before the application ends (see main).
std::unique_ptr<Store> store;

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

double heapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

enum Form { Article, Package, Entry };

void BM_OrderFormMemory(benchmark::State &state)
{
    if (!store) {
        store = std::make_unique<Store>();
        ui::installProgramStyle();
    }
    TfrmRegieAuftragsdaten regie(*store->database);
    regie.show();
    regie.kopf().findKey({2});
    std::unique_ptr<Belegformular> entry;
    std::function<void()> round;
    if (state.range(0) == Entry) {
        round = [&] {
            Belegformular form(regie, QStringLiteral("BelegNr.: 2"));
            form.show();
            QApplication::setActiveWindow(&form);
            QApplication::processEvents();
            form.setModalResult(ui::ModalResult::Cancel);
        };
    } else {
        entry = std::make_unique<Belegformular>(regie, QStringLiteral("BelegNr.: 2"));
        entry->show();
        QApplication::processEvents();
        const QString table = state.range(0) == Article ? QStringLiteral("ARTIKE") : QStringLiteral("PACK");
        EingabePositionen *lines = state.range(0) == Article ? &entry->positionen() : entry->zeilen(table);
        round = [&regie, lines, table] {
            db::Table *rows = regie.regie().zeilen(table);
            rows->first();
            lines->bearbeiten();
            QApplication::processEvents();
        };
    }
    Wegklicker wegklicker;
    for (int i = 0; i < 50; ++i)
        round();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double heapBefore = heapBytes();
    const long residentBefore = residentKilobytes();
    for (auto _ : state)
        round();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double forms = double(state.iterations());
    state.counters["heap_B_per_form"] = (heapBytes() - heapBefore) / forms;
    state.counters["resident_B_per_form"] = double(residentKilobytes() - residentBefore) * 1024 / forms;
    state.SetLabel(state.range(0) == Article ? "article form" : state.range(0) == Package ? "package form" : "entry form");
    if (entry)
        entry->setModalResult(ui::ModalResult::Cancel);
}
BENCHMARK(BM_OrderFormMemory)->Arg(Article)->Arg(Package)->Arg(Entry)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQtBenchmarks(argc, argv, [] { store.reset(); });
}
