// Keys typed at once after the main window's menu keys open a master form,
// on a desktop with a window manager: each lands in the form, in order.
#include "StartUmgebung.h"
#include "support/TypingAhead.h"
#include "support/WindowManager.h"

#include "app/Main.h"
#include "masterdata/Stammformular.h"

#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"

#include <QAction>

namespace {

using namespace Qt::StringLiterals;

class MenueTastenAmDesktop : public StartUmgebung
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        StartUmgebung::SetUp();
        einrichten();
        automatischAnmelden(u"Systemverwalter"_s);
        ASSERT_TRUE(windowmanager::germanKeyboard());
    }
};

// Alt+S ("&Stammdaten"), "s" ("&Spediteure"), then a number typed right
// after, at once or a little later: the carriers' form holds it in its first
// box in place of the number shown, and "&Schließen" stores it.
TEST_F(MenueTastenAmDesktop, KeysTypedRightAfterTheMenuKeysLandInTheMasterFormTheyOpen)
{
    struct Fall
    {
        int pauseMs;
        QString nummer;
    };
    const QList<Fall> faelle{{0, u"4711"_s}, {40, u"4712"_s}, {80, u"4713"_s}};
    TfrmMain main;
    ASSERT_FALSE(ProgrammEndeAngefordert());
    ASSERT_TRUE(windowmanager::showActive(main));
    db::Database &datenbank = main.Database1;
    datenbank.execute(u"INSERT INTO %1 (\"nummer\", \"name1\") VALUES (1, 'Spedition Alt')"_s.arg(
        datenbank.quote(datenbank.storeTableName(u"S_SPEDIT"_s))));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.pauseMs) + " ms after the menu keys");
        ASSERT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(main) && windowmanager::hasKeyboard(main); },
                                    10000));
        QString gehalten;
        std::unique_ptr<TypingAhead> tastatur;
        ModalForms formulare;
        formulare.whenShown<masterdata::Stammformular>([&](masterdata::Stammformular &form) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(form); }, 10000));
            auto *box = qobject_cast<ui::DataEdit *>(form.eingaben().value(0));
            (void)QTest::qWaitFor(
                [&] { return tastatur->done() && box && box->text() == fall.nummer; }, 5000);
            gehalten = box ? box->text() : QString();
            form.findChild<QAction *>(u"mnuSchliessen"_s)->trigger();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 10000));
        });
        tastatur = std::make_unique<TypingAhead>(QStringList{u"alt+s"_s, u"s"_s}, fall.pauseMs,
                                                 TypingAhead::keysOf(fall.nummer));
        EXPECT_TRUE(QTest::qWaitFor([&] { return formulare.allShown() && !QApplication::activeModalWidget(); }, 20000));
        tastatur.reset();
        windowmanager::settle(main);
        EXPECT_EQ(gehalten.toStdString(), fall.nummer.toStdString()) << "every key, in order, in place of the number";
        EXPECT_EQ(db::Query::scalar(datenbank, u"SELECT MAX(\"nummer\") FROM %1"_s.arg(datenbank.quote(
                                                   datenbank.storeTableName(u"S_SPEDIT"_s))))
                      .toString()
                      .toStdString(),
                  fall.nummer.toStdString());
    }
}

} // namespace
