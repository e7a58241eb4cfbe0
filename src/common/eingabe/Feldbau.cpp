/*
 * Builds the control that a Feldtyp describes and lets callers read, write and watch it through a
 * plain QWidget pointer. feldBauen picks the class from typ.art; reading, writing and focus
 * handling find the class again by casts, so the order of the tests decides which branch a control
 * takes. No state is kept between calls: values live in the control or in the field it is bound
 * to. Clicks, typed keys and caption heights are handled by small event filters that are children
 * of their widget and go with it.
 */
#include "common/eingabe/Feldbau.h"

#include "common/eingabe/NeueZeile.h"
#include "common/eingabe/JaNeinPaar.h"
#include "common/eingabe/TMyHtmlLabel.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/eingabe/Tabellenauswahl.h"
#include "common/eingabe/Werteauswahl.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Colors.h"
#include "platform/ui/Captions.h"
#include "platform/ui/CompositeFocus.h"
#include "platform/ui/DataControls.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace {

// Runs the action at once, while the release is still being delivered. The press and the other
// buttons reach the widget as usual; only the left release is swallowed.
class Klick : public QObject
{
public:
    Klick(QWidget *widget, std::function<void()> aktion) : QObject(widget), aktion_(std::move(aktion))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            aktion_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> aktion_;
};

// Lets a click through to the box but keeps printable keys from it, collecting them in getippt_.
// However many events arrive before the queued call runs, the action runs once: "a" and "b" typed
// quickly give one call with "ab".
class KlickOderTippen : public QObject
{
public:
    KlickOderTippen(QWidget *box, std::function<void(const QString &)> aktion)
        : QObject(box), aktion_(std::move(aktion))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            vormerken();
        } else if (event->type() == QEvent::KeyPress) {
            const auto *taste = static_cast<QKeyEvent *>(event);
            const QString text = taste->text();
            // Tab, Enter, Backspace and the arrows have no printable text, and Ctrl or Alt marks a
            // shortcut; these go on to the box, so it can still be left and operated by keyboard.
            if (!text.isEmpty() && text.front().isPrint() && !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                getippt_ += text;
                vormerken();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Posted behind the events already waiting: keys on their way join the
    // text before the action runs.
    void vormerken()
    {
        // The flag is already set while a call is queued, so further input only adds to the text.
        if (std::exchange(vorgemerkt_, true))
            return;
        // With this as context, the queued call is dropped if the box, and the filter with it, is
        // destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Flag and text are cleared before the action: it may open a dialog with an event
                // loop of its own, and input arriving meanwhile must be able to queue a new call
                // with fresh text.
                vorgemerkt_ = false;
                aktion_(std::exchange(getippt_, QString()));
            },
            Qt::QueuedConnection);
    }

    std::function<void(const QString &)> aktion_;
    QString getippt_;
    bool vorgemerkt_ = false;
};

// A wrapped caption keeps the height its lines need at the width it got:
// beside a control its line is only as high as the control, and the second
// line of the caption loses its lower edge.
class UmbruchHoehe : public QObject
{
public:
    explicit UmbruchHoehe(QLabel *label) : QObject(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            auto *label = static_cast<QLabel *>(watched);
            // A label without wrapped text, such as one showing a picture, gives no positive
            // height here and keeps its minimum.
            const int hoehe = label->heightForWidth(label->width());
            // Setting the minimum can cause another resize; comparing first ends the round once
            // the height fits.
            if (hoehe > 0 && label->minimumHeight() != hoehe)
                label->setMinimumHeight(hoehe);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Returns false without connecting when the control is of another class, so the caller can try the
// next one. The connections end with kontext as well as with the control.
template<typename Control>
bool fokusVerbinden(QWidget *control, QObject *kontext, const std::function<void()> &betreten,
                    const std::function<void()> &verlassen)
{
    auto *eigenes = qobject_cast<Control *>(control);
    if (!eigenes)
        return false;
    QObject::connect(eigenes, &Control::entered, kontext, betreten);
    QObject::connect(eigenes, &Control::exited, kontext, verlassen);
    return true;
}

} // namespace

QWidget *feldBauen(const Feldtyp &typ, const QString &name, db::DataSource *quelle, const QString &feld,
                   const QString &beschriftung, QWidget *eltern)
{
    switch (typ.art) {
    case Feldart::Edit: {
        auto *edit = new ui::DataEdit(name, quelle, feld, eltern);
        if (!typ.maske.isEmpty())
            edit->setEditMask(typ.maske);
        return edit;
    }
    case Feldart::Memo:
        return new ui::DataMemo(name, quelle, feld, eltern);
    case Feldart::Kontrollkaestchen: {
        auto *box = new ui::DataCheckBox(name, ui::captionLayout(beschriftung), quelle, feld, eltern);
        box->setValueChecked(typ.wahr);
        box->setValueUnchecked(typ.falsch);
        // No wider than its caption: a click beside it is no click on it.
        box->setSizePolicy(QSizePolicy::Maximum, box->sizePolicy().verticalPolicy());
        return box;
    }
    case Feldart::Positionsliste: {
        auto *liste = new TSR_dbGrid(name, eltern);
        liste->setReadOnly(true);
        liste->setRowSelect(true);
        liste->setFocusPolicy(typ.tabstopp ? Qt::StrongFocus : Qt::ClickFocus);
        liste->setDataSource(quelle);
        return liste;
    }
    case Feldart::Optionsgruppe:
        return new Werteoptionen(name, beschriftung, quelle, feld, typ.werte, typ.spalten, eltern);
    case Feldart::Werteliste:
        return new Werteauswahl(name, quelle, feld, typ.werte, eltern);
    case Feldart::FesteListe: {
        auto *liste = new ui::DataComboBox(name, quelle, feld, eintragsTexte(typ.werte), eltern);
        if (typ.freierText)
            liste->setEditableText(true);
        return liste;
    }
    case Feldart::Auswahl:
        return new Tabellenauswahl(name, typ.liste, quelle, feld, eltern);
    case Feldart::JaNeinPaar:
        // value() gives an empty entry where the list is too short, so fewer than two entries
        // leave a button without text and value instead of reading past the end.
        return new JaNeinPaar(name, quelle, feld, {typ.werte.value(0).text, typ.werte.value(0).wert},
                              {typ.werte.value(1).text, typ.werte.value(1).wert}, typ.ohneWahl, eltern);
    case Feldart::Beschriftung: {
        // Text that looks like markup is passed on untouched; only plain text goes through
        // captionLayout.
        auto *label = new QLabel(Qt::mightBeRichText(beschriftung) ? beschriftung : ui::captionLayout(beschriftung), eltern);
        label->setObjectName(name);
        if (typ.bild) {
            // The picture replaces the text set above; a label shows one or the other.
            label->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ArrowDown).pixmap(24, 24));
            label->setCursor(Qt::PointingHandCursor);
        }
        label->setWordWrap(true);
        new UmbruchHoehe(label);
        // Beside a control it keeps to its text and leaves the line's room
        // to the others.
        label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        return label;
    }
    case Feldart::Markup: {
        auto *label = new TMyHtmlLabel(eltern);
        label->setObjectName(name);
        label->setAutoSize(true);
        label->setText(beschriftung);
        // Beside a control it keeps to its lines, as a plain caption does,
        // and stands at the control's middle.
        label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        return label;
    }
    }
    // Reached only by a kind without a case above; the caller then gets null.
    return nullptr;
}

void beiKlick(QWidget *widget, std::function<void()> aktion)
{
    // The widget owns the filter. Calling this twice for one widget does not add up: the filter
    // installed last sees the release first and swallows it.
    new Klick(widget, std::move(aktion));
}

void beiKlickOderTippen(QWidget *box, std::function<void(const QString &getippt)> aktion)
{
    new KlickOderTippen(box, std::move(aktion));
}

void beiFokus(QWidget *control, QObject *kontext, const std::function<void()> &betreten,
              const std::function<void()> &verlassen)
{
    // The first class that fits connects and ends the chain.
    if (fokusVerbinden<ui::DataEdit>(control, kontext, betreten, verlassen)
        || fokusVerbinden<ui::DataMemo>(control, kontext, betreten, verlassen)
        || fokusVerbinden<ui::DataCheckBox>(control, kontext, betreten, verlassen)
        || fokusVerbinden<ui::DataComboBox>(control, kontext, betreten, verlassen)
        || fokusVerbinden<ui::DataLookupComboBox>(control, kontext, betreten, verlassen)
        || fokusVerbinden<ui::DataRadioGroup>(control, kontext, betreten, verlassen)
        || fokusVerbinden<JaNeinPaar>(control, kontext, betreten, verlassen))
        return;
    // A grid or another control of the form's own: by its focus events.
    auto *fokus = new ui::CompositeFocus(control, betreten, verlassen);
    fokus->watch(control);
}

QString feldwert(const QWidget *control)
{
    // Text on screen is asked before the bound field, so typing not yet stored counts. Kinds
    // without a test of their own are read from their field, and an unbound one gives an empty
    // string.
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (auto *box = qobject_cast<const ui::DataCheckBox *>(control)) {
        const QString werte = box->isChecked() ? box->valueChecked() : box->valueUnchecked();
        // The value may list alternatives separated by semicolons, of which the first counts:
        // "J;Y" gives "J".
        return werte.section(u';', 0, 0);
    }
    if (auto *gebunden = dynamic_cast<const ui::DataBinding *>(control)) {
        if (db::Field *eigenes = gebunden->field())
            return eigenes->asString();
    }
    return {};
}

bool zeigtSchon(const QWidget *control, const QString &wert)
{
    // Compared unfitted, a value the edit rounds would seem different even just after it was
    // written. Other kinds compare the exact text, so "5" and "5,0" differ.
    if (auto *edit = qobject_cast<const ui::DataEdit *>(control))
        return edit->fitted(wert) == feldwert(control);
    return wert == feldwert(control);
}

QString angenommenerWert(const QWidget *control)
{
    // With 12 in the field and a pending "12a" in the edit this gives "12", where feldwert gives
    // "12a". Without a field the typed text is all there is.
    if (auto *edit = qobject_cast<const ui::DataEdit *>(control); edit && edit->hasPendingInput()) {
        if (db::Field *eigenes = edit->field())
            return eigenes->asString();
    }
    return feldwert(control);
}

void feldSchreiben(QWidget *control, const QString &wert)
{
    // Asked before QLineEdit, whose branch would bypass enterText.
    if (auto *dataEdit = qobject_cast<ui::DataEdit *>(control)) {
        dataEdit->enterText(wert);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(wert);
        // setText does not emit textEdited, so listeners that wait for typing need it sent by
        // hand. It carries the text the edit kept: with a maximum length of 3, "12345" arrives as
        // "123".
        emit edit->textEdited(edit->text());
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->setPlainText(wert);
    } else if (auto *gebunden = dynamic_cast<ui::DataBinding *>(control)) {
        // Check boxes and lists are written through their field; without one, nothing happens.
        if (db::Field *eigenes = gebunden->field())
            eigenes->setAsString(wert);
    }
}

void beimVerlassenBuchen(db::Table *tabelle)
{
    ui::storeAfterLeaving(tabelle);
}

void zeilenAnhaengen(QWidget *control, const QStringList &zeilen)
{
    auto *memo = qobject_cast<QPlainTextEdit *>(control);
    // An empty list has to stop here, or a filled memo would gain a bare line break.
    if (!memo || zeilen.isEmpty())
        return;
    // A cursor of its own, so text selected in the memo is not replaced.
    QTextCursor ende(memo->document());
    ende.movePosition(QTextCursor::End);
    const QString neu = zeilen.join(u'\n');
    // "a" with the lines "b" and "c" becomes three lines; an empty memo gets no break in front. A
    // single insert keeps it one undo step.
    ende.insertText(memo->document()->isEmpty() ? neu : u'\n' + neu);
}

void alsFokusmarke(QWidget *widget)
{
    QPalette farben = widget->palette();
    for (QPalette::ColorRole rolle : {QPalette::Window, QPalette::Button})
        farben.setColor(rolle, sys::toQColor(sys::colors::navy));
    farben.setColor(QPalette::WindowText, sys::toQColor(sys::colors::white));
    widget->setPalette(farben);
    // A child widget such as a label does not paint its own background by default; without this
    // the navy would not show.
    widget->setAutoFillBackground(true);
}
