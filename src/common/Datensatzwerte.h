#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Database;
class Table;
}

// The values of one record as read, by field name without regard to case:
// each as stored and as its field shows it as text (decimal comma, dates
// dd.mm.yyyy). A field the record lacks reads as null and "".
class Datensatzwerte
{
public:
    // The table's current record, edits not yet posted included.
    static Datensatzwerte aus(db::Table &tabelle);

    QVariant wert(const QString &feld) const;
    QString text(const QString &feld) const;
    bool hat(const QString &feld) const;
    // The field names in the record's order.
    const QStringList &felder() const { return namen_; }

private:
    struct Wert
    {
        QVariant gespeichert;
        QString text;
    };
    QHash<QString, Wert> werte_;
    QStringList namen_;
};

// Every line of a document in a line table (keyed by the number first), in
// the order of their position, through a cursor of its own.
QList<Datensatzwerte> zeilenLesen(db::Database &datenbank, const QString &tabelle, qint64 nummer);
