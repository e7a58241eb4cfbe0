/*
 * Collects drawing pieces tagged with box names and joins those a copy needs into one Linierung.
 * The order in which stueck and beschriften add pieces is the drawing order, and fuer keeps it.
 * Pieces are joined step by step, so pen, font and colour run on from one to the next; a piece
 * should set what it relies on, since the one before it may be left out.
 */
#include "common/druck/Formularstuecke.h"

#include "platform/print/Canvas.h"

#include <algorithm>

Linierung &Formularstuecke::stueck(const QStringList &kaesten)
{
    // A deque keeps references to its elements valid on push_back, so a piece returned earlier can
    // still be extended after new ones are added.
    stuecke_.push_back({kaesten, {}});
    return stuecke_.back().linierung;
}

void Formularstuecke::beschriften(const QList<Beschriftung> &kaesten)
{
    for (const Beschriftung &b : kaesten) {
        stueck({b.kasten}).schrift(b.hoehe, true).text(b.nummer.x(), b.nummer.y(),
                                                      b.nummerText.isEmpty() ? b.kasten : b.nummerText);
        stuecke_.back().beschriftung = true;
    }
    for (const Beschriftung &b : kaesten) {
        Linierung &titel = stueck({b.kasten}).schrift(b.hoehe);
        stuecke_.back().beschriftung = true;
        for (const Linierung::Text &t : b.titel)
            titel.text(t.x, t.y, t.text);
    }
}

QStringList Formularstuecke::kaesten() const
{
    QStringList alle;
    for (const Stueck &stueck : stuecke_)
        for (const QString &kasten : stueck.kaesten)
            if (!alle.contains(kasten))
                alle << kasten;
    return alle;
}

Linierung Formularstuecke::fuer(const Auswahl &auswahl, QPoint verschiebung) const
{
    Linierung teile;
    for (const Stueck &stueck : stuecke_) {
        const bool getragen = stueck.kaesten.isEmpty()
                              || std::any_of(stueck.kaesten.begin(), stueck.kaesten.end(),
                                             [&](const QString &kasten) { return auswahl.kaesten.contains(kasten); });
        if (!getragen || (stueck.beschriftung && auswahl.ohneBeschriftung.contains(stueck.kaesten.first())))
            continue;
        // A piece shared by several boxes stays put, as moving it for one would pull it away from
        // the others. Shifts add up: a box moved by (10, 0) in a block moved by (0, 590) lands at
        // (10, 590).
        const QPoint eigene =
            stueck.kaesten.size() == 1 ? auswahl.verschiebungen.value(stueck.kaesten.first()) : QPoint();
        if (eigene.isNull())
            teile.dazu(stueck.linierung);
        else
            teile.dazu(verschoben(stueck.linierung, eigene));
    }
    if (verschiebung.isNull())
        return teile;
    return verschoben(teile, verschiebung);
}

Linierung verschoben(const Linierung &linierung, QPoint um)
{
    Linierung l;
    l.zeichnung([linierung, um](print::Canvas &canvas) {
        const QPoint vorher = canvas.offset();
        canvas.setOffset(vorher + um);
        linierung.zeichnen(canvas);
        canvas.setOffset(vorher);
    });
    return l;
}
