// "Mandant.dat" read and written line by line, and the route countries
// shown by their names.

#include "support/TempFolder.h"
#include "support/Testspeicher.h"

#include "atlas/Mandanten.h"
#include "atlas/Routenland.h"
#include "masterdata/Tabelle_S_LANDBZ.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray inhalt(const QString &datei)
{
    QFile datei_(datei);
    return datei_.open(QIODevice::ReadOnly) ? datei_.readAll() : QByteArray("<fehlt>");
}

// Every line as it stands, a number twice and an empty line included; an
// absent file is an empty list; the list goes back whole with CR LF.
TEST(Mandanten, ReadsEveryLineAndWritesTheListBackWithCrLf)
{
    TempFolder ordner;
    const QString datei = ordner.path() + QStringLiteral("/Mandant.dat");
    EXPECT_TRUE(MandantenLesen(datei).isEmpty());

    struct Fall
    {
        const char *name;
        QByteArray datei;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {"a number twice", "4711\r\n0815\r\n4711\r\n", {"4711", "0815", "4711"}},
        {"no end of the last line", "4711\r\n0815", {"4711", "0815"}},
        {"an empty line", "4711\r\n\r\n0815\r\n", {"4711", "", "0815"}},
        {"empty file", "", {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QFile schreiben(datei);
        ASSERT_TRUE(schreiben.open(QIODevice::WriteOnly));
        schreiben.write(fall.datei);
        schreiben.close();
        EXPECT_EQ(MandantenLesen(datei), fall.zeilen);
    }

    ASSERT_TRUE(MandantenSchreiben({QStringLiteral("4711"), QString(), QStringLiteral("0815")}, datei));
    EXPECT_EQ(inhalt(datei), QByteArray("4711\r\n\r\n0815\r\n"));
    EXPECT_FALSE(MandantenSchreiben({QStringLiteral("1")}, ordner.path() + QStringLiteral("/fehlt/Mandant.dat")));
}

// A route country by the country master's name; a code it does not know,
// an empty code or a master that is missing show nothing.
TEST(Routenland, ShowsTheCountryNameOrNothing)
{
    Testspeicher speicher(Speicher::SQLite);
    EXPECT_EQ(Routenland(speicher.datenbank, QStringLiteral("FR")), QString()) << "no country master";
    speicher.datenbank.createTable(Tabelle_S_LANDBZ());
    speicher.zeileEinfuegen(QStringLiteral("S_LANDBZ"), {{QStringLiteral("Land"), QStringLiteral("001")},
                                                         {QStringLiteral("Bez"), QStringLiteral("Frankreich")},
                                                         {QStringLiteral("Lkz"), QStringLiteral("FR")}});
    const QList<std::pair<QString, QString>> faelle{{QStringLiteral("FR"), QStringLiteral("Frankreich")},
                                                    {QStringLiteral("XX"), QString()},
                                                    {QString(), QString()},
                                                    {QStringLiteral("'"), QString()}};
    for (const auto &[lkz, name] : faelle)
        EXPECT_EQ(Routenland(speicher.datenbank, lkz), name) << lkz.toStdString();
}

} // namespace
