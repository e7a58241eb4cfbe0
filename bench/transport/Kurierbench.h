#pragma once

// The register of a carrier's family (Kurierdienst.h), opened on a store of
// many documents.
//
// One store per size, made once and kept while the program runs, its
// documents filled by belegeAnlegen (texts as long as they hold, flags
// set), the master record made before timing starts. A run creates the
// register (the tables opened, the master record checked), shows it (the
// key range set where the list hides the master record, the document last
// left current looked up, the editing commands set), runs the event loop
// until the list is at rest, and closes it (the current number kept), on
// 100 and on 100,000 documents, each opening on a fresh connection and on
// the middle document (Listenruhe.h).

#include "../Belegbestand.h"
#include "../Listenruhe.h"
#include "../QtBenchMain.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/ModalResult.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

// How a family's documents are filled and what its list must show.
struct Kurierbestand
{
    QVariant datum = QStringLiteral("02.05.2024");
    // One-character texts (empty: left empty).
    QString zeichen = QStringLiteral("N");
    bool zahlenSetzen = false;
    // The list hides the master record by a key range; otherwise it shows it
    // among the documents and sets no range.
    bool schluesselbereich = true;
    // The family's line tables, made empty beside the header table.
    QList<db::TableDef> zeilentabellen = {};
};

// A store of the family's documents in a folder of its own.
struct Kurierspeicher
{
    QTemporaryDir ordner;
    std::unique_ptr<db::Database> datenbank;
};

// A store of `belege` documents of the family filled as `art` says, the
// number proposal at 1 and the master record made by the register.
template<typename Register>
std::unique_ptr<Kurierspeicher> kurierspeicherAnlegen(const db::TableDef &tabelle, const QString &vorschlag,
                                                      int belege, const Kurierbestand &art)
{
    auto speicher = std::make_unique<Kurierspeicher>();
    auto &datenbank = speicher->datenbank;
    datenbank = std::make_unique<db::Database>(QStringLiteral("%1_%2").arg(tabelle.name).arg(belege));
    datenbank->setPath(speicher->ordner.path());
    datenbank->open();
    datenbank->createTable(tabelle);
    for (const db::TableDef &zeilen : art.zeilentabellen)
        datenbank->createTable(zeilen);
    datenbank->createTable(Tabelle_S_PARAME());
    db::Transaction transaktion(*datenbank);
    datenbank->execute(
        QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", %1) VALUES (1, 1)").arg(datenbank->quote(vorschlag)));
    belegeAnlegen(*datenbank, tabelle, belege, QStringLiteral("Mustermann Versand GmbH %1 Hafenstrasse und Lager Nord"),
                  art.datum, art.zeichen, art.zahlenSetzen);
    transaktion.commit();
    // The master record exists before timing starts.
    Register erstes(*datenbank);
    return speicher;
}

template<typename Register>
class Kurierbench
{
public:
    // tabelle: the family's header table; vorschlag: its number proposal in S_PARAME.
    Kurierbench(db::TableDef tabelle, QString vorschlag, Kurierbestand art = {})
        : tabelle_(std::move(tabelle)), vorschlag_(std::move(vorschlag)), art_(std::move(art))
    {
    }

    void registerOeffnen(benchmark::State &state)
    {
        const int belege = int(state.range(0));
        ::registerOeffnen<Register>(state, bestand(belege), belege, [this](Register &regie) -> const char * {
            return art_.schluesselbereich && !regie.kopf().hasRange() ? "the list has no key range" : nullptr;
        });
    }

    // The benchmark `name` on both store sizes.
    void anmelden(const char *name)
    {
        benchmark::RegisterBenchmark(name, [this](benchmark::State &state) { registerOeffnen(state); })
            ->Arg(100)
            ->Arg(100000)
            ->Unit(benchmark::kMillisecond);
    }
    // The stores freed (before the application ends).
    void freigeben() { bestaende_.clear(); }

    // The program's main: the benchmark `name` run on both store sizes, the
    // stores freed before the application ends.
    int laufen(const char *name, int argc, char **argv)
    {
        anmelden(name);
        return runQtBenchmarks(argc, argv, [this] { freigeben(); });
    }

private:
    db::Database &bestand(int belege)
    {
        std::unique_ptr<Kurierspeicher> &eintrag = bestaende_[belege];
        if (!eintrag)
            eintrag = kurierspeicherAnlegen<Register>(tabelle_, vorschlag_, belege, art_);
        return *eintrag->datenbank;
    }

    db::TableDef tabelle_;
    QString vorschlag_;
    Kurierbestand art_;
    std::map<int, std::unique_ptr<Kurierspeicher>> bestaende_;
};
