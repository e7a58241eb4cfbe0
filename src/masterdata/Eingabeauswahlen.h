#pragma once

namespace masterdata {

// Registers the master-data selection dialogs under the lookup names the
// entry forms bind to ("AuswahlLand", "AuswahlKunde", "AuswahlWarenNr", "AuswahlSpediteur",
// "AuswahlUrsprungstext", "AuswahlHafen", "AuswahlDatum", ...), and the data module's countries for type-ahead ("Land").
void eingabeauswahlenAnmelden();

} // namespace masterdata
