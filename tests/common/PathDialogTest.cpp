#include "common/dienste/Pathdlg.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/FolderDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/StummerServer.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A folder whose data store holds the table Rechnung, one without it.
struct Ordner
{
    TempFolder wurzel;
    QString mitRechnung = wurzel.file(QStringLiteral("Daten"));
    QString ohneRechnung = wurzel.file(QStringLiteral("Leer"));

    Ordner()
    {
        QDir().mkpath(mitRechnung);
        QDir().mkpath(ohneRechnung);
        db::Database store(QStringLiteral("Z_Tavero"));
        store.setPath(mitRechnung);
        store.open();
        store.createTable({QStringLiteral("RECHNUNG"), {{QStringLiteral("Belegnr"), db::FieldType::Long}},
                           {QStringLiteral("Belegnr")}, {}});
    }
};

TEST(TPathDialog, AFolderQualifiesOnlyWhenItHoldsTheFile)
{
    Ordner ordner;
    QFile programm(ordner.wurzel.file(QStringLiteral("Reorganisation.exe")));
    ASSERT_TRUE(programm.open(QIODevice::WriteOnly));
    programm.close();

    EXPECT_TRUE(TPathDialog::OrdnerEnthaelt(ordner.mitRechnung, QStringLiteral("Rechnung.DB")));
    EXPECT_FALSE(TPathDialog::OrdnerEnthaelt(ordner.ohneRechnung, QStringLiteral("Rechnung.DB")));
    EXPECT_FALSE(TPathDialog::OrdnerEnthaelt(QString(), QStringLiteral("Rechnung.DB")));
    EXPECT_FALSE(TPathDialog::OrdnerEnthaelt(ordner.wurzel.file(QStringLiteral("fehlt")), QStringLiteral("Rechnung.DB")));
    EXPECT_TRUE(TPathDialog::OrdnerEnthaelt(ordner.wurzel.path(), QStringLiteral("Reorganisation.exe")));
    EXPECT_FALSE(TPathDialog::OrdnerEnthaelt(ordner.mitRechnung, QStringLiteral("Reorganisation.exe")));
}

// A folder whose store names a server that takes no connection.
QString ordnerMitServerOhneAntwort(const TempFolder &wurzel, const QString &name, const QString &alias)
{
    const QString ordner = wurzel.file(name);
    QDir().mkpath(ordner);
    QFile datei(QDir(ordner).filePath(alias + QStringLiteral(".pg")));
    datei.open(QIODevice::WriteOnly);
    datei.write("host=127.0.0.1\nport=1\ndatabase=razazu\n");
    return ordner;
}

// A store that is there but cannot be used is no answer either way: whoever
// asks is told why, and the chooser's OK takes its folder, since it may well
// be the one. Another store of the folder that holds the table answers.
TEST(TPathDialog, AFolderWhoseStoreCannotBeUsedIsNotOneWithoutTheFile)
{
    Ordner ordner;
    const QString server = ordnerMitServerOhneAntwort(ordner.wurzel, QStringLiteral("Server"), QStringLiteral("Z_Tavero"));
    EXPECT_THROW(TPathDialog::OrdnerEnthaelt(server, QStringLiteral("Rechnung.DB")), db::StoreUnavailableError);
    ordnerMitServerOhneAntwort(ordner.wurzel, QStringLiteral("Daten"), QStringLiteral("Anderer"));
    EXPECT_TRUE(TPathDialog::OrdnerEnthaelt(ordner.mitRechnung, QStringLiteral("Rechnung.DB")));

    ScriptedDialogs dialoge;
    TPathDialog dialog;
    dialog.FileName = QStringLiteral("Rechnung.DB");
    dialoge.answerFolder(server);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Path, server);
}

// The chooser answers every key at once, also in a folder whose server never
// answers: it asks no server while the clerk types, and OK takes the folder,
// which may well be the one.
TEST(TPathDialog, EveryKeyShowsAtOnceInAFolderWhoseServerNeverAnswers)
{
    TempFolder wurzel;
    StummerServer server;
    ASSERT_GT(server.port(), 0);
    const QString ordner = wurzel.file(QStringLiteral("Server"));
    QDir().mkpath(ordner);
    QFile datei(QDir(ordner).filePath(QStringLiteral("Z_Tavero.pg")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QStringLiteral("host=127.0.0.1\nport=%1\ndatabase=razazu\n").arg(server.port()).toUtf8());
    datei.close();

    TPathDialog dialog;
    dialog.FileName = QStringLiteral("Rechnung.DB");
    dialog.Path = ordner + QLatin1Char('/');
    // Each key leaves the path on the server's folder.
    const QString tasten = QStringLiteral("./.");
    QStringList gezeigt;
    QList<qint64> dauer;
    bool okMoeglich = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<ui::FolderDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QLineEdit *pfad = box->pathEdit();
        pfad->setFocus();
        pfad->end(false);
        for (const QChar taste : tasten) {
            QKeyEvent druck(QEvent::KeyPress, taste == u'/' ? Qt::Key_Slash : Qt::Key_Period, Qt::NoModifier, taste);
            QElapsedTimer uhr;
            uhr.start();
            QApplication::sendEvent(pfad, &druck);
            dauer << uhr.elapsed();
            gezeigt << pfad->text();
            if (dauer.back() > 1000)
                break;
        }
        okMoeglich = box->okButton()->isEnabled();
        box->reject();
    });
    EXPECT_FALSE(dialog.Execute());

    ASSERT_EQ(gezeigt.size(), tasten.size()) << "a key took " << dauer.back() << " ms";
    for (qsizetype i = 0; i < tasten.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(dauer[i], 1000);
        EXPECT_EQ(gezeigt[i], ordner + QLatin1Char('/') + tasten.left(i + 1));
    }
    EXPECT_TRUE(okMoeglich);
    EXPECT_EQ(dialog.Path, ordner + QStringLiteral("/./."));
}

TEST(TPathDialog, ReturnsThePathBoxAfterOkAndCancelAlike)
{
    Ordner ordner;
    ScriptedDialogs dialoge;
    TPathDialog dialog;
    dialog.Title = QStringLiteral("Pfad der Datenbanken auswählen!");
    dialog.FileName = QStringLiteral("Rechnung.DB");

    // The script refuses OK where the chooser would have it disabled.
    dialoge.answerFolder(ordner.mitRechnung);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Path, ordner.mitRechnung);
    EXPECT_EQ(dialoge.shown().back().text, dialog.Title);

    // The next call starts where the last one ended; cancel keeps the box.
    dialoge.answerFolder(std::nullopt);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Path, ordner.mitRechnung);
}

} // namespace
