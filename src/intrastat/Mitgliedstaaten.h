#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The member states a dispatch from Germany can go to, with the day each
// joined or the last day it belonged; an invalid date: no limit that side.
struct Mitgliedstaat
{
    QString code;   // as the positions carry it, upper case
    QDate ab = {};
    QDate bis = {};
};

const QList<Mitgliedstaat> &Mitgliedstaaten();

// Whether the code is that of another member state on the day; codes are
// compared exactly, so "fr" and "DE" are none.
bool istMitgliedstaat(const QString &code, const QDate &am);
