#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/Belegdruck.h"
#include "common/druck/Druckbeleg.h"
#include "common/druck/Druckeinstellungen.h"
#include "common/druck/Druckhaken.h"
#include "common/druck/Druckjob.h"
#include "common/druck/Drucklauf.h"
#include "common/belegart/Druckpositionen.h"
#include "platform/ui/Form.h"

#include <QHash>
#include <QList>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class RadioGroup;

namespace db {
class Database;
class Table;
}
namespace print {
class Canvas;
}
namespace ui {
class StatusBar;
}

// The print dialog of every document family, built from its declaration
// (Belegart::Druck): "BelegNr. :" with the number, "Anzahl Kopien : " of the
// first page kind, the medium ("Ausdruck auf"), the choice of sheets, the
// family's choices and ticks, "OK" and "Abbrechen", a progress bar while
// printing, the printer in the status bar and the menu "&Drucker ..." with
// "... &einrichten" (one printer for all the family's page kinds) and "...
// &parameter einstellen" (the print settings of its page kinds), or the
// family's captions for them. Enter clicks "OK", Esc "Abbrechen".
//
// It opens its own copies of the family's header and line tables; "OK"
// finds the document in them again (changed meanwhile, it prints what the
// store holds; deleted, it says so once, prints nothing and closes), fills a
// print job (Druckjob) from its controls and runs it (Drucklauf), with the
// family's hooks (Druckhaken) where it does something of its own.
class TfrmBelegdruck : public ui::Form, public Druckanzeige
{
    Q_OBJECT
public:
    enum Bereich { Alles = Druckjob::Alles, VonBis = Druckjob::VonBis, EineSeite = Druckjob::EineSeite };

    // The tables are those of the database "Z_Tavero" unless given.
    explicit TfrmBelegdruck(const Belegart &art, QWidget *parent = nullptr);
    TfrmBelegdruck(const Belegart &art, db::Database &datenbank, QWidget *parent = nullptr);
    ~TfrmBelegdruck() override;

    const Belegart &art() const { return art_; }
    Druckeinstellungen &einstellungen() { return einstellungen_; }
    Druckhaken &haken() { return *haken_; }

    // Positions the dialog's own copy of the document and counts its lines;
    // false when there is none of that number.
    bool belegSuchen(qint64 belegNr);
    // belegSuchen, then the dialog shown modally; another workstation
    // deleted the document meanwhile: said once, and no dialog.
    void aufBelegZeigen(qint64 belegNr);
    qint64 belegNr() const { return beleg_.belegNr(); }
    bool istMaster() const { return beleg_.istMaster(); }
    int anzahlPositionen() const { return beleg_.anzahlPositionen(); }
    // The sheets as the job stands now.
    int blaetter();
    db::Table &kopf() { return beleg_.kopf(); }
    // The line table, limited to the document's lines; null without lines.
    db::Table *positionen() { return beleg_.positionen(); }

    QMenu *mnuDrucker;
    QAction *mnuDruckerEinrichten;
    QAction *mnuDruckerParameter;
    QLabel *lblBelegNr;
    QLabel *lblKopien;
    RadioGroup *RadioGroup2;       // "Ausdruck auf"
    RadioGroup *RadioGroup1;       // the sheets
    QLineEdit *Edit2;              // from sheet
    QLineEdit *Edit3;              // to sheet
    QLineEdit *Edit4;              // single sheet
    QProgressBar *ProgressBar1;
    QLabel *lblLauf;               // the declared text while printing
    ui::StatusBar *StatusBar1;
    QPushButton *BtnOK;
    QPushButton *BtnAbbruch;

    int medium() const;
    bool weissesPapier() const;
    void setMedium(int medium);
    // A declared choice, and the item it counts as (its "no choice" meaning
    // where none is made).
    RadioGroup *wahl(const QString &name) const;
    int wahlIndex(const QString &name) const;
    QCheckBox *haekchen(const QString &name) const;
    // A tick declared as a check item of a menu, and that menu by its caption.
    QAction *haekchenEintrag(const QString &name) const;
    QMenu *haekchenMenue(const QString &titel) const;
    // Whether the declared tick of that name is set; none of that name: nullopt.
    std::optional<bool> haekchenGesetzt(const QString &name) const;

    // The choices applied to the controls: the sheet edits of the chosen
    // range, then the family's own.
    void auswahlAnwenden();
    void BtnOKClick();
    void BtnAbbruchClick();
    // The printer and the copies of the first page kind, as stored now.
    void druckerAnzeigen();

    // Where the family's controls go, below the declared ones.
    QGridLayout *inhalt() const { return inhalt_; }

    // The print job as the controls stand now.
    Druckjob job();
    // Prints a job on the dialog's document, its progress on the dialog;
    // answers false where the dialog is to stay open.
    bool jobDrucken(Druckjob job);
    // The declared contents of a sheet, as the job stands now, onto a page.
    void blattInhaltDrucken(print::Canvas &canvas, int blatt, int kopie = 1);

    // The jobs of the running print; "Abbrechen" drops an open one.
    Druckauftraege &auftraege() { return *auftraege_; }

    void fortschritt(int prozent) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void aufbauen();
    void wahlenAufbauen();
    void haekchenNachText();
    // The run behind "OK"; the dialog closes after it unless it answers
    // false (input the clerk is to correct).
    bool drucken();

    const Belegart &art_;
    Druckeinstellungen einstellungen_;
    std::unique_ptr<Druckhaken> haken_;
    Druckbeleg beleg_;
    QStringList muster_;
    QGridLayout *inhalt_;
    QList<RadioGroup *> wahlen_;
    QList<QCheckBox *> haekchen_;
    QList<QAction *> haekchenEintraege_;
    QHash<QString, QMenu *> haekchenMenues_;
    std::unique_ptr<Druckauftraege> auftraege_;
};

// The register's and the entry form's "&Drucken": the family's print dialog
// titled with the number (after `titel`, else the declared caption), shown
// only when its own copy of the header table finds the document
// (aufBelegZeigen).
void belegdruckZeigen(const Belegart &art, qint64 belegNr, db::Database &datenbank, QWidget *parent,
                      const QString &titel = {});

// A family's print dialog under the name the program knows it by
// (`using Tfrmdhl_d = Familiendruck<DhlFrachtbrief>;`): the dialog of the
// declared family on the program's data store or another one.
template<const Belegart &(*Art)()>
class Familiendruck : public TfrmBelegdruck
{
public:
    explicit Familiendruck(QWidget *parent = nullptr) : TfrmBelegdruck(Art(), parent) {}
    explicit Familiendruck(db::Database &datenbank, QWidget *parent = nullptr)
        : TfrmBelegdruck(Art(), datenbank, parent)
    {
    }

    // What its openers do: the dialog on document `belegNr`, titled `titel`
    // and the number, shown only when the document exists.
    static void zeigen(qint64 belegNr, const QString &titel, db::Database &datenbank, QWidget *parent = nullptr)
    {
        belegdruckZeigen(Art(), belegNr, datenbank, parent, titel);
    }
};
