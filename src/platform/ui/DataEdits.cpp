#include "DataControls.h"

#include "Captions.h"
#include "CharacterLimit.h"
#include "DataGrid.h"
#include "Dialogs.h"
#include "Form.h"
#include "Keys.h"
#include "NumberEntry.h"
#include "private/Leaving.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Characters.h"
#include "platform/sys/GermanFormat.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

void setPaletteColor(QWidget *widget, QPalette::ColorRole role, sys::ColorValue color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, sys::toQColor(color));
    widget->setPalette(palette);
}

// A dialog that Esc closes (cancels) keeps the key for that.
bool closesOnEscape(const QWidget *window)
{
    const auto *form = qobject_cast<const Form *>(window);
    return form && form->escapeCloses();
}

} // namespace

QString DataBinding::caption() const
{
    return caption_.isEmpty() ? buddyCaption(dynamic_cast<const QWidget *>(this)) : caption_;
}

// --- DataEdit

DataEdit::DataEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(&link_, &DataLink::dataChanged, this, &DataEdit::showField);
    connect(&link_, &DataLink::editingChanged, this, &DataEdit::updateEditing);
    connect(&link_, &DataLink::aboutToPost, this, &DataEdit::storeBeforePost);
    connect(this, &QLineEdit::textEdited, this, &DataEdit::userEdited);
    checkPastes();
    showField();
}

DataEdit::DataEdit(const QString &objectName, db::DataSource *source, const QString &fieldName, QWidget *parent)
    : DataEdit(parent)
{
    setObjectName(objectName);
    setDataSource(source);
    setDataField(fieldName);
}

void DataEdit::setReadOnlyControl(bool readOnly)
{
    readOnlyControl_ = readOnly;
    updateEditing();
}

void DataEdit::setColor(sys::ColorValue color)
{
    color_ = color;
    setPaletteColor(this, QPalette::Base, color);
}

void DataEdit::setFontColor(sys::ColorValue color)
{
    fontColor_ = color;
    setPaletteColor(this, QPalette::Text, color);
}

void DataEdit::setEditMask(const QString &oldMask)
{
    oldMask_ = oldMask;
    mask_ = EditMask::fromOldMask(oldMask);
    setInputMask(mask_.inputMask);
    keepClicksBeforeFirstBlank(this);
    showField();
}

void DataEdit::setHotKey(int qtKey)
{
    ui::setHotKey(this, qtKey, linkedComponent());
}

int DataEdit::hotKey() const
{
    return ui::hotKey(this);
}

void DataEdit::setLinkedComponent(const QString &buttonName)
{
    ui::setLinkedComponent(this, buttonName);
}

QString DataEdit::linkedComponent() const
{
    return ui::linkedComponent(this);
}

void DataEdit::setWidthInCharacters(int characters)
{
    widthInCharacters_ = characters;
    fitWidth();
}

void DataEdit::setMaxCharacters(int characters)
{
    maxCharacters_ = std::max(0, characters);
    showField();
}

void DataEdit::setTypingLimit(int characters, const QString &characterClass)
{
    typingLimit_ = std::max(0, characters);
    const QString each = characterClass.isEmpty() ? QStringLiteral(".") : characterClass;
    const QString count = typingLimit_ > 0 ? QStringLiteral("{0,%1}").arg(typingLimit_) : QStringLiteral("*");
    setValidator(new QRegularExpressionValidator(QRegularExpression(each + count), this));
}

void DataEdit::fitWidth()
{
    if (widthInCharacters_ <= 0)
        return;
    // The frame, the edit's own margins and the cursor beside the text.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QMargins margins = textMargins();
    setFixedWidth(fontMetrics().horizontalAdvance(QString(widthInCharacters_, QLatin1Char('0'))) + frame + 6
                  + margins.left() + margins.right());
}

void DataEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitWidth();
}

void DataEdit::setDisplayFormat(const QString &pattern)
{
    displayFormat_ = pattern;
    showField();
}

void DataEdit::reset()
{
    showField();
}

QString DataEdit::valueText() const
{
    return mask_.valueFromText(text());
}

void DataEdit::showField()
{
    invalidPending_ = false;
    beforeTyping_.reset();
    // An edit bound to no field shows what its form gives it (a name that
    // belongs to a code), whatever record the source stands on.
    if (dataField().isEmpty()) {
        updateEditing();
        return;
    }
    db::Field *own = link_.field();
    int maxLength = 32767;
    QString shown;
    if (own) {
        if (const int limit = textLimit(own); limit > 0)
            maxLength = limit;
        // Money shows its two decimals until the user works in the field.
        shown = hasFocus() ? own->asString() : own->displayText();
        // A pattern holds while it is typed in as well, unless the user
        // clicked into the number.
        if (!displayFormat_.isEmpty() && own->isNumeric() && !own->isNull() && !(plainNumber_ && hasFocus()))
            shown = sys::german::formatFloat(displayFormat_, own->asFloat());
    }
    if (maxCharacters_ > 0)
        maxLength = std::min(maxLength, maxCharacters_);
    // A stored value longer than the declared width is shown whole, never cut.
    maxLength = std::max(maxLength, sys::characterCount(shown));
    if (mask_.inputMask.isEmpty())
        setCharacterLimit(this, maxLength, shown);
    if (text() != shown || hasFocus() || isModified() || isUndoAvailable())
        setText(shown);
    updateEditing();
}

void DataEdit::updateEditing()
{
    setReadOnly(readOnlyControl_ || !link_.canModify());
}

QString DataEdit::lengthRefusal(const QString &text) const
{
    // A number is never cut: that would store another number.
    if (sys::characterCount(text) <= characterLimit(*this) || !sys::german::parseNumber(text).has_value())
        return {};
    return tooLongMessage(text);
}

QString DataEdit::tooLongMessage(const QString &text) const
{
    return ui::tooLongMessage(text, caption(), characterLimit(*this));
}

QString DataEdit::contentRefusal(const QString &text, const db::Field *own) const
{
    // Asked at every key: the caption is looked up only for a refusal.
    if (own && checkNumberEntry(own->type(), text) != NumberEntry::Taken)
        return invalidMessage_.isEmpty() ? numberEntryRefusal(own->type(), text, caption()) : invalidMessage_;
    for (const auto &check : textChecks_) {
        if (QString message = check(text); !message.isEmpty())
            return message;
    }
    return {};
}

QString DataEdit::fitted(const QString &text) const
{
    const int most = characterLimit(*this);
    if (sys::characterCount(text) <= most)
        return text;
    const std::optional<double> value = sys::german::parseNumber(text, false);
    if (!value || sys::german::formatNumber(*value) != text)
        return text;
    return sys::german::formatNumberWithin(*value, most);
}

QString DataEdit::refusal(const QString &text) const
{
    const QString written = fitted(text);
    if (QString message = lengthRefusal(written); !message.isEmpty())
        return message;
    return contentRefusal(written, link_.field());
}

bool DataEdit::enterText(const QString &given)
{
    const QString text = fitted(given);
    if (const QString message = lengthRefusal(text); !message.isEmpty()) {
        // Said once: a sum computed again as the record is shown again
        // is the same refusal.
        if (std::exchange(refusedText_, text) == text)
            return false;
        showError(message);
        return false;
    }
    refusedText_.clear();
    // Written, not typed: Esc does not take it back.
    const std::optional<QVariant> typed = beforeTyping_;
    // A text longer than the edit takes loses its end, never half a character.
    const QString kept = inputMask().isEmpty() ? sys::leftCharacters(text, characterLimit(*this)) : text;
    makeRoomFor(this, kept);
    setText(kept);
    emit textEdited(this->text());
    beforeTyping_ = typed;
    return true;
}

bool DataEdit::writeText()
{
    const DataLink::WriteResult result = link_.write([this](db::Field &field) {
        const QString text = valueText();
        const auto invalid = [&] {
            return invalidMessage_.isEmpty() ? invalidValueMessage(text, caption()) : invalidMessage_;
        };
        // Refused, the field keeps nothing of the text (the digits before a
        // refused letter): whatever follows from it (a computed box) sees the
        // edit waiting and the value from before the first key, as Esc
        // brings it back; or, where the form says so, the last value taken.
        const auto refuse = [&](const QString &message) {
            invalidPending_ = true;
            if (!refusalKeepsLast_ && beforeTyping_ && field.value() != *beforeTyping_)
                field.setValue(*beforeTyping_);
            throw db::ConversionError(message);
        };
        // A mask half filled in is no value, as text that is no number.
        if (!mask_.inputMask.isEmpty() && !text.isEmpty() && !hasAcceptableInput())
            refuse(invalid());
        if (const QString message = contentRefusal(text, &field); !message.isEmpty())
            refuse(message);
        // Taken: whatever follows from the field's change (a computed box)
        // sees the edit no longer waiting.
        invalidPending_ = false;
        try {
            field.setAsString(text);
        } catch (const db::ConversionError &) {
            // The store's own refusal (no date, say) names the box as the
            // clerk knows it, not its field.
            refuse(invalid());
        }
    });
    invalidPending_ = result == DataLink::WriteResult::Invalid;
    return !invalidPending_;
}

void DataEdit::userEdited()
{
    if (takingBack_)
        return;
    errorShown_ = false;
    // What the field held before the first key, for Esc to bring back.
    if (db::Field *own = link_.field(); own && !beforeTyping_)
        beforeTyping_ = own->value();
    writeText();
}

namespace {

// The edit the focus is being taken back to after its refusal. Another edit
// with text it refuses, which loses the focus on the way, keeps its text
// and says so when the user leaves it or stores: two such edits taking the
// focus from each other would show their messages without end.
QPointer<DataEdit> editBeingCorrected;

} // namespace

void DataEdit::refuseExit()
{
    if (editBeingCorrected && editBeingCorrected != this && editBeingCorrected->hasPendingInput()
        && editBeingCorrected->window() == window())
        return;
    // The user must put right what he typed before he goes on. Whatever
    // made the focus leave (a click on the grid) is refused without a
    // second message until he is back in the edit.
    editBeingCorrected = this;
    errorShown_ = true;
    showError(link_.lastError());
    QTimer::singleShot(0, this, &DataEdit::takeFocusBack);
}

void DataEdit::takeFocusBack()
{
    errorShown_ = false;
    setFocus(Qt::OtherFocusReason);
    selectAll();
    if (editBeingCorrected == this)
        editBeingCorrected = nullptr;
}

void DataEdit::returnFocus()
{
    if (hasFocus())
        return;
    const int cursor = cursorPosition();
    // As the window coming back gives it: nothing selected on the way in.
    setFocus(Qt::ActiveWindowFocusReason);
    deselect();
    setCursorPosition(cursor);
}

bool DataEdit::commit()
{
    if (!invalidPending_ || writeText())
        return true;
    if (!errorShown_)
        refuseExit();
    return false;
}

void DataEdit::storeBeforePost()
{
    if (!invalidPending_ || writeText())
        return;
    // Whoever posts (a rule as a box is left, a button, a menu item) is
    // refused quietly and writes nothing: the edit says why, once, and the
    // clerk is back in it to put the text right. A refusal being said (its
    // own or another edit's of the window) is not said again.
    link_.refusePost();
    if (editBeingCorrected && editBeingCorrected->hasPendingInput() && editBeingCorrected->window() == window())
        return;
    editBeingCorrected = this;
    errorShown_ = true;
    // Said once the post is over, not in the middle of it; not at all when
    // the text has gone meanwhile (the form cancelled).
    QTimer::singleShot(0, this, [this] {
        if (invalidPending_)
            showError(link_.lastError());
        takeFocusBack();
    });
}

bool commitTypedText(QWidget *window, const QWidget *besides)
{
    if (!window)
        return true;
    const auto edits = window->findChildren<DataEdit *>();
    for (DataEdit *edit : edits) {
        if (edit != besides && edit->hasPendingInput() && !edit->commit())
            return false;
    }
    // What an open grid cell holds is typed text too.
    const auto grids = window->findChildren<DataGrid *>();
    return std::ranges::all_of(grids, [](DataGrid *grid) { return grid->commitOpenEditor(); });
}

bool commitPendingInput(QWidget *window)
{
    return commitTypedText(window) && leaveFocusedControl(window);
}

void DataEdit::focusInEvent(QFocusEvent *event)
{
    // The edit text first, so the selection made on entering stays. Text
    // the clerk is typing stays as it is, cursor and selection, when the
    // keyboard comes back to it.
    if (!invalidPending_ && !isReadOnly() && !isModified()) {
        if (db::Field *own = link_.field(); own && own->asString() != own->displayText())
            showField();
    }
    QLineEdit::focusInEvent(event);
    // Whatever the edit holds (a proposal, a value taken over) is typed over
    // when the focus is put into it, as when it is tabbed into; a click
    // puts the cursor where it went, and the window coming back keeps the
    // selection as it was.
    if (event->reason() == Qt::OtherFocusReason)
        selectAll();
    emit entered();
}

void DataEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A lookup's box keeps what was typed, refused or not, until the
    // lookup is done with it.
    if (!leavesForGood(event) || (invalidPending_ && heldForLookup(this)))
        return;
    plainNumber_ = false;
    if (invalidPending_ && !writeText()) {
        refuseExit();
        return;
    }
    showField();
    if (!leftAlready(this))
        emit exited();
}

void DataEdit::mousePressEvent(QMouseEvent *event)
{
    // The click places the cursor in the number as it is typed: behind the
    // pattern's "0,0" the digits of 12 would make 0,012. Text the user has
    // typed stays as it is.
    if (!displayFormat_.isEmpty() && !plainNumber_ && hasFocus() && !isModified() && !invalidPending_
        && !isReadOnly()) {
        plainNumber_ = true;
        showField();
    }
    QLineEdit::mousePressEvent(event);
}

void DataEdit::keyPressEvent(QKeyEvent *event)
{
    // Esc takes back what was typed since the edit was entered, refused or
    // not: the edit shows its stored value again, and a number box's rules
    // follow the value restored. With nothing typed the key goes on to the
    // form.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && (invalidPending_ || beforeTyping_)
        && !isReadOnly() && !closesOnEscape(window())) {
        // The text is going: what follows from the field as it goes back (a
        // computed box) reads the field, not the text still shown.
        invalidPending_ = true;
        if (const std::optional<QVariant> before = beforeTyping_)
            link_.write([&before](db::Field &field) {
                if (field.value() != *before)
                    field.setValue(*before);
            });
        showField();
        selectAll();
        // What is computed from the text as it is typed (a typed total)
        // follows it being taken back.
        takingBack_ = true;
        emit textEdited(text());
        takingBack_ = false;
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DataEdit::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased(event->key(), event->modifiers());
}

// --- DataMemo

DataMemo::DataMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    connect(&link_, &DataLink::dataChanged, this, &DataMemo::showField);
    connect(&link_, &DataLink::editingChanged, this, &DataMemo::updateEditing);
    connect(this, &QPlainTextEdit::textChanged, this, &DataMemo::userEdited);
    showField();
}

DataMemo::DataMemo(const QString &objectName, db::DataSource *source, const QString &fieldName, QWidget *parent)
    : DataMemo(parent)
{
    setObjectName(objectName);
    setDataSource(source);
    setDataField(fieldName);
}

void DataMemo::setReadOnlyControl(bool readOnly)
{
    readOnlyControl_ = readOnly;
    updateEditing();
}

void DataMemo::showField()
{
    showing_ = true;
    db::Field *own = link_.field();
    QString text = own ? own->asString() : QString();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(text);
    showing_ = false;
    updateEditing();
}

void DataMemo::updateEditing()
{
    setReadOnly(readOnlyControl_ || !link_.canModify());
}

void DataMemo::userEdited()
{
    if (showing_)
        return;
    // Memo lines are stored with CR LF, as the existing data has them.
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    link_.write([&text](db::Field &field) { field.setAsString(text); });
}

void DataMemo::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit entered();
}

void DataMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (leavesForGood(event) && !leftAlready(this))
        emit exited();
}

} // namespace ui
