#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

namespace db {
class Database;
class Table;
}

// The values of one record as read, by field name without regard to case
// or by their place: each as stored and as its field shows it as text
// (decimal comma, dates dd.mm.yyyy). A field the record lacks reads as null
// and "". Records read together share their names.
class Datensatzwerte
{
public:
    // The table's current record, edits not yet posted included: the named
    // fields (none: every field).
    static Datensatzwerte aus(db::Table &tabelle, const QStringList &nur = {});

    // The field's place in the record; -1 when it lacks the field.
    int stelle(const QString &feld) const;
    QVariant wert(int stelle) const;
    QString text(int stelle) const;
    QVariant wert(const QString &feld) const { return wert(stelle(feld)); }
    QString text(const QString &feld) const { return text(stelle(feld)); }
    bool hat(const QString &feld) const { return stelle(feld) >= 0; }
    // The field names in the record's order.
    const QStringList &felder() const;
    // Further values under names of their own, after the fields, as text
    // (the value as stored is the text too).
    void dazu(const QList<std::pair<QString, QString>> &werte);

private:
    friend QList<Datensatzwerte> zeilenLesen(db::Database &, const QString &, qint64, const QStringList &);
    struct Namen
    {
        QStringList felder;
        QHash<QString, int> stellen;   // by the name in lower case
        QList<int> spalten;            // the fields' indexes in the table
    };
    struct Wert
    {
        QVariant gespeichert;
        QString text;
    };
    static std::shared_ptr<const Namen> namenVon(db::Table &tabelle, const QStringList &nur);
    static Datensatzwerte lesen(db::Table &tabelle, const std::shared_ptr<const Namen> &namen);
    static QList<Datensatzwerte> spaltenLesen(db::Database &datenbank, const QString &tabelle, qint64 nummer,
                                              const QStringList &felder);

    std::shared_ptr<const Namen> namen_;
    QList<Wert> werte_;
};

// Every line of a document in a line table (keyed by the number first), in
// the order of their position, through a cursor of its own: the named
// fields (none: every field).
QList<Datensatzwerte> zeilenLesen(db::Database &datenbank, const QString &tabelle, qint64 nummer,
                                  const QStringList &nur = {});
