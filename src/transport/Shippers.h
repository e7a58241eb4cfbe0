#pragma once

#include "common/belegart/Belegart.h"

// The shipper's declaration for dangerous goods by air: a header in SHIP
// with up to 17 dangerous-goods lines in SHIP1, numbered through
// VorschlagNr_21_2; the master record is hidden by a key range and takes no
// lines.
const Belegart &ShippersDeclaration();

// Its entry form and line form as data (the control names are stored in
// Memo_21_2, the fixed fields, so they stay as they are) and its print.
QList<Eingabefeld> ShippersFelder();
QList<Auswahlbindung> ShippersAuswahlen();
QList<Formschmuck> ShippersSchmuck();
QList<Eingabefeld> ShippersPositionFelder();
Belegart::Druck ShippersDruck();

// The lines one paper form holds.
inline constexpr int shippersZeilen = 17;
// Said when a line would be one too many, on the form and by the print.
inline const QString shippersZuVieleZeilen =
    QStringLiteral("Es finden nur 17 Positionen im Formular platz!\nBitte neues Formular anlegen!");
// The print dialog's choice of the paper form: the publisher's layout,
// "Andere", "Lufthansa".
inline const QString shippersLayoutWahl = QStringLiteral("RadioGroup1");
