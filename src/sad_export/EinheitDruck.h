#pragma once

#include "common/Belegart.h"
#include "common/Druckhaken.h"

#include <QString>
#include <array>
#include <optional>

class Druckauftraege;
class Linierung;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The print of the export declaration ("EINHEITSPAPIER - DRUCK"): onto the
// official form set (sheet 1 on form 0733, every further sheet on 0734),
// onto sets pre-stamped from the master record, or on blank paper with the
// whole form drawn. One item on sheet 1, three on each further sheet.
Belegart::Druck AusfuhranmeldungDruck();

// "Ausdruck auf"
struct EinheitMedium
{
    enum { Formular = 0, WeissesPapier = 1 };
};

// What the declaration's print does of its own: the pre-stamper gates of
// sheet 1, the form number on the continuation sheets, the emergency stamp,
// and on blank paper the run across the copies of a form set with its back
// pages; the menus "D&ienste" and "&AE-Sätze", "VorabStempler" and the back
// page buttons in the dialog.
class EinheitDruck : public Druckhaken
{
public:
    static constexpr int VorabTore = 59;   // boxes 0..55 and the lines 44_1..44_3
    // The page kinds of sheet 1 and of the continuation sheets.
    static inline const QString seiteErste = QStringLiteral("AUSFUHRANMELDUNG");
    static inline const QString seiteFolge = QStringLiteral("AUSFUHRANMELDUNG - ERGÄNZ");

    // The pre-stamper list "Vorab.KD1" of the program folder as flags 0..58
    // ("44_1" to "44_3" are 56 to 58; other lines are skipped). A file that
    // cannot be read raises its error.
    static std::array<bool, VorabTore> vorabLesen(const QString &dateiName);

    void dialogGebaut(TfrmBelegdruck &dialog) override;
    void auswahlAngewandt(TfrmBelegdruck &dialog) override;
    bool vorLauf(TfrmBelegdruck &dialog) override;
    bool eigenerLauf(TfrmBelegdruck &dialog) override;
    bool vorBlatt(TfrmBelegdruck &dialog, int blatt) override;
    void kontext(TfrmBelegdruck &dialog, Druckkontext &kontext) override;
    QString wert(TfrmBelegdruck &dialog, const QString &name, const Druckkontext &kontext) override;
    void zeichnen(TfrmBelegdruck &dialog, print::Canvas &canvas, const Druckkontext &kontext, Teil teil) override;

private:
    void menuesBauen(TfrmBelegdruck &dialog);
    int aeSet() const;
    // Blank paper: every sheet of every copy of the set.
    void weissDrucken(TfrmBelegdruck &dialog, Druckauftraege &auftraege);
    void formularDrucken(TfrmBelegdruck &dialog, Druckauftraege &auftraege, int kopie);
    void ergaenzungsblattDrucken(TfrmBelegdruck &dialog, Druckauftraege &auftraege, int blatt, int kopie);
    void ersteSeiteDrucken(TfrmBelegdruck &dialog, Druckauftraege &auftraege);
    void aenrSpeichern(TfrmBelegdruck &dialog);
    std::optional<int> rueckseiteAbfragen();
    void rueckseiteEinzeln(TfrmBelegdruck &dialog, const Linierung &seite, int anzahl);
    void testdruck(TfrmBelegdruck &dialog);
    void vorabstemplerParameter(TfrmBelegdruck &dialog);
    QString kasten44(TfrmBelegdruck &dialog, int zeile) const;

    QLineEdit *Edit1 = nullptr;        // number of the declaration form
    QLabel *Label5 = nullptr;          // "Nummmer - Einheitspapier:"
    QCheckBox *CheckBox1 = nullptr;    // "VorabStempler"
    QPushButton *Button1 = nullptr;    // back page of sheet 1
    QPushButton *Button2 = nullptr;    // instructions back
    QMenu *mnuAESaetze = nullptr;
    QAction *N3fach1 = nullptr;
    QAction *N4fach1 = nullptr;
    std::array<bool, VorabTore> vorab_{};
    bool einAuftrag_ = false;
    bool testdruck_ = false;
    bool nummerGefragt_ = false;
};
