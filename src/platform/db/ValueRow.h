#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringEncoder>
#include <QStringView>
#include <QVariant>
#include <vector>

namespace db {

// One row of values on its way into a table, as a file reader hands it to a
// batch move: texts kept as the UTF-8 the store takes, in one buffer that
// the next row reuses, so a text costs no allocation of its own and is
// bound without converting it again; other values as QVariants.
class ValueRow
{
public:
    // No values; the room stays for the next row.
    void clear();
    qsizetype size() const { return qsizetype(slots_.size()); }
    // Values added are null.
    void resize(qsizetype count);

    void appendText(QStringView text);
    void appendValue(const QVariant &value);
    // A QString becomes a text; an invalid QVariant null.
    void setValue(qsizetype index, const QVariant &value);

    bool isText(qsizetype index) const { return slots_[size_t(index)].kind == Slot::Text; }
    // The UTF-8 of a text value.
    QByteArrayView utf8(qsizetype index) const
    {
        const Slot &slot = slots_[size_t(index)];
        return QByteArrayView(bytes_.constData() + slot.offset, slot.size);
    }
    // Where a text value's UTF-8 stands in bytes().
    quint32 offset(qsizetype index) const { return slots_[size_t(index)].offset; }
    const QByteArray &bytes() const { return bytes_; }
    // The value as the readers' QVariant rows carry it: a text as QString
    // (an empty one null), an invalid QVariant for null.
    QVariant value(qsizetype index) const;

private:
    struct Slot
    {
        enum Kind : quint8 { Null, Text, Value };
        Kind kind = Null;
        quint32 offset = 0;   // Value: the index in values_
        quint32 size = 0;
    };
    void putText(Slot &slot, QStringView text);
    void putValue(Slot &slot, const QVariant &value);

    std::vector<Slot> slots_;
    QByteArray bytes_;
    // The values that are not texts; the first valueCount_ are the row's,
    // the others kept for their room.
    QVariantList values_;
    qsizetype valueCount_ = 0;
    QStringEncoder encoder_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

} // namespace db
