#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Eingabeformular;
class QLabel;

// Status panels drawn in two colours, the texts themselves unchanged: in
// panel 0 the box help in black and its remark (from the first of
// `zusaetze` on) in blue, in panel 1 the document number in blue between its
// black prefix and any item note.
struct Statusfarben
{
    QStringList zusaetze;   // " - (Datenübernahme", ...: where a help's remark begins
};

// A help text in its two parts; the remark starts after the blank before it.
struct Hilfeteile
{
    QString text;
    QString zusatz;
};
Hilfeteile hilfeTeilen(const QString &hilfe, const QStringList &zusaetze);

// Panel 1's text in its three parts: before the number, the number, after it
// (" BelegNr.: 5 (3. Position)"); without a number all of it first.
struct Belegteile
{
    QString vorher;
    QString nummer;
    QString danach;
};
Belegteile belegTeilen(const QString &text);

// Draws the form's two status panels so from now on.
void statusfarbenSetzen(Eingabeformular &formular, const Statusfarben &farben);
