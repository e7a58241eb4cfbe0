#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/Druckhaken.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;

// What the prints of the declarations on the single administrative document
// (export, transit, import) share: one item on the first sheet and three on
// each continuation sheet, their blocks 59 mm apart, each sheet's copies of
// its own page kind before the next sheet, the form set or blank paper; the
// number of the form set written into the head of every continuation sheet;
// the pre-stamper procedure, in which the master record prints the boxes
// listed as printed in advance onto blank sets and a declaration printed
// onto such a set ("VorabStempler") leaves them out.

// The pre-stamper lists of a family in the program folder, one entry per
// line: the boxes left unprinted (for the dialog alone) and the boxes
// printed in advance, which the print reads; the S_PARAME memo standing in
// for the first. A family without the list of boxes printed in advance has
// no pre-stamper: no "VorabStempler", no gates, the master record printed
// like any declaration.
struct Vorabliste
{
    QString unbedruckt;
    QString bedruckt;
    QString vorgabe;
    // Box numbers 0 (box A) to felder - 1.
    int felder = 56;
    // Entries beyond the box numbers, counted on from `felder` ("44_1" is
    // felder, ...).
    QStringList weitere;
};

// The entries of a list file as flags 0 .. felder + weitere - 1, each set
// when listed. Lines are trimmed; what is neither a box number in range nor
// one of the further entries is skipped. A file that cannot be read raises
// its error (with the file's name).
QList<bool> vorablisteLesen(const QString &dateiName, const Vorabliste &liste);

// What a family declares about its sheet run beyond Belegart::Druck.
struct Einheitspapierlauf
{
    Vorabliste vorab;
    // The list is read at every "OK", also when no gate needs it.
    bool vorabImmerLesen = false;
    // The input box for the number of the form set, once per run before the
    // first continuation sheet.
    QString nummerTitel;
    QString nummerAufforderung;
    // The header field the number edit shows on the form set; empty: none.
    QString nummerFeld;
    // The number is asked on the form set alone, right before the prompt of
    // the first continuation sheet, rather than when that sheet prints.
    bool nummerMitAufforderung = false;
    // The master record asks before each copy of sheet 1 ...
    QString masterErsteFrage = QStringLiteral("Die 1. Seite zum VorabStempler drucken !");
    // ... and of a continuation sheet instead of the number; empty: it is
    // asked the number like any declaration.
    QString masterFolgeFrage;
    // A menu item of its own for the pre-stamper dialog; empty: the family
    // places it.
    QString vorabMenue;
    // Rows of the print settings renamed from an older naming (old, new)
    // when the dialog is made; an old row beside a new one stays.
    QList<std::pair<QString, QString>> alteSeitennamen;
};

// The declared part every such family shares: the page kinds of sheet 1
// and of the continuation sheets, each sheet's job titled with `auftrag`,
// "Formular" and "Weißem Papier", the items spread 1 and 3, 590 apart, and
// each sheet's copies before the next. The family adds its name, its sheet
// range rule, positions, prompts and hook.
Belegart::Druck einheitspapierDruck(const QString &ersteSeite, const QString &folgeSeite, const QString &auftrag);

// An item's currency in its box: "DEM" for an item in marks, else "EUR" for
// one in euros.
QList<Druckposition> einheitspapierWaehrung(int tor, int x, int y);

// "Ausdruck auf"
struct EinheitspapierMedium
{
    enum { Formular = 0, WeissesPapier = 1 };
};

// The print hook of these families: "VorabStempler", the number of the
// form set with its label, the pre-stamper gates of sheet 1, the master's
// questions, the number asked once per run. A family derives from it for
// what is its own.
class EinheitspapierDruck : public Druckhaken
{
public:
    explicit EinheitspapierDruck(Einheitspapierlauf lauf);

    void dialogGebaut(TfrmBelegdruck &dialog) override;
    // On the form set the number shows from two items on; blank paper hides
    // and clears it.
    void auswahlAngewandt(TfrmBelegdruck &dialog) override;
    // "VorabStempler" (CheckBox1) and the number (Edit1) go into the job.
    void jobFuellen(TfrmBelegdruck &dialog, Druckjob &job) override;
    // Reads the list where the gates need it; the number is asked anew.
    bool vorLauf(Drucklauf &lauf) override;
    void vorAufforderung(Drucklauf &lauf, int blatt, const Aufforderung &aufforderung) override;
    bool vorBlatt(Drucklauf &lauf, int blatt) override;
    // Sheet 1's gates; on the form set every copy is the first copy of the
    // set.
    void kontext(Drucklauf &lauf, Druckkontext &kontext) override;
    // "Nummer": the number of the form set.
    QString wert(Drucklauf &lauf, const QString &name, const Druckkontext &kontext) override;

    // "Parameter - Vorabstempler" on the family's lists.
    void vorabstemplerParameter(TfrmBelegdruck &dialog);
    // Whether sheet 1 prints an element of that gate: the master record only
    // what is listed as printed in advance, a declaration with
    // "VorabStempler" only what is not, any other declaration everything.
    bool torOffen(bool master, int tor) const;

    // The names the job keeps the tick "VorabStempler" and the number under.
    static inline const QString vorabStemplerName = QStringLiteral("CheckBox1");
    static inline const QString nummerName = QStringLiteral("Edit1");

protected:
    const Einheitspapierlauf &lauf() const { return lauf_; }
    static bool vorabStemplerGesetzt(const Drucklauf &lauf);

    QLineEdit *Edit1 = nullptr;        // the number of the form set
    QLabel *Label5 = nullptr;          // "Nummmer - Einheitspapier:"
    QCheckBox *CheckBox1 = nullptr;    // "VorabStempler"

private:
    void seitenUmbenennen(TfrmBelegdruck &dialog);
    bool mitVorabstempler() const { return !lauf_.vorab.bedruckt.isEmpty(); }
    // The input box for the number, once per run.
    void nummerFragen(Drucklauf &lauf);

    Einheitspapierlauf lauf_;
    QList<bool> vorab_;
    bool vorabStempler_ = false;
    bool nummerGefragt_ = false;
};
