#pragma once

#include <QStringList>
#include <functional>
#include <memory>

namespace db {
class DataSource;
class Database;
class Table;
}

// Fields of a record that several workstations change in turn (the
// parameter record S_PARAME), copied into a record of their own for a dialog
// to edit: the shared record stays free while the dialog is shown, and what
// the clerk confirms goes back in one short change (DatensatzKurzAendern).
class Arbeitskopie
{
public:
    // The fields as the store holds them now, with their types and sizes.
    Arbeitskopie(db::Table &satz, const QStringList &felder);
    ~Arbeitskopie();
    Arbeitskopie(const Arbeitskopie &) = delete;
    Arbeitskopie &operator=(const Arbeitskopie &) = delete;

    // For the dialog's controls.
    db::DataSource &quelle();
    db::Table &kopie();

    // Stores what is typed and writes the fields back. False, with the
    // clerk told, when a value does not fit its field or the record stays
    // busy; nothing of it is written then.
    bool zurueckschreiben();
    // The dialog on the copy (`zeigen` shows it anew and answers its
    // result) until what the clerk confirms is written back, or he cancels:
    // a write back refused for the moment brings the dialog back with what
    // he typed. Whether it was written.
    bool bearbeiten(const std::function<int()> &zeigen);

private:
    db::Table &satz_;
    QStringList felder_;
    std::unique_ptr<db::Database> speicher_;
    std::unique_ptr<db::Table> kopie_;
    std::unique_ptr<db::DataSource> quelle_;
};
