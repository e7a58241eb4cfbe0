#include "ScrollBox.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

ScrollBox::ScrollBox(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ScrollBox1"));
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("ScrollBoxContent"));
    // The content takes the size its layout asks for, at least the visible
    // area; the bars scroll over the rest.
    setWidgetResizable(true);
    setWidget(content_);
    // The area is no stop of the keyboard: Tab goes from box to box, a form
    // opens with the keyboard in its first box, and a click on a button that
    // takes no focus (a lookup's "...") or on the free area leaves it in the
    // box the clerk is in.
    setFocusPolicy(Qt::NoFocus);
}

int ScrollBox::position() const
{
    return verticalScrollBar()->value();
}

void ScrollBox::setPosition(int position)
{
    verticalScrollBar()->setValue(position);
}

void ScrollBox::scrollBy(int delta)
{
    setPosition(position() + delta);
}

int ScrollBox::scrollDelta(int controlTop, int visibleHeight)
{
    const int threeQuarters = visibleHeight - visibleHeight * 25 / 100;
    return controlTop > threeQuarters ? threeQuarters : 0;
}

void ScrollBox::keepInUpperThreeQuarters(QWidget *control)
{
    const int top = control->mapTo(viewport(), QPoint(0, 0)).y();
    scrollBy(scrollDelta(top, viewport()->height()));
}

bool ScrollBox::inSight(const QWidget *widget) const
{
    const QRect area = viewport()->rect();
    const QRect shown(widget->mapTo(viewport(), QPoint(0, 0)), widget->size());
    const QRect seen = area & shown;
    return seen.width() >= std::min(shown.width(), area.width())
        && seen.height() >= std::min(shown.height(), area.height());
}

void ScrollBox::bringIntoSight(QWidget *widget)
{
    if (!inSight(widget))
        ensureWidgetVisible(widget);
}

void ScrollBox::wheelEvent(QWheelEvent *event)
{
    const int distance = event->angleDelta().y();
    if (distance == 0) {
        QScrollArea::wheelEvent(event);
        return;
    }
    scrollBy(-distance);
    event->accept();
}

} // namespace ui
