// The parcel card's return choices on a desktop with real keys: each group
// ("Sofort" / "Nach __ Tagen", "auf dem preiswertesten Weg" / "auf dem
// Luftweg") is one Tab stop, entered on its ticked button and left for the
// box beside it; a Space typed after changes no choice, and the arrow keys
// move and tick, storing what they tick.
#include "Paketdaten.h"
#include "support/AktivesFenster.h"
#include "support/WindowManager.h"

#include "common/register/Belegformular.h"
#include "platform/ui/DataControls.h"
#include "transport/TfrmRegiePaket.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PaketOptionenAmDesktop : public PaketTest
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        PaketTest::SetUp();
        if (IsSkipped())
            return;
        // Each group on its second button, as the clerk found them.
        daten->karte(12, u"Kunde"_s, {{u"4"_s, u"N"_s}, {u"5"_s, u"L"_s}, {u"Nach"_s, u"14"_s}, {u"Angabe"_s, u"90"_s}});
        regie = std::make_unique<TfrmRegiePaket>(daten->datenbank);
    }
    void TearDown() override
    {
        regie.reset();
        PaketTest::TearDown();
    }

    // The card's entry form shown and active, the keyboard put into the
    // control as a click on it would; `handeln` acts; closing stores.
    void aufDerKarte(const QString &start, const std::function<void(Belegformular &)> &handeln)
    {
        ASSERT_TRUE(regie->kopf().findKey({12}));
        Belegformular form(*regie, u"BelegNr: 12"_s);
        aktivZeigen(form);
        QWidget *box = knopfOderBox(form, start);
        ASSERT_NE(box, nullptr) << start.toStdString();
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }, 3000));
        handeln(form);
        form.setModalResult(ui::ModalResult::Cancel);
        QApplication::processEvents();
    }

    // A control of the form by name; "DBRadioGroup3/1": that group's second
    // button.
    static QWidget *knopfOderBox(Belegformular &form, const QString &name)
    {
        const QStringList teile = name.split(u'/');
        QWidget *control = form.steuerelement(teile[0]);
        if (teile.size() == 1)
            return control;
        auto *gruppe = qobject_cast<ui::DataRadioGroup *>(control);
        return gruppe ? gruppe->button(teile[1].toInt()) : nullptr;
    }

    static std::string name(const QWidget *widget)
    {
        return widget ? widget->objectName().toStdString() : std::string("nothing");
    }

    std::unique_ptr<TfrmRegiePaket> regie;
};

// Tab and Shift+Tab from each group's ticked button and from the boxes
// beside it, then Space: the keyboard where the row says, the choices as
// they were.
TEST_P(PaketOptionenAmDesktop, TabAndShiftTabLeaveTheGroupAndSpaceChangesNoChoice)
{
    struct Weg
    {
        const char *von;
        const char *taste;
        const char *nach;
    };
    const Weg wege[] = {
        {"DBRadioGroup3/1", "shift+Tab", "DBCheckBox10"},
        {"DBRadioGroup3/1", "Tab", "DBEdit54"},
        {"DBCheckBox10", "Tab", "DBRadioGroup3/1"},
        {"DBEdit54", "shift+Tab", "DBRadioGroup3/1"},
        {"DBRadioGroup4/1", "shift+Tab", "DBEdit54"},
        {"DBRadioGroup4/1", "Tab", "DBEdit47"},
        {"DBEdit54", "Tab", "DBRadioGroup4/1"},
        {"DBEdit47", "shift+Tab", "DBRadioGroup4/1"},
    };
    for (const Weg &weg : wege) {
        SCOPED_TRACE(testing::Message() << weg.taste << " from " << weg.von);
        aufDerKarte(QString::fromLatin1(weg.von), [&](Belegformular &form) {
            QWidget *ziel = knopfOderBox(form, QString::fromLatin1(weg.nach));
            ASSERT_TRUE(windowmanager::keys({QString::fromLatin1(weg.taste)}));
            EXPECT_TRUE(QTest::qWaitFor([ziel] { return QApplication::focusWidget() == ziel; }, 3000))
                << "on " << name(QApplication::focusWidget()) << ", not on " << weg.nach;
            ASSERT_TRUE(windowmanager::keys({u"space"_s}));
            QApplication::processEvents();
        });
        EXPECT_EQ(daten->feld(12, u"4"_s).toStdString(), "N");
        EXPECT_EQ(daten->feld(12, u"5"_s).toStdString(), "L");
    }
}

// The arrow keys move inside a group and tick as they go: what they tick
// is stored.
TEST_P(PaketOptionenAmDesktop, TheArrowsMoveAndTick)
{
    struct Fall
    {
        const char *gruppe;
        const char *feld;
        const char *taste;
        int knopf;
        const char *gespeichert;
    };
    const Fall faelle[] = {
        {"DBRadioGroup3", "4", "Up", 0, "S"},
        {"DBRadioGroup4", "5", "Up", 0, "P"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.gruppe);
        const QString gruppe = QString::fromLatin1(fall.gruppe);
        aufDerKarte(gruppe + u"/1"_s, [&](Belegformular &form) {
            QWidget *ziel = knopfOderBox(form, gruppe + u"/%1"_s.arg(fall.knopf));
            ASSERT_TRUE(windowmanager::keys({QString::fromLatin1(fall.taste)}));
            EXPECT_TRUE(QTest::qWaitFor([ziel] { return QApplication::focusWidget() == ziel; }, 3000))
                << "on " << name(QApplication::focusWidget());
            EXPECT_TRUE(static_cast<QAbstractButton *>(ziel)->isChecked());
        });
        EXPECT_EQ(daten->feld(12, QString::fromLatin1(fall.feld)).toStdString(), fall.gespeichert);
    }
    aufDerKarte(u"DBRadioGroup4/0"_s, [&](Belegformular &form) {
        ASSERT_TRUE(windowmanager::keys({u"Down"_s}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == knopfOderBox(form, u"DBRadioGroup4/1"_s); },
                                    3000));
    });
    EXPECT_EQ(daten->feld(12, u"5"_s).toStdString(), "L");
}

SPEICHER_TESTS(PaketOptionenAmDesktop);

} // namespace
