/*
 * Spreads an entry form's boxes over pages, with a tab bar above a stack of scroll boxes. The
 * constructor distributes the boxes, records which fields lead on to another page, and watches
 * those fields for Tab. Tab clicks, Tab on such a field and changes of visibility all end in
 * zeigen, which keeps tab bar and stack on the same index. Which pages can be reached depends on
 * the header record and on setSeiteVerborgen, and is checked anew whenever either changes.
 */
#include "common/eingabe/Seitenwahl.h"

#include "common/eingabe/Eingabeformular.h"
#include "common/eingabe/Kastenraster.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScrollBox.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QFrame>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabBar>

Seitenwahl::Seitenwahl(Eingabeformular &formular, const QList<Seite> &seiten, const Seitenreiter &reiter)
    : QObject(&formular), formular_(formular), seiten_(seiten), reiter_(new QTabBar(formular.body())),
      stapel_(new QStackedWidget(formular.body()))
{
    reiter_->setObjectName(QStringLiteral("PageControl1"));
    // The field being typed in keeps the focus when a tab is clicked.
    reiter_->setFocusPolicy(Qt::NoFocus);
    reiter_->setExpanding(false);
    if (reiter.knoepfe) {
        reiter_->setDrawBase(false);
        // The declared width is the whole button's: its padding and border inside it.
        const QString breite =
            reiter.breite > 0 ? QStringLiteral("min-width: %1px;").arg(std::max(0, reiter.breite - 20)) : QString();
        // Padding of 8 and a border of 2 on both sides make up the 20 pixels taken off above: a
        // declared 120 becomes a min-width of 100.
        reiter_->setStyleSheet(QStringLiteral("QTabBar::tab { %1 padding: 4px 8px; margin-right: 2px;"
                                              " border: 2px outset palette(mid); background: palette(button); }"
                                              "QTabBar::tab:selected { border-style: inset;"
                                              " background: palette(midlight); }")
                                   .arg(breite));
    }
    for (const Seite &seite : std::as_const(seiten_))
        reiter_->addTab(seite.titel);
    // The stack takes the scroll box's place in the form's layout. The tab bar is inserted at the
    // same index afterwards and so ends up above the stack.
    if (auto *spalte = qobject_cast<QBoxLayout *>(formular.body()->layout())) {
        const int platz = qMax(0, spalte->indexOf(formular.ScrollBox1));
        spalte->removeWidget(formular.ScrollBox1);
        spalte->insertWidget(platz, stapel_, 1);
        spalte->insertWidget(platz, reiter_);
    }
    // Must run before the fields are collected below, as felderDerSeite looks up each box's page
    // in the map filled here.
    kaestenVerteilen();
    connect(reiter_, &QTabBar::currentChanged, this, [this](int seite) { ui::guard([&] { zeigen(seite); }); });

    // The last field of a page gets -1, meaning the next visible page. A field's own target page
    // is inserted afterwards and replaces that entry.
    for (int i = 0; i < seiten_.size(); ++i) {
        const QList<QWidget *> felder = felderDerSeite(i);
        if (!felder.isEmpty())
            weiter_.insert(felder.last(), -1);
    }
    for (const Eingabefeld &feld : formular.felder()) {
        if (QWidget *control = formular.steuerelement(feld.steuerelement); control && feld.zeigtSeite >= 0)
            weiter_.insert(control, feld.zeigtSeite);
    }
    for (QWidget *control : weiter_.keys())
        control->installEventFilter(this);
    if (db::Table *kopf = formular.tabelle(Datenquelle::Kopf))
        connect(kopf, &db::Table::recordChanged, this, ui::guarded([this] { sichtbarkeitPruefen(); }));
    sichtbarkeitPruefen();
    // Searching from -1 starts at the first page: with three pages, (-1 + 1 + 3) % 3 is 0.
    zeigen(naechsteSichtbare(-1));
}

Seitenwahl::~Seitenwahl() = default;

// Each page's boxes onto its own scroll box, placed as on their paper form;
// the first page keeps the form's.
void Seitenwahl::kaestenVerteilen()
{
    for (int i = 0; i < seiten_.size(); ++i) {
        for (const QString &kasten : seiten_[i].kaesten)
            kastenSeite_.insert(kasten, i);
    }
    // A page given on a field outranks the pages' box lists; for a box with several such fields
    // the first one decides.
    QSet<QString> genannt;
    for (const Eingabefeld &feld : formular_.felder()) {
        if (feld.seite >= 0 && feld.seite < seiten_.size() && !genannt.contains(feld.kasten)) {
            kastenSeite_.insert(feld.kasten, feld.seite);
            genannt.insert(feld.kasten);
        }
    }
    for (int i = 0; i < seiten_.size(); ++i) {
        ui::ScrollBox *box = formular_.ScrollBox1;
        // The first page has no grid of its own in raster_, so the grid of page index 2 is
        // raster_[1].
        if (i > 0) {
            box = new ui::ScrollBox(stapel_);
            box->setObjectName(QStringLiteral("ScrollBox%1").arg(i + 1));
            raster_.push_back(std::make_unique<Kastenraster>(box->content()));
        }
        boxen_ << box;
        stapel_->addWidget(box);
    }
    QSet<QString> verteilt;
    for (const Eingabefeld &feld : formular_.felder()) {
        const int seite = kastenSeite_.value(feld.kasten, 0);
        QFrame *rahmen = formular_.kastenVon(feld.kasten);
        // Boxes of the first page, or of none, stay on the form's grid. Several fields can share a
        // box, which must move only once.
        if (seite <= 0 || !rahmen || verteilt.contains(feld.kasten))
            continue;
        verteilt.insert(feld.kasten);
        // Off the form's grid first, or its next layout would pull the frame back onto the first
        // page.
        formular_.raster_->entfernen(rahmen);
        raster_[size_t(seite - 1)]->setzen(rahmen, formular_.kastenPlaetze_.value(feld.kasten));
    }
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
    {
        // Blocking the signal keeps currentChanged from calling this method again; the stack is
        // switched by hand below.
        const QSignalBlocker still(reiter_);
        reiter_->setCurrentIndex(seite);
    }
    stapel_->setCurrentIndex(seite);
}

void Seitenwahl::setSeiteVerborgen(int seite, bool verborgen)
{
    if (verborgen)
        verborgen_.insert(seite);
    else
        verborgen_.remove(seite);
    sichtbarkeitPruefen();
}

// Climbs from the control through its parents until it meets a page's scroll box; -1 for null or
// for a control outside the pages.
int Seitenwahl::seiteVon(const QWidget *control) const
{
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        if (const int seite = int(boxen_.indexOf(const_cast<QWidget *>(w))); seite >= 0)
            return seite;
    }
    return -1;
}

void Seitenwahl::zeigenMit(const QWidget *control)
{
    const int seite = seiteVon(control);
    if (seite >= 0 && seite != aktuelleSeite())
        zeigen(seite);
}

// Lists the page's fields that Tab can reach, in the order of their declaration. Disabled ones are
// included, since that state can change later; weiterNach checks it when it sets the focus.
QList<QWidget *> Seitenwahl::felderDerSeite(int seite) const
{
    QList<QWidget *> felder;
    for (const Eingabefeld &feld : formular_.felder()) {
        if (kastenSeite_.value(feld.kasten, 0) != seite || feld.verborgen || feld.nurLesen)
            continue;
        QWidget *control = formular_.steuerelement(feld.steuerelement);
        if (control && (control->focusPolicy() & Qt::TabFocus))
            felder << control;
    }
    return felder;
}

int Seitenwahl::naechsteSichtbare(int seite) const
{
    // Wraps round at the end, and the last step comes back to the starting page, so a sole visible
    // page is its own successor. With no pages the loop doesn't run and nothing is divided by
    // zero.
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
        // A page hidden through setSeiteVerborgen stays hidden whatever the record holds.
        bool sichtbar = !verborgen_.contains(i);
        if (sichtbar && !seite.nurWennFeld.isEmpty()) {
            // A page bound to a field also hides while the header table is closed or lacks that
            // field.
            db::Field *feld = kopf && kopf->isOpen() ? kopf->findField(seite.nurWennFeld) : nullptr;
            sichtbar = feld && seite.nurBeiWerten.contains(feld->asString(), Qt::CaseInsensitive);
        }
        reiter_->setTabVisible(i, sichtbar);
    }
    // The user must not be left on a hidden page; if none is visible, zeigen ignores the -1.
    if (!seiteSichtbar(aktuelleSeite()))
        zeigen(naechsteSichtbare(aktuelleSeite()));
}

bool Seitenwahl::weiterVon(const QWidget *control)
{
    const auto ziel = weiter_.constFind(const_cast<QWidget *>(control));
    const int seite = seiteVon(control);
    if (ziel == weiter_.constEnd() || seite != aktuelleSeite())
        return false;
    // The entry -1 is resolved only now, because the visible pages may have changed since the
    // constructor ran.
    return weiterNach(*ziel >= 0 ? *ziel : naechsteSichtbare(seite));
}

bool Seitenwahl::weiterNach(int seite)
{
    if (seite < 0 || !seiteSichtbar(seite))
        return false;
    // The field Tab was reaching loses the focus again on the way: that is
    // no leaving of its own.
    const QScopedValueRollback wechselnd(wechselnd_, true);
    // The page has to be in view before setFocus, as a widget on a hidden page can't take the
    // focus yet.
    zeigen(seite);
    for (QWidget *feld : felderDerSeite(seite)) {
        if (feld->isEnabled()) {
            feld->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}

// Only leaving forwards turns the page: a click into another field leaves
// that field where it is, in view.
bool Seitenwahl::eventFilter(QObject *watched, QEvent *event)
{
    // The cast holds because the filter is installed only on the widgets in weiter_.
    auto *control = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() == Qt::TabFocusReason
        && !wechselnd_)
        ui::guard([&] { weiterVon(control); });
    return QObject::eventFilter(watched, event);
}
