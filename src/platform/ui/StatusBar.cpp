/*
 * Keeps a row of labels in step with a list of widths and lets text push a fixed panel wider. The
 * label is the only record of its width: a maximum of QWIDGETSIZE_MAX marks a stretching panel,
 * anything else a fixed one. Text for a missing panel goes through setPanels first and then
 * reserveWidth; hints take the same path to panel 0.
 */
#include "StatusBar.h"

#include "ScreenArea.h"

#include <QLabel>

#include <algorithm>

namespace ui {

// Turns null by itself when the bar is destroyed, so applicationHintBar() never hands out a
// dangling pointer.
QPointer<StatusBar> StatusBar::applicationBar_;

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    setPanels({-1});
}

void StatusBar::setPanels(const QList<int> &widths)
{
    while (panels_.size() > widths.size())
        delete panels_.takeLast();
    while (panels_.size() < widths.size()) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(panels_.size()));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        panels_ << label;
    }
    // The stretch is given only in addWidget, so a panel changing between fixed and stretching has
    // to be added anew. removeWidget hides the label without deleting it, hence the show() below.
    for (QLabel *label : panels_)
        removeWidget(label);
    for (int i = 0; i < widths.size(); ++i) {
        QLabel *label = panels_.at(i);
        if (widths.at(i) >= 0) {
            label->setFixedWidth(widths.at(i));
            addWidget(label, 0);
        } else {
            label->setMinimumWidth(0);
            label->setMaximumWidth(QWIDGETSIZE_MAX);
            addWidget(label, 1);
        }
        label->show();
    }
}

QString StatusBar::panelText(int panel) const
{
    return panel >= 0 && panel < panels_.size() ? panels_.at(panel)->text() : QString();
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    if (panel < 0)
        return;
    if (panel >= panels_.size()) {
        QList<int> widths;
        // Read back from the labels, so that panels widened by reserveWidth keep their width.
        for (QLabel *label : panels_)
            widths << (label->maximumWidth() == QWIDGETSIZE_MAX ? -1 : label->maximumWidth());
        while (widths.size() <= panel)
            widths << -1;
        setPanels(widths);
    }
    panels_.at(panel)->setText(text);
    reserveWidth(panel, {text});
}

void StatusBar::reserveWidth(int panel, const QStringList &texts)
{
    QLabel *label = this->panel(panel);
    if (!label || label->maximumWidth() == QWIDGETSIZE_MAX)
        return;
    // Measured as the panel lays each text out, with its font, frame and margins.
    const QString shown = label->text();
    // Starting at the present width, the panel can only grow: at 80, texts needing 70 and 110 make
    // it 110.
    int width = label->maximumWidth();
    for (const QString &text : texts) {
        label->setText(text);
        width = std::max(width, label->sizeHint().width());
    }
    label->setText(shown);
    // No wider than leaves the window with the other panels on the screen.
    int others = 0;
    for (const QLabel *other : std::as_const(panels_)) {
        if (other != label)
            others += other->maximumWidth() == QWIDGETSIZE_MAX ? other->minimumSizeHint().width() : other->maximumWidth();
    }
    const QMargins frame = windowFrame(window());
    // On 1280 pixels, with a frame of 1 on each side, others of 400 and 3 panels, the limit is
    // 1280 - 2 - 400 - 24 = 854. A limit below the present width changes nothing.
    width = std::min(width, availableScreenArea(window()).width() - frame.left() - frame.right() - others
                                - 8 * int(panels_.size()));
    if (width > label->maximumWidth())
        label->setFixedWidth(width);
}

QLabel *StatusBar::panel(int index) const
{
    return index >= 0 && index < panels_.size() ? panels_.at(index) : nullptr;
}

bool StatusBar::showHint(const QString &hint)
{
    if (!autoHint_)
        return false;
    setPanelText(0, hint);
    return true;
}

void StatusBar::setApplicationHintBar(StatusBar *bar)
{
    applicationBar_ = bar;
}

StatusBar *StatusBar::applicationHintBar()
{
    return applicationBar_.data();
}

} // namespace ui
