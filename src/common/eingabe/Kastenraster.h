#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include <QList>
#include <utility>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

// A box of an entry form framed and titled as the paper form draws it: a
// thin frame, the box number bold and the title beside it, the controls
// below. Its layout is a QVBoxLayout holding the title.
QFrame *kastenRahmen(const QString &kasten, QWidget *eltern);

// The title of a box as rich text: a leading box number ("2", "17a / 17",
// "6. - 12.", "B") bold, the rest as it is, a line break kept. A title that
// is rich text already (begins with "<") stays as it is.
QString kastenTitel(const QString &kasten);

// Lays widgets out on a surface like their paper form: a grid cut at every
// edge of their rectangles, each widget over the cells its rectangle covers,
// so that widgets stand side by side and one above the other as on the paper
// and no two overlap. The columns share spare width in the paper's
// proportions; rows are as high as their content needs. Widgets without a
// place follow below, one under the other across the whole width.
class Kastenraster
{
public:
    explicit Kastenraster(QWidget *flaeche);

    void setzen(QWidget *widget, const Papierplatz &platz);
    // Takes the widget off this surface (it goes onto another page's).
    void entfernen(QWidget *widget);

private:
    void legen();

    QGridLayout *raster_;
    QList<std::pair<QWidget *, Papierplatz>> eintraege_;
};

// Layout rules of the grid.

// Keeps the line `zeile` of box `kasten` (holding `control`) level with
// `vorbild` in the box `vorbildKasten` beside it: a gap above the line as
// high as the difference, however the boxes are laid out, set once their
// layouts have settled (also on a page that scrolls).
void aufHoeheHalten(QFrame *kasten, QHBoxLayout *zeile, QWidget *control, QFrame *vorbildKasten, QWidget *vorbild);

// The lines share their columns: the n-th widget of every line as wide as
// the widest of them (an edit widening by whole characters). A line shorter
// than the longest leaves its last widget free: a head running on over the
// columns.
void spaltenAngleichen(const QList<QHBoxLayout *> &zeilen);

// The line of a box holding only `text` runs across the box: the text takes
// the box's width rather than the narrow one a wrapping label asks for.
void zeileFuellen(QFrame *kasten, QHBoxLayout *zeile, QLabel *text);
