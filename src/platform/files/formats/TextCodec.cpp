/*
 * Turns bytes in a named code page into UTF-16 text and back. The constructor sorts the name into
 * one of three kinds, and decode and encode branch on it: UTF-8 goes through Qt or
 * sys::decodeUtf8Into, Windows-1252 through the sys functions, the rest through iconv. The codec
 * keeps just the name and the kind; each iconv conversion opens its own converter, so no
 * conversion state passes from one call to the next. The static functions map numbers to names,
 * test a name and remove a byte order mark before a codec is chosen.
 */
#include "private/TextCodec.h"

#include "platform/sys/TextFile.h"

#include <cerrno>
#include <iconv.h>

namespace files {

namespace {

// Owns one iconv descriptor and closes it at the end of the scope. Copying is forbidden because
// two owners would close the same descriptor twice.
class Iconv
{
public:
    Iconv(const char *to, const char *from) : handle_(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (valid())
            iconv_close(handle_);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    // iconv_open reports failure as -1 cast to iconv_t, not as a null pointer.
    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return handle_; }

private:
    iconv_t handle_;
};

bool namesWindows1252(const QByteArray &upper)
{
    return upper == "CP1252" || upper == "WINDOWS-1252";
}

bool namesUtf8(const QByteArray &upper)
{
    return upper == "UTF-8" || upper == "UTF8";
}

} // namespace

// A name that iconv cannot open, the empty one included, falls back to Windows-1252; codePage_ is
// then overwritten so that name and kind agree.
TextCodec::TextCodec(const QByteArray &codePage) : codePage_(codePage.toUpper())
{
    if (namesUtf8(codePage_))
        kind_ = Kind::Utf8;
    else if (namesWindows1252(codePage_))
        kind_ = Kind::Windows1252;
    else {
        kind_ = canDecode(codePage_) ? Kind::Iconv : Kind::Windows1252;
        if (kind_ == Kind::Windows1252)
            codePage_ = "CP1252";
    }
}

QString TextCodec::decode(QByteArrayView bytes) const
{
    if (kind_ == Kind::Utf8)
        return QString::fromUtf8(bytes);
    if (kind_ == Kind::Windows1252)
        return sys::decodeText(bytes, sys::CodePage::Windows1252);
    // The whole text in one run, so that a character of several bytes (the
    // Asian code pages) arrives whole; a byte the code page rejects comes
    // through as itself and costs only itself.
    Iconv converter("UTF-16LE", codePage_.constData());
    // One UTF-16 unit per byte is the first guess, enough for single-byte code pages; the final
    // resize cuts what was not used.
    QString text(bytes.size(), Qt::Uninitialized);
    qsizetype written = 0;
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char *start = reinterpret_cast<char *>(text.data());
        // written counts UTF-16 units while iconv counts bytes. The pointers are worked out again
        // in each round because a resize can move the buffer.
        char *out = start + written * qsizetype(sizeof(char16_t));
        size_t outLeft = size_t(text.size() - written) * sizeof(char16_t);
        const size_t result = iconv(converter.handle(), &in, &inLeft, &out, &outLeft);
        written = (out - start) / qsizetype(sizeof(char16_t));
        if (result != static_cast<size_t>(-1))
            break;
        // The output is full but the input is fine: enlarge and go on from where in stands. The
        // extra 1 makes the buffer grow in any case.
        if (errno == E2BIG) {
            text.resize(text.size() + qsizetype(inLeft) + 1);
            continue;
        }
        if (written == text.size())
            text.resize(written + qsizetype(inLeft));
        // iconv stops with in at the start of the sequence it rejects, also when the text ends in
        // the middle of a character. A lone last byte 0x81 in CP932 thus becomes U+0081.
        text[written++] = QChar(static_cast<unsigned char>(*in));
        ++in;
        --inLeft;
        // Puts the converter back into its initial state, so that the rejected byte does not
        // affect the next one.
        iconv(converter.handle(), nullptr, nullptr, nullptr, nullptr);
    }
    // A converter that holds back a character to join it with the next
    // (Hebrew and Vietnamese marks) gives it up now.
    text.resize(written + 2);
    char *start = reinterpret_cast<char *>(text.data());
    char *out = start + written * qsizetype(sizeof(char16_t));
    size_t outLeft = 2 * sizeof(char16_t);
    // A call with no input but with an output buffer writes out what the converter still holds.
    iconv(converter.handle(), nullptr, nullptr, &out, &outLeft);
    text.resize((out - start) / qsizetype(sizeof(char16_t)));
    return text;
}

// Fills the caller's string. The Windows-1252 branch looks each byte up in a table, which relies
// on every byte being exactly one UTF-16 unit.
void TextCodec::decode(QByteArrayView bytes, QString &text) const
{
    if (kind_ == Kind::Utf8) {
        sys::decodeUtf8Into(bytes, text);
        return;
    }
    if (kind_ != Kind::Windows1252) {
        text = decode(bytes);
        return;
    }
    // Each byte one character: the characters of all 256 bytes, once.
    static const QString characters = [] {
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        return sys::decodeText(all, sys::CodePage::Windows1252);
    }();
    const QChar *table = characters.constData();
    text.resize(bytes.size());
    QChar *out = text.data();
    // Without the cast, a signed char would give a negative index: 0xE4 would be -28 instead of
    // 228.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table[static_cast<unsigned char>(bytes[i])];
}

// Returns false at the first character the code page lacks and reports it if badCharacter is not
// null. Use out only after true: the iconv branch leaves it at its working size on failure.
bool TextCodec::encode(QStringView text, QByteArray &out, QChar *badCharacter) const
{
    if (kind_ == Kind::Utf8) {
        out = text.toUtf8();
        return true;
    }
    if (kind_ == Kind::Windows1252) {
        out.clear();
        const qsizetype bad = sys::appendEncoded(out, text, sys::CodePage::Windows1252);
        if (bad >= 0 && badCharacter)
            *badCharacter = text[bad];
        return bad < 0;
    }
    // With the byte order named, iconv expects no byte order mark and takes the units as they lie
    // in memory.
    Iconv converter(codePage_.constData(), "UTF-16LE");
    const char *begin = reinterpret_cast<const char *>(text.utf16());
    char *in = const_cast<char *>(begin);
    size_t inLeft = size_t(text.size()) * sizeof(char16_t);
    out.resize(text.size());
    qsizetype written = 0;
    while (inLeft > 0) {
        char *outPtr = out.data() + written;
        size_t outLeft = size_t(out.size() - written);
        const size_t result = iconv(converter.handle(), &in, &inLeft, &outPtr, &outLeft);
        written = outPtr - out.data();
        if (result != static_cast<size_t>(-1))
            break;
        if (errno != E2BIG) {
            // in stands at the rejected character: 6 bytes past begin is text[3].
            if (badCharacter)
                *badCharacter = text[(in - begin) / qsizetype(sizeof(char16_t))];
            return false;
        }
        // The added 4 leaves room for a character of several bytes even in a tiny buffer: 1 byte
        // grows to 6.
        out.resize(out.size() * 2 + 4);
    }
    out.resize(written);
    return true;
}

QByteArray TextCodec::codePageForNumber(int number)
{
    const QByteArray codePage = decodableCodePage(number);
    return codePage.isEmpty() ? QByteArray("CP1252") : codePage;
}

// Maps the number to a name that iconv understands, or to an empty array for an unlisted number.
// It does not ask iconv whether that name can be opened; canDecode does.
QByteArray TextCodec::decodableCodePage(int number)
{
    switch (number) {
    case 437: case 737: case 775: case 850: case 852: case 855: case 857: case 858: case 860:
    case 861: case 862: case 863: case 864: case 865: case 866: case 869:
    case 932: case 936: case 949: case 950:
    case 1250: case 1251: case 1252: case 1253: case 1254: case 1255: case 1256: case 1257: case 1258:
        return "CP" + QByteArray::number(number);
    case 874: return "WINDOWS-874";
    case 10000: return "MACINTOSH";
    case 10007: return "MAC-CYRILLIC";
    case 10029: return "MAC-CENTRALEUROPE";
    case 28605: return "ISO-8859-15";
    case 65001: return "UTF-8";
    default:
        // The last digit is the part of the standard: 28592 - 28590 gives ISO-8859-2.
        if (number >= 28591 && number <= 28599)
            return "ISO-8859-" + QByteArray::number(number - 28590);
        return {};
    }
}

bool TextCodec::canDecode(const QByteArray &codePage)
{
    const QByteArray upper = codePage.toUpper();
    if (namesUtf8(upper) || namesWindows1252(upper))
        return true;
    return !upper.isEmpty() && Iconv("UTF-16LE", upper.constData()).valid();
}

// Removes the mark in place. Callers use the result to choose UTF-8, so call it before decoding,
// on a copy they may change.
bool TextCodec::stripUtf8Bom(QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        return true;
    }
    return false;
}

} // namespace files
