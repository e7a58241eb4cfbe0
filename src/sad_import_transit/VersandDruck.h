#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/Einheitspapierdruck.h"

// The print of the transit declaration ("EINHEITSPAPIER - DRUCK") onto the
// official form set (sheet 1 on form 0735, every further sheet on 0736),
// onto sets pre-stamped from the master record, or on blank paper with the
// whole set drawn, six copies to a sheet and the backs of sheet 1: one item
// on sheet 1, three on each further sheet, a prompt and the printer set-up
// before every sheet.
Belegart::Druck VersandanmeldungDruck();

// The transit print's sheet run: its lists, prompts and page kinds.
class VersandDruck : public EinheitspapierDruck
{
public:
    // The page kinds of sheet 1 and of the continuation sheets.
    static inline const QString seiteErste = QStringLiteral("VERSANDANMELDUNG");
    static inline const QString seiteFolge = QStringLiteral("VERSANDANMELDUNG - ERGÄNZ");

    VersandDruck();
};
