#pragma once

// The steps a register test takes in every family's register, as the clerk
// takes them: "&Neu", "&Kopieren", "&Suchen" and "&Master-Form", the entry
// form they open closed at once.

#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/ScriptedDialogs.h"

#include "common/Belegformular.h"
#include "common/RadioGroup.h"
#include "common/TSR_dbGrid.h"
#include "common/TSearchDlg.h"
#include "common/TfrmRegie.h"
#include "common/TfrmSuche.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QLineEdit>
#include <QRadioButton>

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

// The entry form the register opens next: its panel 1 and caption noted,
// closed at once.
inline void eingabeSchliessen(ModalForms &formulare, QString *status = nullptr, QString *titel = nullptr)
{
    formulare.whenShown<Belegformular>([status, titel](Belegformular &form) {
        if (status)
            *status = form.statusBar()->panelText(1);
        if (titel)
            *titel = form.windowTitle();
        form.setModalResult(ui::ModalResult::Cancel);
    });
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
inline QString kopieren(TfrmRegie &regie, QString *vorgeschlagen = nullptr)
{
    ModalForms formulare;
    QString status;
    nummernAntworten(formulare, {}, {}, vorgeschlagen);
    eingabeSchliessen(formulare, &status);
    regie.Kopieren();
    return status;
}

// "&Kopieren" while the proposal is 0: the copy refuses the number 0 with
// its message. Answers the proposal ("von/nach").
inline QString kopierenAufNull(TfrmRegie &regie)
{
    ModalForms formulare;
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Belegnummern kleiner als 1 sind nicht erlaubt !"), ui::ModalResult::Ok);
    QString vorgeschlagen;
    nummernAntworten(formulare, {}, {}, &vorgeschlagen);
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

// The family's BelegBearbeiten routine on a document, no register shown:
// answers the panel 1 of the entry form it opened (closed at once), empty
// when it opened none.
inline QString alleinBearbeiten(void (*bearbeiten)(int), int nummer)
{
    QString status;
    QTimer schliessen;
    QObject::connect(&schliessen, &QTimer::timeout, [&] {
        if (auto *form = qobject_cast<Belegformular *>(QApplication::activeModalWidget())) {
            status = form->statusBar()->panelText(1);
            form->setModalResult(ui::ModalResult::Cancel);
        }
    });
    schliessen.start(5);
    bearbeiten(nummer);
    return status;
}
