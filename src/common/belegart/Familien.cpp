/*
 * Holds the announced families in one list that lives as long as the program and is searched by
 * exact name.
 */
#include "common/belegart/Familien.h"

namespace {

QList<Familie> &familien()
{
    // Created on first use, so families announced during static initialisation elsewhere already
    // find it.
    static QList<Familie> angemeldet;
    return angemeldet;
}

} // namespace

void familienAnmelden(const QList<Familie> &neue)
{
    for (const Familie &familie : neue) {
        bool ersetzt = false;
        for (Familie &bekannt : familien()) {
            if (bekannt.name == familie.name) {
                // Overwritten in place, so the family keeps its position.
                bekannt = familie;
                ersetzt = true;
            }
        }
        if (!ersetzt)
            familien().append(familie);
    }
}

const Belegart *familieNamens(const QString &name)
{
    for (const Familie &familie : std::as_const(familien())) {
        if (familie.name == name)
            return &familie.art();
    }
    return nullptr;
}

QList<Familie> angemeldeteFamilien()
{
    return familien();
}
