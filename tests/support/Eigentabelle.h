#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <memory>

// A table of a test's own made in its store with one record, open, and a
// data source over it (the header of an entry form declared in the test).
struct Eigentabelle
{
    Eigentabelle(db::Database &datenbank, const db::TableDef &def, const QString &einfuegen)
    {
        datenbank.createTable(def);
        datenbank.execute(einfuegen);
        tabelle = std::make_unique<db::Table>(datenbank, def.name);
        tabelle->open();
        quelle = std::make_unique<db::DataSource>(tabelle.get());
    }
    ~Eigentabelle()
    {
        quelle.reset();
        tabelle.reset();
    }

    std::unique_ptr<db::Table> tabelle;
    std::unique_ptr<db::DataSource> quelle;
};
