#include "private/TextCodec.h"

#include "platform/sys/TextFile.h"

#include <cerrno>
#include <iconv.h>

namespace files {

namespace {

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
    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return handle_; }

private:
    iconv_t handle_;
};

} // namespace

TextCodec::TextCodec(const QByteArray &codePage) : codePage_(codePage.toUpper())
{
    if (codePage_ == "UTF-8" || codePage_ == "UTF8")
        kind_ = Kind::Utf8;
    else if (codePage_ == "CP1252" || codePage_ == "WINDOWS-1252")
        kind_ = Kind::Windows1252;
    else {
        Iconv probe("UTF-16LE", codePage_.constData());
        kind_ = probe.valid() ? Kind::Iconv : Kind::Windows1252;
        if (!probe.valid())
            codePage_ = "CP1252";
    }
}

QString TextCodec::decode(QByteArrayView bytes) const
{
    if (kind_ == Kind::Utf8)
        return QString::fromUtf8(bytes);
    if (kind_ == Kind::Windows1252)
        return sys::decodeText(bytes, sys::CodePage::Windows1252);
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    // One byte at a time, so that a byte the code page rejects costs only
    // itself.
    Iconv converter("UTF-16LE", codePage_.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        char in = bytes[i];
        char16_t c = 0;
        char *inPtr = &in;
        size_t inLeft = 1;
        char *outPtr = reinterpret_cast<char *>(&c);
        size_t outLeft = sizeof c;
        if (iconv(converter.handle(), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
            c = static_cast<unsigned char>(in);
        out[i] = c;
    }
    return text;
}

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
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table[static_cast<unsigned char>(bytes[i])];
}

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
    out.resize(text.size());
    char *data = out.data();
    Iconv converter(codePage_.constData(), "UTF-16LE");
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        char *inPtr = reinterpret_cast<char *>(&c);
        size_t inLeft = sizeof c;
        char *outPtr = data + i;
        size_t outLeft = 1;
        if (iconv(converter.handle(), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            if (badCharacter)
                *badCharacter = text[i];
            return false;
        }
    }
    return true;
}

QByteArray TextCodec::codePageForNumber(int number)
{
    switch (number) {
    case 437: return "CP437";
    case 850: return "CP850";
    case 852: return "CP852";
    case 865: return "CP865";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 65001: return "UTF-8";
    default: return "CP1252";
    }
}

bool TextCodec::stripUtf8Bom(QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        return true;
    }
    return false;
}

} // namespace files
