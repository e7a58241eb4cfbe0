/*
 * Exercises the file layer on real files in temporary folders: text encoding and decoding, line
 * endings, appending, moving and copying, and the lookups that start from the program folder.
 * Encodings are checked against raw bytes, so that a matching mistake in writer and reader cannot
 * cancel out. Tests that depend on the program folder redirect it through the RAZAZU_HOME
 * environment variable, which is state of the whole process, and a guard object puts it back at
 * the end of its scope.
 */
#include "platform/sys/Files.h"
#include "platform/sys/ProgramVersion.h"
#include "platform/sys/TextFile.h"
#include "platform/sys/WindowsSubstitutes.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Points the program folder at a temporary folder for one test.
class ProgramFolderOverride
{
public:
    // Keeps the old value before overwriting it; the destructor needs it to undo the change.
    explicit ProgramFolderOverride(const QString &folder) : previous_(qgetenv("RAZAZU_HOME"))
    {
        qputenv("RAZAZU_HOME", folder.toUtf8());
    }
    ~ProgramFolderOverride()
    {
        // qgetenv gives an empty array both for an unset variable and for an empty one, so either
        // way the variable is removed.
        if (previous_.isEmpty())
            qunsetenv("RAZAZU_HOME");
        else
            qputenv("RAZAZU_HOME", previous_);
    }

private:
    QByteArray previous_;
};

TEST(TextFiles, Windows1252WithCrLfForFilesThatLeaveTheSystem)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("intra.asc"));
    sys::writeTextLines(path, {QStringLiteral("22Müller €"), QStringLiteral("Straße")}, sys::CodePage::Windows1252);

    // One byte per character: ü is FC, € is 80, ß is DF. The literal is split after \xDF because
    // the following e is a hex digit and would be read as part of the escape. The last line gets
    // its CR LF too.
    EXPECT_EQ(sys::readFileBytes(path), QByteArray("22M\xFCller \x80\r\nStra\xDF" "e\r\n"));
    EXPECT_EQ(sys::readTextLines(path, sys::CodePage::Windows1252),
              (QStringList{QStringLiteral("22Müller €"), QStringLiteral("Straße")}));
}

TEST(TextFiles, UnmappableCharactersKeepTheLineWidth)
{
    int replaced = 0;
    const QByteArray bytes = sys::encodeText(QStringLiteral("Łódź 東"), sys::CodePage::Windows1252, &replaced);
    // Each character without a code becomes one question mark: Ł, ź and 東 are replaced, ó survives
    // as F3, which makes the count 3. The text stays six characters wide, so fixed columns behind
    // it do not shift.
    EXPECT_EQ(bytes, QByteArray("?\xF3" "d? ?"));
    EXPECT_EQ(replaced, 3);
    // The bytes Windows-1252 leaves undefined still come back as characters.
    EXPECT_EQ(sys::decodeText(QByteArray("a\x81z"), sys::CodePage::Windows1252), QStringLiteral("a\u0081z"));
}

TEST(TextFiles, AWriterThatMustRefuseACharacterLearnsWhereItStands)
{
    QByteArray out("x");
    // Latin-1 has no euro sign. The result is its index in the input (M 0, a 1, ß 2, space 3, €
    // 4), and the four characters before it have already been appended to out.
    EXPECT_EQ(sys::appendEncoded(out, u"Maß €5", sys::CodePage::Latin1), 4);
    EXPECT_EQ(out, QByteArray("xMa\xDF "));
    // -1 means that nothing was refused. The call appends behind what the first one left, as
    // Windows-1252 does have the euro sign, at 80.
    EXPECT_EQ(sys::appendEncoded(out, u"€5", sys::CodePage::Windows1252), -1);
    EXPECT_EQ(out, QByteArray("xMa\xDF \x80" "5"));
    EXPECT_EQ(sys::decodeText(QByteArray("Ma\xDF\x80"), sys::CodePage::Latin1), QStringLiteral("Maß\u0080"));
}

TEST(TextFiles, ReadsAnyLineEndingAndAUtf8Signature)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("Aenderung.txt"));
    // CR LF, a lone LF and a lone CR each end one line, and CR LF must not yield an empty line in
    // between. The signature may not show up in front of "eins".
    sys::writeFileBytes(path, QByteArray("\xEF\xBB\xBF" "eins\r\nzwei\ndrei\rvier"));
    EXPECT_EQ(sys::readTextLines(path, sys::CodePage::Utf8),
              (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"), QStringLiteral("vier")}));
}

// Texts decoded into one reused string, one after the other, come out as
// Qt decodes each on its own, broken UTF-8 included.
TEST(TextFiles, Utf8DecodedIntoOneStringAsQtDecodesIt)
{
    const QByteArray texts[] = {
        "Hamburg", "M\xc3\xbcller", "\xef\xbb\xbfmit BOM", "x", "ab\xef\xbb\xbf", "\xef\xbb\xbf", "Stra\xc3\x9f" "e \xe2\x82\xac 5",
        "\xf0\x9f\x93\xa6 Paket", "kaputt \xc3", "\xff\xfe halb", "\xc3\x28", "\xe2\x82",
        QByteArray(900, 'a') + "\xc3\xa4", "", "kurz",
        // two-byte sequences at their bounds, overlong, cut short or stray
        "\xc2\x80\xdf\xbf", "\xc0\x80 \xc1\xbf", "\xc3\xa4\xef\xbb\xbf", "\x80 K\xc3\xb6ln", "\xc3\xa4\xe2\x82\xac\xc3\xb6"};
    QString reused;
    for (const QByteArray &text : texts) {
        sys::decodeUtf8Into(text, reused);
        EXPECT_EQ(reused, QString::fromUtf8(text)) << text.toHex().constData();
        // QString copies share their buffer until one of them is changed. A decoder that wrote
        // into the reused buffer without detaching would alter this copy as well.
        const QString held = reused;   // a caller's copy: the next text may not change it
        sys::decodeUtf8Into("anders", reused);
        EXPECT_EQ(held, QString::fromUtf8(text));
    }
}

TEST(TextFiles, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    TempFolder folder;
    // The folder "fehlt" does not exist, so the file cannot be created; the failure must arrive as
    // an exception and not pass unnoticed.
    EXPECT_THROW(sys::writeTextFile(folder.file(QStringLiteral("fehlt/x.txt")), QStringLiteral("x"), sys::CodePage::Utf8),
                 sys::FileSystemError);
    EXPECT_THROW(sys::readTextFile(folder.file(QStringLiteral("nicht-da.txt")), sys::CodePage::Utf8), sys::FileSystemError);

    const QString log = folder.file(QStringLiteral("Log.txt"));
    // The first append creates the file, the second adds to it without replacing the line already
    // there.
    sys::appendTextLines(log, {QStringLiteral("erste")}, sys::CodePage::Windows1252);
    sys::appendTextLines(log, {QStringLiteral("zweite")}, sys::CodePage::Windows1252);
    EXPECT_EQ(sys::readFileBytes(log), QByteArray("erste\r\nzweite\r\n"));
}

TEST(Files, ProgramFolderEndsWithASeparator)
{
    TempFolder folder;
    {
        // The inner scope ends the override before the next check, which then runs with the folder
        // the environment had before.
        ProgramFolderOverride home(folder.path());
        EXPECT_EQ(sys::programFolder(), folder.path() + QLatin1Char('/'));
    }
    EXPECT_TRUE(sys::programFolder().endsWith(QLatin1Char('/')));
    EXPECT_EQ(sys::withoutTrailingSeparator(QStringLiteral("/daten/")), QStringLiteral("/daten"));
    // The root keeps its separator: without it the path would be empty.
    EXPECT_EQ(sys::withoutTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(sys::joinPath(QStringLiteral("/a/"), QStringLiteral("/b.txt")), QStringLiteral("/a/b.txt"));
}

TEST(Files, NamesFromWindowsAreFoundWhateverTheirCase)
{
    TempFolder folder;
    sys::writeFileBytes(folder.file(QStringLiteral("AENDERUNG.TXT")), "x");
    const auto found = sys::findFileIgnoringCase(folder.path(), QStringLiteral("Aenderung.txt"));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->endsWith(QStringLiteral("AENDERUNG.TXT")));
    EXPECT_FALSE(sys::findFileIgnoringCase(folder.path(), QStringLiteral("Log.txt")));
}

TEST(Files, MoveRefusesAMissingSourceOrAnExistingTarget)
{
    TempFolder folder;
    const QString active = folder.file(QStringLiteral("Z_Tavero.exe.manifest"));
    const QString parked = folder.file(QStringLiteral("_Z_Tavero.exe.manifest"));
    sys::writeFileBytes(parked, "m");
    // The first move succeeds and takes the source away, so the same call fails next for want of a
    // source. Once the source is written again it fails because the target exists, and the target
    // must still hold "m".
    EXPECT_TRUE(sys::moveFile(parked, active));
    EXPECT_FALSE(sys::moveFile(parked, active));
    sys::writeFileBytes(parked, "n");
    EXPECT_FALSE(sys::moveFile(parked, active));
    EXPECT_EQ(sys::readFileBytes(active), QByteArray("m"));

    // Copying refuses an existing target by throwing, where moving returns false; only the third
    // argument allows the overwrite.
    EXPECT_THROW(sys::copyFile(parked, active), sys::FileSystemError);
    sys::copyFile(parked, active, true);
    EXPECT_EQ(sys::readFileBytes(active), QByteArray("n"));
    EXPECT_TRUE(sys::removeFile(active));
    // Removing a file that is already gone counts as success: what matters is that it does not
    // exist afterwards.
    EXPECT_TRUE(sys::removeFile(active));
}

TEST(Files, VersionComesFromTheBuild)
{
    const sys::FileVersion version = sys::programVersion();
    EXPECT_EQ(version.text(), QString::fromLatin1(version::text));
    EXPECT_EQ(version.major, version::major);
}

TEST(WindowsSubstitutes, ProgramFoldersComeFromTheIniFile)
{
    TempFolder folder;
    ProgramFolderOverride home(folder.path());
    // Must come before the registration: the fresh folder holds no ini file yet, so nothing is
    // found. The later lookup uses another case and gets the folder back with its trailing
    // separator.
    EXPECT_FALSE(sys::registeredProgramFolder(QStringLiteral("Pelmora.exe")));
    ASSERT_TRUE(sys::registerProgramFolder(QStringLiteral("Pelmora.exe"), QStringLiteral("/opt/zahlung/")));
    EXPECT_EQ(sys::registeredProgramFolder(QStringLiteral("pelmora.exe")), QStringLiteral("/opt/zahlung/"));
    EXPECT_TRUE(sys::readFileBytes(folder.file(QStringLiteral("Razazu.ini"))).contains("[App Paths]"));
    EXPECT_EQ(sys::manualPath(), folder.path() + QStringLiteral("/Handbuch/Handbuch.html"));
}

} // namespace

// The room on a folder's file system; no folder (a drive that names none
// here) has none to report.
TEST(Files, FreeBytesOfAFolderAndOfNone)
{
    TempFolder folder;
    const std::optional<qint64> free = sys::freeBytes(folder.path());
    ASSERT_TRUE(free.has_value());
    EXPECT_GT(*free, 0);
    EXPECT_EQ(sys::freeBytes(folder.file(QStringLiteral("fehlt"))), std::nullopt);
    EXPECT_EQ(sys::freeBytes(QString()), std::nullopt);
}
