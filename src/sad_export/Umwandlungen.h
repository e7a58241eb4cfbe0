#pragma once

#include <QString>

class Belegregister;
struct Uebertragung;

// The export declaration as a document of another family ("&Wechseln" of
// its entry form), under the declaration's number: each function makes it
// from the declaration the register stands on and answers whether the new
// document's entry form opened; each map is the declared transfer it runs.

// Box 31's packages ("12 KT"): the count before the first blank, the kind
// after it (empty without a blank); an empty box counts 0.
struct Packstuecke
{
    QString anzahl;
    QString art;
};
Packstuecke PackstueckeTeilen(const QString &f31_1);

// Fields of the declaration as its messages name them.
namespace ausfuhrfelder {
inline const QString anzahl = QStringLiteral("Feld 31 (Anzahl der Packstücke)");
inline const QString rohmasse = QStringLiteral("Feld 35 (Rohmasse)");
inline const QString eigenmasse = QStringLiteral("Feld 38 (Eigenmasse)");
inline const QString wert = QStringLiteral("Feld 46 (Statistischer Wert)");
inline const QString kundennummer = QStringLiteral("Feld 8 (Kunden-Nr.)");
} // namespace ausfuhrfelder

// "&CMR - Frachtbrief": consignee and exporter into boxes 2 and 1, its
// date, and one line of goods per item (count, kind and the first
// description line; goods number; gross mass).
bool CmrAusAusfuhranmeldung(Belegregister &ausfuhr);
const Uebertragung &AusfuhranmeldungZuCmr();

// "&Versand- / Speditionsauftrag": consignee (with the customer number),
// exporter, date; one position per item (count, kind, first description
// line, net and gross mass as whole numbers) and their totals.
bool SpeditionsauftragAusAusfuhranmeldung(Belegregister &ausfuhr);
const Uebertragung &AusfuhranmeldungZuSpeditionsauftrag();

// "&Versandanmeldung T1, T2": the header's boxes, the consignee's last line
// the name of the country of box 34 where the country master knows it, and
// every item as a line of the same position.
bool VersandanmeldungAusAusfuhranmeldung(Belegregister &ausfuhr);
const Uebertragung &AusfuhranmeldungZuVersandanmeldung();

// "EUR &1", "&AT. R." (23 goods lines) and "&Ursprngszeugnis" (25): the
// parties, the date and per item "n. " packages and description with the
// gross mass.
bool Eur1AusAusfuhranmeldung(Belegregister &ausfuhr);
bool AtrAusAusfuhranmeldung(Belegregister &ausfuhr);
bool UrsprungszeugnisAusAusfuhranmeldung(Belegregister &ausfuhr);
const Uebertragung &AusfuhranmeldungZuEur1();
const Uebertragung &AusfuhranmeldungZuAtr();
const Uebertragung &AusfuhranmeldungZuUrsprungszeugnis();

// "Paket&karte": the parties, the date and the first six items (packages,
// origin, gross mass, goods number, value).
bool PaketkarteAusAusfuhranmeldung(Belegregister &ausfuhr);
const Uebertragung &AusfuhranmeldungZuPaketkarte();

// The papers that take the parties and the date alone: "&Packliste",
// "TNT - &Express Inland", "TNT - &Worldwide", "&UPS", "&DHL" and "FedEX"
// (the carriers the consignee's and exporter's first four lines).
bool PacklisteAusAusfuhranmeldung(Belegregister &ausfuhr);
bool TntInlandAusAusfuhranmeldung(Belegregister &ausfuhr);
bool TntWeltweitAusAusfuhranmeldung(Belegregister &ausfuhr);
bool UpsAusAusfuhranmeldung(Belegregister &ausfuhr);
bool DhlAusAusfuhranmeldung(Belegregister &ausfuhr);
bool FedexAusAusfuhranmeldung(Belegregister &ausfuhr);
const Uebertragung &AusfuhranmeldungZuPackliste();
const Uebertragung &AusfuhranmeldungZuTntInland();
const Uebertragung &AusfuhranmeldungZuTntWeltweit();
const Uebertragung &AusfuhranmeldungZuUps();
const Uebertragung &AusfuhranmeldungZuDhl();
const Uebertragung &AusfuhranmeldungZuFedex();
