// The TNT worldwide note register (Kurierbench.h), whose list hides the
// master record by a key range, the notes' flags ticked and numbers set.
// The large store must open about as fast as the small one (within twice
// its time), since opening reads no more than the rows the list shows.
#include "Kurierbench.h"
#include "transport/Tabelle_B_PDIEN2.h"
#include "transport/TfrmRegieTNTWorldWide.h"

int main(int argc, char **argv)
{
    Kurierbench<TfrmRegieTNTWorldWide> notes(Tabelle_B_PDIEN2(), QStringLiteral("VorschlagNr_172"),
                                             {.zeichen = QStringLiteral("X"), .zahlenSetzen = true});
    return notes.laufen("BM_TntWeltweitRegisterOpen", argc, argv);
}
