#pragma once

#include "common/register/Beleghaken.h"

// What the order does of its own at the engine's points: a new order or a
// copy takes today's VAT rate and counts its own lines. On the entry form: the names of the order's country
// and language, the lookups that carry the country and language along, the
// clerk's telephone and reference, and "Einfügen" among the calculation
// lines; the totals after every change of the lines and before printing;
// the article texts come in the order's language; taking a package
// kind gives the package its volume.
class Auftragshaken : public Beleghaken
{
public:
    void registerGebaut(TfrmRegie &regie) override;
    void nachNeu(TfrmRegie &regie) override;
    void nachKopie(TfrmRegie &regie) override;
    void positionenGeaendert(Belegformular &formular) override;
    void druckformularAusEingabe(Belegformular &formular, int belegNr) override;
    void eingabeformularGebaut(Belegformular &formular) override;
    void positionsformularGebaut(Positionsformular &formular) override;
    void zeilenformularGebaut(Positionsformular &formular, const QString &tabelle) override;
};

// The order under its number in another family ("&Wechseln").
struct Folgebelegliste;
const Folgebelegliste &AuftragFolgebelege();
