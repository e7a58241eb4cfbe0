/*
 * Remembers for the whole process which lost stores were already reported; check and entry share
 * one lock, so of several threads asking at once just one is told true.
 */
#include "StoreLoss.h"

#include "DatabaseError.h"

#include <QSet>
#include <mutex>

namespace db {

namespace {

std::mutex toldMutex;

QSet<QString> &told()
{
    static QSet<QString> stores;
    return stores;
}

} // namespace

bool lossToTell(const StoreLostError &error)
{
    if (error.store().isEmpty())
        return true;
    std::lock_guard guard(toldMutex);
    if (told().contains(error.store()))
        return false;
    told().insert(error.store());
    return true;
}

void storeOpened(const QString &store)
{
    std::lock_guard guard(toldMutex);
    told().remove(store);
}

} // namespace db
