#pragma once

class Belegregister;

// The ATLAS declaration as paper documents of other families, each from
// the ATLAS register's current declaration; each answers whether the
// target's entry form opened.

// The export declaration, for when the electronic procedure is down: under
// a number of its own, found once and kept with the declaration (BelegNrAE).
bool AtlasToEinheit(Belegregister &atlas);

// Under the declaration's own number.
bool AtlasToEur1(Belegregister &atlas);
bool AtlasToAtr(Belegregister &atlas);
bool AtlasToUrsprung(Belegregister &atlas);
bool AtlasToVersand(Belegregister &atlas);
bool AtlasToCmr(Belegregister &atlas);
bool AtlasToVersandauftrag(Belegregister &atlas);
bool AtlasToDhl(Belegregister &atlas);
bool AtlasToPackliste(Belegregister &atlas);
bool AtlasToPaketkarte(Belegregister &atlas);
bool AtlasToTntInland(Belegregister &atlas);
bool AtlasToTntWorldwide(Belegregister &atlas);
bool AtlasToFedex(Belegregister &atlas);
bool AtlasToUps(Belegregister &atlas);
