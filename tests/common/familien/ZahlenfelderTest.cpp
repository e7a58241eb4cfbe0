// Number boxes and computed boxes, once over every form of every family (the
// entry form, the line form and the forms of further lines): a box bound to
// a number field refuses a text that is no number as typed, a letter or an
// exponent, with the family's own message or one naming its caption, never
// its field; a computed box that cannot take its result refuses the source
// typed, and neither is stored. Nothing is lost on the way in: a masked box
// clicked into fills from its first blank, a number or a text pasted into a
// box too short for it is refused, not cut, and a pasted cell leaves its line
// break behind. A combo box or a memo takes no more than its text field
// holds, a text box takes an emoji at its last place whole, and no control
// character pasted reaches a field.
#include "Familienformulare.h"

#include "common/eingabe/Feldbezeichnung.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Captions.h"
#include "platform/ui/NumberEntry.h"

#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScrollArea>
#include <QSet>
#include <algorithm>
#include <functional>

namespace {

using namespace vertrag;

// The message a form of the family gives for what the box refuses, where
// it has one of its own: the row's, or the typed total's it is part of.
QString eigeneMeldung(const QList<Eingabefeld> &felder, const Eingabefeld &feld)
{
    if (!feld.ungueltig.isEmpty())
        return feld.ungueltig;
    for (const Eingabefeld &zeile : felder) {
        if (!zeile.art.tippsumme)
            continue;
        for (const Summenteil &teil : zeile.art.tippsumme->teile) {
            if (teil.boxen.contains(feld.steuerelement))
                return zeile.art.tippsumme->meldung;
        }
    }
    return {};
}

class FamilienZahlenfelder : public Familienformulare
{
};

// A letter and an exponent in every number box: one message as the clerk
// leaves it (a box with a message of its family's own may say it as typed
// as well), the family's own or the engine's naming the box by its
// caption; nothing stored.
TEST_P(FamilienZahlenfelder, ANumberBoxNamesItsCaptionForWhatItRefuses)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        zahlenfelderFuellen(form, felder);
        for (qsizetype i = 0; i < felder.size(); ++i) {
            ui::DataEdit *edit = zahlenfeld(form, felder[i]);
            if (!edit)
                continue;
            SCOPED_TRACE(felder[i].steuerelement.toStdString());
            const QString vorher = edit->field()->asString();
            const QString eigene = eigeneMeldung(felder, felder[i]);
            const QString bezeichnung = feldbezeichnung(felder, i);
            EXPECT_FALSE(bezeichnung.isEmpty());
            for (const QString &getippt : {QStringLiteral("abc"), QStringLiteral("1e3")}) {
                SCOPED_TRACE(getippt.toStdString());
                const QStringList gezeigt = eingebenUndVerlassen(form, edit, getippt);
                const QString erwartet = !eigene.isEmpty()
                    ? eigene
                    : QStringLiteral("'%1' ist kein gültiger Wert für das Feld '%2'.").arg(getippt, bezeichnung);
                // A family's own message may come as typed as well.
                const QStringList einmal{erwartet};
                const bool zweimal = !eigene.isEmpty() && gezeigt.size() == 2;
                EXPECT_EQ(gezeigt.join(u'|').toStdString(),
                          (zweimal ? einmal + einmal : einmal).join(u'|').toStdString());
                EXPECT_EQ(QApplication::focusWidget(), edit) << "the clerk stays in the box";
                edit->reset();
                EXPECT_EQ(edit->field()->asString(), vorher);
            }
        }
    });
}

// Every computed box: its sources typed as large as each takes, one after
// the other, until the box cannot take its result. That source is refused
// with the box's message naming it, the clerk stays in it, and neither the
// source nor the box changes.
TEST_P(FamilienZahlenfelder, AComputedBoxThatCannotTakeItsResultRefusesItsSource)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        for (qsizetype i = 0; i < felder.size(); ++i) {
            const Eingabefeld &ziel = felder[i];
            auto *box = qobject_cast<ui::DataEdit *>(form.steuerelement(ziel.steuerelement));
            if (!ziel.art.rechnung || !box || !box->field())
                continue;
            SCOPED_TRACE(ziel.steuerelement.toStdString());
            bool verweigert = false;
            for (const QString &quelle : ziel.art.rechnung->quellen) {
                auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelementFuer(quelle));
                if (!edit || !edit->field() || edit->isReadOnly() || !edit->isEnabled())
                    continue;
                const db::FieldType typ = edit->field()->type();
                const bool ganz = typ == db::FieldType::Short || typ == db::FieldType::Long;
                const QString gross = ganz ? QStringLiteral("9999") : QStringLiteral("99999999999");
                const QString quelleVorher = edit->field()->asString();
                const QString boxVorher = box->field()->asString();
                const auto gezeigt = eingebenUndVerlassen(form, edit, gross);
                if (gezeigt.empty())
                    continue;
                SCOPED_TRACE(quelle.toStdString());
                EXPECT_EQ(gezeigt.size(), 1) << gezeigt.join(u'|').toStdString();
                // The box named is this one, or one computed from the same
                // source before it (the D.V.1's total A of column 1 stops
                // column 2's).
                QStringList namen;
                for (qsizetype j = 0; j < felder.size(); ++j) {
                    if (felder[j].art.rechnung && felder[j].art.rechnung->quellen.contains(quelle))
                        namen << QStringLiteral("'%1'").arg(feldbezeichnung(felder, j));
                }
                EXPECT_TRUE(std::any_of(namen.begin(), namen.end(),
                                        [&](const QString &name) { return gezeigt.value(0).contains(name); }))
                    << gezeigt.value(0).toStdString();
                EXPECT_EQ(QApplication::focusWidget(), edit);
                edit->reset();
                EXPECT_EQ(edit->field()->asString(), quelleVorher);
                EXPECT_EQ(box->field()->asString(), boxVorher);
                verweigert = true;
                break;
            }
            EXPECT_TRUE(verweigert) << "no source made the box refuse its result";
        }
    });
}

// A box a form computes as the clerk leaves another one, rather than from
// sources declared to it: the box left, what it is typed to, the box that
// cannot take what follows, and the fields stored first for that.
struct Folgekasten
{
    const char *familie;
    const char *quelle;
    const char *getippt;
    const char *ziel;
    QList<std::pair<const char *, const char *>> vorher = {};
};

const Folgekasten folgekaesten[] = {
    // Box 13's invoiced amount gives box 31's statistical value, 9 digits.
    {"ErgaenzendeZollanmeldung", "DBEditS14_2", "1000000000", "DBEditS32_1"},
    // A rate divides box 11 (a)'s amounts into its row, 11 characters.
    {"Zollwertanmeldung", "DBEditDV11b_1", "0,001", "DBEditDV11b_3", {{"DV11a_2", "99999999"}}},
    {"Zollwertanmeldung", "DBEditDV11c_1", "0,001", "DBEditDV11c_3", {{"DV11a_2", "99999999"}}},
    // A package's dimensions give its volume in m³, 14 characters.
    {"Auftragsdaten", "dbedLaenge", "2000000000", "dbedM3", {{"Breite", "100000"}, {"Hoehe", "100000"}}},
};

// Each such box: the box left typed, or pasted as a cell copied from a
// spreadsheet (with its line break), so that the computed one cannot take
// what follows is refused with the computed box's message naming it, the
// clerk stays in it, and neither box changes.
TEST_P(FamilienZahlenfelder, ABoxComputedAsAnotherIsLeftRefusesWhatItCannotTakeInTheBoxLeft)
{
    QList<const Folgekasten *> faelle;
    for (const Folgekasten &fall : folgekaesten) {
        if (qstrcmp(fall.familie, familie.name) == 0)
            faelle << &fall;
    }
    if (faelle.isEmpty())
        GTEST_SKIP() << "no box of the family is computed as another is left";
    QSet<const Folgekasten *> gesehen;
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        for (const Folgekasten *fall : std::as_const(faelle)) {
            auto *quelle = qobject_cast<ui::DataEdit *>(form.steuerelement(QLatin1String(fall->quelle)));
            const auto zeile = std::find_if(felder.begin(), felder.end(), [&](const Eingabefeld &feld) {
                return feld.steuerelement == QLatin1String(fall->ziel);
            });
            auto *ziel = qobject_cast<ui::DataEdit *>(form.steuerelement(QLatin1String(fall->ziel)));
            if (!quelle || !ziel || zeile == felder.end())
                continue;
            gesehen.insert(fall);
            for (const bool eingefuegt : {false, true}) {
            SCOPED_TRACE(std::string(fall->quelle) + ": " + fall->getippt + (eingefuegt ? " pasted" : " typed"));
            for (const auto &[feld, text] : fall->vorher) {
                auto *box = qobject_cast<ui::DataEdit *>(form.steuerelementFuer(QLatin1String(feld)));
                ASSERT_NE(box, nullptr) << feld;
                box->field()->setAsString(QLatin1String(text));
            }
            const QString quelleVorher = quelle->field()->asString();
            const QString zielVorher = ziel->field()->asString();
            {
                RecordingDialogs vorher;
                form.fokusAuf(quelle);
                QApplication::processEvents();
            }
            RecordingDialogs dialoge;
            if (eingefuegt) {
                QGuiApplication::clipboard()->setText(QLatin1String(fall->getippt) + u'\n');
                quelle->selectAll();
                tasteDruecken(Qt::Key_V, {}, Qt::ControlModifier);
                EXPECT_EQ(quelle->text(), QLatin1String(fall->getippt));
            } else {
                eintippen(quelle, QLatin1String(fall->getippt));
            }
            tasteDruecken(Qt::Key_Tab);
            for (int runde = 0; runde < 3; ++runde)
                QApplication::processEvents();
            EXPECT_EQ(dialoge.messages.size(), 1) << dialoge.messages.join(u'|').toStdString();
            const QString name = feldbezeichnung(felder, zeile - felder.begin());
            EXPECT_TRUE(dialoge.messages.value(0).contains(QStringLiteral("'%1'").arg(name)))
                << dialoge.messages.value(0).toStdString() << " / " << name.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), quelle) << "the clerk stays in the box left";
            quelle->reset();
            EXPECT_EQ(quelle->field()->asString(), quelleVorher);
            EXPECT_EQ(ziel->field()->asString(), zielVorher);
            }
        }
    });
    EXPECT_EQ(gesehen.size(), faelle.size()) << "a box of the table is on none of the family's forms";
}

// Every masked box, empty and clicked into behind its blanks: the digits
// typed fill the mask from its first position, none falls off its end, and
// the box stores them whole.
TEST_P(FamilienZahlenfelder, AClickIntoAnEmptyMaskedBoxFillsItFromItsFirstBlank)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        for (const Eingabefeld &zeile : felder) {
            auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(zeile.steuerelement));
            if (zeile.art.maske.isEmpty() || !edit || !edit->field() || edit->isReadOnly() || !edit->isEnabled()
                || zeile.verborgen)
                continue;
            SCOPED_TRACE(zeile.steuerelement.toStdString());
            {
                // What the box left before says is not this box's.
                RecordingDialogs vorher;
                edit->field()->clear();
                // Clicked where the clerk sees it: the form scrolled to it.
                for (QWidget *eltern = edit->parentWidget(); eltern; eltern = eltern->parentWidget()) {
                    if (auto *flaeche = qobject_cast<QScrollArea *>(eltern)) {
                        flaeche->ensureWidgetVisible(edit);
                        break;
                    }
                }
                QApplication::processEvents();
                mausKlick(edit, QPointF(edit->width() - 4, edit->height() / 2.0));
            }
            ASSERT_EQ(QApplication::focusWidget(), edit);
            // Digits that make a month, a year, a date and a time alike.
            const QString ziffern = QStringLiteral("1212202612121212");
            QString erwartet = edit->displayText();
            QString getippt;
            for (int stelle; (stelle = ui::firstBlankPosition(edit->inputMask(), erwartet)) >= 0;) {
                erwartet[stelle] = ziffern.at(getippt.size() % ziffern.size());
                getippt += erwartet.at(stelle);
            }
            ASSERT_FALSE(getippt.isEmpty());
            RecordingDialogs dialoge;
            tastaturTippen(form, getippt);
            EXPECT_EQ(edit->displayText(), erwartet);
            EXPECT_TRUE(edit->commit());
            EXPECT_EQ(edit->field()->asString(), ui::EditMask::fromOldMask(zeile.art.maske).valueFromText(erwartet));
            EXPECT_EQ(dialoge.messages, QStringList());
        }
    });
}

// The most characters a box takes as typed or pasted.
int hoechstens(const ui::DataEdit &edit)
{
    return edit.typingLimit() > 0 ? std::min(edit.typingLimit(), edit.maxLength()) : edit.maxLength();
}

// Every one-line box the clerk can paste into: the data edits, masked or
// not, and the edits of the combo boxes that take typed text.
QList<QLineEdit *> einzeilige(Eingabeformular &form, const QList<Eingabefeld> &felder)
{
    QList<QLineEdit *> boxen;
    for (const Eingabefeld &zeile : felder) {
        QWidget *control = form.steuerelement(zeile.steuerelement);
        if (!control || zeile.verborgen || !control->isEnabled())
            continue;
        if (auto *edit = qobject_cast<ui::DataEdit *>(control); edit && !edit->isReadOnly())
            boxen << edit;
        if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->isEditable() && combo->lineEdit())
            boxen << combo->lineEdit();
    }
    return boxen;
}

// Pasted with Ctrl+V over whatever the box shows; the keys go to the box
// that has the focus (a combo box, not its edit).
void einfuegen(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    QWidget *ziel = qobject_cast<QComboBox *>(box->parentWidget()) ? box->parentWidget() : box;
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(ziel, &los);
    QApplication::processEvents();
}

// Every text box, masked or not: a number or a text pasted in that is
// longer than the box takes is refused with one message naming the box
// (or the box's own message, where its form gives one), never cut to the
// box's width, its typing limit or its mask; the box keeps its text.
TEST_P(FamilienZahlenfelder, AnythingPastedLongerThanItsBoxIsRefusedNotCut)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        for (qsizetype i = 0; i < felder.size(); ++i) {
            auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(felder[i].steuerelement));
            if (!edit || edit->isReadOnly() || !edit->isEnabled() || felder[i].verborgen
                || hoechstens(*edit) >= 32767)
                continue;
            // A masked box refuses a letter for its place before its length.
            const QList<QChar> zeichenarten =
                edit->inputMask().isEmpty() ? QList<QChar>{u'9', u'K'} : QList<QChar>{u'9'};
            for (const QChar zeichen : zeichenarten) {
                SCOPED_TRACE(felder[i].steuerelement.toStdString() + " " + QString(zeichen).toStdString());
                {
                    RecordingDialogs vorher;
                    form.fokusAuf(edit);
                    QApplication::processEvents();
                }
                const QString vorher = edit->text();
                const QString text(hoechstens(*edit) + 1, zeichen);
                RecordingDialogs dialoge;
                einfuegen(edit, text);
                const QString eigene = eigeneMeldung(felder, felder[i]);
                // A long text quoted by its beginning.
                const QString zitat = text.size() > 40 ? text.left(40) + QChar(0x2026) : text;
                const QString erwartet = !eigene.isEmpty()
                    ? eigene
                    : QStringLiteral("\u201E%1\u201C passt nicht in das Feld '%2': es nimmt höchstens %3 Zeichen.")
                          .arg(zitat, feldbezeichnung(felder, i))
                          .arg(hoechstens(*edit));
                EXPECT_EQ(dialoge.messages.join(u'|').toStdString(), erwartet.toStdString());
                EXPECT_EQ(edit->text(), vorher);
            }
        }
    });
}

// Every one-line box: a cell copied from a spreadsheet, its line break at
// the end, goes in as the text alone, without a word; what the box stores
// holds no line break.
TEST_P(FamilienZahlenfelder, APastedCellGoesInWithoutItsLineBreak)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        for (QLineEdit *box : einzeilige(form, felder)) {
            SCOPED_TRACE(box->objectName().toStdString() + " in " + (box->parent() ? box->parent()->objectName() : QString()).toStdString());
            {
                RecordingDialogs vorher;
                form.fokusAuf(box->parentWidget() && qobject_cast<QComboBox *>(box->parentWidget())
                                  ? box->parentWidget()
                                  : box);
                QApplication::processEvents();
            }
            auto *edit = qobject_cast<ui::DataEdit *>(box);
            // A text the box takes: digits where a mask wants them, a date
            // for a date, else a number (a text box of amounts checks each key).
            QString text = QStringLiteral("1");
            const db::FieldType art = edit && edit->field() ? edit->field()->type() : db::FieldType::Alpha;
            if (!box->inputMask().isEmpty()) {
                box->clear();
                text = box->displayText();
                for (int stelle; (stelle = ui::firstBlankPosition(box->inputMask(), text)) >= 0;)
                    text[stelle] = u'1';
            } else if (art == db::FieldType::Date || art == db::FieldType::Timestamp) {
                text = QStringLiteral("01.03.2026");
            } else if (art == db::FieldType::Time) {
                text = QStringLiteral("08:15");
            }
            for (const QString &umbruch : {QStringLiteral("\n"), QStringLiteral("\r\n")}) {
                RecordingDialogs dialoge;
                einfuegen(box, text + umbruch);
                EXPECT_EQ(dialoge.messages, QStringList());
                EXPECT_FALSE(box->text().contains(u'\n') || box->text().contains(u'\r')) << box->text().toStdString();
                if (!edit || !edit->field())
                    continue;
                EXPECT_EQ(box->displayText(), text);
                EXPECT_TRUE(edit->commit());
                EXPECT_FALSE(edit->field()->asString().contains(u'\n'));
            }
        }
    });
}

// A box bound to a text field that the clerk can type and paste into: a
// data edit without a mask, the edit of a combo box that takes typed text,
// or a memo.
struct Textkasten
{
    QWidget *control;             // where the focus goes
    QLineEdit *zeile = nullptr;   // one line: its edit
    ui::DataMemo *memo = nullptr;
    db::Field *feld = nullptr;
    qsizetype stelle = 0;         // its row
};

QList<Textkasten> textkaesten(Eingabeformular &form, const QList<Eingabefeld> &felder)
{
    QList<Textkasten> kaesten;
    for (qsizetype i = 0; i < felder.size(); ++i) {
        QWidget *control = form.steuerelement(felder[i].steuerelement);
        if (!control || felder[i].verborgen || !control->isEnabled())
            continue;
        Textkasten kasten{control};
        kasten.stelle = i;
        if (auto *edit = qobject_cast<ui::DataEdit *>(control); edit && edit->inputMask().isEmpty())
            kasten.zeile = edit;
        if (auto *combo = qobject_cast<ui::DataComboBox *>(control); combo && combo->isEditable())
            kasten.zeile = combo->lineEdit();
        kasten.memo = qobject_cast<ui::DataMemo *>(control);
        const auto *bindung = dynamic_cast<const ui::DataBinding *>(control);
        kasten.feld = bindung ? bindung->field() : nullptr;
        const bool lesbar = kasten.zeile ? kasten.zeile->isReadOnly() : kasten.memo && kasten.memo->isReadOnly();
        if ((!kasten.zeile && !kasten.memo) || lesbar || !kasten.feld
            || (kasten.feld->type() != db::FieldType::Alpha && kasten.feld->type() != db::FieldType::Memo))
            continue;
        kaesten << kasten;
    }
    return kaesten;
}

// The characters its text field holds; 0: no size (a memo field).
int groesse(const Textkasten &kasten)
{
    return kasten.feld->type() == db::FieldType::Alpha ? kasten.feld->size() : 0;
}

QString gezeigt(const Textkasten &kasten)
{
    return kasten.memo ? kasten.memo->toPlainText() : kasten.zeile->text();
}

// The focus in the box, as the clerk puts it there, its text selected.
void betreten(Eingabeformular &form, const Textkasten &kasten)
{
    {
        // What the box left says of its own is not this box's.
        RecordingDialogs vorher;
        form.fokusAuf(kasten.control);
        QApplication::processEvents();
    }
    if (kasten.memo)
        kasten.memo->selectAll();
    else
        kasten.zeile->selectAll();
}

// Pasted with Ctrl+V over whatever the box shows.
void einfuegen(const Textkasten &kasten, const QString &text)
{
    if (kasten.zeile) {
        einfuegen(kasten.zeile, text);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    kasten.memo->selectAll();
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(kasten.memo, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(kasten.memo, &los);
    QApplication::processEvents();
}

// The text as the store keeps a memo's: its line breaks CR LF.
QString gespeichert(const Textkasten &kasten, QString text)
{
    if (kasten.memo)
        text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// The boxes' tables stored without a word and read back from the store.
void speichernUndLesen(const QSet<db::Table *> &tabellen)
{
    RecordingDialogs speichern;
    for (db::Table *tabelle : tabellen)
        tabelle->checkBrowseMode();
    for (db::Table *tabelle : tabellen)
        tabelle->refresh();
    EXPECT_EQ(speichern.messages, QStringList());
}

// Every combo box that takes typed text and every memo bound to a text
// field of a size (the forwarding order's currencies, the ATLAS client and
// remarks): typed, it takes as many characters as its field holds, and the
// field holds what it shows; a longer paste is refused whole with one
// message naming the box, and the box, its field and every other box keep
// what they had. (The edits are the paste test's above.)
TEST_P(FamilienZahlenfelder, AComboBoxOrMemoTakesNoMoreThanItsTextFieldHolds)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        const QList<Textkasten> kaesten = textkaesten(form, felder);
        for (const Textkasten &kasten : kaesten) {
            const int hoechstens = groesse(kasten);
            if (kasten.control == kasten.zeile || hoechstens <= 0)
                continue;
            SCOPED_TRACE(kasten.control->objectName().toStdString());
            // A memo keeping its lines short cuts them with its own message.
            const bool zeilenweise = kasten.memo && felder[kasten.stelle].grenze.zeichenJeZeile > 0;
            betreten(form, kasten);
            if (!zeilenweise) {
                RecordingDialogs dialoge;
                tastaturTippen(form, QString(hoechstens + 2, u'K'));
                EXPECT_EQ(gezeigt(kasten), QString(hoechstens, u'K'));
                EXPECT_EQ(kasten.feld->asString(), QString(hoechstens, u'K'));
                EXPECT_EQ(dialoge.messages, QStringList());
            }
            QStringList vorher;
            for (const Textkasten &jeder : kaesten)
                vorher << gezeigt(jeder) + u'|' + jeder.feld->asString();
            const QString text(hoechstens + 1, u'P');
            RecordingDialogs dialoge;
            einfuegen(kasten, text);
            EXPECT_EQ(dialoge.messages.join(u'|').toStdString(),
                      QStringLiteral("\u201E%1\u201C passt nicht in das Feld '%2': es nimmt höchstens %3 Zeichen.")
                          .arg(text.size() > 40 ? text.left(40) + QChar(0x2026) : text,
                               feldbezeichnung(felder, kasten.stelle))
                          .arg(hoechstens)
                          .toStdString());
            QStringList nachher;
            for (const Textkasten &jeder : kaesten)
                nachher << gezeigt(jeder) + u'|' + jeder.feld->asString();
            EXPECT_EQ(nachher, vorher);
        }
    });
}

// Every text box of a size, one-line or memo (the forwarding order's
// currencies, the order's customer, the ATLAS client and remarks): an
// emoji, a pair of surrogates, typed at its last place goes in whole; one
// an input method commits with no place left goes in not at all, without a
// word. The box never shows half a character, and its field and the store
// keep what it shows.
TEST_P(FamilienZahlenfelder, ATextBoxTakesAnEmojiAtItsLastPlaceWhole)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    const QString emoji = QStringLiteral("\U0001F4E6");
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        QList<std::pair<const Textkasten *, QString>> gezeigte;
        QSet<db::Table *> tabellen;
        const QList<Textkasten> kaesten = textkaesten(form, felder);
        for (const Textkasten &kasten : kaesten) {
            auto *edit = qobject_cast<ui::DataEdit *>(kasten.control);
            // An edit may take fewer characters as typed than its field holds.
            const int plaetze =
                edit && groesse(kasten) > 0 ? std::min(hoechstens(*edit), groesse(kasten)) : groesse(kasten);
            if (plaetze <= 0 || (kasten.memo && felder[kasten.stelle].grenze.zeichenJeZeile > 0))
                continue;
            SCOPED_TRACE(kasten.control->objectName().toStdString() + " " + std::to_string(plaetze));
            betreten(form, kasten);
            // Keys reach only a box the clerk can get into (one the form shows).
            if (QApplication::focusWidget() != kasten.control)
                continue;
            const QString davor(plaetze - 1, u'K');
            {
                RecordingDialogs dialoge;
                einfuegen(kasten, davor);
                // A box that takes no letters is not the one to ask.
                if (gezeigt(kasten) != davor || !dialoge.messages.isEmpty() || (edit && edit->hasPendingInput())) {
                    if (edit)
                        edit->reset();
                    continue;
                }
                // A family may warn of a letter typed where it computes.
                tastaturTippen(form, emoji);
            }
            EXPECT_EQ(gezeigt(kasten).toStdString(), (davor + emoji).toStdString());
            RecordingDialogs dialoge;
            QInputMethodEvent eingabe;
            eingabe.setCommitString(emoji);
            QApplication::sendEvent(QApplication::focusWidget(), &eingabe);
            QApplication::processEvents();
            EXPECT_EQ(gezeigt(kasten).toStdString(), (davor + emoji).toStdString());
            EXPECT_EQ(dialoge.messages, QStringList());
            EXPECT_EQ(kasten.feld->asString().toStdString(), (davor + emoji).toStdString());
            gezeigte.append({&kasten, gezeigt(kasten)});
            tabellen.insert(dynamic_cast<const ui::DataBinding *>(kasten.control)->dataSource()->dataSet());
        }
        speichernUndLesen(tabellen);
        for (const auto &[kasten, text] : gezeigte) {
            SCOPED_TRACE(kasten->control->objectName().toStdString());
            EXPECT_EQ(kasten->feld->asString().toStdString(), text.toStdString());
        }
    });
}

// Boxes without a caption of their own, or behind another box on their
// caption's line: each goes by what it holds on its row.
struct Kastenname
{
    const char *familie;
    const char *steuerelement;
    const char *name;
};

const Kastenname kastennamen[] = {
    {"Speditionsauftrag", "DBComboBox1", "Währung (Warenwert für SVS/RVS/INTRASTAT)"},
    {"Speditionsauftrag", "DBComboBox2", "Währung (Transportversicherung vom Spediteur / zu decken mit)"},
    {"Speditionsauftrag", "DBComboBox3", "Währung (Versender-Nachnahme)"},
    {"DhlFrachtbrief", "DBEditD4_12", "Betrag (Sonstiges)"},
    {"DhlFrachtbrief", "DBEditD4_8", "2. Teil (Volumengewicht)"},
    {"DhlFrachtbrief", "DBEditD5_3", "Monat (Datum)"},
    {"DhlFrachtbrief", "DBEditDes2", "2. Teil (DESTINATION)"},
    {"ErgaenzendeZollanmeldung", "DBEditHinzu_b", "Spaltenüberschrift b (Hinzurechnungen)"},
    {"ErgaenzendeZollanmeldung", "DBEditAbzugs_a", "Spaltenüberschrift a (Abzüge)"},
    {"Zollwertanmeldung", "DBEditDVNeu1", "Währung (11 (a) Nettopreis in der Rechnungswährung)"},
    {"Zollwertanmeldung", "DBEditDV11a_2", "Ware 2 (11 (a) Nettopreis in der Rechnungswährung)"},
    {"Zollwertanmeldung", "DBEditDV11b_1", "Umrechnungskurs (Nettopreis in Nationaler Währung)"},
    {"Zollwertanmeldung", "DBEditDVneu3", "Angaben ((a) Beförderung)"},
    {"TntWeltweitFrachtbrief", "DBEdit53", "Abmessungen (Breite)"},
};

// Every text box the clerk can type into goes by a name, and by one of its
// own on its line: boxes of a line share a name only where it is their
// paper box's (the parts of box "1 Anmeldung"). The boxes of the table
// above name it so in the message of a paste too long for them, and keep
// what they held.
TEST_P(FamilienZahlenfelder, EveryTextBoxGoesByANameOfItsOwnOnItsLine)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    QSet<QString> gesehen;
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        QHash<std::pair<int, QString>, QString> aufDerLinie;
        int linie = 0;
        for (qsizetype i = 0; i < felder.size(); ++i) {
            if (!felder[i].nebenVorigem)
                ++linie;
            QWidget *control = form.steuerelement(felder[i].steuerelement);
            const auto *bindung = dynamic_cast<const ui::DataBinding *>(control);
            auto *zeile = qobject_cast<QLineEdit *>(control);
            auto *combo = qobject_cast<QComboBox *>(control);
            auto *memo = qobject_cast<QPlainTextEdit *>(control);
            if (!bindung || !bindung->field() || felder[i].verborgen || (!zeile && !combo && !memo)
                || (zeile && zeile->isReadOnly()) || (memo && memo->isReadOnly()))
                continue;
            const QString name = bindung->caption();
            SCOPED_TRACE(felder[i].steuerelement.toStdString() + " '" + name.toStdString() + "'");
            EXPECT_FALSE(name.isEmpty());
            const auto schluessel = std::pair{linie, name};
            if (aufDerLinie.contains(schluessel) && name != ui::captionFromLabel(felder[i].kasten))
                ADD_FAILURE() << "named as " << aufDerLinie.value(schluessel).toStdString() << " on its line";
            aufDerLinie.insert(schluessel, felder[i].steuerelement);
        }
        for (const Kastenname &fall : kastennamen) {
            QWidget *control = form.steuerelement(QLatin1String(fall.steuerelement));
            auto *edit = qobject_cast<ui::DataEdit *>(control);
            auto *combo = qobject_cast<ui::DataComboBox *>(control);
            if (qstrcmp(fall.familie, familie.name) != 0 || (!edit && !combo) || !control->isEnabled())
                continue;
            SCOPED_TRACE(fall.steuerelement);
            gesehen.insert(control->objectName());
            {
                RecordingDialogs vorher;
                form.fokusAuf(control);
                QApplication::processEvents();
            }
            QLineEdit *box = edit ? edit : combo->lineEdit();
            const db::Field *feld = dynamic_cast<const ui::DataBinding *>(control)->field();
            const int platz = edit ? hoechstens(*edit) : feld->size();
            const QStringList vorher{box->text(), feld->asString()};
            const QString text(platz + 1, u'9');
            RecordingDialogs dialoge;
            einfuegen(box, text);
            EXPECT_EQ(dialoge.messages.join(u'|').toStdString(),
                      QStringLiteral("\u201E%1\u201C passt nicht in das Feld '%2': es nimmt höchstens %3 Zeichen.")
                          .arg(text, QString::fromUtf8(fall.name))
                          .arg(platz)
                          .toStdString());
            EXPECT_EQ((QStringList{box->text(), feld->asString()}), vorher);
        }
    });
    for (const Kastenname &fall : kastennamen) {
        if (qstrcmp(fall.familie, familie.name) == 0)
            EXPECT_TRUE(gesehen.contains(QLatin1String(fall.steuerelement)))
                << fall.steuerelement << " on none of the forms";
    }
}

// Hostile pastes into every text box, one-line or memo: no control
// character reaches a field. In a one-line box a line or paragraph
// separator of any kind becomes a blank, in a memo a line break; a tab
// becomes a blank in either, every other control character goes. The box shows the text without a word,
// its field holds it, and the store keeps what each box shows.
TEST_P(FamilienZahlenfelder, NoControlCharacterPastedReachesAField)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    struct Steuerzeichen
    {
        const char *name;
        QString zeichen;
        const char *einzeilig;
        const char *memo;
    };
    const Steuerzeichen zeilen[] = {
        {"ESC", QString(QChar(0x1B)), "", ""},
        {"BEL", QString(QChar(0x07)), "", ""},
        {"DEL", QString(QChar(0x7F)), "", ""},
        {"NEL", QString(QChar(0x85)), " ", "\n"},
        {"U+2028", QString(QChar(0x2028)), " ", "\n"},
        {"U+2029", QString(QChar(0x2029)), " ", "\n"},
        {"NUL", QString(QChar(0)), "", ""},
        {"tab", QStringLiteral("\t"), " ", " "},
        {"CR LF inside", QStringLiteral("\r\n"), " ", "\n"},
    };
    const auto ohneSteuerzeichen = [](const Textkasten &kasten, const QString &text) {
        return std::none_of(text.begin(), text.end(), [&](QChar c) {
            return (c.category() == QChar::Other_Control && !(kasten.memo && c == u'\n'))
                || c == QChar(0x2028) || c == QChar(0x2029);
        });
    };
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
        const QList<Textkasten> kaesten = textkaesten(form, felder);
        for (const Steuerzeichen &zeile : zeilen) {
            SCOPED_TRACE(zeile.name);
            for (const Textkasten &kasten : kaesten) {
                const int hoechstens = groesse(kasten);
                const bool kurz = hoechstens > 0 && hoechstens < 5;
                if (hoechstens > 0 && hoechstens < 3)
                    continue;
                SCOPED_TRACE(kasten.control->objectName().toStdString());
                const QString links = kurz ? QStringLiteral("A") : QStringLiteral("AB");
                const QString rechts = kurz ? QStringLiteral("B") : QStringLiteral("CD");
                betreten(form, kasten);
                RecordingDialogs dialoge;
                einfuegen(kasten, links + zeile.zeichen + rechts);
                const QString text = gezeigt(kasten);
                EXPECT_TRUE(ohneSteuerzeichen(kasten, text)) << text.toStdString();
                // A box that refuses the text as typed for its own reasons
                // (a date, an amount) keeps it out of its field.
                auto *edit = qobject_cast<ui::DataEdit *>(kasten.control);
                if (!dialoge.messages.isEmpty() || (edit && edit->hasPendingInput())) {
                    if (edit)
                        edit->reset();
                    continue;
                }
                EXPECT_EQ(text, links + QString::fromUtf8(kasten.memo ? zeile.memo : zeile.einzeilig) + rechts);
                EXPECT_EQ(kasten.feld->asString(), gespeichert(kasten, text));
            }
            // Stored: what each box shows, read back from the store.
            QList<std::pair<const Textkasten *, QString>> gezeigte;
            QSet<db::Table *> tabellen;
            for (const Textkasten &kasten : kaesten) {
                gezeigte.append({&kasten, gezeigt(kasten)});
                tabellen.insert(dynamic_cast<const ui::DataBinding *>(kasten.control)->dataSource()->dataSet());
            }
            speichernUndLesen(tabellen);
            for (const auto &[kasten, text] : gezeigte) {
                SCOPED_TRACE(kasten->control->objectName().toStdString());
                EXPECT_TRUE(ohneSteuerzeichen(*kasten, text)) << text.toStdString();
                EXPECT_EQ(kasten->feld->asString(), gespeichert(*kasten, text));
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Familien, FamilienZahlenfelder,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
