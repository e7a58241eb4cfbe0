#pragma once

#include "Caret.h"
#include "DataLink.h"
#include "EditMask.h"

#include "platform/sys/Colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace db {
class DataSource;
class Field;
class Table;
}

namespace ui {

class CompositeFocus;

// The data-aware controls. Each shows one field of its data source's current
// record and writes what the user types straight into it, putting the
// dataset into edit state (when the source allows it). Text that does not
// fit the field (no number, no date) is refused when the user leaves the
// control: he gets the message and stays in it. entered() and exited() tell
// the form when the focus comes and goes.

// Stores the text waiting in the data edits of the window before something
// moves, posts, prints or reads their records (a click on a speed button,
// the grid, a menu item, closing the form), then leaves the box the user
// is in (leaveFocusedControl). False when a text still does not fit its
// field: the user is told and put back into that edit.
bool commitPendingInput(QWidget *window);
// Stores the text waiting in the data edits and the open grid cells of the
// window without leaving the box the user is in; `besides` keeps its text as
// typed (the box a lookup opens on). False as commitPendingInput.
bool commitTypedText(QWidget *window, const QWidget *besides = nullptr);

// Leaves the data control the window's focus is in as Tab would, the focus
// staying where it is: its exited() runs (what leaving it computes, takes
// over or checks), then entered() again while the focus is still in it;
// an open cell of a grid is taken as a box's text is, and its editor
// closed (DataGrid::leaveOpenCell). A control left so is
// not left again, by an action or by the focus going, until what it holds
// changes or the focus moves on (leftAlready). False, and nothing said,
// when it holds text it refuses. Actions call it (Action.h).
bool leaveFocusedControl(QWidget *window);
// Inside an action's leave (leaveFocusedControl).
bool leavingForAction();
// The control gets the keyboard back without having been left: inside an
// action's leave, or the keyboard coming back into its window (a line
// form, a lookup, a message, another window or a menu closed, the menu bar
// left) or given back to it (returnKeyboardTo). Coming back, the form has
// moved only where the box with the keyboard was out of sight, as little as
// brings it into sight (ScrollBox::bringIntoSight).
bool enteredWithoutLeaving(const QWidget *control);
// The keyboard goes to the control as if it came back there: entered
// without leaving, the form not moved while the control is in sight. False,
// and nothing moved, where the control takes no keyboard (hidden, disabled,
// or taking no focus).
bool returnKeyboardTo(QWidget *control);
// What leaving a box stores (a leave rule, a type-ahead): on Tab at once;
// inside an action's leave with the form's next store, in its write group
// (FormCore::storeWithNextPost), so that an action writes nothing apart
// from its own writes and a refused close writes nothing.
void storeAfterLeaving(db::Table *table);
// The focus leaves the control for good: false when an action has left it
// already and it holds what it held then, so its leave does not run twice.
bool leftAlready(QWidget *control);

// A lookup (F9 or its button) opens on what is typed, even text its box
// refuses: while one runs, the box the clerk is in is not left, wherever
// the focus goes meanwhile (on to the next box before the picker opens,
// into the picker and back). Taken, the box holds what was chosen;
// cancelled, it keeps its text and the lookup leaves it (leave) before it
// stores or moves on, so that the box's own check (its refusal, a
// type-ahead's message or chooser) speaks once, before its text is stored.
class LookupHold
{
public:
    explicit LookupHold(QWidget *window);
    ~LookupHold();
    LookupHold(const LookupHold &) = delete;
    LookupHold &operator=(const LookupHold &) = delete;

    // The box held; nullptr when the focus is in none.
    QWidget *control() const { return control_; }
    // Leaves the box now, once, as Tab would, wherever the focus is. False
    // when it holds text it refuses: said, and the clerk back in it.
    bool leave();
    // Cancelled: the keyboard stays in the box the lookup came from, or
    // goes back to it, its cursor and selection as the clerk left them.
    void stay();

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
    QPointer<QWidget> outer_;
    QPointer<QWidget> box_;
    Caret caret_;
};

// What every data-aware control has: the link to its field, and the name
// its messages give it.
class DataBinding
{
public:
    virtual ~DataBinding() = default;

    void setDataSource(db::DataSource *source) { link_.setDataSource(source); }
    db::DataSource *dataSource() const { return link_.dataSource(); }
    void setDataField(const QString &fieldName) { link_.setFieldName(fieldName); }
    QString dataField() const { return link_.fieldName(); }
    db::Field *field() const { return link_.field(); }

    // The name the user knows the control by (the label beside it); its
    // messages name it so. Empty: the text of a label whose buddy it is.
    void setCaption(const QString &caption) { caption_ = caption; }
    QString caption() const;

protected:
    DataLink link_;

private:
    QString caption_;
};

// An edit (TDBEdit): at most as many characters as the text field holds,
// read-only when the field or the dataset is, colours, an edit mask, and a
// hot key that clicks a lookup button (see Keys.h). Its text is selected
// when the focus comes by key or is put into it, not by a click.
class DataEdit : public QLineEdit, public DataBinding
{
    Q_OBJECT
public:
    explicit DataEdit(QWidget *parent = nullptr);
    DataEdit(const QString &objectName, db::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);

    // Read-only by choice, whatever the field allows.
    void setReadOnlyControl(bool readOnly);
    bool readOnlyControl() const { return readOnlyControl_; }

    // Background and font colour in the old library's numbers, so forms can
    // compare them ("is it clWindow?").
    void setColor(sys::ColorValue color);
    sys::ColorValue color() const { return color_; }
    void setFontColor(sys::ColorValue color);
    sys::ColorValue fontColor() const { return fontColor_; }

    void setEditMask(const QString &oldMask);
    QString editMask() const { return oldMask_; }

    void setHotKey(int qtKey);
    int hotKey() const;
    void setLinkedComponent(const QString &buttonName);
    QString linkedComponent() const;

    // As wide as that many characters of its font need (digits, the widest
    // content of codes, numbers and dates), also after its font changes.
    void setWidthInCharacters(int characters);
    // Takes at most that many characters, fewer where its text field holds
    // fewer, whatever record it shows and in every state; 0: as many as the
    // field holds.
    void setMaxCharacters(int characters);
    int maxCharacters() const { return maxCharacters_; }

    // A number shown in this display pattern, also while it has the focus
    // ("0.000": "0,960"; see sys::german::formatFloat), until the user
    // clicks into it: the cursor then goes into the number as it is typed
    // ("0"), so that digits put behind it do not land in its decimals
    // ("0,012"). Empty: the field's display text.
    void setDisplayFormat(const QString &pattern);
    QString displayFormat() const { return displayFormat_; }

    // The message for whatever text it refuses, where its form gives one
    // of its own ("Feld 'Zollwert' enthält ungültige Daten!"); empty: the
    // refusal's own, naming the caption.
    void setInvalidMessage(const QString &message) { invalidMessage_ = message; }

    // A check of the text before it is stored: a message refuses the text
    // as text that does not fit the field is refused (the message when the
    // user leaves the edit, the post refused while it waits); empty lets it
    // through. Checks run in the order added, after the edit's own rules
    // (a number field takes only a number as typed, see NumberEntry.h); the
    // first message counts.
    void addTextCheck(std::function<QString(const QString &text)> check) { textChecks_.push_back(std::move(check)); }
    // What the edit says of the text were it put in (typed or written):
    // empty when it would take it.
    QString refusal(const QString &text) const;
    // A number in the general form (sys::german::formatNumber) longer than
    // the edit takes, its decimals rounded to those that fit; any other text
    // as it is. What enterText puts in and refusal judges.
    QString fitted(const QString &text) const;

    // At most so many characters as typed or pasted, each matching the
    // character class ("[0-9]"; empty: any); 0: as many as it takes. Text
    // the form writes is not held to it.
    void setTypingLimit(int characters, const QString &characterClass = {});
    int typingLimit() const { return typingLimit_; }

    // What the edit says of the text were it pasted (or dropped) in at that
    // position, in place of that many characters, once made one line (see
    // PasteCheck.h): text longer than the edit takes is refused rather than
    // cut, and so is whatever does not fit its mask or its typing limit; the
    // edit keeps its text. Empty: it takes the paste.
    QString pasteRefusal(const QString &pasted, int at, int replaced = 0) const;

    // Puts the text in as if the user had typed it at once, a long number
    // rounded to the decimals that fit (fitted). A number whose digits
    // before the comma do not fit is not cut but refused: the user is told,
    // and the edit and its field keep what they had (false).
    bool enterText(const QString &text);

    // Shows the field anew, dropping what the user typed but did not store.
    void reset();
    // Text that did not fit the field is still waiting in the edit; the
    // field meanwhile holds what it held before the first key typed.
    bool hasPendingInput() const { return invalidPending_; }
    // A text refused as typed leaves the field at the last value the edit
    // took (what is computed from the field stays as it was), where a form
    // says so; by default the field goes back to its value from before the
    // first key. Esc brings that value back either way.
    void setRefusalKeepsLastValue(bool keep) { refusalKeepsLast_ = keep; }
    // After a message said as the user types, the focus back in the edit
    // with its text and cursor as they were: the next key goes on after
    // what was typed, it does not type over it.
    void returnFocus();
    // Stores the waiting text; when it still does not fit, the user is told
    // (unless he has just been told) and put back into the edit: false.
    bool commit();

signals:
    void entered();
    void exited();
    // After the hot key's click, for every key released in the edit.
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitWidth();
    void showField();
    void updateEditing();
    void userEdited();
    bool writeText();
    void refuseExit();
    void takeFocusBack();
    void storeBeforePost();
    QString valueText() const;
    // The number text longer than the edit takes, its message; else empty.
    QString lengthRefusal(const QString &text) const;
    QString tooLongMessage(const QString &text) const;
    // Pasted and dropped text is checked as typed text is (DataEditPaste.cpp).
    void checkPastes();
    // Its own rules and the checks, without the length.
    QString contentRefusal(const QString &text, const db::Field *own) const;

    EditMask mask_;
    QString oldMask_;
    bool readOnlyControl_ = false;
    QString displayFormat_;
    // Clicked into: the number shows as it is typed until the focus leaves.
    bool plainNumber_ = false;
    bool invalidPending_ = false;
    bool refusalKeepsLast_ = false;
    bool errorShown_ = false;
    // Esc is putting the stored value back: nothing to store.
    bool takingBack_ = false;
    std::vector<std::function<QString(const QString &)>> textChecks_;
    QString invalidMessage_;
    QString refusedText_;
    // The field's value before the first key typed since it was shown.
    std::optional<QVariant> beforeTyping_;
    sys::ColorValue color_ = sys::colors::window;
    sys::ColorValue fontColor_ = sys::colors::windowText;
    int widthInCharacters_ = 0;
    int maxCharacters_ = 0;
    int typingLimit_ = 0;
};

// A memo (TDBMemo) for long text. Tab moves on to the next control, as
// Enter does not. Bound to a text field of a size, it takes no more than
// the field holds, in characters (a line break counting two, as the store
// keeps it): a key or an input method's commit beyond it goes unheard, as
// in an edit. Whatever comes in, typed, committed, pasted or dropped, keeps
// its line breaks, its tabs become blanks and every other control
// character goes (textWithoutControls, PasteCheck.h); a paste or a drop
// with which the memo would hold more than the field does is refused whole
// with the edits' message, and the memo keeps its text. A text stored
// longer than the field stays whole; it only may not grow.
class DataMemo : public QPlainTextEdit, public DataBinding
{
    Q_OBJECT
public:
    explicit DataMemo(QWidget *parent = nullptr);
    DataMemo(const QString &objectName, db::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);

    void setReadOnlyControl(bool readOnly);
    // The text changes because the field is shown, not because of the user.
    bool showingField() const { return showing_; }

signals:
    void entered();
    void exited();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void showField();
    void updateEditing();
    void userEdited();
    // Putting that text in place of `replaced` (the selection, and what an
    // input method replaces) leaves the memo within its field
    // (DataMemoInput.cpp).
    bool takes(const QString &text, const QString &replaced) const;
    QString selectedPlainText() const;
    // Over the selection, the cursor behind it and in sight.
    void putIn(const QString &text);

    bool readOnlyControl_ = false;
    bool showing_ = false;
};

// A check box (TDBCheckBox). A logical field is ticked when true; a text
// field when it holds one of the checked values, compared without regard to
// case ("j;J", "True"). Ticking writes the first checked value, unticking the
// first unchecked one. Any other content shows unticked.
class DataCheckBox : public QCheckBox, public DataBinding
{
    Q_OBJECT
public:
    explicit DataCheckBox(QWidget *parent = nullptr);
    DataCheckBox(const QString &objectName, const QString &caption, db::DataSource *source,
                 const QString &fieldName, QWidget *parent = nullptr);

    // Several values separated by ';'; the first is the one written.
    void setValueChecked(const QString &values);
    void setValueUnchecked(const QString &values);
    QString valueChecked() const { return checkedValues_.join(QLatin1Char(';')); }
    QString valueUnchecked() const { return uncheckedValues_.join(QLatin1Char(';')); }
    // Whether the field's value ticks the box, also while the box is still
    // being told of a change.
    bool fieldChecked() const;

signals:
    void entered();
    void exited();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void nextCheckState() override;

private:
    void showField();

    QStringList checkedValues_{QStringLiteral("True")};
    QStringList uncheckedValues_{QStringLiteral("False")};
};

// A combo box with fixed items (TDBComboBox); editable lets the user type
// other text as well, at most as many characters as its text field holds,
// and checks what is pasted into it as every one-line box does (see
// PasteCheck.h). Nothing it shows is cut by the store: an item longer than
// the field is refused when chosen, and the field keeps its value.
class DataComboBox : public QComboBox, public DataBinding
{
    Q_OBJECT
public:
    explicit DataComboBox(QWidget *parent = nullptr);
    DataComboBox(const QString &objectName, db::DataSource *source, const QString &fieldName,
                 const QStringList &items, QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    void setEditableText(bool editable);

signals:
    void entered();
    void exited();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    // The item a stored value shows as, and the value an item stores: by
    // default its text. A combo box whose items stand for codes maps them.
    virtual int itemForValue(const QString &value) const { return findText(value); }
    virtual QString valueOfItem(int index) const { return itemText(index); }
    // Shows the field's value again (after the items or their mapping changed).
    void showField();

private:
    void updateEditing();
    void writeText(const QString &text);

    bool showing_ = false;
};

// A radio group (TDBRadioGroup): one button per item; choosing one writes
// the item's value (its caption where no values are given). A stored value
// of no item checks none. The buttons stand in as many columns as set.
class DataRadioGroup : public QGroupBox, public DataBinding
{
    Q_OBJECT
public:
    explicit DataRadioGroup(QWidget *parent = nullptr);
    DataRadioGroup(const QString &objectName, const QString &caption, db::DataSource *source,
                   const QString &fieldName, QWidget *parent = nullptr);

    void setItems(const QStringList &captions);
    void setValues(const QStringList &values);
    void setColumns(int columns);
    int itemIndex() const;
    QRadioButton *button(int index) const;

signals:
    // The focus came into one of the buttons from outside the group, or
    // left the group for another control of the window.
    void entered();
    void exited();

protected:
    // The item a stored value checks; the value's own index by default.
    virtual int itemForValue(const QString &value) const;

private:
    void rebuild();
    void showField();
    void updateEditing();
    void chosen(int index);
    QString valueOf(int index) const;

    QStringList captions_;
    QStringList values_;
    int columns_ = 1;
    QList<QRadioButton *> buttons_;
    bool showing_ = false;
    CompositeFocus *focus_;
    QButtonGroup *group_;
};

// A lookup combo (TDBLookupComboBox): the data field holds a key of the list
// table; the box shows the list fields of the row with that key and offers
// the list table's rows in its current order. Choosing a row writes its key.
class DataLookupComboBox : public QComboBox, public DataBinding
{
    Q_OBJECT
public:
    explicit DataLookupComboBox(QWidget *parent = nullptr);

    // The list: a table, its key field, and the fields shown ("Bez;Land":
    // the first in the box, all of them in the open list).
    void setListSource(db::DataSource *listSource);
    void setKeyField(const QString &keyField);
    void setListField(const QString &listFields);
    // Reads the list table again (after its order or filter changed).
    void reloadList();
    // The open list's width in pixels, whatever the box's (0: the box's);
    // wider still where its columns need it to show whole.
    void setDropDownWidth(int pixels) { dropDownWidth_ = pixels; }
    int dropDownWidth() const { return dropDownWidth_; }

    void showPopup() override;

signals:
    void entered();
    void exited();
    // Before the list opens: the form may change the list table's order.
    void popupAboutToShow();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void showField();
    void updateEditing();
    void loadList();
    void chosen(int index);
    void widenPopup();

    QPointer<db::DataSource> listSource_;
    QString keyField_;
    QStringList listFields_;
    QList<QVariant> keys_;
    bool loaded_ = false;
    bool showing_ = false;
    int dropDownWidth_ = 0;
};

// A picture from a graphic field (TDBImage).
class DataImage : public QLabel, public DataBinding
{
    Q_OBJECT
public:
    explicit DataImage(QWidget *parent = nullptr);

    // Fits the picture into the control.
    void setStretch(bool stretch) { setScaledContents(stretch); }
    // Stores the file's picture in the field; false when the file is no
    // picture or the field cannot take it.
    bool loadFromFile(const QString &path);
    bool hasPicture() const;

private:
    void showField();
};

// A read-only text (TDBText).
class DataText : public QLabel, public DataBinding
{
    Q_OBJECT
public:
    explicit DataText(QWidget *parent = nullptr);
    DataText(const QString &objectName, db::DataSource *source, const QString &fieldName, QWidget *parent = nullptr);

private:
    void showField();
};

} // namespace ui
