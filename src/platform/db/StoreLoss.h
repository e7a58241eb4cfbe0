#pragma once

#include <QString>

namespace db {

class StoreLostError;

// A store lost for the rest of the run is said once in the whole program:
// whoever would tell the clerk asks first. True the first time an error of
// that store's loss is asked about, false for every later one, until the
// connection that lost it opens the store anew. A loss that names no store
// is always told.
bool lossToTell(const StoreLostError &error);

// The connection that lost the store opened it anew: a loss after is new.
void storeOpened(const QString &store);

} // namespace db
