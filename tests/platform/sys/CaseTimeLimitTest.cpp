#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The cases that hang: run only as the child of the test below, which sets
// RAZAZU_HANG (the seconds the case before them takes).
class Hanging : public testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("RAZAZU_HANG"))
            GTEST_SKIP() << "run by CaseTimeLimit.NamesTheHangingCaseWithinCtestsLimit";
    }
};

TEST_F(Hanging, TakesItsTime)
{
    std::this_thread::sleep_for(std::chrono::seconds(qEnvironmentVariableIntValue("RAZAZU_HANG")));
}

TEST_F(Hanging, WaitsInItsEventLoop)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(qEnvironmentVariableIntValue("RAZAZU_HANG")), &loop, &QEventLoop::quit);
    loop.exec();
}

TEST_F(Hanging, WaitsForADialogNobodyAnswers)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Niemand antwortet"));
    dialog.exec();
}

TEST_F(Hanging, NeverComesBack)
{
    std::this_thread::sleep_for(std::chrono::hours(1));
}

// This program run by ctest, as the suite runs it (brief, with the time
// ctest gives it), on hanging cases: ctest's kept output names the case,
// and ctest did not have to end the program. A case that ends in time passes
// however late in the program it ends.
TEST(CaseTimeLimit, NamesTheHangingCaseWithinCtestsLimit)
{
    struct Case
    {
        const char *filter;
        int before;          // seconds the case before takes (its place in the program)
        int caseLimit;       // 0: the suite's own
        int ctestLimit;
        const char *said;      // on stderr, at once; none where the case passes
        const char *failure;   // the case's failure, where it comes back to fail
    };
    const Case cases[] = {
        {"Hanging.WaitsForADialogNobodyAnswers", 0, 2, 60,
         "Hanging.WaitsForADialogNobodyAnswers ran past its time limit of 2 s",
         "Hanging.WaitsForADialogNobodyAnswers ran past its time limit of 2 s; left open: QDialog \"Niemand antwortet\""},
        {"Hanging.NeverComesBack", 0, 2, 60,
         "Hanging.NeverComesBack ran past its time limit of 2 s and did not end once what it left open was closed", ""},
        // Late in a program with the suite's limit of minutes: named before
        // ctest's limit all the same.
        {"Hanging.TakesItsTime:Hanging.NeverComesBack", 6, 0, 16,
         "Hanging.NeverComesBack ran past the time the program had left under ctest", ""},
        // Came back past its limit without its event loop ever running.
        {"Hanging.TakesItsTime", 4, 2, 60, "Hanging.TakesItsTime ran past its time limit of 2 s",
         "Hanging.TakesItsTime ran past its time limit of 2 s"},
        // Ends at 17 of ctest's 20 seconds, its event loop running: in time.
        {"Hanging.WaitsInItsEventLoop", 17, 0, 20, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        TempFolder folder;
        QString environment = QStringLiteral("QT_QPA_PLATFORM=offscreen;RAZAZU_CASE_GRACE=3;RAZAZU_HANG=%1;"
                                             "RAZAZU_TEST_TIMEOUT=%2")
                                  .arg(c.before)
                                  .arg(c.ctestLimit);
        if (c.caseLimit > 0)
            environment += QStringLiteral(";RAZAZU_CASE_LIMIT=%1").arg(c.caseLimit);
        QFile tests(folder.file(QStringLiteral("CTestTestfile.cmake")));
        ASSERT_TRUE(tests.open(QIODevice::WriteOnly));
        tests.write(QStringLiteral("add_test(hanging \"%1\" --gtest_brief=1 \"--gtest_filter=%2\")\n"
                                   "set_tests_properties(hanging PROPERTIES TIMEOUT %3 ENVIRONMENT \"%4\")\n")
                        .arg(QCoreApplication::applicationFilePath(), QString::fromLatin1(c.filter))
                        .arg(c.ctestLimit)
                        .arg(environment)
                        .toUtf8());
        tests.close();

        QProcess ctest;
        QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "RAZAZU_CASE_LIMIT",
                                 "RAZAZU_CASE_GRACE"})
            own.remove(QString::fromLatin1(name));
        ctest.setProcessEnvironment(own);
        ctest.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        ctest.start(QStringLiteral(RAZAZU_CTEST), {QStringLiteral("--test-dir"), folder.path(),
                                                   QStringLiteral("--output-on-failure")});
        ASSERT_TRUE(ctest.waitForFinished((c.ctestLimit + 30) * 1000));
        const QString output = QString::fromUtf8(ctest.readAll());
        if (c.said) {
            EXPECT_TRUE(output.contains(QStringLiteral("[ TIMEOUT  ] ") + QString::fromLatin1(c.said))) << output.toStdString();
            EXPECT_TRUE(output.contains(QString::fromLatin1(c.failure))) << output.toStdString();
            EXPECT_NE(ctest.exitCode(), 0) << output.toStdString();
        } else {
            EXPECT_FALSE(output.contains(QStringLiteral("[ TIMEOUT  ]"))) << output.toStdString();
            EXPECT_EQ(ctest.exitCode(), 0) << output.toStdString();
        }
        EXPECT_FALSE(output.contains(QStringLiteral("Timeout"), Qt::CaseSensitive)) << output.toStdString();
        EXPECT_LT(clock.elapsed(), c.ctestLimit * 1000);
    }
}

} // namespace
