// Where the clerk's first keys land on a desktop with a window manager and a
// German keyboard: a form opens with the keyboard in the first box of its
// tab order, in sight, its text selected so that the first key replaces it;
// Alt with a letter no menu uses types nothing.
#include "Zeilenknopfformulare.h"

#include "support/AktivesFenster.h"
#include "support/Cursorstand.h"
#include "support/WindowManager.h"

#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/Table.h"
#include "platform/ui/Action.h"
#include "platform/ui/ScrollBox.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

namespace {

using namespace vertrag;

// Families of every folder, their entry forms with and without pages and
// line lists.
const Vertragsfamilie *vertragsfamilie(const char *name)
{
    for (const Vertragsfamilie &familie : vertragsfamilien) {
        if (std::string_view(familie.name) == name)
            return &familie;
    }
    return nullptr;
}

std::vector<Vertragsfamilie> familien(std::initializer_list<const char *> namen)
{
    std::vector<Vertragsfamilie> auswahl;
    for (const char *name : namen)
        auswahl.push_back(*vertragsfamilie(name));
    return auswahl;
}

class ErsteTasteAmDesktop : public Zeilenknopfformulare
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        Zeilenknopfformulare::SetUp();
        if (!HasFatalFailure() && !IsSkipped())
            ASSERT_TRUE(windowmanager::germanKeyboard());
    }

    // The first box of the form's field table that the keyboard stops at:
    // the first of the tab order (a box put behind another is no start).
    static QWidget *ersteBox(Eingabeformular &form)
    {
        for (const Eingabefeld &zeile : form.felder()) {
            QWidget *box = form.steuerelement(zeile.steuerelement);
            if (box && zeile.tabNach.isEmpty() && box->isVisibleTo(&form) && box->isEnabled()
                && (box->focusPolicy() & Qt::TabFocus))
                return box;
        }
        return nullptr;
    }
    static bool inSicht(Eingabeformular &form, QWidget *box)
    {
        return form.scrollBoxVon(box)->inSight(box);
    }
    // What the clerk types into the box: a text, a date where it takes a
    // date, or a number where it takes numbers only.
    static QString eingabe(QWidget *box, const QString &text)
    {
        auto *edit = qobject_cast<ui::DataEdit *>(box);
        if (!edit || !edit->field() || edit->field()->type() == db::FieldType::Alpha)
            return text;
        return edit->field()->type() == db::FieldType::Date ? QStringLiteral("1.2.2025") : QStringLiteral("7");
    }
    // The keys that type the text on the X server.
    static QStringList tasten(const QString &text)
    {
        QStringList namen;
        for (const QChar c : text)
            namen << (c == u'.' ? QStringLiteral("period") : QString(c));
        return namen;
    }
    static bool hatMenue(Eingabeformular &form, const QString &text)
    {
        for (QAction *eintrag : form.menuBar()->actions()) {
            if (eintrag->text() == text)
                return true;
        }
        return false;
    }
    // The entry form as it opened: the keyboard in its first box, in sight,
    // what the box holds selected; typed into with Alt+Q (and Alt+W where
    // the form has no "&Wechseln") between the keys. The second time a click
    // into it and a key, and the window's return mid-typing. A data edit's
    // field and what it holds then.
    void erstesTippen(Eingabeformular &form, int runde, QString &erwartet, QString &feldname)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(form); }, 10000));
        QWidget *erste = ersteBox(form);
        ASSERT_NE(erste, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == erste; }, 2000))
            << "the keyboard in " << name(QApplication::focusWidget()) << ", not in " << name(erste);
        EXPECT_TRUE(inSicht(form, erste)) << name(erste);
        auto *edit = qobject_cast<ui::DataEdit *>(erste);
        if (!edit || !edit->field())
            return;
        const QString getippt = eingabe(erste, QStringLiteral("Qz%1").arg(runde));
        EXPECT_EQ(edit->selectedText(), edit->text()) << "what the box holds is selected";
        QStringList keys = tasten(getippt.left(1));
        keys << QStringLiteral("alt+q");
        if (!hatMenue(form, QStringLiteral("&Wechseln")))
            keys << QStringLiteral("alt+w");
        keys << tasten(getippt.mid(1));
        ASSERT_TRUE(windowmanager::keys(keys));
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text().endsWith(getippt.mid(1)); }, 5000))
            << "typed into " << name(QApplication::focusWidget());
        EXPECT_EQ(edit->text(), getippt) << "the first key in place of what the box held; Alt chords type nothing";
        if (runde == 2 && edit->text().size() >= 2) {
            cursorstand::klickenUndTippen(*edit, QStringLiteral("k"));
            cursorstand::zurueckkommenLassen(form, *edit, *edit);
        }
        erwartet = edit->text();
        feldname = edit->field()->name();
    }
    static std::string name(const QWidget *widget)
    {
        return widget ? std::string(widget->metaObject()->className()) + " " + widget->objectName().toStdString()
                      : std::string("nothing");
    }
    // Document 3 with two lines in each line table, shown in the register.
    std::unique_ptr<TfrmRegie> registerMitBeleg()
    {
        std::unique_ptr<TfrmRegie> regie = regieOeffnen();
        regie->regie().neuerBeleg(3);
        for (const Belegart::Zeilengruppe &gruppe : art->eingabe.zeilengruppen)
            daten->zweiZeilen(3, gruppe.tabelle);
        if (art->hatPositionen())
            zweiZeilenGezaehlt(art->tabellen.positionen);
        regie->kopf().refresh();
        EXPECT_TRUE(regie->kopf().findKey({3}));
        EXPECT_TRUE(windowmanager::showActive(*regie));
        return regie;
    }
};

// "&Bearbeiten" twice, the form left scrolled down in between: each time the
// first key lands in the first box, in sight, in place of what it holds (the
// second time what the first stored); Alt+Q, and Alt+W where the form has
// no "&Wechseln", type nothing. The second time a key after a click goes
// where the click put the cursor, and another window or a message mid-typing
// leaves cursor and selection as they were. Alt+S stores what was typed.
// "+" then: a text and Alt+S typed fast go into the line form's first box in
// place of what the new line proposes there (the order's "Anzahl" 1) and
// are stored.
TEST_P(ErsteTasteAmDesktop, TheFirstKeysReplaceWhatTheFirstBoxOfTheEntryFormAndOfItsLineFormHolds)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    std::unique_ptr<TfrmRegie> regie = registerMitBeleg();
    for (int runde = 1; runde <= 2; ++runde) {
        SCOPED_TRACE(runde == 1 ? "opened" : "opened again, left scrolled down");
        QString erwartet;
        QString feldname;
        ModalForms formulare;
        formulare.whenShown<Belegformular>([&](Belegformular &form) {
            erstesTippen(form, runde, erwartet, feldname);
            // Left scrolled down for the next opening.
            form.ScrollBox1->setPosition(form.ScrollBox1->verticalScrollBar()->maximum());
            RecordingDialogs dialoge;
            windowmanager::keys({QStringLiteral("alt+s")});
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 10000));
            if (form.isVisible())
                form.QDialog::done(ui::ModalResult::Cancel);
        });
        ui::guard([&] { regie->Bearbeiten(); });
        EXPECT_TRUE(formulare.allShown());
        if (!feldname.isEmpty())
            EXPECT_EQ(daten->kopffeld(3, feldname), daten->passend(feldname, erwartet).trimmed());
    }

    // The first line form its list's button opens.
    std::unique_ptr<Belegformular> form = belegDreiOeffnen(*regie);
    aktivZeigen(*form);
    const QList<Zeilenknopf> knoepfe = zeilenknoepfe(*art, *form);
    if (knoepfe.isEmpty()) {
        formularVerwerfen(form);
        return;
    }
    const Zeilenknopf &knopf = knoepfe.first();
    const int vorher = daten->zeilenIn(knopf.tabelle, 3);
    QString text;
    // The field and text its line holds, where the first box takes text.
    QString gespeichert;
    {
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([&](Positionsformular &zeilenform) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return windowmanager::active(zeilenform); }, 10000));
            QWidget *erste = ersteBox(zeilenform);
            EXPECT_TRUE(erste && QApplication::focusWidget() == erste)
                << "the keyboard in " << name(QApplication::focusWidget()) << ", not in " << name(erste);
            EXPECT_TRUE(erste && inSicht(zeilenform, erste));
            text = eingabe(erste, QStringLiteral("Schnell"));
            auto *edit = qobject_cast<ui::DataEdit *>(erste);
            if (edit && edit->field() && edit->field()->type() == db::FieldType::Alpha)
                gespeichert = edit->field()->name() + u'=' + text.left(edit->field()->size());
            else if (edit && edit->field() && edit->field()->type() == db::FieldType::Date)
                gespeichert = edit->field()->name() + QStringLiteral("=2025-02-01");
            else if (edit && edit->field() && edit->field()->isNumeric())
                gespeichert = edit->field()->name() + u'=' + text;
            if (edit)
                EXPECT_EQ(edit->selectedText(), edit->text()) << "what the box holds is selected";
            QStringList keys = tasten(text);
            keys << QStringLiteral("alt+s");
            EXPECT_TRUE(windowmanager::keys(keys));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !zeilenform.isVisible(); }, 10000));
            if (zeilenform.isVisible())
                zeilenform.QDialog::done(ui::ModalResult::Cancel);
        });
        QTimer::singleShot(0, form.get(), [&] {
            ui::guard([&] {
                ui::Action plus(form.get());
                knopf.zeilen->hinzufuegen();
            });
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return formulare.allShown(); }, 20000));
        windowmanager::settle(*form);
    }
    EXPECT_EQ(daten->zeilenIn(knopf.tabelle, 3), vorher + 1);
    const QStringList zeilen = daten->zeilenText(knopf.tabelle, 3, {});
    if (!gespeichert.isEmpty())
        EXPECT_TRUE(zeilen.contains(knopf.tabelle + u'.' + gespeichert, Qt::CaseInsensitive))
            << gespeichert.toStdString() << " in " << zeilen.join(u'|').toStdString();
    formularVerwerfen(form);
}

INSTANTIATE_TEST_SUITE_P(Familien, ErsteTasteAmDesktop,
                         testing::Combine(testing::ValuesIn(familien({"Ausfuhranmeldung", "Versandanmeldung",
                                                                      "AtlasAusfuhranmeldung", "Auftragsdaten",
                                                                      "AtaCarnet", "Packliste", "Eur1Bescheinigung",
                                                                      "CmrFrachtbrief", "IntrastatVersendung",
                                                                      "Lieferschein"})),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
