#pragma once

#include "common/belegart/Belegart.h"

#include <memory>

namespace db {
class Database;
class Table;
}

// The print's own copies of a family's header and line tables, positioned
// on the document printed: a print never moves the register's cursors.
class Druckbeleg
{
public:
    Druckbeleg(const Belegart &art, db::Database &datenbank);
    ~Druckbeleg();
    Druckbeleg(const Druckbeleg &) = delete;
    Druckbeleg &operator=(const Druckbeleg &) = delete;

    // Positions on the document and counts its lines; false when there is
    // none of that number.
    bool suchen(qint64 belegNr);
    qint64 belegNr() const { return belegNr_; }
    bool istMaster() const { return belegNr_ == Belegart::MasterFormularNr; }
    int anzahlPositionen() const { return positionen_; }
    // A family without lines prints each of its sheet kinds once (a front
    // and a back); the others as their lines spread over the sheets.
    int blaetter() const;
    db::Table &kopf() { return *kopf_; }
    // The line table, limited to the document's lines; null without lines.
    db::Table *positionen() { return zeilen_.get(); }
    // Whether a tick that only a document with text in some header fields
    // can have (Druckhaekchen::nurMitText) is possible for this one.
    bool mitText(const Druckhaekchen &haekchen);

private:
    const Belegart &art_;
    std::unique_ptr<db::Table> kopf_;
    std::unique_ptr<db::Table> zeilen_;
    qint64 belegNr_ = 0;
    int positionen_ = 0;
};
