/*
 * Binds the general register to one Intrastat direction and turns a direction known only at run
 * time into the register class the shared templates need. Callers that already know the direction
 * go through the two static dispatchers; the main window asks the clerk first.
 */
#include "intrastat/TfrmRegieIntrastat.h"

#include "intrastat/TfrmIntrasta_EV.h"
#include "platform/ui/WaitCursor.h"

#include <optional>

TfrmRegieIntrastat::TfrmRegieIntrastat(Intrastatrichtung richtung, QWidget *parent)
    : TfrmRegie(Intrastat(richtung), db::Database::alias(QStringLiteral("Z_Tavero")), parent)
{
}

TfrmRegieIntrastat::TfrmRegieIntrastat(Intrastatrichtung richtung, db::Database &datenbank, QWidget *parent)
    : TfrmRegie(Intrastat(richtung), datenbank, parent)
{
}

// The shared template makes the register itself and passes it no direction, so the direction has
// to be part of the type. The leading :: reaches the free template, which this member's own name
// would otherwise hide.
bool TfrmRegieIntrastat::FolgebelegErstellen(Intrastatrichtung richtung, int nummer,
                                             const Folgebelegfuellung &fuellen, const Folgebelegart &art)
{
    if (richtung == Intrastatrichtung::Eingang)
        return ::FolgebelegErstellen<TfrmRegieIntrastatIn<Intrastatrichtung::Eingang>>(nummer, fuellen, art);
    return ::FolgebelegErstellen<TfrmRegieIntrastatIn<Intrastatrichtung::Versendung>>(nummer, fuellen, art);
}

bool BelegBearbeitenIntrastat(Intrastatrichtung richtung, int belegNr)
{
    if (richtung == Intrastatrichtung::Eingang)
        return TfrmRegie::belegBearbeiten<TfrmRegieIntrastatIn<Intrastatrichtung::Eingang>>(belegNr);
    return TfrmRegie::belegBearbeiten<TfrmRegieIntrastatIn<Intrastatrichtung::Versendung>>(belegNr);
}

std::unique_ptr<QDialog> IntrastatRegisterErzeugen(QWidget *parent)
{
    std::optional<Intrastatrichtung> richtung;
    {
        // The inner block destroys the dialog before the register is made, so the direction is
        // copied out first.
        TfrmIntrasta_EV auswahl(parent);
        if (auswahl.showModal() != ui::ModalResult::Ok)
            return nullptr;
        richtung = auswahl.richtung();
    }
    try {
        ui::WaitCursor warten;
        return std::make_unique<TfrmRegieIntrastat>(*richtung, parent);
    } catch (const db::LockError &fehler) {
        // The wait cursor belongs to the try block and is already gone when this message appears.
        // Errors other than LockError go on to the caller.
        ui::showError(fehler.message());
        return nullptr;
    }
}
