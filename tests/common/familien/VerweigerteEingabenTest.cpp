// Text a box refuses, once over every form of every family (the entry form,
// the line form and the forms of further lines): it never keeps the clerk
// in the form (Esc brings back the stored value, closing the window drops
// the refused text alone and stores what the boxes took), and whatever
// posts meanwhile (a rule
// as another box is left, a button) says the box's message at most once,
// puts the clerk back into it and writes nothing; none of it ever reaches
// the error report.
#include "Familienformulare.h"
#include "support/EchteMeldungen.h"
#include "support/RefusedBox.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/sys/UnhandledException.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include <optional>

namespace {

using namespace vertrag;

// A button the clerk can click: no check or radio box (their own tests),
// none of the bars' own.
bool klickbar(const QAbstractButton *knopf)
{
    if (qobject_cast<const QCheckBox *>(knopf) || qobject_cast<const QRadioButton *>(knopf) || knopf->isHidden()
        || !knopf->isEnabled())
        return false;
    for (const QObject *eltern = knopf->parent(); eltern; eltern = eltern->parent()) {
        if (qobject_cast<const QTabBar *>(eltern) || qobject_cast<const QLineEdit *>(eltern))
            return false;
    }
    return true;
}

// A left click as the mouse gives it, also on a button that takes no focus.
void klicken(QAbstractButton *knopf)
{
    interaction::clickAt(knopf, knopf->rect().center());
}

// The stored lines of a field ("table.name=value"), by the field's table.
QStringList feldzeilen(const QStringList &beleg, const db::Table &tabelle, const QString &feld)
{
    QString name = tabelle.tableName();
    if (name.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
        name.chop(3);
    const QString anfang = name + u'.' + feld + u'=';
    QStringList zeilen;
    for (const QString &zeile : beleg) {
        if (zeile.startsWith(anfang, Qt::CaseInsensitive))
            zeilen << zeile.mid(anfang.size());
    }
    return zeilen;
}

// The stored lines of the box's field.
QStringList gespeichertIn(const QStringList &beleg, const ui::DataEdit *edit)
{
    return feldzeilen(beleg, *edit->dataSource()->dataSet(), edit->dataField());
}

class VerweigerteEingaben : public Familienformulare
{
protected:
    static QString verweigert(const ui::DataEdit *edit) { return refusedText(edit); }

    // Every empty box that takes a "1" filled and stored: what the form
    // stored so far is the starting point.
    QStringList gefuelltGespeichert(Eingabeformular &form, const QList<Eingabefeld> &felder)
    {
        fuellen(form, felder);
        for (const Eingabefeld &zeile : felder) {
            if (ui::DataEdit *edit = eingabefeld(form, zeile))
                ui::guard([edit] { edit->dataSource()->dataSet()->checkBrowseMode(); });
        }
        return belegInhalt();
    }
    // After the close: the mark the one box took is stored, the refusing
    // box's field as it was stored `bisher`.
    void gespeichertNachSchluss(const ui::DataEdit *genommen, const QString &marke, const ui::DataEdit *box,
                                const QStringList &bisher)
    {
        const QStringList nachher = belegInhalt();
        EXPECT_TRUE(gespeichertIn(nachher, genommen).contains(marke)) << "the text the box took is lost";
        EXPECT_EQ(gespeichertIn(nachher, box).join(u'|').toStdString(),
                  gespeichertIn(bisher, box).join(u'|').toStdString());
    }

    // The first text box whose field the document stores that takes the
    // mark as typed, nothing said; the mark left in it.
    static ui::DataEdit *markeEingeben(Eingabeformular &form, const QList<Eingabefeld> &felder, const QString &marke,
                                       const QStringList &gespeichert)
    {
        for (const Eingabefeld &zeile : felder) {
            ui::DataEdit *edit = eingabefeld(form, zeile);
            if (!edit || edit->field()->type() != db::FieldType::Alpha || !edit->inputMask().isEmpty()
                || edit->maxLength() < marke.size() || !edit->refusal(marke).isEmpty()
                || gespeichertIn(gespeichert, edit).isEmpty())
                continue;
            if (eingebenUndVerlassen(form, edit, marke).isEmpty() && edit->field()->asString() == marke
                && !edit->hasPendingInput())
                return edit;
            edit->reset();
        }
        return nullptr;
    }
    // The first box besides that one that refuses a text: a number too
    // large, or letters.
    static ui::DataEdit *verweigernderKasten(Eingabeformular &form, const QList<Eingabefeld> &felder,
                                             const ui::DataEdit *ausser)
    {
        for (const Eingabefeld &zeile : felder) {
            ui::DataEdit *edit = eingabefeld(form, zeile);
            if (edit && edit != ausser && !verweigert(edit).isEmpty())
                return edit;
        }
        return nullptr;
    }
};

// What each box refuses ("1e300" in a number box, letters where a rule
// wants a number), refused as the box is left: Esc brings back what it
// showed and its field holds. Then a number the record takes, stored, and
// the refused text again in the first of them: the window's close button
// closes the form with nothing of the text stored.
TEST_P(VerweigerteEingaben, ARefusedEntryNeverTrapsTheForm)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    Fehlerberichte fehler;
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        fuellen(form, felder);
        ui::DataEdit *erstes = nullptr;
        QString ersterText;
        for (const Eingabefeld &zeile : felder) {
            ui::DataEdit *edit = eingabefeld(form, zeile);
            if (!edit)
                continue;
            {
                RecordingDialogs dialoge;
                form.fokusAuf(edit);
                QApplication::processEvents();
            }
            const QString getippt = verweigert(edit);
            if (getippt.isEmpty())
                continue;
            SCOPED_TRACE(zeile.steuerelement.toStdString() + ": " + getippt.toStdString());
            const QString gezeigt = edit->text();
            const QVariant wert = edit->field()->value();
            EXPECT_FALSE(eingebenUndVerlassen(form, edit, getippt).isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), edit);
            {
                RecordingDialogs dialoge;
                tasteDruecken(Qt::Key_Escape);
                EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
            }
            EXPECT_FALSE(edit->hasPendingInput());
            EXPECT_EQ(edit->text(), gezeigt);
            EXPECT_EQ(edit->field()->value(), wert);
            EXPECT_TRUE(form.isVisible());
            if (!erstes) {
                erstes = edit;
                ersterText = getippt;
            }
        }
        if (!erstes)
            return;
        SCOPED_TRACE(erstes->objectName().toStdString());
        // A number taken and stored; the refused text after it stores nothing.
        eingebenUndVerlassen(form, erstes, QStringLiteral("7"));
        QApplication::processEvents();
        ui::guard([erstes] { erstes->dataSource()->dataSet()->checkBrowseMode(); });
        const QStringList vorher = belegInhalt();
        eingebenUndVerlassen(form, erstes, ersterText);
        ASSERT_TRUE(erstes->hasPendingInput());
        {
            RecordingDialogs dialoge;
            form.close();
            QApplication::processEvents();
        }
        EXPECT_FALSE(form.isVisible()) << "the form keeps the clerk";
        EXPECT_EQ(belegInhalt().join(u'\n').toStdString(), vorher.join(u'\n').toStdString());
    });
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
}

// Text waiting in the form's first box that refuses it, its refusal said
// as it was left. Then every other box is left (its rules run: computed
// boxes, a post) and every button clicked: whatever posts says the box's
// message at most once, the clerk is back in the box, and its record is
// not written.
TEST_P(VerweigerteEingaben, WhatPostsMeetsTheRefusedTextQuietly)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    Fehlerberichte fehler;
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        fuellen(form, felder);
        ui::DataEdit *box = nullptr;
        QString getippt;
        for (const Eingabefeld &zeile : felder) {
            box = eingabefeld(form, zeile);
            if (box && !(getippt = verweigert(box)).isEmpty())
                break;
            box = nullptr;
        }
        if (!box)
            return;
        SCOPED_TRACE(box->objectName().toStdString() + ": " + getippt.toStdString());
        const QString tabelle = box->dataSource()->dataSet()->tableName();
        const QString meldung = eingebenUndVerlassen(form, box, getippt).value(0);
        ASSERT_FALSE(meldung.isEmpty());
        Abbrecher abbrecher;
        const auto ausloesen = [&](const QString &was, const std::function<void()> &handlung) {
            if (!form.isVisible())
                return;
            SCOPED_TRACE(was.toStdString());
            // A rule may have written the box meanwhile.
            if (!box->hasPendingInput())
                eingebenUndVerlassen(form, box, getippt);
            const QStringList vorher = daten->zeilenText(tabelle, 3, {});
            RecordingDialogs dialoge;
            // As the application takes what escapes an event.
            try {
                handlung();
            } catch (...) {
                ui::reportCurrentException(was);
            }
            for (int runde = 0; runde < 3; ++runde)
                QApplication::processEvents();
            if (!box->hasPendingInput())
                return;
            const qsizetype gesagt = dialoge.messages.count(meldung);
            EXPECT_LE(gesagt, 1) << dialoge.messages.join(u'|').toStdString();
            if (gesagt == 1) {
                EXPECT_EQ(QApplication::focusWidget(), box);
            }
            EXPECT_EQ(daten->zeilenText(tabelle, 3, {}).join(u'\n').toStdString(), vorher.join(u'\n').toStdString());
        };
        for (const Eingabefeld &zeile : felder) {
            QWidget *control = form.steuerelement(zeile.steuerelement);
            if (control && control != box && control->metaObject()->indexOfSignal("exited()") >= 0)
                ausloesen(zeile.steuerelement, [control] { QMetaObject::invokeMethod(control, "exited"); });
        }
        for (QAbstractButton *knopf : form.findChildren<QAbstractButton *>()) {
            if (klickbar(knopf))
                ausloesen(knopf->objectName() + u' ' + knopf->text(), [knopf] { klicken(knopf); });
        }
    });
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
}

// The sources of every box computed from others (as their fields change,
// or as the clerk types: a typed computation, a typed total): a number
// typed and taken back with Esc, and (where the form does not say what a
// wrong text does) a source's text refused after digits it took ("7" of
// "7e300"), key by key, leave the computed box as the stored values make
// it, as before the first key; so does Esc after it.
TEST_P(VerweigerteEingaben, AComputedBoxNeverShowsAValueMadeFromRefusedText)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    Fehlerberichte fehler;
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        fuellen(form, felder);
        for (const Eingabefeld &zeile : felder) {
            auto *ziel = qobject_cast<ui::DataEdit *>(form.steuerelement(zeile.steuerelement));
            if (!ziel || !ziel->field())
                continue;
            QList<QWidget *> quellen;
            // A typed total or computation whose form says what a wrong
            // text does keeps what it computed from the digits taken
            // (FalscheTexteTest.cpp); Esc still brings back the stored values.
            const bool letzterWertBleibt = zeile.art.tippsumme || zeile.art.tipprechnung;
            if (zeile.art.rechnung) {
                for (const QString &feld : zeile.art.rechnung->quellen)
                    quellen << form.steuerelementFuer(feld);
            }
            if (zeile.art.tipprechnung) {
                for (const QString &feld : zeile.art.tipprechnung->quellen)
                    quellen << form.steuerelementFuer(feld);
            }
            if (zeile.art.tippsumme) {
                for (const Summenteil &teil : zeile.art.tippsumme->teile) {
                    for (const QString &box : teil.boxen)
                        quellen << form.steuerelement(box);
                }
            }
            for (QWidget *quelle : quellen) {
                auto *edit = qobject_cast<ui::DataEdit *>(quelle);
                if (!edit || !edit->field() || edit->isReadOnly() || !edit->isEnabled()
                    || !edit->inputMask().isEmpty())
                    continue;
                SCOPED_TRACE(zeile.steuerelement.toStdString() + " <- " + edit->objectName().toStdString());
                // What the box says as it is typed into is not asked here.
                RecordingDialogs dialoge;
                form.fokusAuf(edit);
                QApplication::processEvents();
                // A number it takes, stored, for the computation to start from.
                edit->selectAll();
                tastaturTippen(form, QStringLiteral("2"));
                if (edit->hasPendingInput()) {
                    tasteDruecken(Qt::Key_Escape);
                    continue;
                }
                edit->reset();
                const QString vorher = ziel->field()->asString();
                // A family that stores what reaches a total at once (D.V.1)
                // has stored the digits taken: the record is then made of them.
                int gebucht = 0;
                db::Subscription buchung = edit->dataSource()->dataSet()->afterPost.add([&](db::Table &) { ++gebucht; });
                // A number taken and taken back with Esc.
                edit->selectAll();
                tastaturTippen(form, QStringLiteral("3"));
                tasteDruecken(Qt::Key_Escape);
                if (gebucht == 0)
                    EXPECT_EQ(ziel->field()->asString(), vorher);
                if (gebucht == 0 && !letzterWertBleibt) {
                    edit->selectAll();
                    tastaturTippen(form, QStringLiteral("7e300"));
                }
                if (gebucht == 0 && edit->hasPendingInput()) {
                    EXPECT_EQ(ziel->field()->asString(), vorher);
                    tasteDruecken(Qt::Key_Escape);
                    EXPECT_FALSE(edit->hasPendingInput());
                    EXPECT_EQ(ziel->field()->asString(), vorher);
                }
                buchung.remove();
                if (edit->hasPendingInput())
                    tasteDruecken(Qt::Key_Escape);
            }
        }
    });
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
}

// A box's text refused after digits it took ("7" of "7e300"), its refusal
// said as it is left, then Esc: the first click on the form's "&Schließen"
// closes the form (whatever it asks meanwhile answered as the clerk who
// only wants to close does). The box tried is a source of a computed box
// where the form has one, else the first box that refuses the text.
TEST_P(VerweigerteEingaben, AfterARefusalAndEscTheFirstClickOnSchliessenCloses)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    Fehlerberichte fehler;
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        fuellen(form, felder);
        auto *schliessen = form.findChild<QAction *>(QStringLiteral("Schliessen1"));
        auto *leiste = form.findChild<QMenuBar *>();
        if (!schliessen || !leiste)
            return;
        const auto tippbar = [](ui::DataEdit *edit) {
            return edit && edit->field() && !edit->isReadOnly() && edit->isEnabled() && edit->inputMask().isEmpty();
        };
        ui::DataEdit *box = nullptr;
        for (const Eingabefeld &zeile : felder) {
            for (const QString &quelle : zeile.art.rechnung ? zeile.art.rechnung->quellen : QStringList()) {
                auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelementFuer(quelle));
                if (!box && tippbar(edit) && !verweigert(edit).isEmpty())
                    box = edit;
            }
        }
        for (const Eingabefeld &zeile : felder) {
            ui::DataEdit *edit = eingabefeld(form, zeile);
            if (!box && tippbar(edit) && !verweigert(edit).isEmpty())
                box = edit;
        }
        if (!box)
            return;
        SCOPED_TRACE(box->objectName().toStdString());
        RecordingDialogs dialoge;
        Abbrecher abbrecher;
        form.fokusAuf(box);
        QApplication::processEvents();
        box->selectAll();
        tastaturTippen(form, QStringLiteral("7e300"));
        if (!box->hasPendingInput())
            return;
        box->commit();
        QApplication::processEvents();
        tasteDruecken(Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_FALSE(box->hasPendingInput());
        mausKlick(leiste, QPointF(leiste->actionGeometry(schliessen).center()));
        EXPECT_FALSE(form.isVisible()) << "the first click on \"Schließen\" did nothing";
    });
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
}

// A text the record takes typed into one box, a text another box refuses
// typed into that one (its refusal said as it is left), then the form
// closed: by "&Schließen", by the window's close button, or by
// "&Schließen" after Esc in the refusing box. The form closes at once; the
// refused text alone goes, the text taken is stored as the form's close
// stores it, and the refusing box's field is stored as it was.
TEST_P(VerweigerteEingaben, ClosingStoresWhatTheBoxesTookAndDropsOnlyTheRefusedText)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    enum class Schluss { Schliessen, Fensterknopf, EscDannSchliessen };
    const struct
    {
        Schluss schluss;
        const char *name;
    } faelle[] = {{Schluss::Schliessen, "Schließen"},
                  {Schluss::Fensterknopf, "window's close button"},
                  {Schluss::EscDannSchliessen, "Esc, then Schließen"}};
    Fehlerberichte fehler;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        belegEntfernen();
        int runde = 0;
        jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
            const QString marke = QStringLiteral("Zq%1").arg(++runde);
            const QStringList vorher = gefuelltGespeichert(form, felder);
            // What the boxes' checks say while they are tried is not this test's.
            std::optional<RecordingDialogs> nebenbei(std::in_place);
            ui::DataEdit *genommen = markeEingeben(form, felder, marke, vorher);
            if (!genommen)
                return;
            // The first other box that refuses a text, else a mask half filled.
            ui::DataEdit *box = verweigernderKasten(form, felder, genommen);
            nebenbei.reset();
            if (box) {
                EXPECT_FALSE(eingebenUndVerlassen(form, box, verweigert(box)).isEmpty());
            } else {
                for (const Eingabefeld &zeile : felder) {
                    ui::DataEdit *edit = eingabefeld(form, zeile);
                    if (box || !edit || edit == genommen || edit->inputMask().isEmpty())
                        continue;
                    if (!eingebenUndVerlassen(form, edit, QStringLiteral("0")).isEmpty() && edit->hasPendingInput())
                        box = edit;
                    else
                        edit->reset();
                }
            }
            if (!box)
                return;
            SCOPED_TRACE(genommen->objectName().toStdString() + " and " + box->objectName().toStdString());
            ASSERT_TRUE(box->hasPendingInput());
            auto *schliessen = form.findChild<QAction *>(QStringLiteral("Schliessen1"));
            ASSERT_NE(schliessen, nullptr);
            Abbrecher abbrecher;
            {
                RecordingDialogs dialoge;
                switch (fall.schluss) {
                case Schluss::Fensterknopf:
                    form.close();
                    break;
                case Schluss::EscDannSchliessen:
                    tasteDruecken(Qt::Key_Escape);
                    ASSERT_FALSE(box->hasPendingInput());
                    [[fallthrough]];
                case Schluss::Schliessen:
                    schliessen->trigger();
                    break;
                }
                QApplication::processEvents();
            }
            EXPECT_FALSE(form.isVisible()) << "the form keeps the clerk";
            EXPECT_FALSE(box->hasPendingInput());
            gespeichertNachSchluss(genommen, marke, box, vorher);
        });
    }
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Familien, VerweigerteEingaben,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

// The same close on a desktop with a window manager and real message boxes,
// which take the focus and give it back to the form: the refused text typed
// key by key and its box left (its refusal said), then the window manager's
// close button or a click on "&Schließen". The form closes at once, the
// box's refusal not said again; the text taken is stored, and the close
// stores nothing of the refused text. What the family's close asks besides
// (its check of required boxes) is answered as the clerk who only wants to
// close does.
class VerweigerteEingabenAmDesktop : public VerweigerteEingaben
{
protected:
    void SetUp() override
    {
        if (!windowmanager::present())
            GTEST_SKIP() << "needs a window manager (scripts/with-window-manager.sh)";
        VerweigerteEingaben::SetUp();
    }
};

// A form the close shows (a check of required boxes) closed as cancelled;
// message boxes are left to EchteMeldungen.
class FormAbbrecher
{
public:
    FormAbbrecher()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto *form = qobject_cast<ui::Form *>(QApplication::activeModalWidget()))
                form->setModalResult(ui::ModalResult::Cancel);
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

TEST_P(VerweigerteEingabenAmDesktop, ClosingDropsOnlyTheRefusedTextWithRealMessageBoxes)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    enum class Schluss { Fensterknopf, Schliessen };
    Fehlerberichte fehler;
    for (const Schluss schluss : {Schluss::Fensterknopf, Schluss::Schliessen}) {
        SCOPED_TRACE(schluss == Schluss::Fensterknopf ? "the window's close button" : "Schließen");
        belegEntfernen();
        int runde = 0;
        jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
            const QString marke = QStringLiteral("Zq%1").arg(++runde);
            const QStringList vorher = gefuelltGespeichert(form, felder);
            ASSERT_TRUE(windowmanager::showActive(form));
            std::optional<EchteMeldungen> nebenbei(std::in_place);
            ui::DataEdit *genommen = markeEingeben(form, felder, marke, vorher);
            ui::DataEdit *box = genommen ? verweigernderKasten(form, felder, genommen) : nullptr;
            if (!box)
                return;
            SCOPED_TRACE(genommen->objectName().toStdString() + " and " + box->objectName().toStdString());
            const QString verweigerung = box->refusal(verweigert(box));
            // Its page shown, scrolled into sight.
            form.fokusAuf(box);
            typeIntoBox(box, verweigert(box));
            windowsystem::key(box, Qt::Key_Tab);
            settleOn(form);
            nebenbei.reset();
            ASSERT_TRUE(box->hasPendingInput());
            // A rule that stores as the clerk types has stored what the box
            // took on the way: the close adds nothing of the refused text.
            const QStringList vorSchluss = belegInhalt();
            FormAbbrecher abbrecher;
            EchteMeldungen meldungen;
            if (schluss == Schluss::Fensterknopf)
                closeWindow(form);
            else
                clickMenuItem(*form.findChild<QMenuBar *>(), form.findChild<QAction *>(QStringLiteral("Schliessen1")));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 10000)) << "the form keeps the clerk";
            windowmanager::settle(form);
            EXPECT_FALSE(meldungen.texte.contains(verweigerung)) << meldungen.texte.join(u'|').toStdString();
            gespeichertNachSchluss(genommen, marke, box, vorSchluss);
        });
    }
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Familien, VerweigerteEingabenAmDesktop,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
