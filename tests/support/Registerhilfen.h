#pragma once

// The steps a register test takes in every family's register, as the clerk
// takes them: "&Neu", "&Kopieren", "&Suchen" and "&Master-Form", the entry
// form they open closed at once.

#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/register/TSearchDlg.h"
#include "common/register/TfrmRegie.h"
#include "common/dienste/TfrmSuche.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Opens the register on the store, shown, and closes it again, twice;
// `jedesMal` looks at it while it stands open.
template<typename Regie>
void zweimalOeffnen(db::Database &datenbank, const std::function<void(TfrmRegie &)> &jedesMal)
{
    for (int mal = 0; mal < 2; ++mal) {
        Regie regie(datenbank);
        regie.show();
        jedesMal(regie);
        regie.setModalResult(ui::ModalResult::Cancel);
    }
}

// Goes to the last row of the register's list; answers its number.
inline qint64 letzteNummer(TfrmRegie &regie)
{
    regie.kopf().last();
    return regie.kopf().field(0).asInteger();
}

// The entry form the register opens next: the status panel naming its
// document and its caption noted, closed at once.
inline void eingabeSchliessen(ModalForms &formulare, QString *status = nullptr, QString *titel = nullptr)
{
    formulare.whenShown<Belegformular>([status, titel](Belegformular &form) {
        if (status)
            *status = form.statusBar()->panelText(form.statusBar()->panelCount() - 1);
        if (titel)
            *titel = form.windowTitle();
        form.setModalResult(ui::ModalResult::Cancel);
    });
}

// A family's routine that opens a document in its entry form without the
// register (BelegBearbeitenUPS), run for a number that exists and then for
// one that does not: the entry form's panel 1 the first time (the second
// opens nothing). AktuelleBelegNr is left as it was.
inline QString belegBearbeitenStatus(void (*belegBearbeiten)(int), int nummer, int unbekannt)
{
    const int vorher = AktuelleBelegNr;
    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    belegBearbeiten(nummer);
    belegBearbeiten(unbekannt);
    EXPECT_EQ(AktuelleBelegNr, vorher);
    return status;
}

// The titles of the register's list columns.
inline QStringList spaltentitel(TfrmRegie &regie)
{
    QStringList titel;
    for (const ui::GridColumn &spalte : regie.dbgrRegie->columns())
        titel << spalte.title;
    return titel;
}

// The number "&Neu" asks for answered: empty takes the proposal, nullopt
// cancels.
inline void neueNummerAntworten(ScriptedDialogs &dialoge, const std::optional<QString> &antwort)
{
    if (antwort && antwort->isEmpty())
        dialoge.acceptInput(QStringLiteral("Übernehmen oder Ändern"));
    else
        dialoge.answerInput(QStringLiteral("Übernehmen oder Ändern"), antwort);
}

// A case of "&Neu" drawing its number from the family's proposal.
struct NeuFall
{
    const char *name;
    int gespeichert;                  // the proposal stored
    std::optional<QString> antwort;   // empty: as proposed
    int angelegt;                     // 0: nothing made
    const char *meldung;              // the message after the number; nullptr: none
    int vorschlagDanach;
};

// What "&Neu" opened: the entry form's panel 1 and caption.
struct Angelegt
{
    QString status;
    QString titel;
};

// "&Neu" as the case has it: the number answered, the message after it
// answered OK, and the entry form, where one is made, closed at once.
inline Angelegt neuAnlegen(TfrmRegie &regie, const NeuFall &fall)
{
    ScriptedDialogs dialoge;
    ModalForms formulare;
    neueNummerAntworten(dialoge, fall.antwort);
    if (fall.meldung)
        dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
    Angelegt angelegt;
    if (fall.angelegt)
        eingabeSchliessen(formulare, &angelegt.status, &angelegt.titel);
    regie.Neu();
    return angelegt;
}

// "&Kopieren" of the current document to the number proposed; answers the
// entry form's panel 1, the proposal ("von/nach") in `vorgeschlagen`.
// `vorEingabe` answers what the family asks before its entry form opens
// (which paper form to fill, say).
inline QString kopieren(TfrmRegie &regie, QString *vorgeschlagen = nullptr,
                        void (*vorEingabe)(ModalForms &) = nullptr)
{
    ModalForms formulare;
    QString status;
    nummernAntworten(formulare, {}, {}, vorgeschlagen);
    if (vorEingabe)
        vorEingabe(formulare);
    eingabeSchliessen(formulare, &status);
    regie.Kopieren();
    return status;
}

// "&Neu" taking the number proposed, `nummer`, which the store refuses with
// `grund`: the clerk reads why and that nothing was made; no entry form
// opens.
inline void neuVerweigert(TfrmRegie &regie, const QString &grund, int nummer)
{
    ScriptedDialogs dialoge;
    ModalForms formulare;
    formulare.failIfShown<Belegformular>();
    neueNummerAntworten(dialoge, QString());
    dialoge.answerMessage(grund, ui::ModalResult::Ok);
    dialoge.answerMessage(QStringLiteral("Der Beleg %1 wurde nicht angelegt").arg(nummer), ui::ModalResult::Ok);
    regie.Neu();
    EXPECT_TRUE(dialoge.allAnswered());
}

// "&Kopieren" of the current document to the number proposed, `nummer`,
// which the store refuses with `grund`: the clerk reads why and that
// nothing was copied; no entry form opens.
inline void kopierenVerweigert(TfrmRegie &regie, const QString &grund, int nummer)
{
    ScriptedDialogs dialoge;
    ModalForms formulare;
    formulare.failIfShown<Belegformular>();
    nummernAntworten(formulare, {}, {});
    dialoge.answerMessage(grund, ui::ModalResult::Ok);
    dialoge.answerMessage(QStringLiteral("konnte nicht nach %1 kopiert werden").arg(nummer), ui::ModalResult::Ok);
    regie.Kopieren();
    EXPECT_TRUE(dialoge.allAnswered());
}

// "&Kopieren" of the current document to the number proposed, `nach`: the
// dialog proposes "current/nach". Answers the entry form's panel 1.
inline QString kopierenNach(TfrmRegie &regie, int nach)
{
    const qint64 von = regie.kopf().field(0).asInteger();
    QString vorgeschlagen;
    const QString status = kopieren(regie, &vorgeschlagen);
    EXPECT_EQ(vorgeschlagen, QStringLiteral("%1/%2").arg(von).arg(nach));
    return status;
}

// "&Kopieren" while the proposal is 0, cancelled in the dialog: a stored
// proposal below 1 counts as 1. Answers the proposal ("von/nach").
inline QString kopierenAufNull(TfrmRegie &regie)
{
    ModalForms formulare;
    QString vorgeschlagen;
    formulare.whenShown<NummernDialog>([&](NummernDialog &dialog) {
        vorgeschlagen = dialog.Edit1->text() + u'/' + dialog.Edit2->text();
        dialog.CancelBtn->click();
    });
    regie.Kopieren();
    return vorgeschlagen;
}

// "&Master-Form" in the register, shown: the entry form's panel 1.
inline QString masterformStatus(TfrmRegie &regie)
{
    regie.show();
    ModalForms formulare;
    QString status;
    eingabeSchliessen(formulare, &status);
    regie.MasterForm();
    return status;
}

// A case of "&Suchen": by criterion (0: the number) for the text, the
// numbers it finds.
struct Suchfall
{
    int kriterium;
    QString text;
    QList<int> treffer;
};

// What "&Suchen" offered and found.
struct Suchergebnis
{
    QStringList kriterien;
    QList<int> gefunden;   // the numbers the list shows while the dialog is open
};

// "&Suchen" by criterion (0: the number) for the text, then "Übernehmen".
inline Suchergebnis suchen(TfrmRegie &regie, int kriterium, const QString &text)
{
    Suchergebnis ergebnis;
    ModalForms formulare;
    formulare.whenShown<TfrmSuche>([&](TfrmSuche &suche) {
        ergebnis.kriterien = suche.RadioGroup1->items();
        suche.RadioGroup1->setItemIndex(kriterium);
        suche.Edit1->setText(text);
        suche.SpeedButton3->click();
        db::Table &kopf = regie.kopf();
        for (kopf.first(); !kopf.eof(); kopf.next())
            ergebnis.gefunden << kopf.field(0).asInteger();
        suche.SpeedButton1->click();
    });
    regie.Suchen();
    return ergebnis;
}

// The numbers the register's list shows, in order.
inline QList<int> listenNummern(TfrmRegie &regie)
{
    QList<int> nummern;
    db::Table &kopf = regie.kopf();
    for (kopf.first(); !kopf.eof(); kopf.next())
        nummern << int(kopf.field(0).asInteger());
    return nummern;
}

// "&Suchen" case by case in the register shown: it offers `kriterien`, each
// case finds its numbers and leaves the last one current, and afterwards
// the list shows `liste` again.
inline void suchfaellePruefen(TfrmRegie &regie, const QList<Suchfall> &faelle, const QStringList &kriterien,
                              const QList<int> &liste)
{
    for (const Suchfall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        const Suchergebnis ergebnis = suchen(regie, fall.kriterium, fall.text);
        EXPECT_EQ(ergebnis.kriterien, kriterien);
        EXPECT_EQ(ergebnis.gefunden, fall.treffer);
        EXPECT_EQ(regie.kopf().field(0).asInteger(), fall.treffer.last());
        EXPECT_EQ(listenNummern(regie), liste);
    }
}

// What the incremental search ("&Suchen" in TSearchDlg) showed.
struct Schrittsuche
{
    QList<int> staende;               // the document current after each keystroke
    QString listenIndex;              // the list's index while the dialog is open
    bool listeDesRegisters = false;   // the dialog shows the register's own list
    bool offen = false;               // the dialog still open after the last keystroke
};

// The incremental search by number, or by name, the edit reading `tasten`
// one after the other, then "OK".
inline Schrittsuche schrittweiseSuchen(TfrmRegie &regie, bool nachName, const QStringList &tasten)
{
    Schrittsuche suche;
    ModalForms formulare;
    formulare.whenShown<TSearchDlg>([&](TSearchDlg &dialog) {
        suche.listeDesRegisters = dialog.DBGrid1->dataSource() == &regie.regie().kopfQuelle();
        if (nachName)
            dialog.RadioButton2->setChecked(true);
        for (const QString &text : tasten) {
            dialog.Edit1->setText(text);
            suche.staende << int(regie.kopf().field(0).asInteger());
        }
        suche.listenIndex = regie.kopf().indexName();
        suche.offen = dialog.isVisible();
        dialog.SpeedButton2->click();
    });
    regie.Suchen();
    return suche;
}

// Whether "&Bearbeiten", "&Löschen", "&Kopieren" and "&Suchen" are on; as
// buttons and as items of the list's menu they must agree, and "&Neu",
// "&Drucken", "&Master-Form", "&Parameter" and "Sc&hließen" stay on.
inline bool bearbeitbar(TfrmRegie &regie)
{
    const QList<ui::SpeedButton *> knoepfe{regie.bbtAendern, regie.bbtLoeschen, regie.bbtKopieren, regie.bbtSuchen};
    const bool an = knoepfe.first()->isEnabled();
    for (ui::SpeedButton *knopf : knoepfe) {
        EXPECT_EQ(knopf->isEnabled(), an) << knopf->objectName().toStdString();
        const QString menuName = knopf->objectName() + QStringLiteral("Menu");
        for (QAction *eintrag : regie.PopupMenu1->actions()) {
            if (eintrag->objectName() == menuName) {
                EXPECT_EQ(eintrag->isEnabled(), an) << menuName.toStdString();
            }
        }
    }
    for (ui::SpeedButton *immer :
         {regie.bbtNeu, regie.bbtDrucken, regie.BitBtnMasterForm, regie.SpeedButtonParameter, regie.bbtSchliessen})
        EXPECT_TRUE(immer->isEnabled()) << immer->objectName().toStdString();
    return an;
}

// A fresh store, AktuelleBelegNr 1: the register makes the master record
// dated `datum` and lists it alone under `titel` with the editing commands
// off (`dazu` looks further while it stands open); closing leaves the
// master's number current and no other document behind.
template<typename Regie, typename Daten>
void masterAlleinGelistet(Daten &daten, int master, const QString &titel, const QString &datum,
                          const std::function<void(TfrmRegie &)> &dazu = {})
{
    AktuelleBelegNr = 1;
    {
        Regie regie(daten.datenbank);
        regie.show();
        EXPECT_EQ(regie.windowTitle(), titel);
        EXPECT_EQ(listenNummern(regie), QList<int>({master}));
        EXPECT_FALSE(bearbeitbar(regie));
        if (dazu)
            dazu(regie);
        regie.setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten.belege(), QList<int>({master}));
    EXPECT_EQ(daten.feld(master, QStringLiteral("Datum")), datum);
    EXPECT_EQ(AktuelleBelegNr, master);
}
