#pragma once

// What the register and form benchmarks share, so that none can flatter:
// the store's connection is closed and opened again outside the timing (an
// opening finds nothing an earlier one left in the connection), a register
// opens on the middle document (the one the clerk last left current,
// AktuelleBelegNr), and the timing runs until every list of the window is
// at rest: its rows shown and the place of its current record known, so
// deferred queries are inside. Google Benchmark reports the main thread's
// CPU time beside the wall time.

#include "EventLoop.h"
#include "common/register/Belegformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/Programmzustand.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModalResult.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

// Every list shown in the window has its rows and knows where its current
// record stands (a list a filter routine picks shows no place at all).
inline bool listenInRuhe(const QWidget &fenster)
{
    for (const ui::DataGrid *liste : fenster.findChildren<ui::DataGrid *>()) {
        const db::DataSource *quelle = liste->dataSource();
        const db::Table *tabelle = quelle ? quelle->dataSet() : nullptr;
        if (!liste->isVisible() || !tabelle || !quelle->enabled() || !tabelle->isOpen() || tabelle->isEmpty())
            continue;
        if (liste->rowCount() == 0 || (liste->recordTotal() > 0 && liste->recordPosition() == 0))
            return false;
    }
    return true;
}

// Runs the event loop until the window's lists are at rest (at most ten seconds).
inline void bisZurRuhe(const QWidget &fenster)
{
    runEventsUntil([&fenster] { return listenInRuhe(fenster); }, "the lists did not come to rest");
}

// The store's connection closed and opened again (outside the timing).
inline void frischVerbinden(benchmark::State &state, db::Database &datenbank)
{
    state.PauseTiming();
    datenbank.close();
    datenbank.open();
    state.ResumeTiming();
}

// A register of `belege` documents opened on the middle one, shown until
// its lists are at rest, and closed; `pruefen` names what else must hold of
// the shown register (nullptr: all is well).
template<typename Register>
void registerOeffnen(benchmark::State &state, db::Database &datenbank, int belege,
                     const std::function<const char *(Register &)> &pruefen = {})
{
    const int mitte = belege / 2;
    for (auto _ : state) {
        frischVerbinden(state, datenbank);
        AktuelleBelegNr = mitte;
        Register regie(datenbank);
        regie.show();
        bisZurRuhe(regie);
        if (regie.kopf().field(0).asInteger() != mitte)
            state.SkipWithError("the list is not on the document last left current");
        else if (const char *fehler = pruefen ? pruefen(regie) : nullptr)
            state.SkipWithError(fehler);
        regie.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
    }
}

// The register's current document opened in its entry form (panel 1
// reading "BelegNr: " and the number), shown until its lists are at rest,
// and closed.
inline void eingabeformularOeffnen(TfrmRegie &regie, int nummer)
{
    Belegformular form(regie, QStringLiteral("BelegNr: %1").arg(nummer));
    form.show();
    bisZurRuhe(form);
    form.setModalResult(ui::ModalResult::Cancel);
    QApplication::processEvents();
    benchmark::DoNotOptimize(form.positionsliste()->rowCount());
}
