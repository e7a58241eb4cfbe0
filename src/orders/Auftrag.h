#pragma once

#include "common/belegart/Belegart.h"

#include <optional>

// The order (in the program also "Rechnung", the invoice): a header in
// RECHNUNG with its positions in ARTIKE, its calculation lines in TEXTE and
// its package lines in PACK, numbered through VorschlagNr_8. Follow-up
// documents, the invoice exchange and the Intrastat run read these tables
// by the field names and order declared in Tabelle_RECHNUNG and its kin.
const Belegart &Auftragsdaten();

// Its entry form as data (the control names are stored in Memo_8, the fixed
// fields, so they stay as they are): the header's boxes on five pages, the
// positions' grid with its buttons, the lists of calculation lines and
// packages, and the forms of a position and of a package.
QList<Eingabefeld> AuftragFelder();
QList<Auswahlbindung> AuftragAuswahlen();
QList<Belegart::Spalte> AuftragPositionsspalten();
QList<Navigatorknopf> AuftragPositionsknoepfe();
QList<Belegart::Zeilengruppe> AuftragZeilengruppen();
Belegart::Positionsform AuftragPositionsform();
Belegart::Positionsform AuftragPackform();

// Its print on blank paper as an invoice, order confirmation, delivery note
// or credit note, in the order's language: the head on every page, the body
// printed by lines over its positions, calculation lines, packages and the
// header's marks and clauses.
Belegart::Druck AuftragDruck();

namespace auftrag {
// The header fields that keep the counts of positions and package lines.
inline const QString positionsanzahl = QStringLiteral("AnzPos");
inline const QString packanzahl = QStringLiteral("AnzPack");
// One package's volume in cubic metres from the package form's dimensions in
// centimetres (an empty one counts 0), with three decimals ("0,960"); none
// when a dimension is no number.
std::optional<QString> packvolumen(const Formtexte &texte);
// The calculation lines' commands of the order's own on its entry form.
inline const QString berechnungEinfuegen = QStringLiteral("sbTexteEinfuegen");
inline const QString berechnungAktualisieren = QStringLiteral("sbBerechnung");
} // namespace auftrag
