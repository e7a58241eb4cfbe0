#pragma once

#include "common/Belegart.h"
#include "common/Belegdruck.h"
#include "common/Druckeinstellungen.h"
#include "common/Druckhaken.h"
#include "common/Druckpositionen.h"
#include "platform/ui/Form.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPoint>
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
// It opens its own copies of the family's header and line tables and prints
// the document they find: sheets, copies and line blocks as declared, with
// the family's hooks (Druckhaken) where it does something of its own.
class TfrmBelegdruck : public ui::Form
{
    Q_OBJECT
public:
    enum Bereich { Alles = 0, VonBis = 1, EineSeite = 2 };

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
    qint64 belegNr() const { return belegNr_; }
    bool istMaster() const { return belegNr_ == Belegart::MasterFormularNr; }
    int anzahlPositionen() const { return positionen_; }
    // A family without lines prints each of its sheet kinds once (a front
    // and a back); the others as their lines spread over the sheets.
    int blaetter() const;
    db::Table &kopf() { return *kopf_; }
    // The line table, limited to the document's lines; null without lines.
    db::Table *positionen() { return zeilen_.get(); }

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

    // The jobs of the running print; "Abbrechen" drops an open one.
    Druckauftraege &auftraege() { return *auftraege_; }

    // What a sheet is printed against: the tables, sheet and copy, the
    // medium, the engine's values and the family's.
    Druckkontext kontext(int blatt, int kopie = 1);
    // The declared contents of a sheet onto the open job's page: the head,
    // the sheet's lines in their blocks and the foot, with the family's
    // drawings after each; the running totals move on with the lines.
    void blattInhaltDrucken(print::Canvas &canvas, int blatt, int kopie = 1);
    // The declared kind of a sheet.
    const Blattart &blattart(int blatt) const;
    // The page kind a sheet prints on: its own, else the family's first.
    QString seitenart(int blatt) const;

    // The progress bar over one sheet: it starts at 0, moves one of
    // `schritte` equal steps with each fortschrittSchritt() (or to the next
    // of the given per-cent marks) and stands at 100 when the sheet is done.
    // A sheet drawn inside another (the data of a form drawn on blank paper)
    // takes its steps from the outer one.
    class Blattfortschritt
    {
    public:
        Blattfortschritt(TfrmBelegdruck &dialog, int schritte);
        Blattfortschritt(TfrmBelegdruck &dialog, QList<int> marken);
        ~Blattfortschritt();
        Blattfortschritt(const Blattfortschritt &) = delete;
        Blattfortschritt &operator=(const Blattfortschritt &) = delete;

    private:
        TfrmBelegdruck &dialog_;
        bool aussen_;
    };
    void fortschrittSchritt();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class Drucklauf;

    void aufbauen();
    void wahlenAufbauen();
    void haekchenNachText();
    // The run behind "OK"; the dialog closes after it unless it answers
    // false (input the clerk is to correct).
    bool drucken();
    // The totals at the start of the sheet, from the sheets before.
    QList<double> uebertrag(int blatt);
    QString summenWert(const QString &name) const;
    int naechsterAbstand(const Blattart &art);
    // The S_FelderJust offsets of a sheet's page kind, read once per dialog.
    const QList<QPoint> &gruppenVersaetze(const QString &seitenart);

    const Belegart &art_;
    Druckeinstellungen einstellungen_;
    std::unique_ptr<Druckhaken> haken_;
    std::unique_ptr<db::Table> kopf_;
    std::unique_ptr<db::Table> zeilen_;
    QString praefix_;
    bool blattLaeuft_ = false;
    QList<int> marken_{100};
    int getan_ = 0;
    QGridLayout *inhalt_;
    QList<RadioGroup *> wahlen_;
    QList<QCheckBox *> haekchen_;
    QList<QAction *> haekchenEintraege_;
    QHash<QString, QMenu *> haekchenMenues_;
    qint64 belegNr_ = 0;
    int positionen_ = 0;
    std::unique_ptr<Druckauftraege> auftraege_;
    // The running totals: at the start of each sheet printed so far, and
    // while a sheet prints.
    QMap<int, QList<double>> uebertraege_;
    QList<double> laufend_;
    QList<double> blattAnfang_;
    QHash<QString, QList<QPoint>> gruppenVersaetze_;
};

// The register's and the entry form's "&Drucken": the family's print dialog
// titled with the number (after `titel`, else the declared caption), shown
// only when its own copy of the header table finds the document.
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
