/*
 * Keeps a row as slots that point into two shared pools: texts are encoded onto the end of bytes_,
 * other values sit in values_ by index. Replacing a text leaves its old bytes in place until
 * clear(). After clear() the next row fills both pools from the start again.
 */
#include "ValueRow.h"

namespace db {

void ValueRow::clear()
{
    slots_.clear();
    bytes_.resize(0);
    valueCount_ = 0;
}

void ValueRow::resize(qsizetype count)
{
    slots_.resize(size_t(count));
}

void ValueRow::putText(Slot &slot, QStringView text)
{
    const qsizetype start = bytes_.size();
    // requiredSpace is an upper bound, so the buffer is cut back after encoding: "Öl" ends up
    // taking 3 bytes.
    bytes_.resize(start + encoder_.requiredSpace(text.size()));
    char *begin = bytes_.data() + start;
    const char *end = encoder_.appendToBuffer(begin, text);
    bytes_.resize(start + (end - begin));
    slot.kind = Slot::Text;
    slot.offset = quint32(start);
    slot.size = quint32(end - begin);
}

void ValueRow::putValue(Slot &slot, const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        putText(slot, *static_cast<const QString *>(value.constData()));
        return;
    }
    if (!value.isValid()) {
        slot = Slot();
        return;
    }
    // A slot that already holds a value keeps its index and is overwritten below; a null or text
    // slot takes the next index, reusing an entry left by an earlier row if there is one.
    if (slot.kind != Slot::Value) {
        slot.kind = Slot::Value;
        slot.offset = quint32(valueCount_++);
        slot.size = 0;
        if (slot.offset < quint32(values_.size()))
            values_[slot.offset] = value;
        else
            values_.append(value);
        return;
    }
    values_[slot.offset] = value;
}

void ValueRow::appendText(QStringView text)
{
    slots_.emplace_back();
    putText(slots_.back(), text);
}

void ValueRow::appendValue(const QVariant &value)
{
    slots_.emplace_back();
    putValue(slots_.back(), value);
}

void ValueRow::setValue(qsizetype index, const QVariant &value)
{
    // Setting index 4 in a row of two leaves 2 and 3 null.
    if (index >= size())
        resize(index + 1);
    putValue(slots_[size_t(index)], value);
}

QVariant ValueRow::value(qsizetype index) const
{
    const Slot &slot = slots_[size_t(index)];
    switch (slot.kind) {
    case Slot::Null:
        return {};
    case Slot::Value:
        return values_[slot.offset];
    case Slot::Text:
        break;
    }
    if (slot.size == 0)
        return QString();
    return QString::fromUtf8(bytes_.constData() + slot.offset, slot.size);
}

} // namespace db
