#pragma once

#include <QString>

namespace sys {

// A program that ends on a fatal fault (a bad memory access, an abort, an
// exception nobody caught) says so on standard error in German before it
// goes, naming itself and the fault, instead of vanishing without a word:
// "Kandrel Razazu wurde wegen eines schweren Fehlers beendet
// (Speicherzugriffsfehler, Signal 11)." The process then ends as it would
// have (the same signal), so a core dump and the exit status stay. A stack
// overflow of the thread that installs it says so too.
void installFatalNotice(const QString &programName);

} // namespace sys
