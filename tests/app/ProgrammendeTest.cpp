// A workstation that ends without its main window closed by the clerk ends
// clean: the data module is freed while the application and the store live,
// and the process exits without a fault.

#include "Hauptfenster.h"

#include "app/Datenmodul.h"
#include "masterdata/TfrmData1.h"
#include "platform/sys/FatalNotice.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace programmende {

using ProgrammendeKind = Hauptfenster;

// Runs only as the child of the next test: the started program, its data
// module made, ends in the way the variable names: its event loop told to
// exit, the window left open; told to quit, which closes the window after
// the clerk's yes; or without an event loop at all, the test returning.
TEST_F(ProgrammendeKind, EndetMitOffenemDatenmodul)
{
    const QString art = qEnvironmentVariable("RAZAZU_ENDE_KIND");
    if (art.isEmpty())
        GTEST_SKIP() << "started by Programmende.EveryEndFreesTheDataModuleWhileTheApplicationLives only";
    sys::installFatalNotice(TfrmMain::Titel);
    // Added before the module's, so it runs after the module's went.
    qAddPostRoutine([] {
        if (masterdata::frmData1()) {
            std::fputs("Das Datenmodul lebt nach der Anwendung weiter.\n", stderr);
            std::_Exit(3);
        }
    });
    auto main = starten();
    DatenmodulEinrichten();
    ASSERT_NE(masterdata::frmData1(), nullptr);
    main->show();
    if (art == u"ohne")
        return;
    const bool verlassen = art == u"exit";
    if (!verlassen)
        dialoge.answerMessage(QStringLiteral("wirklich beenden"), ui::ModalResult::Yes);
    QTimer::singleShot(0, qApp, [verlassen] {
        if (verlassen)
            QCoreApplication::exit(0);
        else
            QCoreApplication::quit();
    });

    QApplication::exec();

    EXPECT_EQ(main->isVisible(), verlassen);
    EXPECT_EQ(masterdata::frmData1(), nullptr);
}

// Each way, a few rounds: the fault it caused came in some rounds only.
TEST(Programmende, EveryEndFreesTheDataModuleWhileTheApplicationLives)
{
    for (const char *art : {"exit", "quit", "ohne"}) {
        for (int runde = 1; runde <= 3; ++runde) {
            SCOPED_TRACE(std::string(art) + " " + std::to_string(runde));
            QProcess kind;
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            umgebung.insert(QStringLiteral("RAZAZU_ENDE_KIND"), QString::fromLatin1(art));
            kind.setProcessEnvironment(umgebung);
            kind.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=ProgrammendeKind.EndetMitOffenemDatenmodul")});
            if (!kind.waitForFinished(60000)) {
                kind.kill();
                kind.waitForFinished();
                FAIL() << "the child did not end";
            }
            const QString ausgabe = QString::fromUtf8(kind.readAllStandardOutput() + kind.readAllStandardError());
            EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit) << ausgabe.toStdString();
            EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
            EXPECT_FALSE(ausgabe.contains(QStringLiteral("schweren Fehlers"))) << ausgabe.toStdString();
            EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();
        }
    }
}

} // namespace programmende
