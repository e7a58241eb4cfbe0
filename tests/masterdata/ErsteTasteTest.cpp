// The clerk's first key in a master form on a desktop with a window manager
// and a German keyboard: the form opens on its first record with the
// keyboard in the first box, the record's key selected there, so that the
// key typed replaces it; what is typed is stored.
#include "Formhilfen.h"
#include "Stammdatenbestand.h"

#include "support/Cursorstand.h"
#include "support/WindowManager.h"

#include "masterdata/Hafen.h"
#include "masterdata/Packst.h"
#include "masterdata/Zoll.h"

#include <QAction>

#include <functional>

namespace {

class ErsteTasteAmDesktop : public Stammdatenbestand
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        Stammdatenbestand::SetUp();
        if (!HasFatalFailure() && !IsSkipped())
            ASSERT_TRUE(windowmanager::germanKeyboard());
    }
};

// Three master forms on a table of one record: the first key typed at once
// replaces the key the first box holds, the next one goes behind it; a key
// after a click goes where the click put the cursor; another window or a
// message mid-typing leaves cursor and selection as they were. "&Schließen"
// stores what was typed.
TEST_P(ErsteTasteAmDesktop, TheFirstKeyReplacesTheKeyOfTheFirstRecordAndIsStored)
{
    struct Stamm
    {
        const char *name;
        QString tabelle;
        QStringList felder;
        QVariantList zeile;
        std::function<std::unique_ptr<masterdata::Stammformular>()> bauen;
    };
    const QList<Stamm> staemme{
        {"packages", QStringLiteral("S_PACKST"), {QStringLiteral("packart"), QStringLiteral("bez")},
         {QStringLiteral("FK"), QStringLiteral("Fass")}, [] { return std::make_unique<TfrmPackst>(); }},
        {"customs offices", QStringLiteral("S_ZOLLST"), {QStringLiteral("Zollst"), QStringLiteral("Ort")},
         {QStringLiteral("DE004100"), QStringLiteral("Bremen")}, [] { return std::make_unique<TfrmZoll>(); }},
        {"ports", QStringLiteral("S_HAFEN"), {QStringLiteral("Nummer"), QStringLiteral("Hafen")},
         {QStringLiteral("4711"), QStringLiteral("Hamburg")}, [] { return std::make_unique<TfrmHafen>(); }},
    };
    for (const Stamm &stamm : staemme) {
        SCOPED_TRACE(stamm.name);
        anlegen(stamm.tabelle, stamm.felder, {stamm.zeile});
        std::unique_ptr<masterdata::Stammformular> form = stamm.bauen();
        ASSERT_TRUE(windowmanager::showActive(*form));
        auto *box = qobject_cast<ui::DataEdit *>(form->eingaben().value(0));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, 5000))
            << "the keyboard in the first box";
        EXPECT_EQ(box->text(), stamm.zeile.value(0).toString());
        EXPECT_EQ(box->selectedText(), box->text()) << "the key selected";

        ASSERT_TRUE(windowmanager::keys({QStringLiteral("Z"), QStringLiteral("A")}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->text().endsWith(u'A'); }, 5000));
        EXPECT_EQ(box->text(), QStringLiteral("ZA")) << "the first key in place of the key";
        cursorstand::klickenUndTippen(*box, QStringLiteral("k"));
        cursorstand::zurueckkommenLassen(*form, *box, *box);
        const QString getippt = box->text();
        EXPECT_EQ(getippt, QStringLiteral("ZkA"));

        form->findChild<QAction *>(QStringLiteral("mnuSchliessen"))->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 10000));
        EXPECT_EQ(wert(QStringLiteral("SELECT %1 FROM %2")
                           .arg(datenbank().quote(stamm.felder.first()), datenbank().quote(stamm.tabelle)))
                      .toString()
                      .trimmed(),
                  getippt);
    }
}

INSTANTIATE_TEST_SUITE_P(Speicher, ErsteTasteAmDesktop, testing::Values(Speicher::SQLite, Speicher::PostgreSQL),
                         speicherName);

} // namespace
