/*
 * Binds check boxes, combo boxes, radio groups, pictures and labels to one field each. The link's
 * dataChanged signal leads to showField, which reads the field and sets the widget; a user's
 * choice goes the other way through link_.write. In the combo boxes and the radio group, showing_
 * is up while the code itself sets the widget, so that their write paths ignore it, and showField
 * ends with updateEditing to match the enabled state to the field. The lookup combo also keeps a
 * list of keys parallel to its rows, read again whenever loaded_ is down.
 */
#include "DataControls.h"

#include "CharacterLimit.h"
#include "CompositeFocus.h"
#include "Dialogs.h"
#include "NumberEntry.h"
#include "PasteCheck.h"
#include "QuietCursor.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Characters.h"

#include <QButtonGroup>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

namespace {

// nextCheckState takes first() of these lists, so at least one entry must come back. Empty parts
// are kept: "j;J" gives two entries, an empty string one empty entry.
QStringList valueList(const QString &values)
{
    QStringList list = values.split(QLatin1Char(';'));
    if (list.isEmpty())
        list << QString();
    return list;
}

// A control whose field cannot be changed now is switched off, and on again
// only where that switched it off: what its form switched off (a right, a
// mode) stays off through every reading.
void followField(QWidget &control, bool modifiable)
{
    static const char *const offForField = "razazuOffForField";
    if (!modifiable) {
        // Qt sets this attribute when the widget itself was switched off, not when only its parent
        // is. A control found switched off so gets no mark, and the branch below therefore leaves
        // it off.
        if (!control.testAttribute(Qt::WA_ForceDisabled)) {
            control.setEnabled(false);
            control.setProperty(offForField, true);
        }
    } else if (control.property(offForField).toBool()) {
        control.setEnabled(true);
        control.setProperty(offForField, false);
    }
}

} // namespace

// --- DataCheckBox

DataCheckBox::DataCheckBox(QWidget *parent) : QCheckBox(parent)
{
    connect(&link_, &DataLink::dataChanged, this, &DataCheckBox::showField);
    showField();
}

DataCheckBox::DataCheckBox(const QString &objectName, const QString &caption, db::DataSource *source,
                           const QString &fieldName, QWidget *parent)
    : DataCheckBox(parent)
{
    setObjectName(objectName);
    setText(caption);
    setDataSource(source);
    setDataField(fieldName);
}

void DataCheckBox::setValueChecked(const QString &values)
{
    checkedValues_ = valueList(values);
    showField();
}

void DataCheckBox::setValueUnchecked(const QString &values)
{
    uncheckedValues_ = valueList(values);
    showField();
}

bool DataCheckBox::fieldChecked() const
{
    bool checked = false;
    if (db::Field *own = link_.field(); own && !own->isNull()) {
        if (own->type() == db::FieldType::Logical) {
            checked = own->asBoolean();
        } else {
            const QString value = own->asString();
            // The whole text has to match: with the values "j;J" a field holding "ja" stays
            // unticked.
            for (const QString &candidate : std::as_const(checkedValues_))
                checked = checked || value.compare(candidate, Qt::CaseInsensitive) == 0;
        }
    }
    return checked;
}

void DataCheckBox::showField()
{
    setChecked(fieldChecked());
}

// Qt calls this on a click in place of toggling the box itself. The base version is not called, so
// the tick moves only after the field took the value, and a click on a field that cannot be
// changed does nothing.
void DataCheckBox::nextCheckState()
{
    if (!link_.canModify())
        return;
    const bool checked = !isChecked();
    const DataLink::WriteResult result = link_.write([&](db::Field &field) {
        if (field.type() == db::FieldType::Logical)
            field.setAsBoolean(checked);
        else
            field.setAsString(checked ? checkedValues_.first() : uncheckedValues_.first());
    });
    if (result == DataLink::WriteResult::Written)
        setChecked(checked);
    else if (result == DataLink::WriteResult::Invalid)
        showError(link_.lastError());
}

void DataCheckBox::focusInEvent(QFocusEvent *event)
{
    QCheckBox::focusInEvent(event);
    emit entered();
}

void DataCheckBox::focusOutEvent(QFocusEvent *event)
{
    // The base class goes first, so the box has dealt with losing the focus before a slot of
    // exited() runs.
    QCheckBox::focusOutEvent(event);
    if (leavesForGood(event) && !leftAlready(this))
        emit exited();
}

// --- DataComboBox

DataComboBox::DataComboBox(QWidget *parent) : QComboBox(parent)
{
    // Without the wheel among the ways to get the focus, turning it over the box cannot focus it;
    // wheelEvent relies on that when it asks hasFocus().
    setFocusPolicy(Qt::StrongFocus);
    connect(&link_, &DataLink::dataChanged, this, &DataComboBox::showField);
    connect(&link_, &DataLink::editingChanged, this, &DataComboBox::updateEditing);
    // activated comes only from a user's choice, not from setCurrentIndex. The lambda asks
    // valueOfItem at the time of the choice, so a derived class's mapping applies.
    connect(this, &QComboBox::activated, this, [this](int index) { writeText(valueOfItem(index)); });
    // Inside the constructor itemForValue is this class's own; a derived mapping takes part only
    // in later calls.
    showField();
}

DataComboBox::DataComboBox(const QString &objectName, db::DataSource *source, const QString &fieldName,
                           const QStringList &items, QWidget *parent)
    : DataComboBox(parent)
{
    setObjectName(objectName);
    setItems(items);
    setDataSource(source);
    setDataField(fieldName);
}

// Filling an empty box makes its first item current, whatever the field holds, so showField has to
// follow to bring back the field's value.
void DataComboBox::setItems(const QStringList &items)
{
    showing_ = true;
    clear();
    addItems(items);
    showing_ = false;
    showField();
}

void DataComboBox::setEditableText(bool editable)
{
    setEditable(editable);
    if (editable && lineEdit()) {
        // The line edit exists only once the box is editable, so this comes after setEditable.
        // textEdited reports what the user types, not what setEditText puts in.
        connect(lineEdit(), &QLineEdit::textEdited, this, &DataComboBox::writeText);
        ensurePasteCheck(this);
    }
    showField();
}

void DataComboBox::showField()
{
    showing_ = true;
    db::Field *own = link_.field();
    const QString value = own ? own->asString() : QString();
    if (QLineEdit *edit = lineEdit()) {
        // As an edit: what its field holds, a value stored longer shown whole.
        const int limit = textLimit(own);
        // The limit goes in before the text, which a lower maximum would cut. A field of 5
        // characters holding 8 gives a limit of 8. Passing the value adds a unit for each
        // surrogate pair: three emoji under a limit of 5 make a maximum length of 5 + 3 = 8.
        setCharacterLimit(edit, limit > 0 ? std::max(limit, sys::characterCount(value)) : 32767, value);
        setEditText(value);
    } else {
        // A value that matches no item gives -1, and the box shows nothing.
        setCurrentIndex(itemForValue(value));
    }
    showing_ = false;
    updateEditing();
}

void DataComboBox::updateEditing()
{
    // A link that is not active does not switch the box off, but the edit below is still read-only
    // then, because it goes by canModify alone.
    followField(*this, link_.canModify() || !link_.active());
    if (isEditable() && lineEdit())
        lineEdit()->setReadOnly(!link_.canModify());
}

void DataComboBox::writeText(const QString &text)
{
    if (showing_)
        return;
    // A value stored longer than the field may stay as long, never grow.
    const db::Field *own = link_.field();
    // With a limit of 5 and 8 characters stored, a text of 7 passes and one of 9 is refused; with
    // 3 stored, 6 are already too many.
    if (const int limit = textLimit(own);
        limit > 0 && sys::characterCount(text) > std::max(limit, sys::characterCount(own->asString()))) {
        showError(tooLongMessage(text, caption(), limit));
        // The refused text is still in the box; this puts the field's value back.
        showField();
        return;
    }
    if (link_.write([&text](db::Field &field) { field.setAsString(text); }) == DataLink::WriteResult::Invalid)
        showError(link_.lastError());
}

void DataComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    emit entered();
}

void DataComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (leavesForGood(event) && !leftAlready(this))
        emit exited();
}

void DataComboBox::wheelEvent(QWheelEvent *event)
{
    // Turning the wheel over the form must not change a value in passing.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

// --- DataRadioGroup

DataRadioGroup::DataRadioGroup(QWidget *parent)
    : QGroupBox(parent), focus_(new CompositeFocus(this, [this] { emit entered(); }, [this] { emit exited(); })),
      group_(new QButtonGroup(this))
{
    // The grid becomes the group's layout. rebuild casts layout() to it unchecked, so no other
    // kind of layout may be set on the group.
    new QGridLayout(this);
    connect(&link_, &DataLink::dataChanged, this, &DataRadioGroup::showField);
    connect(&link_, &DataLink::editingChanged, this, &DataRadioGroup::updateEditing);
}

DataRadioGroup::DataRadioGroup(const QString &objectName, const QString &caption, db::DataSource *source,
                               const QString &fieldName, QWidget *parent)
    : DataRadioGroup(parent)
{
    setObjectName(objectName);
    setTitle(caption);
    setDataSource(source);
    setDataField(fieldName);
}

void DataRadioGroup::setItems(const QStringList &captions)
{
    captions_ = captions;
    rebuild();
}

void DataRadioGroup::setValues(const QStringList &values)
{
    // The buttons depend on the captions alone, so new values need only a new showing, no rebuild.
    values_ = values;
    showField();
}

void DataRadioGroup::setColumns(int columns)
{
    // rebuild divides by this number, so it must be at least 1.
    columns_ = qMax(1, columns);
    rebuild();
}

void DataRadioGroup::rebuild()
{
    // A deleted button leaves the layout and the button group by itself, so the ids can start at 0
    // again below.
    qDeleteAll(buttons_);
    buttons_.clear();
    auto *grid = static_cast<QGridLayout *>(layout());
    // Rounded up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 rows.
    const int rows = (int(captions_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < captions_.size(); ++i) {
        auto *button = new QRadioButton(captions_[i], this);
        // Uses the group's name as it is now; a later setObjectName does not rename the buttons.
        button->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        // One group to Qt: one Tab stop, the arrow keys tick as they move.
        group_->addButton(button, i);
        focus_->watch(button);
        // Items run down each column before the next one starts: with 3 rows, item 2 stands in row
        // 2 of column 0 and item 3 in row 0 of column 1.
        grid->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
        // clicked is not emitted by setChecked, so showing a field does not come back here as a
        // choice.
        connect(button, &QRadioButton::clicked, this, [this, i] { chosen(i); });
        buttons_ << button;
    }
    showField();
}

int DataRadioGroup::itemIndex() const
{
    for (int i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->isChecked())
            return i;
    }
    return -1;
}

QRadioButton *DataRadioGroup::button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

// Fewer values than captions are allowed: with two values and three captions, item 2 stores its
// caption. The index must not be negative.
QString DataRadioGroup::valueOf(int index) const
{
    return index < values_.size() ? values_[index] : captions_.value(index);
}

// An empty text matches no item. The comparison minds case, unlike the check box's, and of several
// items with the same value the first is ticked.
int DataRadioGroup::itemForValue(const QString &value) const
{
    if (value.isEmpty())
        return -1;
    for (int i = 0; i < buttons_.size(); ++i) {
        if (valueOf(i) == value)
            return i;
    }
    return -1;
}

void DataRadioGroup::showField()
{
    showing_ = true;
    db::Field *own = link_.field();
    const int index = own && !own->isNull() ? itemForValue(own->asString()) : -1;
    // A value of no item shows none ticked, which an exclusive group keeps
    // once shown but cannot be set to.
    group_->setExclusive(false);
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setChecked(i == index);
    group_->setExclusive(true);
    showing_ = false;
    updateEditing();
}

void DataRadioGroup::updateEditing()
{
    followField(*this, link_.canModify() || !link_.active());
}

// Qt has ticked the button before this runs, so a write that did not go through must be undone on
// the screen, which the closing showField does.
void DataRadioGroup::chosen(int index)
{
    if (showing_)
        return;
    const QString value = valueOf(index);
    const DataLink::WriteResult result = link_.write([&value](db::Field &field) { field.setAsString(value); });
    if (result == DataLink::WriteResult::Invalid)
        showError(link_.lastError());
    // What the field holds now, whatever the click did to the button.
    showField();
}

// --- DataLookupComboBox

DataLookupComboBox::DataLookupComboBox(QWidget *parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // loadList casts model() to this type unchecked, so the box must keep a model of this kind.
    setModel(new QStandardItemModel(this));
    connect(&link_, &DataLink::dataChanged, this, &DataLookupComboBox::showField);
    connect(&link_, &DataLink::editingChanged, this, &DataLookupComboBox::updateEditing);
    connect(this, &QComboBox::activated, this, &DataLookupComboBox::chosen);
}

void DataLookupComboBox::setListSource(db::DataSource *listSource)
{
    // Cuts every connection from the old source to this box, so that its layout changes no longer
    // reload a list that comes from elsewhere.
    if (listSource_)
        disconnect(listSource_, nullptr, this, nullptr);
    listSource_ = listSource;
    if (listSource_) {
        connect(listSource_, &db::DataSource::layoutChanged, this, [this] {
            loaded_ = false;
            showField();
        });
    }
    reloadList();
}

void DataLookupComboBox::setKeyField(const QString &keyField)
{
    keyField_ = keyField;
    reloadList();
}

void DataLookupComboBox::setListField(const QString &listFields)
{
    // Empty parts are dropped, so "Bez;;Land" gives two fields and loadList looks up no empty
    // name.
    listFields_ = listFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    reloadList();
}

void DataLookupComboBox::reloadList()
{
    loaded_ = false;
    showField();
}

// Fills the model and keys_ from the list table. While a source, key field or list field is
// missing it returns with loaded_ still down, so each showField tries again and the setters may be
// called in any order.
void DataLookupComboBox::loadList()
{
    db::Table *list = listSource_ ? listSource_->dataSet() : nullptr;
    if (!list || keyField_.isEmpty() || listFields_.isEmpty() || !QuietCursor::possible(*list))
        return;
    auto *items = static_cast<QStandardItemModel *>(model());
    showing_ = true;
    items->clear();
    keys_.clear();
    {
        // The inner block ends the life of quiet as soon as the rows are read, before the view is
        // touched.
        QuietCursor quiet(*list);
        // Looked up once for the whole loop; the same field objects give each row's values as the
        // table moves on.
        db::Field &key = list->fieldByName(keyField_);
        QList<db::Field *> shown;
        for (const QString &name : std::as_const(listFields_))
            shown << &list->fieldByName(name);
        for (list->first(); !list->eof(); list->next()) {
            QList<QStandardItem *> row;
            for (db::Field *field : std::as_const(shown))
                row << new QStandardItem(field->displayText());
            items->appendRow(row);
            // Exactly one key per appended row: showField and chosen use the same index for the
            // row in the box and for its key. The key is kept as a value, not as display text,
            // because chosen writes it back.
            keys_ << key.value();
        }
    }
    // The standard list view shows a single column, so several list fields need a table. It is
    // created once and kept on later reloads.
    if (listFields_.size() > 1 && !qobject_cast<QTableView *>(view())) {
        auto *table = new QTableView(this);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setShowGrid(false);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        setView(table);
    }
    if (auto *table = qobject_cast<QTableView *>(view()))
        table->resizeColumnsToContents();
    setModelColumn(0);
    showing_ = false;
    loaded_ = true;
}

void DataLookupComboBox::showField()
{
    if (!loaded_)
        loadList();
    // Set only after loadList, which puts showing_ down again when it ends.
    showing_ = true;
    int index = -1;
    if (db::Field *own = link_.field(); own && !own->isNull()) {
        const QString key = own->asString();
        for (int i = 0; i < keys_.size() && index < 0; ++i) {
            // Compared as text, so a number 7 in the list matches a text field holding "7". The
            // first match counts; without one the index stays -1 and the box is empty.
            if (keys_.at(i).toString() == key)
                index = i;
        }
    }
    setCurrentIndex(index);
    showing_ = false;
    updateEditing();
}

void DataLookupComboBox::updateEditing()
{
    followField(*this, link_.canModify() || !link_.active());
}

void DataLookupComboBox::chosen(int index)
{
    if (showing_ || index < 0 || index >= keys_.size())
        return;
    // A copy, because a reload of the list during the write would clear keys_.
    const QVariant key = keys_.at(index);
    if (link_.write([&key](db::Field &field) { field.setValue(key); }) == DataLink::WriteResult::Invalid)
        showError(link_.lastError());
}

// The order matters: the form may first re-sort the list table, then the rows are read anew, and
// widenPopup can measure only a popup that is already visible.
void DataLookupComboBox::showPopup()
{
    emit popupAboutToShow();
    loaded_ = false;
    showField();
    QComboBox::showPopup();
    widenPopup();
}

void DataLookupComboBox::widenPopup()
{
    QWidget *popup = view()->window();
    // Only a separate, visible popup window is resized, never the window the box itself stands in.
    if (!popup || popup == window() || !popup->isVisible())
        return;
    // Its columns whole, each as wide as its widest text, the last one
    // filling what is left.
    QAbstractItemView *list = view();
    int columns = 0;
    if (auto *table = qobject_cast<QTableView *>(list)) {
        // A stretched last column would report the width it fills instead of the one its text
        // needs, so stretching is off while the columns are measured.
        table->horizontalHeader()->setStretchLastSection(false);
        table->resizeColumnsToContents();
        for (int column = 0; column < model()->columnCount(); ++column)
            columns += table->columnWidth(column);
        table->horizontalHeader()->setStretchLastSection(true);
    } else {
        columns = list->sizeHintForColumn(modelColumn());
    }
    const int scrollBar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0;
    // The difference between popup and list is the popup's own border. Columns of 300, a frame of
    // 1, a scroll bar of 16 and a popup of 124 around a list of 120 make 300 + 2 + 16 + 4 = 322; a
    // set width of 250 gives way to that, one of 400 wins.
    const int wanted =
        std::max(dropDownWidth_, columns + 2 * list->frameWidth() + scrollBar + popup->width() - list->width());
    // The popup is only ever widened here, never narrowed.
    if (popup->width() >= wanted)
        return;
    // Wider to the right, back to the left where the screen ends there.
    QRect placed = popup->geometry();
    const QRect screen = popup->screen() ? popup->screen()->availableGeometry() : QRect();
    // On a screen from 0 to 1919, a popup at 1700 widened to 322 would end at 2021; moved back to
    // end at 1919, it starts at 1598. The cap at the screen's width keeps both edges in view.
    placed.setWidth(screen.isValid() ? std::min(wanted, screen.width()) : wanted);
    if (screen.isValid()) {
        if (placed.right() > screen.right())
            placed.moveRight(screen.right());
        if (placed.left() < screen.left())
            placed.moveLeft(screen.left());
    }
    popup->setGeometry(placed);
}

void DataLookupComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    emit entered();
}

void DataLookupComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (leavesForGood(event) && !leftAlready(this))
        emit exited();
}

// An ignored wheel event goes on to the parent, so the form can scroll while the pointer is over
// the box.
void DataLookupComboBox::wheelEvent(QWheelEvent *event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

// --- DataImage

DataImage::DataImage(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    connect(&link_, &DataLink::dataChanged, this, &DataImage::showField);
}

void DataImage::showField()
{
    QPixmap picture;
    if (db::Field *own = link_.field(); own && !own->isNull())
        picture.loadFromData(own->asBytes());
    // Bytes that Qt cannot read as a picture are treated like an empty field: the label is
    // cleared.
    if (picture.isNull())
        clear();
    else
        setPixmap(picture);
}

bool DataImage::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // Decoded only as a test; the field gets the file's bytes unchanged, in their own format.
    if (QImage::fromData(bytes).isNull())
        return false;
    const bool written = link_.write([&bytes](db::Field &field) { field.setAsBytes(bytes); })
        == DataLink::WriteResult::Written;
    // Runs after a failed write too, so the label shows what the field holds and not the file. No
    // message is given; the caller has to act on false.
    showField();
    return written;
}

bool DataImage::hasPicture() const
{
    // Answers for what the label shows: a field whose bytes are no readable picture counts as
    // having none.
    return !pixmap().isNull();
}

// --- DataText

DataText::DataText(QWidget *parent) : QLabel(parent)
{
    connect(&link_, &DataLink::dataChanged, this, &DataText::showField);
}

DataText::DataText(const QString &objectName, db::DataSource *source, const QString &fieldName, QWidget *parent)
    : DataText(parent)
{
    setObjectName(objectName);
    setDataSource(source);
    setDataField(fieldName);
}

void DataText::showField()
{
    db::Field *own = link_.field();
    // Takes the display text, not the stored string the combo box shows; without a field the label
    // is empty.
    setText(own ? own->displayText() : QString());
}

} // namespace ui
