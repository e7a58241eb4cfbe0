// Every wait of the start as the screen shows it, on a desktop with a window
// manager: a server that takes the logon and never answers, a store file
// another workstation holds, an older store brought to this version's
// layouts. The wait note is on the screen with its words from the first
// moment to the last, at the start and after every "Wiederholen": a picture
// of it taken in the middle of the wait shows its words on its ground, never
// one colour.

#include "Programmlauf.h"

#include "masterdata/Tabelle_S_KUNDEN.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/FremdeDateisperre.h"
#include "support/StummerServer.h"
#include "support/WindowManager.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <iostream>

namespace serverstart {

namespace {

// The program's windows the screen shows now, as it shows them: found
// through the window manager by the program's process.
QList<QImage> fensterAufDemSchirm(qint64 prozess)
{
    QProcess suche;
    suche.start(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(prozess)});
    suche.waitForFinished(5000);
    QList<QImage> bilder;
    for (const QString &fenster : QString::fromUtf8(suche.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        QProcess lage;
        lage.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fenster});
        lage.waitForFinished(5000);
        QHash<QString, int> werte;
        for (const QString &zeile : QString::fromUtf8(lage.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            werte.insert(zeile.section(u':', 0, 0).trimmed(), zeile.section(u':', 1).trimmed().toInt());
        bilder << QGuiApplication::primaryScreen()
                      ->grabWindow(0, werte.value(QStringLiteral("Absolute upper-left X")),
                                   werte.value(QStringLiteral("Absolute upper-left Y")), werte.value(QStringLiteral("Width")),
                                   werte.value(QStringLiteral("Height")))
                      .toImage();
    }
    return bilder;
}

// Words on a ground: the colour most of the picture has is light, and the
// dark strokes of letters stand on it.
bool zeigtWorte(const QImage &bild)
{
    if (bild.isNull())
        return false;
    QHash<QRgb, int> anzahl;
    int dunkel = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb farbe = bild.pixel(x, y);
            ++anzahl[farbe];
            if (qGray(farbe) < 110)
                ++dunkel;
        }
    }
    QRgb grund = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
        if (it.value() > anzahl.value(grund))
            grund = it.key();
    }
    const qsizetype punkte = qsizetype(bild.width()) * bild.height();
    return anzahl.size() > 1 && qGray(grund) > 180 && dunkel * 500 >= punkte;
}

void bildAblegen(const QImage &bild, const QString &name)
{
    QString ordner = qEnvironmentVariable("RAZAZU_SCREENS_DIR");
    if (ordner.isEmpty())
        ordner = QStringLiteral(RAZAZU_SCREENS_DEFAULT_DIR);
    ordner = QDir(ordner).filePath(QStringLiteral("Wartehinweis"));
    QDir().mkpath(ordner);
    bild.save(QDir(ordner).filePath(name + QStringLiteral(".png")));
}

// In every wait of the run that shows a note with `merkmal` in its words
// (its "Hinweis:" line the last one seen), once it has shown for `nach` ms:
// the program's windows on the screen.
struct Mitten
{
    qint64 nach;
    QString merkmal = QStringLiteral("Bitte warten");
    QList<qsizetype> gesehen;
    QList<QList<QImage>> bilder;

    void operator()(const Lauf &bisher, qint64 prozess)
    {
        const qsizetype letzte = bisher.protokoll.size() - 1;
        if (letzte < 0 || gesehen.contains(letzte) || bisher.dauer - bisher.zeiten[letzte] < nach)
            return;
        const QString &zeile = bisher.protokoll[letzte];
        if (!zeile.startsWith(u"Hinweis:") || !zeile.contains(merkmal))
            return;
        gesehen << letzte;
        bilder << fensterAufDemSchirm(prozess);
    }
};

void zeitenZeigen(const char *fall, const Lauf &lauf)
{
    std::cout << fall << ": " << lauf.dauer << " ms" << std::endl;
    for (qsizetype i = 0; i < lauf.protokoll.size(); ++i)
        std::cout << "  " << lauf.zeiten[i] << " ms: " << lauf.protokoll[i].toStdString() << std::endl;
}

void jedesBildZeigtWorte(const Mitten &mitten, qsizetype warten, const QString &name)
{
    ASSERT_EQ(mitten.bilder.size(), warten);
    for (qsizetype i = 0; i < mitten.bilder.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(mitten.bilder[i].size(), 1) << "windows on the screen in the middle of the wait";
        bildAblegen(mitten.bilder[i].front(), name + QString::number(i + 1));
        EXPECT_TRUE(zeigtWorte(mitten.bilder[i].front()));
    }
}

} // namespace

class ServerstartAmDesktop : public Serverstart
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a desktop with a window manager";
        Serverstart::SetUp();
    }
};

class DateistartAmDesktop : public Dateistart
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a desktop with a window manager";
        Dateistart::SetUp();
    }
};

TEST_F(ServerstartAmDesktop, TheWaitForAServerThatNeverAnswersShowsItsWords)
{
    StummerServer stumm;
    ASSERT_GT(stumm.port(), 0);
    QFile datei(QDir(daten()).filePath(QStringLiteral("Z_Tavero.pg")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(QStringLiteral("host=127.0.0.1\nport=%1\ndatabase=razazu\nuser=sachbearbeiter\n").arg(stumm.port()).toUtf8());
    datei.close();

    Mitten mitten{3000};
    const Lauf lauf = starten(QStringLiteral("Wiederholen;Abbrechen"), {}, {}, std::ref(mitten));
    zeitenZeigen("server that never answers", lauf);
    EXPECT_EQ(lauf.zeilen(QStringLiteral("Meldung")).size(), 2) << mitZeiten(lauf);
    EXPECT_TRUE(lauf.zeilen(QStringLiteral("Meldung")).join(u'\n').contains(u"Der Datenbankserver antwortet nicht"));
    jedesBildZeigtWorte(mitten, 2, QStringLiteral("AntwortetNicht-"));
}

TEST_F(DateistartAmDesktop, TheWaitForAStoreAnotherWorkstationHoldsShowsItsWords)
{
    // SQLite's own lock bytes, where its workstations take their locks, and
    // the journal a workstation writing beside the store has.
    FremdeDateisperre sperre(datei(), F_WRLCK, 0x40000000, 512);
    ASSERT_TRUE(sperre.haelt());
    QFile journal(datei() + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.close();

    Mitten mitten{3000};
    const Lauf lauf = starten(QStringLiteral("Wiederholen;Abbrechen"), {}, {}, std::ref(mitten));
    zeitenZeigen("store another workstation holds", lauf);
    EXPECT_EQ(lauf.zeilen(QStringLiteral("Meldung")).size(), 2) << mitZeiten(lauf);
    EXPECT_TRUE(lauf.zeilen(QStringLiteral("Meldung")).join(u'\n').contains(u"von einem anderen Arbeitsplatz gesperrt"))
        << mitZeiten(lauf);
    jedesBildZeigtWorte(mitten, 2, QStringLiteral("Gesperrt-"));
}

// The customers' TIN kept narrower than declared, in many rows: the start
// makes the table anew, which takes seconds, every row kept.
TEST_F(DateistartAmDesktop, TheWaitForAnOlderStoreToBeAdaptedShowsItsWords)
{
    constexpr int zeilen = 1000000;
    {
        db::Database store(QStringLiteral("Z_Tavero"));
        store.setPath(daten());
        store.open();
        db::TableDef kunden = Tabelle_S_KUNDEN();
        kunden.fields[kunden.fieldIndex(QStringLiteral("TIN"))].size = 15;
        store.dropTable(kunden.name);
        store.createTable(kunden);
        store.execute(QStringLiteral("INSERT INTO \"S_KUNDEN\" (\"nummer\", \"name1\", \"TIN\") "
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                     "SELECT i, 'Kunde ' || i, 'DE' || i FROM n")
                          .arg(zeilen));
    }

    Mitten mitten{300, QStringLiteral("angepasst")};
    const Lauf lauf = starten({}, {}, {}, std::ref(mitten));
    zeitenZeigen("older store adapted", lauf);
    hauptfensterErreicht(lauf);
    EXPECT_TRUE(lauf.zeilen(QStringLiteral("Hinweis")).contains(
        QStringLiteral("Hinweis: Die Datenbank Z_Tavero in %1 wird an diese Programmversion angepasst. / Bitte warten...")
            .arg(QDir::toNativeSeparators(daten()))))
        << mitZeiten(lauf);
    jedesBildZeigtWorte(mitten, 1, QStringLiteral("Angepasst-"));

    db::Database store(QStringLiteral("Z_Tavero"));
    store.setPath(daten());
    store.open();
    EXPECT_EQ(db::Query::scalar(store, QStringLiteral("SELECT COUNT(*) FROM \"S_KUNDEN\"")).toInt(), zeilen);
    const db::TableDef kunden = store.tableDef(QStringLiteral("S_KUNDEN"));
    EXPECT_EQ(kunden.fields.value(kunden.fieldIndex(QStringLiteral("TIN"))).size, 17);
}

} // namespace serverstart
