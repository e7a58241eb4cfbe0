/*
 * Arranges framed, titled boxes as on a paper form. Boxes carry paper coordinates, and the grid is
 * rebuilt from the full list of entries whenever one is set or removed. The distinct box edges
 * become the grid lines, so boxes that share an edge on paper line up on screen. Entries without a
 * place follow below at full width.
 */
#include "common/Kastenraster.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A line break in a title stays one.
QString zeilen(QString html)
{
    return html.replace(u'\n', QStringLiteral("<br>"));
}

} // namespace

QString kastenTitel(const QString &kasten)
{
    // A title given as rich text sets its own look.
    if (kasten.startsWith(u'<'))
        return kasten;
    // "17a / 17 Bestimmungsland", "6. - 12.  Positionen", "22.", "B Angaben ..."
    static const QRegularExpression nummer(
        QStringLiteral(R"(^((?:\d+[a-z]?\.?)(?:\s*[/-]\s*\d+[a-z]?\.?)*|[A-Z])(?=\s|$)\s*(.*)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    // The number or single capital must be followed by white space or the end: "17a / 17
    // Bestimmungsland" gives a bold "17a / 17" and then the word, while "Bestimmungsland" alone
    // has no number part and stays plain. Escaping comes before zeilen(), otherwise the inserted
    // <br> would be escaped too.
    const QRegularExpressionMatch treffer = nummer.match(kasten);
    if (!treffer.hasMatch())
        return zeilen(kasten.toHtmlEscaped());
    QString titel = QStringLiteral("<b>%1</b>").arg(treffer.captured(1).toHtmlEscaped());
    if (!treffer.captured(2).isEmpty())
        titel += QStringLiteral(" ") + treffer.captured(2).toHtmlEscaped();
    return zeilen(titel);
}

QFrame *kastenRahmen(const QString &kasten, QWidget *eltern)
{
    auto *rahmen = new QFrame(eltern);
    rahmen->setFrameStyle(QFrame::Box | QFrame::Plain);
    rahmen->setLineWidth(1);
    auto *spalte = new QVBoxLayout(rahmen);
    spalte->setContentsMargins(5, 2, 5, 5);
    spalte->setSpacing(3);
    auto *titel = new QLabel(kastenTitel(kasten), rahmen);
    titel->setObjectName(QStringLiteral("Kastentitel"));
    titel->setTextFormat(Qt::RichText);
    titel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A long title takes two lines rather than widen its column.
    titel->setWordWrap(true);
    spalte->addWidget(titel);
    return rahmen;
}

Kastenraster::Kastenraster(QWidget *flaeche) : raster_(new QGridLayout(flaeche))
{
    raster_->setContentsMargins(6, 6, 6, 6);
    // Without spacing the frames of neighbouring boxes touch, as on paper.
    raster_->setSpacing(0);
}

void Kastenraster::setzen(QWidget *widget, const Papierplatz &platz)
{
    // Entries are appended without looking for an earlier one, so a widget that moves has to be
    // taken out with entfernen() first.
    eintraege_ << std::pair{widget, platz};
    legen();
}

void Kastenraster::entfernen(QWidget *widget)
{
    // The widget just leaves the grid; it is neither hidden nor deleted here.
    eintraege_.removeIf([widget](const auto &eintrag) { return eintrag.first == widget; });
    legen();
}

void Kastenraster::legen()
{
    // Deleting a layout item leaves its widget alive, so the same widgets can be added again
    // below.
    while (QLayoutItem *eintrag = raster_->takeAt(0))
        delete eintrag;
    // A QGridLayout does not shrink its column and row counts, so stretches from an earlier,
    // larger arrangement would stay in force.
    for (int s = 0; s < raster_->columnCount(); ++s)
        raster_->setColumnStretch(s, 0);
    for (int z = 0; z < raster_->rowCount(); ++z)
        raster_->setRowStretch(z, 0);

    QList<int> xs;
    QList<int> ys;
    for (const auto &[widget, platz] : std::as_const(eintraege_)) {
        if (platz.leer())
            continue;
        xs << platz.x1 << platz.x2;
        ys << platz.y1 << platz.y2;
    }
    // Sorted and without duplicates, the edges are the grid lines. Boxes from x 0 to 300 and 300
    // to 700 give 0, 300, 700: two columns with stretches 300 and 400, and a box from 0 to 700
    // spans both.
    for (QList<int> *kanten : {&xs, &ys}) {
        std::sort(kanten->begin(), kanten->end());
        kanten->erase(std::unique(kanten->begin(), kanten->end()), kanten->end());
    }
    auto index = [](const QList<int> &kanten, int wert) {
        return int(std::lower_bound(kanten.begin(), kanten.end(), wert) - kanten.begin());
    };
    for (int s = 0; s + 1 < xs.size(); ++s)
        raster_->setColumnStretch(s, xs[s + 1] - xs[s]);
    const int spalten = std::max<int>(1, int(xs.size()) - 1);
    // Unplaced entries start in the first row below the placed ones; with y edges 0, 40, 100 that
    // is row 2.
    int zeile = std::max<int>(0, int(ys.size()) - 1);
    for (const auto &[widget, platz] : std::as_const(eintraege_)) {
        if (platz.leer()) {
            raster_->addWidget(widget, zeile++, 0, 1, spalten);
            continue;
        }
        const int oben = index(ys, platz.y1);
        const int links = index(xs, platz.x1);
        raster_->addWidget(widget, oben, links, index(ys, platz.y2) - oben, index(xs, platz.x2) - links);
    }
    // Spare height stays below the boxes.
    raster_->setRowStretch(zeile, 1);
}
