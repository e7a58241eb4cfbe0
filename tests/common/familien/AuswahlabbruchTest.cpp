// A lookup opens on what is typed and leaves the box as it is, by F9 and
// by its button, in every box of every form that has one: nothing is said
// before its picker opens. Cancelled, the keyboard stays in the box, its
// cursor where the clerk left it, the box keeps what was typed and its own
// check (a type-ahead's message) speaks once, before anything of it is
// stored, whatever moves the focus on afterwards. And a menu opened and
// closed without a choice, by its key or by the mouse, leaves nothing and
// says nothing: the clerk types on in his box.
#include "Familienformulare.h"
#include "Verlassenshilfen.h"

#include "support/WindowSystem.h"

#include "common/eingabe/Eingabeauswahl.h"
#include "platform/ui/Guard.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

#include <algorithm>
#include <string_view>

namespace {

using namespace vertrag;

enum class Weg { F9, Knopf };

const char *wegName(Weg weg)
{
    return weg == Weg::F9 ? "F9" : "its button";
}

// The pickers the form's lookups name, as the master data shows them: a
// window of their own, modal, which the clerk cancels. What he had been
// told when one opened is kept.
class AbgebrochenePicker
{
public:
    AbgebrochenePicker(const QList<Auswahlbindung> &auswahlen, const QStringList &gesagt)
    {
        QSet<QString> namen;
        for (const Auswahlbindung &bindung : auswahlen)
            namen.insert(bindung.auswahl);
        for (const QString &name : std::as_const(namen)) {
            vorher_.append({name, auswahlNamens(name)});
            auswahlRegistrieren(name, [this, &gesagt](const Auswahlanfrage &anfrage) -> Auswahlergebnis {
                beimOeffnen.append(gesagt);
                QDialog picker(anfrage.eltern);
                QTimer::singleShot(0, &picker, &QDialog::reject);
                picker.exec();
                return std::nullopt;
            });
        }
    }
    ~AbgebrochenePicker()
    {
        for (const auto &[name, auswahl] : std::as_const(vorher_))
            auswahlRegistrieren(name, auswahl);
    }
    AbgebrochenePicker(const AbgebrochenePicker &) = delete;
    AbgebrochenePicker &operator=(const AbgebrochenePicker &) = delete;

    // What had been said when each picker opened.
    QList<QStringList> beimOeffnen;

private:
    QList<std::pair<QString, Auswahlfunktion>> vorher_;
};

class Auswahlabbruch : public Familienformulare
{
protected:
    // A text the box takes that no master record holds (the type-ahead
    // stand-ins find "7" only), one of its own for each round, with room
    // for `danach` more characters. Empty where the box takes none.
    static QString unbekannt(ui::DataEdit *edit, int runde, int danach = 0)
    {
        static const QString zeichen = QStringLiteral("912345680ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QStringList texte{QString(zeichen.at(runde % zeichen.size())), QString::number(runde + 10),
                                QStringLiteral("Z"), QStringLiteral("01.02.2025")};
        // A pattern's box takes only what fills it.
        QLineEdit muster;
        muster.setInputMask(edit->inputMask());
        for (const QString &text : texte) {
            muster.setText(text);
            if (text.size() + danach <= edit->maxLength() && edit->refusal(text).isEmpty() && muster.hasAcceptableInput())
                return text;
        }
        return {};
    }

    // The message of the box's type-ahead; empty without one.
    static QString keinTreffer(Eingabeformular &form, const QString &box)
    {
        for (const Tippuebernahme &tipp : form.tippuebernahmen()) {
            if (tipp.steuerelement == box)
                return tipp.keinTreffer;
        }
        return {};
    }

    static const Eingabefeld *zeileVon(Eingabeformular &form, const QString &steuerelement)
    {
        for (const Eingabefeld &zeile : form.felder()) {
            if (zeile.steuerelement == steuerelement)
                return &zeile;
        }
        return nullptr;
    }

    // The boxes a lookup opens from that way, each with its button.
    static QList<std::pair<QString, QString>> nachschlaege(Eingabeformular &form, Weg weg)
    {
        QList<std::pair<QString, QString>> liste;
        for (const Auswahlbindung &bindung : form.auswahlen()) {
            if (weg == Weg::Knopf) {
                const Eingabefeld *zeile = zeileVon(form, bindung.nebenSteuerelement);
                if (zeile && eingabefeld(form, *zeile))
                    liste.append({zeile->steuerelement, bindung.knopf});
                continue;
            }
            for (const Eingabefeld &zeile : form.felder()) {
                if (zeile.auswahl == bindung.knopf && eingabefeld(form, zeile))
                    liste.append({zeile.steuerelement, bindung.knopf});
            }
        }
        return liste;
    }

    // The clerk's click on the button, scrolled into sight first.
    static void klicken(Eingabeformular &form, QAbstractButton *knopf)
    {
        for (QWidget *w = knopf->parentWidget(); w; w = w->parentWidget()) {
            if (auto *bereich = qobject_cast<QScrollArea *>(w))
                bereich->ensureWidgetVisible(knopf);
        }
        const QPoint mitte = knopf->rect().center();
        EXPECT_EQ(form.childAt(knopf->mapTo(&form, mitte)), knopf) << "the button is covered";
        windowsystem::click(knopf, mitte);
    }

    // The lookup opened as the clerk opens it; the form active again
    // afterwards, as the window system makes it once the picker is gone.
    static bool oeffnen(Eingabeformular &form, ui::DataEdit *edit, const QString &knopfName, Weg weg)
    {
        if (weg == Weg::F9) {
            windowsystem::key(edit, Qt::Key_F9);
        } else {
            auto *knopf = qobject_cast<QAbstractButton *>(form.steuerelement(knopfName));
            if (!knopf || !knopf->isVisible() || !knopf->isEnabled())
                return false;
            klicken(form, knopf);
        }
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        return true;
    }

    // Every form of the family on a fresh document 3.
    void jedeForm(const Handlung &handeln)
    {
        belegEntfernen();
        jedesFormular(handeln);
    }

    // The lookup behind a button.
    static const Auswahlbindung &bindungVon(const Eingabeformular &form, const QString &knopf)
    {
        const QList<Auswahlbindung> &auswahlen = form.auswahlen();
        const auto gefunden = std::find_if(auswahlen.begin(), auswahlen.end(),
                                           [&knopf](const Auswahlbindung &b) { return b.knopf == knopf; });
        static const Auswahlbindung keine;
        return gefunden == auswahlen.end() ? keine : *gefunden;
    }

    // The box entered, the text typed and its lookup opened that way (and
    // cancelled): no word before the picker. False where the box is not
    // reached or the lookup does not open. `vorher`: the messages said
    // before the lookup.
    static bool nachschlagen(Eingabeformular &form, ui::DataEdit *edit, const QString &text, const QString &knopf,
                             Weg weg, const AbgebrochenePicker &picker, const QStringList &mitteilungen,
                             qsizetype &vorher)
    {
        {
            // What leaving the box before says is its own.
            RecordingDialogs davor;
            form.fokusAuf(edit);
            QApplication::processEvents();
        }
        if (!edit->hasFocus())
            return false;
        eintippen(edit, text);
        // The clerk's cursor at the start of his text.
        edit->setCursorPosition(0);
        vorher = mitteilungen.size();
        const qsizetype geoeffnet = picker.beimOeffnen.size();
        if (!oeffnen(form, edit, knopf, weg))
            return false;
        EXPECT_EQ(picker.beimOeffnen.size(), geoeffnet + 1) << "the picker did not open";
        if (picker.beimOeffnen.size() > geoeffnet)
            EXPECT_EQ(picker.beimOeffnen.last().mid(vorher), QStringList()) << "said before the picker";
        return true;
    }
};

// By F9 and by the button: no word before the picker; cancelled, the
// keyboard and the cursor where they were (or where the lookup puts them
// after a cancel); then Tab and the close, the type-ahead's message once.
TEST_P(Auswahlabbruch, ACancelledLookupLeavesTheBoxToSayItsWordOnce)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    int geprueft = 0;
    for (Weg weg : {Weg::F9, Weg::Knopf}) {
        jedeForm([&](Eingabeformular &form, const QList<Eingabefeld> &) {
            Tippquellen quellen(form.tippuebernahmen(), true);
            Antworten dialoge;
            AbgebrochenePicker picker(form.auswahlen(), dialoge.mitteilungen);
            QStringList erwartet;
            int runde = 0;
            for (const auto &[box, knopf] : nachschlaege(form, weg)) {
                SCOPED_TRACE(testing::Message() << box.toStdString() << " by " << wegName(weg));
                auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(box));
                const QString text = unbekannt(edit, runde++);
                if (text.isEmpty() || !form.isVisible())
                    continue;
                qsizetype vorher = 0;
                if (!nachschlagen(form, edit, text, knopf, weg, picker, dialoge.mitteilungen, vorher))
                    continue;
                ++geprueft;
                const Auswahlbindung &bindung = bindungVon(form, knopf);
                if (!bindung.fokusNachAbbruch.isEmpty()) {
                    EXPECT_EQ(QApplication::focusWidget(), form.steuerelement(bindung.fokusNachAbbruch))
                        << "cancelled, the box's first line";
                } else if (bindung.fokusAuchNachAbbruch) {
                    if (bindung.fokus == FokusDanach::Ziel && !bindung.fokusBleibtWenn)
                        EXPECT_EQ(QApplication::focusWidget(), form.steuerelement(bindung.fokusZiel))
                            << "cancelled, on as after a row taken";
                } else {
                    EXPECT_EQ(QApplication::focusWidget(), edit) << "cancelled, the keyboard stays in the box";
                    EXPECT_EQ(edit->cursorPosition(), 0) << "the cursor where the clerk left it";
                }
                form.moveFocus(true);
                QApplication::processEvents();
                if (const QString wort = keinTreffer(form, box); !wort.isEmpty()) {
                    erwartet << wort + u' ' + text;
                    EXPECT_EQ(dialoge.mitteilungen.mid(vorher).count(erwartet.last()), 1)
                        << dialoge.mitteilungen.mid(vorher).join(u'|').toStdString();
                }
            }
            if (!form.isVisible())
                return;
            Abbrecher abbrechen;
            form.close();
            QApplication::processEvents();
            for (const QString &wort : std::as_const(erwartet))
                EXPECT_EQ(dialoge.mitteilungen.count(wort), erwartet.count(wort)) << "said again by the close";
        });
    }
    if (geprueft == 0)
        GTEST_SKIP() << "no form of the family has a lookup";
}

// Text the box refuses (letters in a number or date box): the picker opens
// on it all the same; cancelled, the refusal is said once and the clerk is
// back in the box with what he typed.
TEST_P(Auswahlabbruch, ALookupOpensOnTextItsBoxRefuses)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    const QString text = QStringLiteral("x");
    int geprueft = 0;
    for (Weg weg : {Weg::F9, Weg::Knopf}) {
        jedeForm([&](Eingabeformular &form, const QList<Eingabefeld> &) {
            Antworten dialoge;
            AbgebrochenePicker picker(form.auswahlen(), dialoge.mitteilungen);
            for (const auto &[box, knopf] : nachschlaege(form, weg)) {
                SCOPED_TRACE(testing::Message() << box.toStdString() << " by " << wegName(weg));
                auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(box));
                if (edit->refusal(text).isEmpty() || !edit->inputMask().isEmpty() || !form.isVisible())
                    continue;
                qsizetype vorher = 0;
                if (!nachschlagen(form, edit, text, knopf, weg, picker, dialoge.mitteilungen, vorher))
                    continue;
                ++geprueft;
                EXPECT_EQ(dialoge.mitteilungen.mid(vorher).size(), 1) << dialoge.mitteilungen.mid(vorher).join(u'|').toStdString();
                EXPECT_EQ(QApplication::focusWidget(), edit);
                EXPECT_EQ(edit->text(), text);
                // The clerk puts it right: the box is his again.
                ui::guard([edit] { edit->reset(); });
                QApplication::processEvents();
            }
        });
    }
    if (geprueft == 0)
        GTEST_SKIP() << "no form of the family has a lookup on a box that refuses letters";
}

// How the clerk opens a menu: Alt with the letter of the bar's first menu,
// the mouse on it, or the button of a box's menu of texts.
enum class Menueweg { Taste, Maus, Textmenue };

const char *menuewegName(Menueweg weg)
{
    switch (weg) {
    case Menueweg::Taste: return "Alt with its letter";
    case Menueweg::Maus: return "the mouse on the bar";
    case Menueweg::Textmenue: return "a box's menu button";
    }
    return "";
}

// A menu opened and closed by Esc in a box whose type-ahead or lookup
// finds nothing of what it holds: no word, and the next key goes into the
// box.
TEST_P(Auswahlabbruch, AMenuClosedWithoutAChoiceLeavesTheBoxAsItIs)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    int geprueft = 0;
    for (Menueweg weg : {Menueweg::Taste, Menueweg::Maus, Menueweg::Textmenue}) {
        jedeForm([&](Eingabeformular &form, const QList<Eingabefeld> &) {
            // The order's and the ATLAS declaration's "Wechseln" store the
            // document as they open (the order's shows its lines' page).
            const bool menueHandelt = familie.name == std::string_view("Auftragsdaten")
                || familie.name == std::string_view("AtlasAusfuhranmeldung");
            QMenuBar *leiste = menueHandelt ? nullptr : form.findChild<QMenuBar *>();
            QAction *menue = nullptr;
            for (QAction *eintrag : leiste ? leiste->actions() : QList<QAction *>()) {
                if (!menue && eintrag->menu() && eintrag->isVisible() && eintrag->isEnabled()
                    && eintrag->text().contains(u'&'))
                    menue = eintrag;
            }
            QAbstractButton *knopf = nullptr;
            if (!qobject_cast<Positionsformular *>(&form)) {
                for (const Textmenue &textmenue : art->eingabe.textmenues)
                    knopf = knopf ? knopf : qobject_cast<QAbstractButton *>(form.steuerelement(textmenue.knopf));
            }
            if ((weg == Menueweg::Textmenue && !knopf) || (weg != Menueweg::Textmenue && !menue))
                return;
            // The boxes whose type-ahead or lookup finds what they hold.
            QStringList boxen;
            for (const Tippuebernahme &tipp : form.tippuebernahmen())
                boxen << tipp.steuerelement;
            for (const auto &[box, knopf] : nachschlaege(form, Weg::F9)) {
                if (!boxen.contains(box))
                    boxen << box;
            }
            Tippquellen quellen(form.tippuebernahmen());
            for (const QString &box : std::as_const(boxen)) {
                SCOPED_TRACE(testing::Message() << box.toStdString() << " by " << menuewegName(weg));
                auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(box));
                const Eingabefeld *zeile = zeileVon(form, box);
                const QString text = edit && zeile && eingabefeld(form, *zeile) ? unbekannt(edit, 0, 1) : QString();
                if (text.isEmpty())
                    continue;
                {
                    RecordingDialogs davor;
                    form.fokusAuf(edit);
                    QApplication::processEvents();
                }
                if (!edit->hasFocus() || (knopf && !knopf->isVisible()))
                    continue;
                eintippen(edit, text);
                ++geprueft;
                RecordingDialogs dialoge;
                switch (weg) {
                case Menueweg::Taste: {
                    const QChar buchstabe = menue->text().at(menue->text().indexOf(u'&') + 1);
                    windowsystem::key(edit, buchstabe.toUpper().unicode(), Qt::AltModifier, buchstabe.toLower());
                    break;
                }
                case Menueweg::Maus:
                    windowsystem::click(leiste, leiste->actionGeometry(menue).center());
                    break;
                case Menueweg::Textmenue:
                    klicken(form, knopf);
                    break;
                }
                ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "no menu opened";
                windowsystem::key(edit, Qt::Key_Escape);
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
                EXPECT_TRUE(dialoge.messages.isEmpty()) << dialoge.messages.join(u'|').toStdString();
                EXPECT_EQ(QApplication::focusWidget(), edit);
                windowsystem::type(edit, QStringLiteral("8"));
                EXPECT_EQ(edit->text(), text + u'8');
            }
        });
    }
    if (geprueft == 0)
        GTEST_SKIP() << "no form of the family has a lookup and a menu";
}

INSTANTIATE_TEST_SUITE_P(Familien, Auswahlabbruch,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
