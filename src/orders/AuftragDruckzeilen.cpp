/*
 * Sets the body of an order's print into pages. seitenplan walks the order's parts in print order
 * and hands each line to one Satz, which holds the pages so far, the y of the next line and the
 * table part that the next page opens with. A page is begun when a line needs it, so gaps and
 * changes of part merely alter that state, and the calls must come in print order.
 */
#include "orders/AuftragDruckzeilen.h"

using namespace Qt::StringLiterals;

namespace auftragdruck {

namespace {

// Lines are placed where the last one ended; the first line of all begins
// page 1.
class Satz
{
public:
    void zeile(Zeilenart art, QHash<QString, QString> werte = {})
    {
        // Tested before placing: without gaps a page takes 36 lines, the last at 2455 (1300 + 35 *
        // 33). The next y, 2488, turns the page, and any gap added by then is dropped.
        if (y_ > letzteZeile) {
            seiten_ << Druckseite{teil_, {}};
            y_ = ersteZeile;
        }
        seiten_.last().zeilen << Druckzeile{art, y_, std::move(werte)};
        y_ += zeilenabstand;
    }
    // Rules go under the amounts they close, wherever the line stands.
    void strich(Zeilenart art)
    {
        if (seiten_.isEmpty()) {
            zeile(art);
            return;
        }
        // No page check here: after a line at 2455 the rule lands at 2488 on the same page, and
        // the next zeile begins a new one.
        seiten_.last().zeilen << Druckzeile{art, y_, {}};
        y_ += zeilenabstand;
    }
    void vor(int abstand) { y_ += abstand; }
    void teil(Tabellenteil teil) { teil_ = teil; }
    // The package table's heading where the lines above end, or, low on the
    // page or before any page, on the next page.
    void packkopf()
    {
        teil_ = Tabellenteil::Packstuecke;
        if (seiten_.isEmpty() || y_ >= packkopfGrenze) {
            y_ = letzteZeile + 1;
            return;
        }
        seiten_.last().zeilen << Druckzeile{Zeilenart::Packkopf, y_, {}};
        // Leaves room for a package line under the heading: from 2419 the step leads to 2469,
        // still within 2470.
        y_ += 50;
    }
    QList<Druckseite> seiten()
    {
        if (seiten_.isEmpty())
            seiten_ << Druckseite{Tabellenteil::Positionen, {}};
        return seiten_;
    }

private:
    QList<Druckseite> seiten_;
    Tabellenteil teil_ = Tabellenteil::Positionen;
    int y_ = letzteZeile + 1;
};

QHash<QString, QString> text(const QString &inhalt)
{
    return {{u"text"_s, inhalt}};
}

} // namespace

QList<Druckseite> seitenplan(const Auftragskoerper &koerper)
{
    Satz satz;
    int nummer = 0;
    for (const QHash<QString, QString> &position : koerper.positionen) {
        QHash<QString, QString> werte = position;
        werte.insert(u"Nr"_s, QString::number(++nummer));
        satz.zeile(Zeilenart::Position, werte);
        for (int n = 2; n <= 16; ++n) {
            const QString bez = position.value(u"bez%1"_s.arg(n));
            if (!bez.trimmed().isEmpty())
                satz.zeile(Zeilenart::Text, text(bez));
        }
        if (koerper.warennummern)
            satz.zeile(Zeilenart::Text, text(u"(Stat. Waren-Nr.: "_s + position.value(u"waren"_s) + u"  Uspr.-Land: "_s
                                             + position.value(u"urland"_s) + u')'));
    }
    if (koerper.mitBerechnung) {
        for (const QHash<QString, QString> &zeile : koerper.berechnung) {
            const QString ken = zeile.value(u"ken"_s).trimmed();
            if (ken == u"Strich1")
                satz.strich(Zeilenart::Strich1);
            else if (ken == u"Strich2")
                satz.strich(Zeilenart::Strich2);
            else
                satz.zeile(Zeilenart::Berechnung, zeile);
        }
        satz.vor(44);
    }
    if (!koerper.packstuecke.isEmpty()) {
        // Added before packkopf tests the limit: an end at 2390 becomes 2420 and moves the table
        // to the next page.
        satz.vor(30);
        satz.packkopf();
        for (const QHash<QString, QString> &pack : koerper.packstuecke)
            satz.zeile(Zeilenart::Packstueck, pack);
    }
    // Counts for pages begun from here on; the current one keeps its heading.
    satz.teil(Tabellenteil::Keiner);
    satz.vor(30);
    for (const QString &inhalt : koerper.texte) {
        if (!inhalt.trimmed().isEmpty())
            satz.zeile(Zeilenart::Text, text(inhalt));
    }
    return satz.seiten();
}

} // namespace auftragdruck
