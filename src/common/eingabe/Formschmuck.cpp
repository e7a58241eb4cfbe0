/*
 * Builds the parts of an entry form that only show something: lines of text, boxed letters, a text
 * in an ellipse, a picture or an empty titled box. schmuckBauen picks the builder by the declared
 * kind and names the result. The builders with text send each label through zeileBauen, so font
 * and style are set the same way before sizes are measured. Each builder hands its parent widget
 * to Qt, which then owns the result.
 */
#include "private/Formschmuck.h"

#include "common/eingabe/Kastenraster.h"
#include "common/dienste/Programmzustand.h"
#include "platform/ui/Appearance.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The text in an ellipse filled with the form's background.
class Ellipse : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // The own painter has to end before QLabel paints, because Qt allows just one active painter
    // on a widget. The ellipse comes first so that the text lies on top of it.
    void paintEvent(QPaintEvent *event) override
    {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::black);
        maler.setBrush(palette().color(QPalette::Window));
        // One pixel in from each edge, so the outline isn't cut off by the widget's border.
        maler.drawEllipse(rect().adjusted(1, 1, -1, -1));
        maler.end();
        QLabel::paintEvent(event);
    }
};

// Sets the user's label font first and the line's own style after it, so the style has the last
// word. Returns the same label for use within an expression.
QLabel *zeileBauen(const Schmuckzeile &zeile, QLabel *label)
{
    if (!zeile.name.isEmpty())
        label->setObjectName(zeile.name);
    ui::applyUserFont(label, Erscheinungsbild().documentLabels);
    stilAnwenden(label, zeile.stil);
    return label;
}

QFrame *zeilen(const Formschmuck &schmuck, QWidget *eltern)
{
    auto *rahmen = new QFrame(eltern);
    if (schmuck.rahmen)
        rahmen->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto *spalte = new QVBoxLayout(rahmen);
    spalte->setContentsMargins(6, 2, 6, 2);
    spalte->setSpacing(0);
    for (const Schmuckzeile &zeile : schmuck.zeilen) {
        auto *label = new QLabel(zeile.text, rahmen);
        label->setWordWrap(true);
        spalte->addWidget(zeileBauen(zeile, label));
    }
    spalte->addStretch();
    return rahmen;
}

QFrame *logo(const Formschmuck &schmuck, QWidget *eltern)
{
    auto *rahmen = new QFrame(eltern);
    auto *reihe = new QHBoxLayout(rahmen);
    // The stretch before the letters takes the spare width and pushes them to the right.
    reihe->addStretch(1);
    for (const Schmuckzeile &zeile : schmuck.zeilen) {
        auto *buchstabe = zeileBauen(zeile, new QLabel(zeile.text, rahmen));
        buchstabe->setFrameStyle(QFrame::Box | QFrame::Plain);
        buchstabe->setAlignment(Qt::AlignCenter);
        // Without a declared size the letter's own hint counts, read after font and frame are set:
        // a hint of 16 by 20 gives a box of 40 by 28.
        buchstabe->setFixedSize(schmuck.groesse.isValid() ? schmuck.groesse : buchstabe->sizeHint() + QSize(24, 8));
        reihe->addWidget(buchstabe);
    }
    return rahmen;
}

QFrame *ellipse(const Formschmuck &schmuck, QWidget *eltern)
{
    auto *rahmen = new QFrame(eltern);
    auto *mitte = new QHBoxLayout(rahmen);
    // Only the first line is used; with no lines, value(0) gives an empty one instead of reading
    // past the end.
    const Schmuckzeile zeile = schmuck.zeilen.value(0);
    auto *oval = zeileBauen(zeile, new Ellipse(zeile.text, rahmen));
    oval->setAlignment(Qt::AlignCenter);
    oval->setMinimumSize(oval->sizeHint() + QSize(40, 20));
    mitte->addWidget(oval, 0, Qt::AlignCenter);
    return rahmen;
}

QFrame *bild(const Formschmuck &schmuck, QWidget *eltern)
{
    auto *label = new QLabel(eltern);
    QPixmap bild(schmuck.bild);
    // A picture that didn't load is not scaled and leaves the label blank. The proportions are
    // kept: 200 by 100 fitted into 100 by 100 becomes 100 by 50.
    if (!bild.isNull() && schmuck.groesse.isValid())
        bild = bild.scaled(schmuck.groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(bild);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFrame *leerkasten(const Formschmuck &schmuck, QWidget *eltern)
{
    QFrame *rahmen = kastenRahmen(schmuck.kasten, eltern);
    if (auto *titel = rahmen->findChild<QLabel *>())
        ui::applyUserFont(titel, Erscheinungsbild().documentLabels);
    // Only the declared height counts here, and as a minimum; the width is left to the layout.
    if (schmuck.groesse.isValid())
        rahmen->setMinimumHeight(schmuck.groesse.height());
    return rahmen;
}

} // namespace

QFrame *schmuckBauen(const Formschmuck &schmuck, QWidget *eltern)
{
    QFrame *rahmen = nullptr;
    switch (schmuck.art) {
    case Schmuckart::Zeilen:
        rahmen = zeilen(schmuck, eltern);
        break;
    case Schmuckart::Logo:
        rahmen = logo(schmuck, eltern);
        break;
    case Schmuckart::Ellipse:
        rahmen = ellipse(schmuck, eltern);
        break;
    case Schmuckart::Bild:
        rahmen = bild(schmuck, eltern);
        break;
    case Schmuckart::Leerkasten:
        rahmen = leerkasten(schmuck, eltern);
        break;
    }
    rahmen->setObjectName(schmuck.name);
    return rahmen;
}
