/*
 * Distributes the rows of several line tables over sheets and prints one sheet at a time. The
 * constructor finds a cursor for each declared table and notes its records' bookmarks; planen
 * walks tables, records and row layouts and stores sheet and y of every row that prints; drucken
 * goes back to the records and draws what was stored. planen has to run before drucken, which
 * otherwise finds no sheet and returns. Both move the cursors, a borrowed one included, so a
 * caller can't count on its position afterwards.
 */
#include "common/druck/Zeilentabellen.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <algorithm>

// A table's records: the cursor and where each record stands.
struct Zeilentabellen::Quelle
{
    db::Table *tabelle = nullptr;          // null: a table the store lacks
    std::unique_ptr<db::Table> eigene;     // a cursor opened here
    QList<QVariantList> saetze;            // bookmarks; the header: none
    bool kopf = false;
};

Zeilentabellen::Zeilentabellen(const Zeilenbereich &bereich, db::Table &kopf, qint64 belegNr, db::Table *eigene,
                               const QString &eigeneName)
    : bereich_(bereich)
{
    db::Database &datenbank = *kopf.database();
    const QVariant nummer = belegNr;
    for (const Zeilentabelle &art : bereich.tabellen) {
        auto quelle = std::make_unique<Quelle>();
        if (art.tabelle.isEmpty()) {
            quelle->tabelle = &kopf;
            quelle->kopf = true;
        } else if (eigene && art.tabelle.compare(eigeneName, Qt::CaseInsensitive) == 0) {
            quelle->tabelle = eigene;
        } else if (datenbank.tableExists(art.tabelle)) {
            quelle->eigene = std::make_unique<db::Table>(datenbank, art.tabelle);
            quelle->eigene->setReadOnly(true);
            quelle->eigene->open();
            quelle->eigene->setRange({nummer}, {nummer});
            quelle->tabelle = quelle->eigene.get();
        }
        // Records are addressed by their index in this list from here on, so planning and printing
        // see the same ones in the same order.
        if (quelle->tabelle && !quelle->kopf) {
            for (quelle->tabelle->first(); !quelle->tabelle->eof(); quelle->tabelle->next())
                quelle->saetze << quelle->tabelle->bookmark();
        }
        // A table the store lacks gets its entry too, since quellen_ and bereich.tabellen are read
        // with the same index.
        quellen_.push_back(std::move(quelle));
    }
}

Zeilentabellen::~Zeilentabellen() = default;

void Zeilentabellen::aufSatz(int tabelle, int satz)
{
    const Quelle &quelle = *quellen_[size_t(tabelle)];
    // The header stands on its one record already and has no bookmarks to go to.
    if (!quelle.kopf)
        quelle.tabelle->gotoBookmark(quelle.saetze[satz]);
}

Druckkontext Zeilentabellen::zeilenkontext(const Druckkontext &kontext, int tabelle, int satz) const
{
    Druckkontext z = kontext;
    db::Table *zeilen = quellen_[size_t(tabelle)]->tabelle;
    z.position = zeilen;
    // Field values are read when asked for, from wherever the cursor stands then, so aufSatz must
    // have been called for this record and the context serves only until the next move. "Zeile"
    // comes before a field of that name and counts from 1; a name the table lacks goes to the
    // outer context.
    z.wert = [zeilen, satz, wert = kontext.wert](const QString &name) {
        if (name == QLatin1String("Zeile"))
            return QString::number(satz + 1);
        if (const db::Field *feld = zeilen->findField(name))
            return feld->asString().trimmed();
        return wert ? wert(name) : QString();
    };
    return z;
}

bool Zeilentabellen::gedruckt(const Tabellenzeile &zeile, const Druckkontext &kontext) const
{
    if (!bedingungErfuellt(zeile.bedingung, kontext) || !bedingungErfuellt(zeile.zudem, kontext))
        return false;
    if (!zeile.leerAuslassen)
        return true;
    // One entry with more than blanks is enough to keep the row.
    return std::any_of(zeile.posten.begin(), zeile.posten.end(), [&kontext](const Druckposition &position) {
        return !druckText(position, kontext).trimmed().isEmpty();
    });
}

// A row begins the next sheet where it would end below the area; a table
// whose headings go with it begins one where they would stand too low.
int Zeilentabellen::planen(const Druckkontext &kontext)
{
    blaetter_.clear();
    const int hoehe = bereich_.hoehe;
    int y = 0;
    bool umbrechen = false;
    const auto platzieren = [&](int tabelle, int satz, int zeile, bool haengt) {
        // A hanging row stays with the one before it even past the area's end, unless a break is
        // pending. For other rows, with unten() 2640 and hoehe 50, y 2590 still fits and y 2591
        // opens a new sheet.
        if (blaetter_.isEmpty() || umbrechen || (!haengt && y + hoehe > bereich_.unten())) {
            blaetter_ << Blatt{tabelle, {}};
            y = bereich_.y;
            umbrechen = false;
        }
        blaetter_.last().plaetze << Platz{tabelle, satz, zeile, y};
        y += hoehe;
    };
    for (int t = 0; t < bereich_.tabellen.size(); ++t) {
        const Zeilentabelle &art = bereich_.tabellen[t];
        const Quelle &quelle = *quellen_[size_t(t)];
        if (!quelle.tabelle || !bedingungErfuellt(art.bedingung, kontext))
            continue;
        bool begonnen = false;
        const qsizetype saetze = quelle.kopf ? 1 : quelle.saetze.size();
        for (int satz = 0; satz < saetze; ++satz) {
            aufSatz(t, satz);
            const Druckkontext z = zeilenkontext(kontext, t, satz);
            bool imSatz = false;
            for (int r = 0; r < art.zeilen.size(); ++r) {
                const Tabellenzeile &zeile = art.zeilen[r];
                // A `sonst` row prints only when no earlier row of the same record did.
                if ((zeile.sonst && imSatz) || !gedruckt(zeile, z))
                    continue;
                imSatz = true;
                // Spacing and headings wait for the first row that really prints, so a table whose
                // rows are all left out shows no headings.
                if (!begonnen) {
                    begonnen = true;
                    y += art.abstand;
                    if (art.kopfhoehe > 0) {
                        // No headings are placed in the flow here: the break makes platzieren open
                        // a sheet under this table, and drucken puts its headings at the top. With
                        // a kopfgrenze of 2400, y 2399 still takes them in the flow and 2400 does
                        // not.
                        if (blaetter_.isEmpty() || y >= art.kopfgrenze) {
                            umbrechen = true;
                        } else {
                            blaetter_.last().plaetze << Platz{t, satz, -1, y};
                            y += art.kopfhoehe;
                        }
                    }
                }
                platzieren(t, satz, r, zeile.haengt);
            }
        }
        y += art.abstandDanach;
    }
    // Without any row there is still one sheet, carrying the first table's headings.
    if (blaetter_.isEmpty())
        blaetter_ << Blatt{0, {}};
    return int(blaetter_.size());
}

void Zeilentabellen::drucken(print::Canvas &canvas, int blatt, const Druckkontext &kontext,
                             const std::function<void(const Druckkontext &)> &nachZeile)
{
    // Sheets count from 1. The test for no tables is needed because the empty sheet above names
    // table 0.
    if (blatt < 1 || blatt > blaetter_.size() || bereich_.tabellen.isEmpty())
        return;
    const Blatt &seite = blaetter_[blatt - 1];
    Druckkontext kopf = kontext;
    kopf.dy = bereich_.kopfY;
    positionenDrucken(canvas, bereich_.tabellen[seite.tabelle].kopf, kopf);
    for (const Platz &platz : seite.plaetze) {
        const Zeilentabelle &art = bereich_.tabellen[platz.tabelle];
        if (platz.zeile < 0) {
            Druckkontext h = kontext;
            h.dy = platz.y;
            positionenDrucken(canvas, art.kopf, h);
            continue;
        }
        aufSatz(platz.tabelle, platz.satz);
        Druckkontext z = zeilenkontext(kontext, platz.tabelle, platz.satz);
        z.dy = platz.y;
        positionenDrucken(canvas, art.zeilen[platz.zeile].posten, z);
        // Runs while the cursor still stands on the row's record. A record printed in two rows
        // gets two calls.
        nachZeile(z);
    }
}
