/*
 * Reads and writes the client list as Latin-1 text, a line for each entry.
 */
#include "atlas/Mandanten.h"

#include "common/dienste/Util.h"

#include <QFile>
#include <QSaveFile>

QString MandantenDatei()
{
    return ProgrammVerzeichnis() + QStringLiteral("Mandant.dat");
}

QStringList MandantenLesen(const QString &datei)
{
    QFile datei_(datei);
    if (!datei_.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(datei_.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Drops just the last line's end, which would otherwise add an empty entry: "A\n\n" still
    // gives "A" and "".
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

bool MandantenSchreiben(const QStringList &mandanten, const QString &datei)
{
    // Written whole or not at all: a failed write keeps the old list.
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly))
        return false;
    QByteArray text;
    for (const QString &mandant : mandanten)
        text += mandant.toLatin1() + "\r\n";
    ziel.write(text);
    // QSaveFile remembers a failed write, so commit answers false for that too.
    return ziel.commit();
}
