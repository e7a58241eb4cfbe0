// Leaving the box the clerk is in, on every form of every family: a box
// whose leaving computes or takes over something (a leave rule, a total
// fixed on leaving, a type-ahead), typed into and then, without leaving it,
// the form closed by "&Schließen" or by the window's close button, the line
// navigator moved or "&Drucken" chosen, stores and prints what Tab before
// them gives, and tells the clerk what Tab tells him, once.
#include "Familienformulare.h"
#include "Verlassenshilfen.h"

#include "support/Druckumgebung.h"

#include "common/druck/TfrmBelegdruck.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/register/Belegformular.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace {

using namespace vertrag;

enum class Weg { Tab, Schliessen, Fensterknopf, Navigator, Drucken };

const char *wegName(Weg weg)
{
    switch (weg) {
    case Weg::Tab: return "Tab";
    case Weg::Schliessen: return "Schließen";
    case Weg::Fensterknopf: return "window's close button";
    case Weg::Navigator: return "line navigator";
    case Weg::Drucken: return "Drucken";
    }
    return "";
}

// A box whose leaving does something, and what is typed into it.
struct Box
{
    QString steuerelement;
    QString text;
};

// What a way of going on from a box left behind.
struct Ergebnis
{
    bool gefunden = false;
    QStringList meldungen;
    // The record of the box as it stands right after (the line navigator).
    QStringList satz;
    QStringList gespeichert;
    QStringList gedruckt;
    bool offen = false;
    bool navigierbar = false;
};

class Verlassen : public Familienformulare
{
protected:
    // The boxes of the form that do something when left, with a text each
    // takes: a number for a rule, "7" (found) and "8" (not found) for a
    // type-ahead.
    static QList<Box> boxenMitVerlassen(Eingabeformular &form)
    {
        QList<Box> boxen;
        for (const Eingabefeld &zeile : form.felder()) {
            const Feldtyp &typ = zeile.art;
            const bool regel = (typ.verlassen && typ.verlassen->rechnen) || (typ.rechnung && typ.rechnung->festNachVerlassen);
            ui::DataEdit *edit = eingabefeld(form, zeile);
            if (!regel || !edit)
                continue;
            for (const QString &text : {QStringLiteral("7"), QStringLiteral("2,5"), QStringLiteral("Zq7")}) {
                if (text.size() <= edit->maxLength() && edit->refusal(text).isEmpty()) {
                    boxen.append({zeile.steuerelement, text});
                    break;
                }
            }
        }
        for (const Tippuebernahme &tipp : form.tippuebernahmen()) {
            for (const QString &text : {QStringLiteral("7"), QStringLiteral("8")})
                boxen.append({tipp.steuerelement, text});
        }
        return boxen;
    }

    // The fields of the box's record as they stand.
    static QStringList satzVon(const ui::DataEdit *edit)
    {
        QStringList satz;
        db::Table *tabelle = edit->dataSource()->dataSet();
        for (int i = 0; i < tabelle->fieldCount(); ++i)
            satz << tabelle->field(i).name() + u'=' + tabelle->field(i).asString();
        return satz;
    }

    Ergebnis gehen(int formular, const Box &box, Weg weg, Druckumgebung &druck)
    {
        belegEntfernen();
        druck.aufnahme.clear();
        Ergebnis ergebnis;
        jedesFormular(
            [&](Eingabeformular &form, const QList<Eingabefeld> &felder) {
                Tippquellen quellen(form.tippuebernahmen());
                auto *edit = qobject_cast<ui::DataEdit *>(form.steuerelement(box.steuerelement));
                auto *beleg = qobject_cast<Belegformular *>(&form);
                Datensatznavigator *navigator = beleg ? beleg->positionsNavigator() : nullptr;
                db::Table *zeilen = navigator ? beleg->regie().regie().positionen() : nullptr;
                {
                    RecordingDialogs vorher;
                    if (zeilen) {
                        daten->zweiZeilen(3);
                        zeilen->refresh();
                        zeilen->first();
                    }
                    fuellen(form, felder);
                    for (const Eingabefeld &zeile : felder) {
                        if (ui::DataEdit *e = eingabefeld(form, zeile))
                            ui::guard([e] { e->dataSource()->dataSet()->checkBrowseMode(); });
                    }
                    if (!edit)
                        return;
                    form.fokusAuf(edit);
                    QApplication::processEvents();
                }
                ergebnis.gefunden = true;
                ergebnis.navigierbar = zeilen && edit->dataSource()->dataSet() != zeilen
                                       && navigator->knopf(Datensatznavigator::Naechster)
                                       && navigator->knopf(Datensatznavigator::Naechster)->isEnabled();
                auto *schliessen = form.findChild<QAction *>(QStringLiteral("Schliessen1"));
                auto *drucken = form.findChild<QAction *>(QStringLiteral("Drucken1"));
                RecordingDialogs dialoge;
                eintippen(edit, box.text);
                switch (weg) {
                case Weg::Tab:
                    edit->clearFocus();
                    QApplication::processEvents();
                    ergebnis.satz = satzVon(edit);
                    ergebnis.meldungen = dialoge.messages;
                    if (drucken) {
                        Druckantworten antworten;
                        Fehlerberichte desDrucks;
                        drucken->trigger();
                        QApplication::processEvents();
                        ergebnis.gedruckt = druck.texteWo([](const auto &) { return true; });
                    }
                    break;
                case Weg::Schliessen:
                    ASSERT_NE(schliessen, nullptr);
                    schliessen->trigger();
                    break;
                case Weg::Fensterknopf:
                    form.close();
                    break;
                case Weg::Navigator:
                    if (!ergebnis.navigierbar)
                        return;
                    // The list may stand on a page not shown: a click on a
                    // page's tab takes no focus from the box either.
                    interaction::clickAt(navigator->knopf(Datensatznavigator::Naechster),
                                         navigator->knopf(Datensatznavigator::Naechster)->rect().center());
                    QApplication::processEvents();
                    ergebnis.satz = satzVon(edit);
                    ergebnis.meldungen = dialoge.messages;
                    break;
                case Weg::Drucken: {
                    if (!drucken)
                        return;
                    Druckantworten antworten;
                    // What the print itself reports (a pre-stamper's file
                    // missing) is not this test's.
                    Fehlerberichte desDrucks;
                    drucken->trigger();
                    QApplication::processEvents();
                    ergebnis.gedruckt = druck.texteWo([](const auto &) { return true; });
                    ergebnis.meldungen = dialoge.messages;
                    break;
                }
                }
                QApplication::processEvents();
                if (weg == Weg::Schliessen || weg == Weg::Fensterknopf) {
                    ergebnis.meldungen = dialoge.messages;
                    ergebnis.offen = form.isVisible();
                }
                if (form.isVisible() && schliessen)
                    schliessen->trigger();
            },
            formular);
        ergebnis.gespeichert = belegInhalt();
        return ergebnis;
    }
};

// Every way on from a box that does something when left ends as Tab ends:
// the same record stored, the same print, the same words said once, the
// form closed at the first click.
TEST_P(Verlassen, ClosingMovingAndPrintingLeaveTheBoxAsTabDoes)
{
    if (!mitFormular())
        GTEST_SKIP() << "the family has no entry form";
    Druckumgebung druck(seitenartnamen(*art));
    Fehlerberichte fehler;
    // The forms and their boxes, as the first round finds them.
    QList<QList<Box>> formulare;
    jedesFormular([&](Eingabeformular &form, const QList<Eingabefeld> &) { formulare.append(boxenMitVerlassen(form)); });
    int geprueft = 0;
    for (int formular = 0; formular < formulare.size(); ++formular) {
        for (const Box &box : formulare[formular]) {
            SCOPED_TRACE(testing::Message() << "form " << formular << ", " << box.steuerelement.toStdString() << " <- "
                                            << box.text.toStdString());
            const Ergebnis tab = gehen(formular, box, Weg::Tab, druck);
            if (!tab.gefunden)
                continue;
            ++geprueft;
            for (Weg weg : {Weg::Schliessen, Weg::Fensterknopf, Weg::Navigator, Weg::Drucken}) {
                SCOPED_TRACE(wegName(weg));
                const Ergebnis ergebnis = gehen(formular, box, weg, druck);
                if (weg == Weg::Navigator && !ergebnis.navigierbar)
                    continue;
                if (weg == Weg::Drucken && tab.gedruckt.isEmpty())
                    continue;
                EXPECT_EQ(ergebnis.gespeichert.join(u'\n').toStdString(), tab.gespeichert.join(u'\n').toStdString());
                EXPECT_FALSE(ergebnis.offen) << "one click closes";
                if (weg == Weg::Drucken) {
                    EXPECT_EQ(ergebnis.gedruckt.join(u'|').toStdString(), tab.gedruckt.join(u'|').toStdString());
                    EXPECT_EQ(ergebnis.meldungen.mid(0, tab.meldungen.size()), tab.meldungen);
                } else {
                    EXPECT_EQ(ergebnis.meldungen, tab.meldungen);
                }
                if (weg == Weg::Navigator) {
                    EXPECT_EQ(ergebnis.satz.join(u'\n').toStdString(), tab.satz.join(u'\n').toStdString());
                }
            }
        }
    }
    EXPECT_TRUE(fehler.berichte.isEmpty()) << fehler.berichte.join(u'\n').toStdString();
    if (geprueft == 0)
        GTEST_SKIP() << "no box of the family does anything when left";
}

INSTANTIATE_TEST_SUITE_P(Familien, Verlassen,
                         testing::Combine(testing::ValuesIn(vertragsfamilien),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace
