#pragma once

#include <QString>

class QMenu;

// A submenu of a print dialog choosing how many copies a set on blank paper
// has, 3 or 4, kept in Razazu.ini under its key (3 until chosen): the item
// of the kept number is checked; a click checks it alone and keeps it.
struct Satzmenue
{
    QString name;               // the submenu's component name
    QString titel;
    QString schluessel;         // the key in the program's section of Razazu.ini
    QString eintragsname;       // the items' component names, "%1" the number ("N%1fach1")
    QString eintragstitel;      // their captions ("&%1-fach")
};

QMenu *satzMenueBauen(QMenu *eltern, const Satzmenue &art);
// The number of copies a set has as Razazu.ini keeps it.
int satzAnzahl(const QString &schluessel);
