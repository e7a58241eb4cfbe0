#pragma once

// The order's four tables and S_PARAME (the proposal at 1, VAT at 19) in a
// data store of a temporary folder, for the order benchmarks to fill.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "orders/Tabelle_ARTIKE.h"
#include "orders/Tabelle_PACK.h"
#include "orders/Tabelle_RECHNUNG.h"
#include "orders/Tabelle_TEXTE.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>

#include <memory>

struct Auftragslager
{
    QTemporaryDir folder;
    std::unique_ptr<db::Database> database;

    explicit Auftragslager(const QString &alias)
    {
        database = std::make_unique<db::Database>(alias);
        database->setPath(folder.path());
        database->open();
        for (const db::TableDef &def : {Tabelle_RECHNUNG(), Tabelle_ARTIKE(), Tabelle_TEXTE(), Tabelle_PACK()})
            database->createTable(def);
        database->createTable(Tabelle_S_PARAME());
        database->execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_8\", \"Mwst\") VALUES (1, 1, 19)"));
    }
};
