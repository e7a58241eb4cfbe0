/*
 * Splits an entry form into pages by showing and hiding its boxes, with a tab bar as the selector.
 * Clicks, record changes in the header table and Tab leaving a page's last field all end in the
 * same routine, which swaps the form's set of hidden boxes and brings the tab bar into line. Page
 * index, tab index and position in the list of last fields are the same number throughout, so the
 * three must grow together.
 */
#include "common/Seitenwahl.h"

#include "common/Eingabeformular.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScrollBox.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QTabBar>

// Tabs are added before currentChanged is connected, so the index change caused by the first tab
// does not yet show a page. The last fields are determined once here; a field hidden or made
// read-only later does not move the page change to another control.
Seitenwahl::Seitenwahl(Eingabeformular &formular, const QList<Seite> &seiten)
    : QObject(&formular), formular_(formular), seiten_(seiten), reiter_(new QTabBar(formular.body()))
{
    reiter_->setObjectName(QStringLiteral("PageControl1"));
    // The field being typed in keeps the focus when a tab is clicked.
    reiter_->setFocusPolicy(Qt::NoFocus);
    reiter_->setExpanding(false);
    for (const Seite &seite : std::as_const(seiten_))
        reiter_->addTab(seite.titel);
    // Places the tabs directly above the scroll box; if the layout does not hold it, indexOf gives
    // -1 and the tabs go to the top.
    if (auto *spalte = qobject_cast<QBoxLayout *>(formular.body()->layout()))
        spalte->insertWidget(qMax(0, spalte->indexOf(formular.ScrollBox1)), reiter_);
    connect(reiter_, &QTabBar::currentChanged, this, [this](int seite) { ui::guard([&] { zeigen(seite); }); });

    for (int i = 0; i < seiten_.size(); ++i) {
        const QList<QWidget *> felder = felderDerSeite(i);
        QWidget *letztes = felder.isEmpty() ? nullptr : felder.last();
        // A page without a reachable field still gets a null entry, so that later pages keep their
        // index.
        letzteFelder_ << letztes;
        if (letztes)
            letztes->installEventFilter(this);
    }
    if (db::Table *kopf = formular.tabelle(Datenquelle::Kopf))
        connect(kopf, &db::Table::recordChanged, this, ui::guarded([this] { sichtbarkeitPruefen(); }));
    sichtbarkeitPruefen();
    zeigen(naechsteSichtbare(-1));
}

int Seitenwahl::aktuelleSeite() const
{
    return reiter_->currentIndex();
}

bool Seitenwahl::seiteSichtbar(int seite) const
{
    return reiter_->isTabVisible(seite);
}

void Seitenwahl::zeigen(int seite)
{
    if (seite < 0 || seite >= seiten_.size())
        return;
    QSet<QString> fremd;
    for (int i = 0; i < seiten_.size(); ++i) {
        if (i == seite)
            continue;
        for (const QString &kasten : seiten_[i].kaesten)
            fremd.insert(kasten);
    }
    // A box may be on several pages. With page 0 holding A and B and page 1 holding B and C,
    // showing page 0 first collects B and C, then takes B out again, leaving only C hidden.
    for (const QString &kasten : seiten_[seite].kaesten)
        fremd.remove(kasten);
    const QSet<QString> vorher = std::exchange(formular_.seitenfremdeKaesten_, fremd);
    // Both the old and the new set are refreshed: the old one holds boxes that may reappear, the
    // new one those that must go.
    for (const QString &kasten : vorher + fremd)
        formular_.kastenAnzeigen(kasten);
    {
        // Without the blocker, setting the index from code would emit currentChanged and run this
        // method a second time.
        const QSignalBlocker still(reiter_);
        reiter_->setCurrentIndex(seite);
    }
    formular_.ScrollBox1->setPosition(0);
}

QList<QWidget *> Seitenwahl::felderDerSeite(int seite) const
{
    QList<QWidget *> felder;
    for (const Eingabefeld &feld : formular_.felder()) {
        if (!seiten_[seite].kaesten.contains(feld.kasten) || feld.verborgen || feld.nurLesen)
            continue;
        QWidget *control = formular_.steuerelement(feld.steuerelement);
        if (control && (control->focusPolicy() & Qt::TabFocus))
            felder << control;
    }
    return felder;
}

int Seitenwahl::naechsteSichtbare(int seite) const
{
    // Wraps around and tries the given page last, so a sole visible page is its own successor.
    // With three pages, 2 leads to (2 + 1 + 3) % 3 = 0, and a start of -1 leads to 0 as well.
    for (int schritt = 1; schritt <= seiten_.size(); ++schritt) {
        const int kandidat = (seite + schritt + int(seiten_.size())) % int(seiten_.size());
        if (seiteSichtbar(kandidat))
            return kandidat;
    }
    return -1;
}

void Seitenwahl::sichtbarkeitPruefen()
{
    db::Table *kopf = formular_.tabelle(Datenquelle::Kopf);
    for (int i = 0; i < seiten_.size(); ++i) {
        const Seite &seite = seiten_[i];
        bool sichtbar = true;
        if (!seite.nurWennFeld.isEmpty()) {
            // A closed or absent header table, or a field it lacks, hides a conditional page.
            db::Field *feld = kopf && kopf->isOpen() ? kopf->findField(seite.nurWennFeld) : nullptr;
            sichtbar = feld && seite.nurBeiWerten.contains(feld->asString(), Qt::CaseInsensitive);
        }
        reiter_->setTabVisible(i, sichtbar);
    }
    if (!seiteSichtbar(aktuelleSeite()))
        zeigen(naechsteSichtbare(aktuelleSeite()));
}

bool Seitenwahl::eventFilter(QObject *watched, QEvent *event)
{
    const int seite = int(letzteFelder_.indexOf(static_cast<QWidget *>(watched)));
    // Shift+Tab arrives with BacktabFocusReason and a mouse click with MouseFocusReason, so
    // neither turns the page.
    if (event->type() == QEvent::FocusOut && seite == aktuelleSeite()
        && static_cast<QFocusEvent *>(event)->reason() == Qt::TabFocusReason) {
        ui::guard([&] {
            const int naechste = naechsteSichtbare(seite);
            // The page is shown before the focus moves, so its boxes are already refreshed when
            // the first enabled field is looked for.
            zeigen(naechste);
            const QList<QWidget *> felder = felderDerSeite(naechste);
            for (QWidget *feld : felder) {
                if (feld->isEnabled()) {
                    feld->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        });
    }
    return QObject::eventFilter(watched, event);
}
