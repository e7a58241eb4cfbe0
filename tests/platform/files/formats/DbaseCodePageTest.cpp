#include "platform/files/formats/DbaseFile.h"
#include "platform/files/formats/FileError.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <shapefil.h>

using namespace files;

namespace {

// A table as another program leaves it, written with shapelib: one text
// field NAME holding text's bytes. codePage as shapelib takes it: "LDID/n"
// sets the header's language-driver mark to n.
QString tableWith(const QString &path, const QByteArray &text, const char *codePage)
{
    DBFHandle handle = DBFCreateEx(QFile::encodeName(path).constData(), codePage);
    EXPECT_NE(handle, nullptr);
    DBFAddField(handle, "NAME", FTString, 60, 0);
    DBFWriteStringAttribute(handle, 0, 0, text.constData());
    DBFClose(handle);
    return path;
}

// A text in a code page, with what it reads as there. The bytes are chosen
// so that pages that share most letters still read apart (437 and 850).
struct Sample
{
    int codePage;
    const char *bytes;
    QString text;
};

const Sample samples[] = {
    {437, "\x81\x9B", QStringLiteral("ü¢")},
    {737, "\x80\x81", QStringLiteral("ΑΒ")},
    {850, "\x81\x9B", QStringLiteral("üø")},
    {852, "\x9C\xA5", QStringLiteral("ťą")},
    {857, "\x8D\x98", QStringLiteral("ıİ")},
    {860, "\x84\x85", QStringLiteral("ãà")},
    {861, "\x8C\x8B", QStringLiteral("ðÐ")},
    {863, "\x84\x85", QStringLiteral("Âà")},
    {865, "\x9B\x9D", QStringLiteral("øØ")},
    {866, "\x80\xE0", QStringLiteral("Ар")},
    {874, "\xA1\xA2", QStringLiteral("กข")},
    {932, "\x82\xA0\x93\xFA\x96\x7B", QStringLiteral("あ日本")},
    {936, "\xB2\xE2\xCA\xD4\xD6\xD0\xCE\xC4", QStringLiteral("测试中文")},
    {949, "\xC7\xD1\xB1\xB9", QStringLiteral("한국")},
    {950, "\xA4\xA4\xA4\xE5", QStringLiteral("中文")},
    {1250, "\x8A\xB3", QStringLiteral("Šł")},
    {1251, "\xC0\xFF", QStringLiteral("Ая")},
    {1252, "\x80\xB3", QStringLiteral("€³")},
    {1253, "\xC1\xF9", QStringLiteral("Αω")},
    {1254, "\xD0\xFD", QStringLiteral("Ğı")},
    {1255, "\xE0\xF9", QStringLiteral("אש")},
    {1256, "\xC7\xE1", QStringLiteral("ال")},
    {1257, "\xC0\xFE", QStringLiteral("Ąž")},
    {10000, "\x80\x8A", QStringLiteral("Ää")},
    {10007, "\x80\xE0", QStringLiteral("Аа")},
    {10029, "\x80\x81", QStringLiteral("ÄĀ")},
};

const Sample *sampleOf(int codePage)
{
    for (const Sample &sample : samples) {
        if (sample.codePage == codePage)
            return &sample;
    }
    return nullptr;
}

// The error reading gives; fails the test when it reads.
QString refusal(const std::function<void()> &read)
{
    try {
        read();
        ADD_FAILURE() << "read without an error";
    } catch (const FileError &error) {
        return error.message();
    }
    return {};
}

} // namespace

// Every mark dBase, Clipper and FoxPro write for a language driver reads the
// texts in its code page; the pages this program cannot decode are refused
// with the file and the page named, never read as another page.
TEST(DbaseCodePage, EveryLanguageDriverMarkReadsTheTextsOfItsCodePage)
{
    struct Case
    {
        unsigned char mark;
        int codePage;
    };
    const Case cases[] = {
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
    TempFolder folder;
    const QString path = tableWith(folder.file(QStringLiteral("kunden.dbf")), QByteArray(), "LDID/0");
    const QByteArray table = readFile(path);
    const qsizetype text = qFromLittleEndian<quint16>(table.constData() + 8) + 1;   // the first record's field
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mark 0x" << std::hex << int(c.mark) << std::dec << ", code page "
                                        << c.codePage);
        QByteArray bytes = table;
        bytes[29] = char(c.mark);
        const Sample *sample = sampleOf(c.codePage);
        if (!sample) {
            bytes.replace(text, 2, "\xC4\xE4");
            const QString message = refusal([&] { readDbase(bytes, path); });
            EXPECT_TRUE(message.contains(path)) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("Codepage %1").arg(c.codePage))) << message.toStdString();
            continue;
        }
        const QByteArray encoded(sample->bytes);
        bytes.replace(text, encoded.size(), encoded);
        const ForeignData data = readDbase(bytes, path);
        ASSERT_EQ(data.rows.size(), 1u);
        EXPECT_EQ(data.rows[0][0].toString(), sample->text);
    }

    // No mark: Windows-1252, as this program writes its tables; a mark no
    // writer uses names no page, and the file says how to name one.
    QByteArray bytes = table;
    bytes.replace(text, 2, "\x80\xB3");
    EXPECT_EQ(readDbase(bytes, path).rows[0][0].toString(), QStringLiteral("€³"));
    bytes[29] = char(0xEE);
    const QString message = refusal([&] { readDbase(bytes, path); });
    for (const QString &part : {path, QStringLiteral("0xEE"), QStringLiteral(".CPG")})
        EXPECT_TRUE(message.contains(part)) << message.toStdString();
}

// A ".CPG" file beside the table names its code page, however short and in
// whatever form the writer put it, and comes before the header's mark.
TEST(DbaseCodePage, TheCodePageFileBesideTheTableNamesThePage)
{
    const QByteArray customer850 = "M\x81ller & S\x94hne GmbH, K\x94nigstra\xE1" "e 12, D\x81sseldorf";
    const QString customer = QStringLiteral("Müller & Söhne GmbH, Königstraße 12, Düsseldorf");
    struct Case
    {
        QString file;
        QByteArray content;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {QStringLiteral("kunden.cpg"), "850", customer850, customer},
        {QStringLiteral("KUNDEN.CPG"), "850\r\n", customer850, customer},
        {QStringLiteral("kunden.cpg"), "\xEF\xBB\xBF" " cp850 \n", customer850, customer},
        {QStringLiteral("kunden.cpg"), "OEM 850", customer850, customer},
        {QStringLiteral("kunden.cpg"), "ANSI 1250", "\xA3\xF3\x64\x9F", QStringLiteral("Łódź")},
        {QStringLiteral("kunden.cpg"), "1252", "\x80 5", QStringLiteral("€ 5")},
        {QStringLiteral("kunden.cpg"), "UTF-8", customer.toUtf8(), customer},
        {QStringLiteral("kunden.cpg"), "65001", customer.toUtf8(), customer},
        {QStringLiteral("kunden.cpg"), "88591", "K\xF6ln", QStringLiteral("Köln")},
        {QStringLiteral("kunden.cpg"), "8859-15", "\xA4 5", QStringLiteral("€ 5")},
        {QStringLiteral("kunden.cpg"), "936", "\xB2\xE2\xCA\xD4\xD6\xD0\xCE\xC4", QStringLiteral("测试中文")},
        {QStringLiteral("kunden.cpg"), "Big5", "\xA4\xA4\xA4\xE5", QStringLiteral("中文")},
        // An empty file names nothing: the mark (437) holds.
        {QStringLiteral("kunden.cpg"), "", "\x81\x9B", QStringLiteral("ü¢")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        TempFolder folder;
        const QString path = tableWith(folder.file(QStringLiteral("kunden.dbf")), c.bytes, "LDID/1");
        writeFile(folder.file(c.file), c.content);
        const ForeignData data = readDbaseFile(path);
        ASSERT_EQ(data.rows.size(), 1u);
        EXPECT_EQ(data.rows[0][0].toString(), c.text);
    }

    // A page that cannot be decoded here, or a name no one knows, is named
    // with the file rather than read as another page.
    const QList<std::pair<QByteArray, QString>> refused = {{"620", QStringLiteral("Codepage 620")},
                                                           {"Klingonisch", QStringLiteral("'KLINGONISCH'")},
                                                           {"OEM", QStringLiteral("'OEM'")}};
    for (const auto &[content, named] : refused) {
        SCOPED_TRACE(content.toStdString());
        TempFolder folder;
        const QString path = tableWith(folder.file(QStringLiteral("kunden.dbf")), customer850, "LDID/2");
        writeFile(folder.file(QStringLiteral("kunden.cpg")), content);
        const QString message = refusal([&] { readDbaseFile(path); });
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(named)) << message.toStdString();
    }
}
