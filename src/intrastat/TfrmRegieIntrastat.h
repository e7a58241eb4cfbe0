#pragma once

#include "common/register/Folgebeleg.h"
#include "common/register/TfrmRegie.h"
#include "intrastat/Intrastat.h"

#include <memory>

class QDialog;
class QWidget;

// "Regiezentrum: Intrastat", one register over the two pairs of tables: its
// direction, fixed when it is made, chooses the tables, the caption, the
// proposal and switch, the line form's boxes, the print row and the file.
// The entry, line, check, print and export forms read it from the register.
class TfrmRegieIntrastat : public TfrmRegie
{
    Q_OBJECT
public:
    explicit TfrmRegieIntrastat(Intrastatrichtung richtung, QWidget *parent = nullptr);
    TfrmRegieIntrastat(Intrastatrichtung richtung, db::Database &datenbank, QWidget *parent = nullptr);

    Intrastatrichtung richtung() const { return intrastatRichtung(art()); }
    // False for arrivals, true for dispatches.
    bool IstVersendung() const { return richtung() == Intrastatrichtung::Versendung; }
    // 1 for arrivals, 2 for dispatches: the same direction as IstVersendung.
    int Tag() const { return int(richtung()); }

    // The outside callers' way in (the order register's monthly run, the
    // order's and the logistics record's follow-ups): a register in the
    // caller's direction, unshown, makes the declaration under the number
    // as a copy of the master head filled by the caller, and opens it in
    // the entry form; the line count is stored. Nothing of it stays when
    // the filling fails.
    static bool FolgebelegErstellen(Intrastatrichtung richtung, int nummer, const Folgebelegfuellung &fuellen,
                                    const Folgebelegart &art = {});
};

// A register made for one direction without asking (belegBearbeiten).
template<Intrastatrichtung Richtung>
class TfrmRegieIntrastatIn : public TfrmRegieIntrastat
{
public:
    explicit TfrmRegieIntrastatIn(QWidget *parent = nullptr) : TfrmRegieIntrastat(Richtung, parent) {}
    explicit TfrmRegieIntrastatIn(db::Database &datenbank, QWidget *parent = nullptr)
        : TfrmRegieIntrastat(Richtung, datenbank, parent)
    {
    }
};

// Opens the declaration of that direction and number in the entry form
// without showing the register; a number without a declaration shows
// nothing. Answers whether it was found.
bool BelegBearbeitenIntrastat(Intrastatrichtung richtung, int belegNr);

// The main window's way in: the direction dialog, then the register in the
// direction chosen; "Abbruch" makes nothing (nullptr).
std::unique_ptr<QDialog> IntrastatRegisterErzeugen(QWidget *parent);
