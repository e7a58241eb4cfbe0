#pragma once

// A family's document table filled for a benchmark in one statement.

#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>

// Documents 1 to `anzahl` (the first field), dated `datum` (the second),
// every longer text field as long as it holds from `text` with the number
// where it says "%1", one-character text fields `zeichen` (empty: left
// empty), every flag set, with `zahlen` every number field a number below
// 97. Other fields stay empty.
inline void belegeAnlegen(db::Database &datenbank, const db::TableDef &tabelle, int anzahl, const QString &text,
                          const QVariant &datum, const QString &zeichen = {}, bool zahlen = false)
{
    const QString vorn = text.section(QStringLiteral("%1"), 0, 0);
    const QString hinten = text.section(QStringLiteral("%1"), 1);
    QStringList spalten{datenbank.quote(tabelle.fields.value(0).name), datenbank.quote(tabelle.fields.value(1).name)};
    QStringList werte{QStringLiteral("x"), QStringLiteral("?")};
    for (const db::FieldDef &feld : tabelle.fields.mid(2)) {
        QString wert;
        if (feld.type == db::FieldType::Alpha && feld.size > 1)
            wert = QStringLiteral("substr('%1' || x || '%2', 1, %3)").arg(vorn, hinten).arg(feld.size);
        else if (feld.type == db::FieldType::Alpha && feld.size == 1 && !zeichen.isEmpty())
            wert = QStringLiteral("'%1'").arg(zeichen);
        else if (feld.type == db::FieldType::Logical)
            wert = QStringLiteral("1");
        else if (zahlen && (feld.type == db::FieldType::Long || feld.type == db::FieldType::Short ||
                            feld.type == db::FieldType::Number || feld.type == db::FieldType::Money ||
                            feld.type == db::FieldType::BCD))
            wert = QStringLiteral("x % 97");
        if (wert.isEmpty())
            continue;
        spalten << datenbank.quote(feld.name);
        werte << wert;
    }
    datenbank.execute(
        QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                       "INSERT INTO %1 (%2) SELECT %3 FROM n")
            .arg(datenbank.quote(datenbank.storeTableName(tabelle.name)), spalten.join(u','), werte.join(u',')),
        {anzahl, datum});
}

// The stores of a register benchmark by their number of documents, each in
// a folder of its own under a database name of its own (`name` and the
// number), filled once by `fuellen` in one transaction; the program's main
// clears them while the application still exists.
class Registerbestaende
{
public:
    db::Database &holen(const QString &name, int belege, const std::function<void(db::Database &)> &fuellen)
    {
        std::unique_ptr<Eintrag> &eintrag = eintraege_[belege];
        if (eintrag)
            return *eintrag->datenbank;
        eintrag = std::make_unique<Eintrag>();
        auto &datenbank = eintrag->datenbank;
        datenbank = std::make_unique<db::Database>(QStringLiteral("%1_%2").arg(name).arg(belege));
        datenbank->setPath(eintrag->ordner.path());
        datenbank->open();
        {
            db::Transaction transaktion(*datenbank);
            fuellen(*datenbank);
            transaktion.commit();
        }
        return *datenbank;
    }
    void clear() { eintraege_.clear(); }

private:
    struct Eintrag
    {
        QTemporaryDir ordner;
        std::unique_ptr<db::Database> datenbank;
    };
    std::map<int, std::unique_ptr<Eintrag>> eintraege_;
};
