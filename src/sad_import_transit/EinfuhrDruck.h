#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/Einheitspapierdruck.h"

// The print of the import declaration ("EINHEITSPAPIER - DRUCK") onto the
// form set, or on blank paper with the whole set drawn (copies 6, 7 and 8
// of each sheet, the backs of the first and third sheet after sheet 1): one
// item on sheet 1, three on each further sheet, the printer set-up before
// every sheet, each prompt once a run, the form set's number asked before
// the first continuation sheet.
Belegart::Druck EinfuhranmeldungDruck();

// What the import print does of its own: the menu "&EM-Sätze" shown for
// blank paper alone, box 54's place and date.
class EinfuhrDruck : public EinheitspapierDruck
{
public:
    // The page kinds of sheet 1 and of the continuation sheets.
    static inline const QString seiteErste = QStringLiteral("EINFUHRANMELDUNG");
    static inline const QString seiteFolge = QStringLiteral("EINFUHRANMELDUNG - ERGÄNZ");
    // "&mit Exemplar 7" in the menu "&EM-Sätze": copy 7 of sheet 1 on blank
    // paper, kept in "EinfBlatt7".
    static inline const QString emSaetze = QStringLiteral("&EM-Sätze");
    static inline const QString mitExemplar7 = QStringLiteral("mitExemplar71");

    EinfuhrDruck();

    void dialogGebaut(TfrmBelegdruck &dialog) override;
    void auswahlAngewandt(TfrmBelegdruck &dialog) override;
    // "OrtUndDatum": box 54's place, two blanks and the declaration's date.
    QString wert(Drucklauf &lauf, const QString &name, const Druckkontext &kontext) override;
};
