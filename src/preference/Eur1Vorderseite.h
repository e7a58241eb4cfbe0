#pragma once

#include "common/eingabe/Eingabedeklaration.h"
#include "common/eingabe/Feldreihen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The front of the EUR.1 and the EUR-MED movement certificates (boxes 1 to
// 12) as one list of entry-form rows: the same fields under the same control
// names, help texts and lookups; only box 7, the rest of box 11 and the
// captions each family's paper form words its own way differ.

// The box captions of one paper form.
struct Vorderseitentexte
{
    QString kasten1;
    QString kasten2;
    QString kasten3;
    QString kasten4;
    QString kasten5;
    QString kasten6;
    // The heads of boxes 8, 9 and 10: one box on the screen, titled by all
    // three; the goods lines' boxes each go by the head of their column.
    QStringList kasten8bis10;
    QString kasten11;
    QString kasten12;
    QString ausfuhrpapier; // box 11, above the export document's kind
    // Under the countries of boxes 4 and 5; empty: nothing.
    QString laenderHinweis = {};
};

// The front in tab order, at the places of the paper form (0.1 mm from the
// sheet's top-left): boxes 1 to 6, the family's box 7, the goods lines,
// box 11 (kind, number and date of the export document, then the family's
// further rows of box 11) and box 12, whose signature turns to page 1.
QList<Eingabefeld> eur1Vorderseite(const Vorderseitentexte &texte, const QList<Eingabefeld> &kasten7,
                                   const QList<Eingabefeld> &kasten11Weitere = {});

// Customers into lines 1 to 5 of boxes 1 and 3 (box 3's lines 6 to 8 stay),
// countries by their German name into boxes 2, 4 and 5; each then goes on
// to the next box.
QList<Auswahlbindung> eur1VorderseiteAuswahlen();

// The head of the front, top right as on the paper form: "EUR. 1" in
// Arial, 10 points, black and bold, the note below it in the form's labels.
Formschmuck eur1Kopf();

// The front's layout both forms share: the place of box 7 (right of box 6)
// and the help texts of box 11 and of the exporter's declaration page.
inline constexpr Papierplatz kasten7Platz{1150, 1040, 2000, 1330};
QString sichtvermerkHilfe(const QString &teil);
QString erklaerungHilfe();     // "Der Ausführer erklärt, ..."
QString sachverhaltHilfe();    // "Der Ausführer beschreibt den Sachverhalt, ..."
QString nachweiseHilfe();      // "Der Ausführer legt folgende Nachweise vor."
