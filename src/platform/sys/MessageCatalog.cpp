/*
 * Loads a whole catalog file into memory and builds a hash from its two parallel tables, in which
 * entry i of the originals belongs to entry i of the translations. Numbers are fetched through the
 * word lambda, which checks bounds and applies the byte order found from the magic number.
 */
#include "platform/sys/MessageCatalog.h"

#include <QFile>

#include <cstring>

namespace sys {
namespace {

constexpr quint32 catalogMagic = 0x950412de;

// Reverses the four bytes: 0x950412de becomes 0xde120495.
quint32 byteSwapped(quint32 value)
{
    return ((value & 0xff) << 24) | ((value & 0xff00) << 8) | ((value >> 8) & 0xff00) | (value >> 24);
}

} // namespace

QHash<QString, QString> readMessageCatalog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Catalogs are written in the byte order of the machine that made them.
    bool swap = false;
    // Clears ok on a bad offset and never sets it again, so one flag can cover a run of reads.
    const auto word = [&](qsizetype offset, bool &ok) -> quint32 {
        if (offset < 0 || offset + 4 > bytes.size()) {
            ok = false;
            return 0;
        }
        quint32 value;
        // Copied rather than cast, since an offset taken from the file need not be aligned.
        std::memcpy(&value, bytes.constData() + offset, 4);
        return swap ? byteSwapped(value) : value;
    };
    bool ok = true;
    const quint32 head = word(0, ok);
    if (!ok || (head != catalogMagic && byteSwapped(head) != catalogMagic))
        return {};
    swap = head != catalogMagic;
    const quint32 count = word(8, ok);
    const quint32 originals = word(12, ok);
    const quint32 translations = word(16, ok);
    const auto text = [&](quint32 table, quint32 index, bool &gut) -> QByteArray {
        // A table entry has eight bytes, length then offset: for table 28 and index 2 they lie at
        // 44 and 48.
        const quint32 length = word(qsizetype(table) + 8 * qsizetype(index), gut);
        const quint32 offset = word(qsizetype(table) + 8 * qsizetype(index) + 4, gut);
        if (!gut || qsizetype(offset) + qsizetype(length) > bytes.size()) {
            gut = false;
            return {};
        }
        return bytes.mid(offset, length);
    };
    QHash<QString, QString> catalog;
    for (quint32 i = 0; ok && i < count; ++i) {
        const QByteArray original = text(originals, i, ok);
        const QByteArray translation = text(translations, i, ok);
        // The header (empty original), plural forms (a NUL inside) and
        // texts with a context (an EOT inside) are not plain translations.
        if (!ok || original.isEmpty() || translation.isEmpty() || original.contains('\0') || original.contains('\x04')
            || translation.contains('\0'))
            continue;
        catalog.insert(QString::fromUtf8(original), QString::fromUtf8(translation));
    }
    // One entry out of range discards the whole catalog, including the texts already inserted.
    return ok ? catalog : QHash<QString, QString>{};
}

} // namespace sys
