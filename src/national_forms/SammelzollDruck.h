#pragma once

#include "common/Belegart.h"
#include "common/Druckhaken.h"

// The print of a collective customs declaration onto the pre-printed forms:
// every main sheet 0415, then every supplementary sheet 0416, four items to
// a sheet, as the dialog's "Formular Druck" chooses.
Belegart::Druck SammelzollDruck();

namespace sammelzolldruck {
inline const QString hauptblatt = QStringLiteral("0415");
inline const QString ergaenzungsblatt = QStringLiteral("0415 - ERGÄNZUNGSBLATT");
inline const QString ausrichtung = QStringLiteral("RadioGroupAusrichtung");
inline const QString formularDruck = QStringLiteral("RadioGroupFormularDruck");
inline const QString verlag = QStringLiteral("RadioGroupVerlag");
} // namespace sammelzolldruck

// The supplementary sheet's items take the page's vertical offset (the print
// settings' `zeile` less the printer's margin) the other way round: a larger
// `zeile` moves them up by as much as it moves the sheet's other texts down,
// as the sheets have always printed.
class SammelzollDruckhaken : public Druckhaken
{
public:
    void kontext(Drucklauf &lauf, Druckkontext &kontext) override;
};
