#pragma once

class Belegregister;

// "Berechnung aktualisieren": the order's totals and calculation lines from
// its positions, on the register's current order. Answers whether they were
// stored.
bool AuftragBerechnen(Belegregister &auftrag);
