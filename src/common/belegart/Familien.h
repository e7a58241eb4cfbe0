#pragma once

#include "common/belegart/Belegart.h"

#include <QList>
#include <QString>

// The document families the program knows, by name: a follow-up document
// names its target family this way, without linking to the target's folder,
// and the shared tests run over every one. Each family folder announces its
// families when the program starts (its familienAnmelden()).
struct Familie
{
    QString name;                     // "CMR"
    const Belegart &(*art)() = nullptr;
};

// Announcing a name again replaces its declaration.
void familienAnmelden(const QList<Familie> &familien);
// The declaration announced under the name; nullptr when none is.
const Belegart *familieNamens(const QString &name);
// Every family announced, in the order announced.
QList<Familie> angemeldeteFamilien();
