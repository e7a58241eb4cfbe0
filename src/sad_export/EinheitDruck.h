#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/Einheitspapierdruck.h"

#include <QString>
#include <array>
#include <optional>

class QAction;
class QMenu;
class QPushButton;

// The print of the export declaration ("EINHEITSPAPIER - DRUCK"): onto the
// official form set (sheet 1 on form 0733, every further sheet on 0734),
// onto sets pre-stamped from the master record, or on blank paper with the
// whole form drawn. One item on sheet 1, three on each further sheet.
Belegart::Druck AusfuhranmeldungDruck();

// "Ausdruck auf"
using EinheitMedium = EinheitspapierMedium;

// What the declaration's print does of its own beyond the shared sheet run
// of the single administrative document: the form number kept in AENR and
// typed on blank paper, the emergency stamp, the customs office's stamp on
// blank paper, box 44 of the continuation items, the master record's count
// of blank sets, the test print; the menus "D&ienste" and "&AE-Sätze" and
// the back page buttons in the dialog.
class EinheitDruck : public EinheitspapierDruck
{
public:
    EinheitDruck();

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
    // The master record on blank paper: the number of sets of sheet 1.
    bool vorLauf(Drucklauf &lauf) override;
    bool vorBlatt(Drucklauf &lauf, int blatt) override;
    // Blank paper: the typed form number is kept with the declaration.
    void nachLauf(Drucklauf &lauf) override;
    QString wert(Drucklauf &lauf, const QString &name, const Druckkontext &kontext) override;
    void zeichnen(Drucklauf &lauf, print::Canvas &canvas, const Druckkontext &kontext, Teil teil) override;

private:
    void menuesBauen(TfrmBelegdruck &dialog);
    std::optional<int> rueckseiteAbfragen();
    void testdruck(TfrmBelegdruck &dialog);
    QString kasten44(Drucklauf &lauf, int zeile) const;

    QPushButton *Button1 = nullptr;    // back page of sheet 1
    QPushButton *Button2 = nullptr;    // instructions back
    QMenu *mnuAESaetze = nullptr;
    bool testdruck_ = false;
};
