#pragma once

#include <functional>

// A command looks at its record again at the moment it acts (the OK of its
// dialog, the answer to its question), not only when the clerk chose it:
// another workstation may have deleted it while the dialog stood open.

// `finden` looks for the record in the store now. Found: true. Gone: "Der
// Datensatz wurde inzwischen von einem anderen Benutzer gelöscht." once,
// and false: the command makes, writes and prints nothing.
bool nachgesehen(const std::function<bool()> &finden);
