#include "support/CaseTimeLimit.h"
#include "support/WindowManager.h"

#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

// Every test binary gets a QApplication, so widget tests run headless with
// the offscreen platform, on a screen of an office desktop's size (full HD)
// rather than the platform's own 800 x 600, as forms size themselves to it.
int main(int argc, char **argv)
{
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    QTemporaryFile bildschirm;
    if (plattform.isEmpty() || plattform == "offscreen") {
        QByteArray wahl = "offscreen";
        if (bildschirm.open()) {
            bildschirm.write(R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            bildschirm.flush();
            wahl += ":configfile=" + bildschirm.fileName().toLocal8Bit();
        }
        qputenv("QT_QPA_PLATFORM", wahl);
    }
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // A case that hangs fails with its name long before ctest ends the whole
    // program without one; a desktop case waits on a window manager too.
    testing::UnitTest::GetInstance()->listeners().Append(
        caseTimeLimit(windowmanager::present() ? std::chrono::minutes(10) : std::chrono::minutes(8)));
    return RUN_ALL_TESTS();
}
