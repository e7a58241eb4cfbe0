#pragma once

#include "common/belegart/Belegart.h"

// The IMO dangerous-goods declaration: one record per declaration in B_GSEE,
// its thirteen goods rows held as numbered fields, numbered through
// VorschlagNr_12, with a check of required boxes under Plausi_12.
const Belegart &ImoErklaerung();

// Its entry form as data (the control names are stored in Memo_12, the
// fixed fields), its check and its print.
QList<Eingabefeld> ImoFelder();
QList<Auswahlbindung> ImoAuswahlen();
QList<Formschmuck> ImoSchmuck();
Pruefung ImoPruefung();
Belegart::Druck ImoDruck();

// The goods rows and the mass rows of the paper form.
inline constexpr int imoGueterzeilen = 13;
inline constexpr int imoMassezeilen = 5;

// The control of a field: "DBEdit" or, for the flags, "DBCheckBox" and the
// field's name.
QString imoSteuerelement(const QString &feld);
// The packing group of goods row n (its fields are spelt in two ways).
QString imoVerpackungsgruppe(int zeile);
