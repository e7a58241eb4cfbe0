#pragma once

// The X server's keyboard typing while the program goes on, as a clerk
// types ahead: keys that open something (X names: "alt+b", "space"), a
// pause, then keys one right after the other, while the test's event loop
// runs. The program reads them in its own time.

#include <QProcess>
#include <QString>
#include <QStringList>

class TypingAhead
{
public:
    TypingAhead(const QStringList &opening, int pauseMs, const QStringList &keys)
    {
        QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")};
        arguments << opening;
        if (pauseMs > 0)
            arguments << QStringLiteral("sleep") << QString::number(pauseMs / 1000.0, 'f', 3);
        arguments << QStringLiteral("key") << QStringLiteral("--delay") << QStringLiteral("0") << keys;
        process_.start(QStringLiteral("xdotool"), arguments);
    }
    ~TypingAhead() { process_.waitForFinished(10000); }
    TypingAhead(const TypingAhead &) = delete;
    TypingAhead &operator=(const TypingAhead &) = delete;

    bool done() const { return process_.state() == QProcess::NotRunning; }

    // The keys that type the text, one a character.
    static QStringList keysOf(const QString &text)
    {
        QStringList keys;
        for (const QChar c : text)
            keys << QString(c);
        return keys;
    }

private:
    QProcess process_;
};
