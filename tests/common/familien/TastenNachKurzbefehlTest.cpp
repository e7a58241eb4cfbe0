// Keys typed at once after a register's shortcut, on a desktop with a window
// manager and a German keyboard: each lands in the window the shortcut
// opens, in the order typed, however soon after the shortcut it comes.
#include "Familienformulare.h"

#include "support/TypingAhead.h"
#include "support/WindowManager.h"

#include "common/register/Belegformular.h"

#include <QInputDialog>

namespace {

using namespace vertrag;

Vertragsfamilie familieNamens(std::string_view name)
{
    return *std::ranges::find_if(vertragsfamilien, [name](const Vertragsfamilie &f) { return f.name == name; });
}

class KurzbefehlAmDesktop : public Familienformulare
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        Familienformulare::SetUp();
        if (!HasFatalFailure() && !IsSkipped())
            ASSERT_TRUE(windowmanager::germanKeyboard());
    }

    // Waits until the window has the keyboard and its box holds the text:
    // what the box holds then.
    static QString angekommen(QWidget &fenster, const TypingAhead &tastatur, const QString &erwartet)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(fenster); }, 10000));
        (void)QTest::qWaitFor(
            [&] {
                auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                return tastatur.done() && box && box->window() == &fenster && box->text() == erwartet;
            },
            5000);
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return box && box->window() == &fenster ? box->text() : QStringLiteral("(the keyboard elsewhere)");
    }
};

// "&Bearbeiten" (Alt+B) and "&Neu" (Alt+N), then four keys right after, at
// once or a little later: "&Bearbeiten"'s entry form holds them in its first
// box in place of what it held, and Alt+S stores them; "&Neu"'s number
// question holds them in place of the number it proposes, and Enter makes
// the document of that number. The register before the form takes none.
TEST_P(KurzbefehlAmDesktop, KeysTypedRightAfterARegistersShortcutAllLandInTheWindowItOpens)
{
    if (!mitFormular() || familie.vorNeu || familie.vorBearbeiten || art->regie.neuOhneNummernfrage)
        GTEST_SKIP() << "the family opens no entry form or asks first";
    struct Fall
    {
        const char *kurzbefehl;
        int pauseMs;
        QString text;
    };
    const QList<Fall> faelle{
        {"alt+b", 0, QStringLiteral("Krug")}, {"alt+b", 40, QStringLiteral("Mais")},
        {"alt+b", 80, QStringLiteral("Dose")}, {"alt+n", 0, QStringLiteral("4711")},
        {"alt+n", 40, QStringLiteral("4712")}, {"alt+n", 80, QStringLiteral("4713")},
    };
    std::unique_ptr<TfrmRegie> regie = regieOeffnen();
    regie->regie().neuerBeleg(3);
    regie->kopf().refresh();
    ASSERT_TRUE(windowmanager::showActive(*regie));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.kurzbefehl) + " and keys after " + std::to_string(fall.pauseMs) + " ms");
        ASSERT_TRUE(regie->kopf().findKey({3}));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return windowmanager::active(*regie) && windowmanager::hasKeyboard(*regie); }, 10000));
        const bool bearbeiten = std::string_view(fall.kurzbefehl) == "alt+b";
        QString gehalten;
        QString feldname;
        ModalForms formulare;
        std::unique_ptr<TypingAhead> tastatur;
        if (bearbeiten) {
            formulare.whenShown<Belegformular>([&](Belegformular &form) {
                gehalten = angekommen(form, *tastatur, fall.text);
                if (auto *edit = qobject_cast<ui::DataEdit *>(QApplication::focusWidget()); edit && edit->field())
                    feldname = edit->field()->name();
                RecordingDialogs dialoge;
                windowmanager::keys({QStringLiteral("alt+s")});
                EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 10000));
                if (form.isVisible())
                    form.QDialog::done(ui::ModalResult::Cancel);
            });
        } else {
            formulare.whenShown<QInputDialog>([&](QInputDialog &frage) {
                gehalten = angekommen(frage, *tastatur, fall.text);
                windowmanager::keys({QStringLiteral("Return")});
            });
            formulare.whenShown<Belegformular>([&](Belegformular &form) {
                EXPECT_TRUE(daten->vorhanden(fall.text.toLongLong())) << "the document of the number typed";
                form.setModalResult(ui::ModalResult::Cancel);
            });
        }
        tastatur = std::make_unique<TypingAhead>(QStringList{QString::fromLatin1(fall.kurzbefehl)}, fall.pauseMs,
                                                 TypingAhead::keysOf(fall.text));
        EXPECT_TRUE(QTest::qWaitFor([&] { return formulare.allShown() && !QApplication::activeModalWidget(); }, 20000));
        tastatur.reset();
        windowmanager::settle(*regie);
        EXPECT_EQ(gehalten.toStdString(), fall.text.toStdString()) << "every key, in order, in place of what was there";
        if (bearbeiten && !feldname.isEmpty())
            EXPECT_EQ(daten->kopffeld(3, feldname), daten->passend(feldname, fall.text).trimmed());
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, KurzbefehlAmDesktop,
                         testing::Combine(testing::Values(familieNamens("Auftragsdaten"), familieNamens("Packliste")),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
