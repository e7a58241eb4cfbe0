#pragma once

#include "common/belegart/Belegart.h"

// The A.T.A. carnet's entry form: the cover and the five vouchers, each
// page showing the header's boxes through controls of its own, and the
// goods list on the back.
QList<Eingabefeld> AtaFelder();
QList<Seite> AtaSeiten();
// The goods-line form.
Belegart::Positionsform AtaPositionsform();
// The buttons under the goods list.
QList<Navigatorknopf> AtaPositionsknoepfe();

// The control of a header field on a page: the cover's by the field's name
// ("DBEditA1"), a voucher page's with its number after it ("DBEditA1_3").
QString ataSteuerelement(const QString &feld, int seite);
