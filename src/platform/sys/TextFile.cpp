/*
 * Converts text between QString and bytes in UTF-8, ISO-8859-1 and Windows-1252, and builds
 * reading, writing and appending of text files on that. Reading decodes the bytes first and then
 * turns the line endings into "\n"; writing sets the line endings first and encodes last. One
 * table serves Windows-1252 both ways: decoding indexes it by byte, encoding searches it by
 * character.
 */
#include "TextFile.h"

#include "Files.h"

#include <QFile>
#include <QStringDecoder>

namespace sys {

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five bytes it leaves undefined,
// which read (and write back) as the control character of the same number,
// as Windows itself reads them.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of c in the 8-bit code page, or -1.
int singleByte(char16_t c, CodePage codePage)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    if (codePage == CodePage::Latin1)
        return c <= 0xFF ? c : -1;
    // A character from U+0080 to U+009F has a byte only where the table holds 0: U+0081 gives
    // 0x81, but U+0080 gives -1, since byte 0x80 already stands for U+20AC.
    if (c < 0xA0)
        return windows1252High[c - 0x80] == 0 ? c : -1;
    for (int i = 0; i < 32; ++i) {
        if (windows1252High[i] == c)
            return 0x80 + i;
    }
    return -1;
}

QByteArray withLineEnding(const QString &text, LineEnding lineEnding)
{
    QString normalized = text;
    // CR LF goes first; otherwise its CR would be replaced alone and one line ending would become
    // two. The CR LF step below then finds no CR it could double.
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lineEnding == LineEnding::CrLf)
        normalized.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return normalized.toUtf8();
}

QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

qsizetype appendEncoded(QByteArray &out, QStringView text, CodePage codePage)
{
    if (codePage == CodePage::Utf8) {
        out.append(text.toUtf8());
        return -1;
    }
    const qsizetype start = out.size();
    // Both 8-bit code pages take one byte per UTF-16 unit, so i counts in text and in the new part
    // of out alike. The pointer is taken after resize, which may move the buffer.
    out.resize(start + text.size());
    char *data = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = singleByte(text[i].unicode(), codePage);
        if (byte < 0) {
            out.truncate(start + i);
            return i;
        }
        data[i] = static_cast<char>(byte);
    }
    return -1;
}

QByteArray encodeText(const QString &text, CodePage codePage, int *unmappable)
{
    if (unmappable)
        *unmappable = 0;
    QByteArray out;
    out.reserve(text.size());
    QStringView rest = text;
    // Each round encodes up to the next refused character, writes '?' and goes on behind it: "a€b"
    // in Latin1 becomes "a?b". If the refused character was the last, rest is empty and the next
    // round returns.
    for (;;) {
        const qsizetype bad = appendEncoded(out, rest, codePage);
        if (bad < 0)
            return out;
        out.append('?');
        if (unmappable)
            ++*unmappable;
        // A character beyond the basic plane is one '?', not two.
        const bool pair = rest[bad].isHighSurrogate() && bad + 1 < rest.size() && rest[bad + 1].isLowSurrogate();
        rest = rest.sliced(bad + (pair ? 2 : 1));
    }
}

QString decodeText(QByteArrayView bytes, CodePage codePage)
{
    if (codePage == CodePage::Utf8)
        return QString::fromUtf8(bytes);
    if (codePage == CodePage::Latin1)
        return QString::fromLatin1(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Byte 0x93 takes entry 19, U+201C; byte 0x81 finds 0 there and stays U+0081.
        const bool high = byte >= 0x80 && byte < 0xA0 && windows1252High[byte - 0x80] != 0;
        out[i] = high ? windows1252High[byte - 0x80] : char16_t(byte);
    }
    return text;
}

void decodeUtf8Into(QByteArrayView bytes, QString &text)
{
    const qsizetype size = bytes.size();
    if (size == 0) {
        text = QString::fromUtf8(bytes);
        return;
    }
    // UTF-8 never gives more UTF-16 units than it has bytes (three bytes give one unit, four give
    // two), so size units are room enough for the result.
    if (!text.isDetached() || text.capacity() < size)
        text = QString(size, Qt::Uninitialized);
    else
        text.resize(size);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const char *in = bytes.data();
    // ASCII and the two-byte sequences (Latin letters, umlauts) by hand;
    // from the first other byte on, Qt's decoder does the rest.
    qsizetype read = 0;
    qsizetype written = 0;
    while (read < size) {
        const unsigned lead = static_cast<unsigned char>(in[read]);
        if (lead < 0x80) {
            out[written++] = char16_t(lead);
            ++read;
            continue;
        }
        // 0x80 to 0xC1 start no valid sequence, 0xE0 and above no two-byte one, and a lead in the
        // last place lacks its second byte. Nothing is consumed here, so the decoder below begins
        // at this byte.
        if (lead < 0xC2 || lead > 0xDF || read + 1 == size)
            break;
        const unsigned next = static_cast<unsigned char>(in[read + 1]);
        if ((next & 0xC0) != 0x80)
            break;
        // For 0xC3 0xBC, 3 shifted by 6 is 0xC0, and with 0x3C that makes 0xFC, "ü".
        out[written++] = char16_t(((lead & 0x1F) << 6) | (next & 0x3F));
        read += 2;
    }
    if (read < size) {
        // A byte order mark counts only at the very start, as fromUtf8 has it.
        thread_local QStringDecoder atStart(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Stateless because the decoders outlive the call: a sequence cut off at the end of one
        // value must not run into the next.
        thread_local QStringDecoder within(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                                     | QStringDecoder::Flag::ConvertInitialBom);
        QStringDecoder &decoder = read == 0 ? atStart : within;
        const QChar *end = decoder.appendToBuffer(reinterpret_cast<QChar *>(out + written), bytes.sliced(read));
        written = end - text.constData();
    }
    text.resize(written);
}

QString readTextFile(const QString &path, CodePage codePage)
{
    QString text = decodeText(readFileBytes(path), codePage);
    if (codePage == CodePage::Utf8 && text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QStringList readTextLines(const QString &path, CodePage codePage)
{
    // An empty file splits into one empty entry, which is removed, so it has no lines. "a\n\n"
    // splits into "a", "" and "" and keeps the first two.
    QStringList lines = readTextFile(path, codePage).split(QLatin1Char('\n'));
    // A final line ending does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void writeTextFile(const QString &path, const QString &text, CodePage codePage, LineEnding lineEnding)
{
    const QString withEndings = QString::fromUtf8(withLineEnding(text, lineEnding));
    writeFileBytes(path, encodeText(withEndings, codePage));
}

void writeTextLines(const QString &path, const QStringList &lines, CodePage codePage, LineEnding lineEnding)
{
    writeTextFile(path, joinLines(lines), codePage, lineEnding);
}

void appendTextLines(const QString &path, const QStringList &lines, CodePage codePage, LineEnding lineEnding)
{
    const QByteArray bytes = encodeText(QString::fromUtf8(withLineEnding(joinLines(lines), lineEnding)), codePage);
    QFile file(path);
    // The bytes go straight onto the end of the file. write() may only fill QFile's buffer, so a
    // full disk can show first in flush(), whose result therefore counts too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush())
        throw cannotWriteFile(file);
}

} // namespace sys
