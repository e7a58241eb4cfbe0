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

// The stores of a benchmark by size, each made once, in a folder of its
// own, named `name` and the size, and filled by `anlegen` when first asked
// for; leeren() drops them all (before the program ends).
class Bestaende
{
public:
    db::Database &holen(int groesse, const QString &name, const std::function<void(db::Database &)> &anlegen)
    {
        std::unique_ptr<Bestand> &eintrag = bestaende_[groesse];
        if (eintrag)
            return *eintrag->datenbank;
        eintrag = std::make_unique<Bestand>();
        eintrag->datenbank = std::make_unique<db::Database>(QStringLiteral("%1_%2").arg(name).arg(groesse));
        eintrag->datenbank->setPath(eintrag->ordner.path());
        eintrag->datenbank->open();
        anlegen(*eintrag->datenbank);
        return *eintrag->datenbank;
    }
    void leeren() { bestaende_.clear(); }

private:
    struct Bestand
    {
        QTemporaryDir ordner;
        std::unique_ptr<db::Database> datenbank;
    };
    std::map<int, std::unique_ptr<Bestand>> bestaende_;
};
