#pragma once

// A spreadsheet file (.xlsx) read back as another program reads it: the
// first sheet's cells by their reference ("E2"), each with its type as the
// file declares it and its value, shared strings resolved, and the number
// format its style gives it.

#include <QByteArray>
#include <QHash>
#include <QString>

struct Arbeitsmappenzelle
{
    // "n" a number, "s" a shared string, "inlineStr" or "str" a text,
    // "b" a truth value: what a reader such as openpyxl goes by.
    QString typ;
    QString wert;
    // The cell style's number format code ("dd.mm.yyyy", "#,##0.00");
    // empty: General.
    QString format;

    bool istZahl() const { return typ == QLatin1String("n"); }
    bool istText() const { return typ == QLatin1String("s") || typ == QLatin1String("inlineStr") || typ == QLatin1String("str"); }
};

// One member of a zip archive, inflated; empty when it is not there.
QByteArray zipEintrag(const QByteArray &zip, const QString &name);

// The cells of the workbook's first sheet; empty when the file is none.
QHash<QString, Arbeitsmappenzelle> arbeitsmappenZellen(const QString &datei);
