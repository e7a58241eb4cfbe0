// The edited record's values: set into its cells where they read back from
// there as given, else held as values until the post.
#include "private/TablePrivate.h"

#include "platform/sys/Characters.h"

namespace db {

namespace {

// A typed value a cell gives back as it is: a whole number, a real number,
// a text or a date of the stored range, each in a field of its kind.
bool readsBackFromCell(FieldType type, const QVariant &value)
{
    // The value's type must match exactly: an Int meant for a Number field is held in the buffer
    // instead of its cell.
    switch (value.typeId()) {
    case QMetaType::Int:
        return type == FieldType::Short || type == FieldType::Long || type == FieldType::AutoInc;
    case QMetaType::Double:
        return type == FieldType::Number || type == FieldType::Money || type == FieldType::BCD;
    case QMetaType::QString:
        return type == FieldType::Alpha || type == FieldType::Memo;
    case QMetaType::QDate: {
        const QDate &date = *static_cast<const QDate *>(value.constData());
        return type == FieldType::Date && date.year() >= 1 && date.year() <= 9999;
    }
    default:
        // Other types, such as a bool, pass only when they hold null, whatever the field.
        return isNullValue(value);
    }
}

} // namespace

void Table::Private::setValue(int fieldIndex, QVariant typedValue)
{
    requireOpen();
    const int storedCount = def.fields.size();
    // Indexes past the stored fields belong to calculated ones: with 5 stored fields, index 7 is
    // calcValues[2]. They are kept out of the edited row.
    if (fieldIndex >= storedCount) {
        ensureCalc();
        calcValues[fieldIndex - storedCount] = std::move(typedValue);
        return;
    }
    rowToSet(fieldIndex);
    valueSet(fieldIndex, putValue(fieldIndex, std::move(typedValue)));
}

bool Table::Private::putValue(int fieldIndex, QVariant &&typedValue)
{
    const bool buffered = !readsBackFromCell(std::as_const(def.fields)[fieldIndex].type, typedValue);
    if (buffered) {
        // The cell keeps its earlier content for now, so readers ask inBuffer first;
        // cellsFromBuffer() brings the value into the cell before comparing or writing.
        buffer[fieldIndex] = std::move(typedValue);
        bufferUsed = true;
    } else {
        editRow.setValue(fieldIndex, typedValue);
    }
    // Set on both paths, so a later value that fits the cell overrides one still lying in the
    // buffer.
    inBuffer[fieldIndex] = buffered;
    return buffered;
}

void Table::Private::dropBuffer()
{
    // The inBuffer marks stay as they are; startEdit() clears them for the next record.
    if (!bufferUsed)
        return;
    buffer.assign(buffer.size(), QVariant());
    bufferUsed = false;
}

void Table::Private::prepareSet(int fieldIndex)
{
    requireOpen();
    if (readOnly)
        throw DatabaseError(QStringLiteral("Die Tabelle %1 ist schreibgeschützt.").arg(storeName));
    if (fields[fieldIndex]->readOnly())
        throw DatabaseError(QStringLiteral("Das Feld %1 kann nicht geändert werden.").arg(def.fields[fieldIndex].name));
    if (inFilterCallback)
        throw DatabaseError(QStringLiteral("Im Filter kann kein Feld geändert werden."));
    // Reached only after the refusals above, since edit() locks the record and reads it again. On
    // an empty table it inserts, hence both states are accepted below.
    if (state == DatasetState::Browse)
        q->edit();
    if (state != DatasetState::Edit && state != DatasetState::Insert)
        throw DatabaseError(QStringLiteral("Die Tabelle %1 ist nicht im Bearbeitungsmodus.").arg(storeName));
}

void Table::Private::setDate(int fieldIndex, const QDate &date)
{
    store::Row &row = rowToSet(fieldIndex);
    if (!date.isValid())
        row.setNull(fieldIndex);
    else if (!row.setDate(fieldIndex, date))
        return valueSet(fieldIndex, putValue(fieldIndex, QVariant(date)));
    valueSet(fieldIndex);
}

void Table::Private::setText(int fieldIndex, const QString &text)
{
    store::Row &row = rowToSet(fieldIndex);
    const FieldDef &field = std::as_const(def.fields)[fieldIndex];
    // An Alpha field without a size holds up to 255; with size 20, a text of 25 is cut to 20,
    // while a Memo takes it whole.
    const qsizetype size = field.size > 0 ? field.size : 255;
    if (text.isEmpty())
        row.setNull(fieldIndex);
    else if (field.type == FieldType::Alpha && text.size() > size)
        row.setText(fieldIndex, sys::leftCharacters(text, int(size)));
    else
        row.setText(fieldIndex, text);
    valueSet(fieldIndex);
}

bool Table::Private::editedNull(int fieldIndex) const
{
    if (inBuffer[fieldIndex])
        return isNullValue(buffer[fieldIndex]);
    const store::Cell &cell = editRow.cells[fieldIndex];
    if (cell.kind == store::Cell::Null)
        return true;
    const FieldType type = std::as_const(def.fields)[fieldIndex].type;
    // An integer cell in these fields can't be null, which spares building a QVariant.
    if (cell.kind == store::Cell::Integer && (type == FieldType::Long || type == FieldType::AutoInc))
        return false;
    return isNullValue(store::cellValue(editRow, fieldIndex, type));
}

void Table::Private::startEdit(const store::Row *record)
{
    const int count = def.fields.size();
    if (record) {
        // A copy, so that editChanged() can still compare the edited cells with the record in the
        // window.
        editRow = *record;
    } else {
        editRow.cells.assign(size_t(cellCount), store::Cell());
        editRow.bytes.resize(0);
    }
    // Before the resize, which keeps existing elements and would carry old values over.
    dropBuffer();
    buffer.resize(size_t(count));
    inBuffer.assign(count, 0);
    changed.assign(count, 0);
    modified = false;
    untilChanged = false;
    begunKept = false;
}

} // namespace db
