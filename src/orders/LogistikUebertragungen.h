#pragma once

#include <QString>

class Belegregister;
struct Uebertragung;

// The logistics record as a document of another family ("&Wechseln" of its
// entry form), under the record's number. The targets start empty (no copy
// of their master record); an existing document of that number is made
// anew or opened as the clerk chooses. Each answers whether the target's
// entry form opened.

// The export declaration: every header field of the same name but the VAT
// numbers, their additions and tax offices, box 15 and the reference
// period; box 15 goes into box 34; boxes 3 and 5 from the number of items;
// one item per position. Dated as the record.
const Uebertragung &LogistikZuAusfuhranmeldung();
// The transit declaration T1/T2: consignee and the transport boxes, dated
// today; one item per position, "RET-EXP" where the position is in euro.
const Uebertragung &LogistikZuVersandanmeldung();
// The supplementary sheet: number and today's date alone.
const Uebertragung &LogistikZuEinheitZusatz();

// Intrastat arrivals (`versendung` false) or dispatches: consignor, period
// and signatory, marked as euro; one line per position, its member state the
// country of origin (arrivals) or of destination (dispatches).
const Uebertragung &LogistikZuIntrastat(bool versendung);

// EUR.1 and A.TR. (23 goods rows from row 3) and the certificate of origin
// (22 from row 4): "k. packages goods" and the gross mass.
const Uebertragung &LogistikZuEur1();
const Uebertragung &LogistikZuAtr();
const Uebertragung &LogistikZuUrsprungszeugnis();

// The CMR consignment note and the forwarding order: the consignee, and per
// position the packages split into count and kind.
const Uebertragung &LogistikZuCmr();
const Uebertragung &LogistikZuSpeditionsauftrag();
// A count or mass of a forwarding-order position that is no number stops
// the transfer; the clerk reads which position and box.

// The A.T.A. carnet: number and today's date, a goods line per position
// numbered 1, 2, ... whatever the positions' own numbers.
bool AtaAusLogistikbeleg(Belegregister &logistik);
// The count of packages the carnet takes: the text before the first blank,
// empty without one.
QString AtaZahl(const QString &f31_1);
