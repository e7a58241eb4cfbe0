#pragma once

// Acting on an entry form as the clerk does: the form shown and active, its
// controls by name, keys into the focused control, a write the store
// refuses.

#include "support/Namens.h"
#include "support/RecordingDialogs.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/TfrmRegie.h"
#include "platform/db/Table.h"
#include "platform/sys/InputQuote.h"
#include "platform/ui/Captions.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/StatusBar.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

// Shows the form and makes it the active window, as a click on it would.
inline void eingabeZeigen(QWidget &form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    form.activateWindow();
    QApplication::processEvents();
}

// Press and release in the focused control.
inline void tasteDruecken(int key, const QString &text = {}, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QWidget *ziel = QApplication::focusWidget();
    ASSERT_NE(ziel, nullptr);
    QKeyEvent druck(QEvent::KeyPress, key, tasten, text);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, key, tasten, text);
    QApplication::sendEvent(ziel, &los);
}

// Keys typed on the keyboard while the window has the focus: each goes to
// the window's focused control, the way the window system hands them on,
// all of them on their way before the first is handled.
inline void tastaturTippen(QWidget &fenster, const QString &text)
{
    QWindow *ziel = fenster.window()->windowHandle();
    ASSERT_NE(ziel, nullptr);
    // A key for each character: a pair of surrogates (an emoji) is one key.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool paar = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const QString zeichen = text.mid(i, paar ? 2 : 1);
        const int taste = paar ? 0 : zeichen.front().toUpper().unicode();
        QCoreApplication::postEvent(ziel, new QKeyEvent(QEvent::KeyPress, taste, Qt::NoModifier, zeichen));
        QCoreApplication::postEvent(ziel, new QKeyEvent(QEvent::KeyRelease, taste, Qt::NoModifier, zeichen));
        i += zeichen.size() - 1;
    }
    // The keys, and what they set off once handled.
    for (int runde = 0; runde < 3; ++runde)
        QApplication::processEvents();
}

// A left click on the control through its window, as the mouse gives it;
// near its top left corner unless told where.
inline void mausKlick(QWidget *control, std::optional<QPointF> stelle = std::nullopt)
{
    ASSERT_NE(control, nullptr);
    QWindow *ziel = control->window()->windowHandle();
    ASSERT_NE(ziel, nullptr);
    const QPointF innen = control->mapTo(control->window(), stelle.value_or(QPointF(4, 4)));
    const QPointF global = control->mapToGlobal(stelle.value_or(QPointF(4, 4)));
    QMouseEvent druck(QEvent::MouseButtonPress, innen, innen, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, innen, innen, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &los);
    for (int runde = 0; runde < 3; ++runde)
        QApplication::processEvents();
}

// A click on a caption (a mouse button released on it), and what it set off.
inline void beschriftungKlicken(QWidget *beschriftung)
{
    ASSERT_NE(beschriftung, nullptr);
    QMouseEvent klick(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(beschriftung, &klick);
    QApplication::processEvents();
}

// The form's control of that component name; a missing one fails the test.
template<typename Control = QLineEdit>
Control *steuerelementVon(const Eingabeformular &form, const char *name)
{
    auto *gefunden = qobject_cast<Control *>(form.steuerelement(QString::fromLatin1(name)));
    EXPECT_NE(gefunden, nullptr) << name;
    return gefunden;
}

// The clerk replaces the box's text by typing.
inline void eintippen(QLineEdit *box, const QString &text)
{
    ASSERT_NE(box, nullptr);
    box->setFocus(Qt::OtherFocusReason);
    box->setText(text);
    emit box->textEdited(text);
}

// The form's label of that name as the clerk sees it: shown, its text whole
// in the room it has; a missing one fails the test.
inline QLabel *sichtbareBeschriftung(const QWidget &form, const char *name)
{
    auto *label = namens<QLabel>(form, QString::fromLatin1(name));
    if (label) {
        EXPECT_TRUE(label->isVisible()) << name;
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name << " whole";
    }
    return label;
}

// Where the control stands in `flaeche`, one of its parents.
inline QRect platzIn(const QWidget *control, const QWidget *flaeche)
{
    return {control->mapTo(flaeche, QPoint()), control->size()};
}

// A box of the form and a label shown whole, and where each stands on the
// form; a missing one fails the test, and both are then null.
struct BoxMitBeschriftung
{
    ui::DataEdit *box = nullptr;
    QLabel *label = nullptr;
    QRect kasten = {};
    QRect beschriftung = {};
};
inline BoxMitBeschriftung boxMitBeschriftung(const QWidget &form, const QString &box, const char *beschriftung)
{
    auto *edit = namens<ui::DataEdit>(form, box);
    QLabel *label = sichtbareBeschriftung(form, beschriftung);
    EXPECT_TRUE(edit && label);
    if (!edit || !label)
        return {};
    return {edit, label, platzIn(edit, &form), platzIn(label, &form)};
}

// The box `box` stands under its own head `kopf`, flush left with it, and
// its messages name it by the head (`name`); the head shown whole. Where
// the head alone names more boxes than one, `zusatz`, shown whole too,
// tells them apart, and the name holds the texts of both: a label before
// the box on its line ("Kfz"), or a head over `kopf` ("Gewicht" over
// "Kg").
inline void stehtUnterKopf(const QWidget &form, const QString &box, const char *kopf, const QString &name,
                           const char *zusatz = nullptr)
{
    SCOPED_TRACE(box.toStdString());
    const BoxMitBeschriftung unter = boxMitBeschriftung(form, box, kopf);
    if (!unter.box)
        return;
    EXPECT_LE(unter.beschriftung.bottom(), unter.kasten.top());
    EXPECT_EQ(unter.beschriftung.left(), unter.kasten.left());
    EXPECT_EQ(unter.box->caption(), name);
    const QString kopftext = ui::captionFromLabel(unter.label->text());
    if (!zusatz) {
        EXPECT_EQ(kopftext, name);
        return;
    }
    const BoxMitBeschriftung weiteres = boxMitBeschriftung(form, box, zusatz);
    if (!weiteres.box)
        return;
    const QRect &zweites = weiteres.beschriftung;
    const bool davor = zweites.right() < unter.kasten.left() && zweites.top() < unter.kasten.bottom()
        && zweites.bottom() > unter.kasten.top();
    EXPECT_TRUE(davor || zweites.bottom() <= unter.beschriftung.top())
        << zusatz << " before the box or over its head";
    EXPECT_TRUE(name.contains(kopftext)) << name.toStdString();
    EXPECT_TRUE(name.contains(ui::captionFromLabel(weiteres.label->text()))) << name.toStdString();
}

// The box `box` stands behind the label `beschriftung` on the label's line
// and its messages name it `name`, the label's text; the label shown
// whole.
inline void stehtHinterBeschriftung(const QWidget &form, const QString &box, const char *beschriftung,
                                    const QString &name)
{
    SCOPED_TRACE(box.toStdString());
    const BoxMitBeschriftung hinter = boxMitBeschriftung(form, box, beschriftung);
    if (!hinter.box)
        return;
    const QRect &davor = hinter.beschriftung;
    EXPECT_LE(davor.right(), hinter.kasten.left());
    EXPECT_TRUE(davor.top() < hinter.kasten.bottom() && hinter.kasten.top() < davor.bottom()) << "on the box's line";
    EXPECT_EQ(ui::captionFromLabel(hinter.label->text()), name);
    EXPECT_EQ(hinter.box->caption(), name);
}

// What a box named `name` that takes `zeichen` characters says to a paste
// of `text` too long for it, quoting as much of the text as a message
// quotes.
inline QString zuLangMeldung(const QString &text, const QString &name, int zeichen)
{
    return QStringLiteral("\u201E%1\u201C passt nicht in das Feld '%2': es nimmt höchstens %3 Zeichen.")
        .arg(sys::inputQuote(text), name)
        .arg(zeichen);
}

// The clerk marks the box's text and pastes `text` over it (Ctrl+V); the
// messages he is shown.
inline QStringList ueberEinfuegen(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QGuiApplication::clipboard()->setText(text);
    RecordingDialogs dialoge;
    tasteDruecken(Qt::Key_V, {}, Qt::ControlModifier);
    return dialoge.messages;
}

// A paste one character too long for the box named `name`, which takes
// `zeichen` characters, is refused with its message, the box showing what
// it showed.
inline void zuLangesEinfuegenVerweigert(QLineEdit *box, const QString &name, int zeichen)
{
    ASSERT_NE(box, nullptr);
    const QString vorher = box->displayText();
    const QString zuLang(zeichen + 1, u'X');
    EXPECT_EQ(ueberEinfuegen(box, zuLang), QStringList{zuLangMeldung(zuLang, name, zeichen)});
    EXPECT_EQ(box->displayText(), vorher);
}

// What the store holds in the field of document `nummer` once the
// register's pending edit is posted. Daten: a family's store with feld().
template<typename Daten>
QString gespeichertesFeld(TfrmRegie &regie, Daten &daten, int nummer, const QString &feld)
{
    regie.kopf().checkBrowseMode();
    return daten.feld(nummer, feld);
}

// A control and the most characters it takes.
struct Feldgroesse
{
    const char *steuerelement;
    int zeichen;
};

// Each control takes text up to the size given.
inline void feldgroessenPruefen(const Eingabeformular &form, std::initializer_list<Feldgroesse> groessen)
{
    for (const Feldgroesse &groesse : groessen) {
        SCOPED_TRACE(groesse.steuerelement);
        EXPECT_EQ(steuerelementVon(form, groesse.steuerelement)->maxLength(), groesse.zeichen);
    }
}

// Characters a store could mistake, then more than any field holds.
inline QString ueberlangerText()
{
    return QStringLiteral("ÄÖÜ'%_;\"<>&") + QString(40, u'x');
}

// Types ueberlangerText() into the control and closes the form, which
// stores what the control took.
inline void ueberlangSpeichern(Eingabeformular &form, const char *steuerelement)
{
    QLineEdit *edit = steuerelementVon(form, steuerelement);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->insert(ueberlangerText());
    form.setModalResult(ui::ModalResult::Cancel);
}

// The entry form on the register's document `nummer`, panel 1 reading
// `status`, shown and active.
inline std::unique_ptr<Belegformular> eingabeOeffnen(TfrmRegie &regie, int nummer, const QString &status)
{
    EXPECT_TRUE(regie.kopf().findKey({nummer}));
    auto form = std::make_unique<Belegformular>(regie, status);
    eingabeZeigen(*form);
    return form;
}

// F6 in each of these controls of the master's entry form (title
// "Master-Formular") fixes or frees its field; the form closes after.
inline void imMasterFestlegen(TfrmRegie &regie, int master, std::initializer_list<const char *> steuerelemente)
{
    auto form = eingabeOeffnen(regie, master, QStringLiteral("Master-Formular"));
    for (const char *name : steuerelemente) {
        QWidget *ziel = form->steuerelement(QString::fromLatin1(name));
        ASSERT_NE(ziel, nullptr) << name;
        ziel->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F6);
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// Types `text` into the control and closes the form while the store refuses
// the write: the engine's message is shown and the form stays open with its
// document in edit. `offen` looks at the store meanwhile; then the clerk
// cancels the edit and closes.
inline void verweigertesSchreiben(Belegformular &form, const char *steuerelement, const QString &text,
                                  const std::function<void()> &offen)
{
    QLineEdit *edit = steuerelementVon(form, steuerelement);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->insert(text);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Daten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.regie().kopf().state(), db::DatasetState::Edit);
    offen();
    form.regie().kopf().cancel();
    form.setModalResult(ui::ModalResult::Cancel);
}

// The controls Tab walks through from `von` (a control's name), `schritte`
// of them: each its own name, or that of the declared control it is part of.
inline QStringList tabulatorschritte(Eingabeformular &form, const QString &von, int schritte)
{
    QStringList namen;
    QWidget *start = form.steuerelement(von);
    if (!start)
        return {QStringLiteral("<kein %1>").arg(von)};
    start->setFocus(Qt::TabFocusReason);
    for (int schritt = 0; schritt < schritte; ++schritt) {
        form.moveFocus(true);
        QWidget *fokus = QApplication::focusWidget();
        QWidget *control = fokus;
        while (control && form.steuerelement(control->objectName()) != control)
            control = control->parentWidget();
        QWidget *gefunden = control ? control : fokus;
        namen << (gefunden ? gefunden->objectName() : QString());
    }
    return namen;
}

// Tab runs from the control of the first field through the fields in the
// order given (a radio group's buttons as its field), and where `hilfen`
// names a field, panel 0 shows that help while it has the focus.
inline void tabulatorfolgePruefen(Eingabeformular &form, const QStringList &reihenfolge,
                                  const QHash<QString, QString> &hilfen)
{
    ASSERT_FALSE(reihenfolge.isEmpty());
    QWidget *erstes = form.steuerelementFuer(reihenfolge.first());
    ASSERT_NE(erstes, nullptr);
    erstes->setFocus(Qt::TabFocusReason);
    QHash<QString, QString> felder;
    for (const Eingabefeld &zeile : form.felder())
        felder.insert(zeile.steuerelement, zeile.feld);
    QStringList gegangen;
    for (int schritt = 0; schritt < 2 * reihenfolge.size() && gegangen.size() < reihenfolge.size(); ++schritt) {
        QWidget *fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        // Each button of a radio group is a stop of its own: the group
        // counts once.
        QWidget *control = fokus;
        while (control && !felder.contains(control->objectName()))
            control = control->parentWidget();
        const QString feld = control ? felder.value(control->objectName()) : QString();
        if (control == fokus || gegangen.isEmpty() || gegangen.last() != feld)
            gegangen << feld;
        if (hilfen.contains(feld)) {
            EXPECT_EQ(form.statusBar()->panelText(0), hilfen.value(feld)) << feld.toStdString();
        }
        form.moveFocus(true);
    }
    EXPECT_EQ(gegangen, reihenfolge);
}
