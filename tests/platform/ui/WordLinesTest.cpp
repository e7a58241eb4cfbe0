#include "platform/ui/WaitNotice.h"
#include "platform/ui/WordLines.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The lines are the text's own, each break at a blank, at the text's own
// line break or after a path separator (never at the hyphen inside a name,
// as Qt's own wrapping breaks "S-" / "owner"), and none wider than `width`
// unless it is one piece that cannot break.
void brokenBetweenWordsOnly(const QString &text, const QStringList &lines, const QFontMetrics &metrics, int width)
{
    qsizetype at = 0;
    for (const QString &line : lines) {
        SCOPED_TRACE(line.toStdString());
        ASSERT_EQ(text.mid(at, line.size()), line);
        at += line.size();
        if (at < text.size() && (text[at] == u' ' || text[at] == u'\n'))
            ++at;
        else if (at < text.size())
            EXPECT_TRUE(line.endsWith(u'/'));
        const bool onePiece = !line.contains(u' ') && !line.chopped(1).contains(u'/');
        EXPECT_TRUE(metrics.horizontalAdvance(line) <= width || onePiece);
    }
    EXPECT_EQ(at, text.size());
}

TEST(WordLines, BreakBetweenWordsAndAPathOnlyAfterItsSeparators)
{
    const QFontMetrics metrics(QApplication::font());
    const int width = metrics.horizontalAdvance(QStringLiteral("Die Datenbank Z_Tavero in /srv/"));
    const struct
    {
        const char *name;
        QString text;
        qsizetype lines;
    } cases[] = {
        {"words", QStringLiteral("Die Datenbank Z_Tavero in Berlin wird geöffnet.\nBitte warten..."), 3},
        {"a path that fits on a line of its own", QStringLiteral("Die Datenbank Z_Tavero in /srv/S-owner/Daten wird geöffnet."), 3},
        {"a path wider than a line", QStringLiteral("in /srv/daten/Kunden-Archiv/S-owner/Zweigstelle-Nord/Daten-Sued wird"), 3},
        {"a name wider than a line", QStringLiteral("in /Kunden-Archiv-Zweigstelle-Nord-Daten-Sued-Buchhaltung-Zoll/Daten wird"), 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = ui::wordLines(c.text, metrics, width);
        brokenBetweenWordsOnly(c.text, lines, metrics, width);
        EXPECT_GE(lines.size(), c.lines);
    }
}

// The wait note shows its words so, keeps them as given, and is large
// enough for its lines.
TEST(WordLines, TheWaitNoteBreaksAPathOnlyBetweenItsFolders)
{
    const QString folder = QStringLiteral("/tmp/razazu-Sicherung-2024/Niederlassung-Sued/S-owner/Buchhaltung-Zoll/Daten");
    const QString text =
        QStringLiteral("Die Datenbank Z_Tavero in %1 wird an diese Programmversion angepasst.\nBitte warten...").arg(folder);
    ui::WaitNotice notice(text);
    QWidget *window = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == ui::WaitNotice::name() && top->isVisible())
            window = top;
    }
    ASSERT_NE(window, nullptr);
    auto *label = window->findChild<ui::WordLinesLabel *>(QStringLiteral("text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), text);
    const QStringList lines = label->lines();
    EXPECT_GT(lines.size(), 2);
    brokenBetweenWordsOnly(text, lines, label->fontMetrics(), label->width());
    EXPECT_GE(label->height(), label->sizeHint().height());
    const QString screens = qEnvironmentVariable("RAZAZU_SCREENS_DIR");
    if (!screens.isEmpty())
        window->grab().save(QDir(screens).filePath(QStringLiteral("Wartehinweis.png")));
}

} // namespace
