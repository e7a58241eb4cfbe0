#pragma once

#include "common/belegart/Belegart.h"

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
