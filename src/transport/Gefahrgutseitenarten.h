#pragma once

#include "common/belegart/Belegart.h"

// The dangerous-goods forms whose printed fields the clerk moves one by one
// (the offsets of S_FelderJust): their page kinds with the field titles the
// field-adjustment editor heads its columns with, field 1 first.
const Seitenart &ImoSeitenart();
const Seitenart &ShippersDeclarationSeitenart();

namespace transport {

// Makes both page kinds known to the print-settings editor; calling it again
// changes nothing.
void seitenartenAnmelden();

} // namespace transport
