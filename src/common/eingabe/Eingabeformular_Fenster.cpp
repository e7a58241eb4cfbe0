#include "common/eingabe/Eingabeformular.h"

#include "common/eingabe/Seitenwahl.h"
#include "platform/ui/ScreenArea.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/StatusBar.h"

#include <QLayout>
#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>

// As wide as the boxes side by side on their paper layout and as its row of
// tabs, and as high as the boxes are, each as far as the screen's free area
// allows (a horizontal bar only where the paper form needs more than the
// screen); taken when first shown, with what the form added after the field
// table (the line grid's columns, a head).
void Eingabeformular::fensterGroesseSetzen()
{
    QList<ui::ScrollBox *> boxen{ScrollBox1};
    if (seiten_) {
        boxen.clear();
        for (int seite = 0; seite < seiten_->anzahl(); ++seite)
            boxen << seiten_->scrollBox(seite);
    }
    const int rand = 2 * ScrollBox1->frameWidth();
    const int balken = ScrollBox1->verticalScrollBar()->sizeHint().width();
    int noetig = 0;
    for (ui::ScrollBox *box : std::as_const(boxen))
        noetig = std::max(noetig, box->content()->minimumSizeHint().width());
    const QRect frei = ui::availableScreenArea(this);
    // The window's frame and title bar come on top of its size.
    const QMargins fensterrahmen = ui::windowFrame(this);
    // A row of tabs shows every page's tab: none behind scroll arrows.
    const int reiter = seiten_ ? seiten_->reiter()->sizeHint().width() + rand : 0;
    // The status bar shows its panels whole, as wide as they have just been made.
    int leiste = 0;
    if (ui::StatusBar *status = existingStatusBar()) {
        if (QLayout *panels = status->layout()) {
            panels->invalidate();
            panels->activate();
        }
        leiste = status->minimumSizeHint().width();
    }
    const int breite = std::min(std::max({noetig + rand + balken, reiter, leiste, 820}),
                                frei.width() - fensterrahmen.left() - fensterrahmen.right());
    // Titles wrap, so the boxes' height follows the width they get.
    int hoehe = 0;
    for (ui::ScrollBox *box : std::as_const(boxen)) {
        QWidget *inhalt = box->content();
        hoehe = std::max(hoehe, inhalt->hasHeightForWidth() ? inhalt->heightForWidth(breite - rand - balken)
                                                            : inhalt->sizeHint().height());
    }
    int leisten = rand;
    if (seiten_)
        leisten += seiten_->reiter()->sizeHint().height();
    if (auto *leiste = findChild<QMenuBar *>())
        leisten += leiste->sizeHint().height();
    if (ui::StatusBar *status = existingStatusBar())
        leisten += status->sizeHint().height();
    resize(breite, std::clamp(hoehe + leisten, 200,
                              std::max(200, frei.height() - fensterrahmen.top() - fensterrahmen.bottom())));
    // The frame is a guess until the window manager has drawn one.
    ui::keepFrameInsideScreen(this);
}

void Eingabeformular::setFensterlage(const QRect &lage)
{
    if (!lage.isValid())
        return;
    setGeometry(lage);
    ersteAnzeige_ = false;
    ui::keepFrameInsideScreen(this);
}
