#pragma once

#include "common/belegart/Druckdeklaration.h"

#include <QList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Table;
}
namespace print {
class Canvas;
}

// The sheets of a print by lines over several line tables
// (Zeilenbereich::tabellen): every row placed once, in the order of the
// tables and their records, where the sheets print it.
class Zeilentabellen
{
public:
    // The tables of the document `belegNr` (its header `kopf`), read through cursors of their
    // own; the family's own line table `eigeneName` through `eigene`, which
    // stands on the document's lines already.
    Zeilentabellen(const Zeilenbereich &bereich, db::Table &kopf, qint64 belegNr, db::Table *eigene,
                   const QString &eigeneName);
    ~Zeilentabellen();
    Zeilentabellen(const Zeilentabellen &) = delete;
    Zeilentabellen &operator=(const Zeilentabellen &) = delete;

    // Places the rows (conditions judged in `kontext`); answers the sheets,
    // at least one.
    int planen(const Druckkontext &kontext);
    // The sheet's headings and rows; `nachZeile` after each row, in its
    // context.
    void drucken(print::Canvas &canvas, int blatt, const Druckkontext &kontext,
                 const std::function<void(const Druckkontext &)> &nachZeile);

private:
    struct Platz
    {
        int tabelle;
        int satz;
        int zeile;   // -1: the table's headings where it begins
        int y;
    };
    struct Blatt
    {
        int tabelle;   // whose headings stand at the top
        QList<Platz> plaetze;
    };
    struct Quelle;

    void aufSatz(int tabelle, int satz);
    Druckkontext zeilenkontext(const Druckkontext &kontext, int tabelle, int satz) const;
    bool gedruckt(const Tabellenzeile &zeile, const Druckkontext &kontext) const;

    const Zeilenbereich &bereich_;
    std::vector<std::unique_ptr<Quelle>> quellen_;
    QList<Blatt> blaetter_;
};
