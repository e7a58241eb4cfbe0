#include "private/DbaseCodePage.h"

#include "FileError.h"
#include "private/TextCodec.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace files::dbase {

namespace {

struct Mark
{
    unsigned char mark;
    int codePage;
};

// The language-driver marks dBase, Clipper, FoxPro and ArcGIS write, with
// the code page of each (several languages share one page), in order.
constexpr Mark marks[] = {
    {0x01, 437},   {0x02, 850},   {0x03, 1252},  {0x04, 10000}, {0x08, 865},   {0x09, 437},   {0x0A, 850},
    {0x0B, 437},   {0x0D, 437},   {0x0E, 850},   {0x0F, 437},   {0x10, 850},   {0x11, 437},   {0x12, 850},
    {0x13, 932},   {0x14, 850},   {0x15, 437},   {0x16, 850},   {0x17, 865},   {0x18, 437},   {0x19, 437},
    {0x1A, 850},   {0x1B, 437},   {0x1C, 863},   {0x1D, 850},   {0x1F, 852},   {0x22, 852},   {0x23, 852},
    {0x24, 860},   {0x25, 850},   {0x26, 866},   {0x37, 850},   {0x40, 852},   {0x4D, 936},   {0x4E, 949},
    {0x4F, 950},   {0x50, 874},   {0x57, 1252},  {0x58, 1252},  {0x59, 1252},  {0x64, 852},   {0x65, 866},
    {0x66, 865},   {0x67, 861},   {0x68, 895},   {0x69, 620},   {0x6A, 737},   {0x6B, 857},   {0x6C, 863},
    {0x78, 950},   {0x79, 949},   {0x7A, 936},   {0x7B, 932},   {0x7C, 874},   {0x7D, 1255},  {0x7E, 1256},
    {0x86, 737},   {0x87, 852},   {0x88, 857},   {0x96, 10007}, {0x97, 10029}, {0x98, 10006}, {0xC8, 1250},
    {0xC9, 1251},  {0xCA, 1254},  {0xCB, 1253},  {0xCC, 1257},
};
static_assert(std::is_sorted(std::begin(marks), std::end(marks),
                             [](const Mark &a, const Mark &b) { return a.mark < b.mark; }));

// The iconv name of a code page number, or the refusal naming it.
QByteArray decodable(int number, const QString &fileName)
{
    const QByteArray codePage = TextCodec::decodableCodePage(number);
    if (codePage.isEmpty())
        throw FileError::cannotRead(fileName, QStringLiteral("Ihre Texte sind in der Codepage %1 geschrieben, die das "
                                                             "Programm nicht lesen kann.")
                                                  .arg(number));
    return codePage;
}

QByteArray codePageOfMark(unsigned char mark, const QString &fileName)
{
    if (mark == 0)
        return "CP1252";
    const auto found = std::lower_bound(std::begin(marks), std::end(marks), mark,
                                        [](const Mark &entry, unsigned char wanted) { return entry.mark < wanted; });
    if (found == std::end(marks) || found->mark != mark)
        throw FileError::cannotRead(
            fileName, QStringLiteral("Ihr Sprachtreiber (Kennung 0x%1) nennt keine bekannte Codepage. Eine Datei "
                                     "mit der Endung .CPG neben der Tabelle, die die Codepage nennt (etwa 850), "
                                     "macht sie lesbar.")
                          .arg(QString::number(mark, 16).toUpper().rightJustified(2, u'0')));
    return decodable(found->codePage, fileName);
}

// The first line of a ".CPG" file, upper-cased: empty when it names nothing.
QByteArray nameIn(QByteArrayView codePageFile)
{
    QByteArray name = codePageFile.toByteArray();
    TextCodec::stripUtf8Bom(name);
    const auto end = std::find_if(name.begin(), name.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    name.truncate(end - name.begin());
    return name.trimmed().toUpper();
}

QByteArray codePageNamed(const QByteArray &name, const QString &fileName)
{
    // The forms writers use: "88591", "8859-15", "ISO8859_1" for the ISO
    // pages; "850", "CP850", "ANSI 1252", "OEM 850", "WINDOWS-1250" for the
    // numbered ones.
    static const QRegularExpression iso(QStringLiteral("^(?:ISO)?[ _-]?8859[ _-]?(\\d{1,2})$"));
    static const QRegularExpression numbered(QStringLiteral("^(?:CP|WINDOWS|ANSI|OEM|IBM|MS|DOS)?[ _-]?(\\d{3,5})$"));
    const QString text = QString::fromLatin1(name);
    if (const QRegularExpressionMatch match = iso.match(text); match.hasMatch()) {
        const QByteArray codePage = "ISO-8859-" + match.captured(1).toLatin1();
        if (TextCodec::canDecode(codePage))
            return codePage;
    } else if (const QRegularExpressionMatch match = numbered.match(text); match.hasMatch()) {
        return decodable(match.captured(1).toInt(), fileName);
    } else if (name == "ANSI") {
        // The Windows page of the system that wrote it, as this program
        // assumes where a table names none.
        return "CP1252";
    } else if (std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 0x7F; })
               && TextCodec::canDecode(name)) {
        return name;   // named as iconv knows it: "UTF-8", "BIG5", "KOI8-R"
    }
    throw FileError::cannotRead(fileName, QStringLiteral("Ihre Codepage-Datei (.CPG) nennt die Codepage '%1', die "
                                                         "das Programm nicht kennt.")
                                              .arg(QString::fromLatin1(name.left(40))));
}

} // namespace

QByteArray codePageOf(QByteArrayView codePageFile, unsigned char languageDriver, const QString &fileName)
{
    const QByteArray name = nameIn(codePageFile);
    return name.isEmpty() ? codePageOfMark(languageDriver, fileName) : codePageNamed(name, fileName);
}

} // namespace files::dbase
