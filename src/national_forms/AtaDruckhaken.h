#pragma once

#include "common/druck/Druckhaken.h"

#include <QSet>
#include <QString>

// The carnet's six page kinds, the cover and the five vouchers.
inline constexpr int ataSeitenarten = 6;
QString ataVorderseite();   // "ATA"
QString ataRueckseite();    // "ATA RÜCKSEITE"
QString ataKaution();       // the tick "Kautionsversicherung"
// The value a sheet prints under: "1" where the choice of pages takes it.
QString ataGewaehlt();

// What the carnet's print does of its own: the pages the clerk chooses
// (1 to 6 a page kind's front and back, 7 the back alone, any other
// number nothing) as the run's sheets, on the copies of "ATA"; and the goods
// list on each back, refused with a message where it would run into the
// totals.
class AtaDruckhaken : public Druckhaken
{
public:
    bool vorLauf(Drucklauf &lauf) override;
    QString wert(Drucklauf &lauf, const QString &name, const Druckkontext &kontext) override;
    void zeichnen(Drucklauf &lauf, print::Canvas &canvas, const Druckkontext &kontext, Teil teil) override;

private:
    // The run's sheets chosen, each front and back.
    QSet<int> blaetter_;
};
