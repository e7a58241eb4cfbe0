#pragma once

#include "common/register/TfrmRegie.h"
#include "national_forms/Ata.h"

#include <QList>
#include <QString>
#include <QStringList>

// "Regiezentrum: A.T.A. Carnet", the register of A.T.A. carnets.
using TfrmRegieATA = Familienregister<AtaCarnet>;

// Opens the carnet of that number in its entry form without showing the
// register; a number without a carnet shows nothing.
inline void BelegBearbeitenATA(int belegNr)
{
    TfrmRegie::belegBearbeiten<TfrmRegieATA>(belegNr);
}

// One position of a logistics record as the carnet takes it.
struct AtaLogistikposition
{
    QStringList bez;      // the description lines, at most ten
    QString zahl;
    QString wert;
    QString meng;
    QString ur;
};

// A logistics record becomes the carnet of its number: the header with its
// number and today's date alone, its positions as goods lines 1, 2, ...
// without a kind, all in one write, then the carnet opens in its entry
// form. An existing carnet of that number is made anew or opened as the
// clerk chooses. Answers whether the entry form opened.
bool AtaAusLogistik(int nummer, const QList<AtaLogistikposition> &positionen);
