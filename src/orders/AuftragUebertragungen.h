#pragma once

#include "common/register/Folgebeleg.h"

class Belegregister;
struct Feldzuordnung;
struct Uebertragung;

// The order under its own number as a document of another family, from its
// "&Wechseln" menu: each answers whether the target's entry form opened.
// The maps hold what comes from the order's fields and what the masters
// give for them (its country's name, its delivery terms); what its lines
// make of a header field is added as the transfer starts.

// How every transfer of an order starts: a copy of the target's master,
// after the order's own question where the number exists.
Folgebelegart Auftragsfolgebelegart(Folgebeleganfang anfang = Folgebeleganfang::Master);

// The name of the order's country (S_LANDBZ by its code), empty where the
// table lacks the code.
Feldzuordnung Landname(const QString &ziel);

// The proofs: consignee, country and one text per position in the form's
// fixed goods rows (EUR.1 only for positions with preference).
const Uebertragung &AuftragZuEur1();
const Uebertragung &AuftragZuUrsprungszeugnis();
const Uebertragung &AuftragZuAtr();
bool Eur1AusAuftrag(Belegregister &auftrag);
bool UrsprungszeugnisAusAuftrag(Belegregister &auftrag);
bool AtrAusAuftrag(Belegregister &auftrag);

// The transport papers: forwarding order and CMR with one line per
// position, the parcel card with the consignee's address, the packing list
// with one line per package.
const Uebertragung &AuftragZuSpeditionsauftrag();
const Uebertragung &AuftragZuCmr();
const Uebertragung &AuftragZuPaketkarte();
const Uebertragung &AuftragZuPackliste();
bool SpeditionsauftragAusAuftrag(Belegregister &auftrag);
bool CmrAusAuftrag(Belegregister &auftrag);
bool PaketkarteAusAuftrag(Belegregister &auftrag);
bool PacklisteAusAuftrag(Belegregister &auftrag);
// The packing list's goods description: the positions' non-empty
// description lines in order, at most ten.
QStringList PacklistenWarenbezeichnung(Belegregister &auftrag);

// The carriers' forms: the recipient's address and, on the international
// ones, the country's name.
const Uebertragung &AuftragZuDhl();
const Uebertragung &AuftragZuDpd();
const Uebertragung &AuftragZuFedex();
const Uebertragung &AuftragZuGermanParcel();
const Uebertragung &AuftragZuTntInland();
const Uebertragung &AuftragZuTntWeltweit();
const Uebertragung &AuftragZuUps();
bool DhlAusAuftrag(Belegregister &auftrag);
bool DpdAusAuftrag(Belegregister &auftrag);
bool FedexAusAuftrag(Belegregister &auftrag);
bool GermanParcelAusAuftrag(Belegregister &auftrag);
bool TntInlandAusAuftrag(Belegregister &auftrag);
bool TntWeltweitAusAuftrag(Belegregister &auftrag);
bool UpsAusAuftrag(Belegregister &auftrag);
