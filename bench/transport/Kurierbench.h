#pragma once

// The register of a carrier's family (Kurierdienst.h), whose list hides the
// master record by a key range, opened on a store of many documents.
//
// One store per size, made once and kept while the program runs: every
// field of every document filled (texts as long as they hold, numbers,
// flags), the master record made before timing starts. A run creates the
// register (the tables opened, the master record checked), shows it (the
// key range set, the document last left current looked up inside it, the
// editing commands set), runs the event loop until the list has drawn, and
// closes it (the current number kept).

#include "common/Programmzustand.h"
#include "common/Tabelle_S_PARAME.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/ModalResult.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

template<typename Register>
class Kurierbench
{
public:
    // tabelle: the family's header table; vorschlag: its number proposal in S_PARAME.
    Kurierbench(db::TableDef tabelle, QString vorschlag)
        : tabelle_(std::move(tabelle)), vorschlag_(std::move(vorschlag))
    {
    }

    void registerOeffnen(benchmark::State &state)
    {
        const int belege = int(state.range(0));
        db::Database &datenbank = bestand(belege);
        // The clerk last left a document in the middle of the list.
        AktuelleBelegNr = belege / 2;
        for (auto _ : state) {
            Register regie(datenbank);
            regie.show();
            QApplication::processEvents();
            if (!regie.kopf().hasRange() || regie.kopf().field(0).asInteger() != belege / 2)
                state.SkipWithError("the list is not on the document inside the key range");
            regie.setModalResult(ui::ModalResult::Cancel);
            QApplication::processEvents();
            benchmark::DoNotOptimize(regie.kopf().field(0).asInteger());
        }
    }

    // Before the application ends.
    void freigeben() { bestaende_.clear(); }

private:
    struct Bestand
    {
        QTemporaryDir ordner;
        std::unique_ptr<db::Database> datenbank;
    };

    // The SQL value of document x for a field.
    static QString wertFuer(const db::FieldDef &feld)
    {
        switch (feld.type) {
        case db::FieldType::Number:
            return QStringLiteral("x * 1.5");
        case db::FieldType::Long:
            return QStringLiteral("x % 1000");
        case db::FieldType::Logical:
            return QStringLiteral("x % 2");
        default:
            if (feld.size == 1)
                return QStringLiteral("'N'");
            return QStringLiteral("substr('Mustermann Versand GmbH ' || x || ' Hafenstrasse und Lager Nord', 1, %1)")
                .arg(feld.size);
        }
    }

    db::Database &bestand(int belege)
    {
        std::unique_ptr<Bestand> &eintrag = bestaende_[belege];
        if (eintrag)
            return *eintrag->datenbank;
        eintrag = std::make_unique<Bestand>();
        auto &datenbank = eintrag->datenbank;
        datenbank = std::make_unique<db::Database>(QStringLiteral("%1_%2").arg(tabelle_.name).arg(belege));
        datenbank->setPath(eintrag->ordner.path());
        datenbank->open();
        datenbank->createTable(tabelle_);
        datenbank->createTable(Tabelle_S_PARAME());
        QStringList spalten{QStringLiteral("\"BelegNr\""), QStringLiteral("\"Datum\"")};
        QStringList werte{QStringLiteral("x"), QStringLiteral("'02.05.2024'")};
        // IsLockedByUser, the last field, stays empty.
        for (int i = 2; i < tabelle_.fields.size() - 1; ++i) {
            spalten << datenbank->quote(tabelle_.fields[i].name);
            werte << wertFuer(tabelle_.fields[i]);
        }
        db::Transaction transaktion(*datenbank);
        datenbank->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", %1) VALUES (1, 1)")
                               .arg(datenbank->quote(vorschlag_)));
        datenbank->execute(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                                          "INSERT INTO %1 (%2) SELECT %3 FROM n")
                               .arg(datenbank->quote(tabelle_.name), spalten.join(u','), werte.join(u',')),
                           {belege});
        transaktion.commit();
        // The master record exists before timing starts.
        Register erstes(*datenbank);
        return *datenbank;
    }

    db::TableDef tabelle_;
    QString vorschlag_;
    std::map<int, std::unique_ptr<Bestand>> bestaende_;
};
