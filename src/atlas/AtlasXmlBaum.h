#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The element trees of the ATLAS files: what each element holds, in the
// order the customs program's schemas want them. The writer
// (AtlasXmlSchreiben.h) walks a tree over a declaration's tables.

enum class AtlasInhalt {
    Leer,               // always written without text
    Feld,               // the field's text as stored
    Gross,              // the field's text, a to z raised
    Klein,              // the field's text, A to Z lowered
    Container,          // "1" when the field is "J" or "j", else "0"
    VerfahrenAngemeldet, // characters 1 and 2 of the field
    VerfahrenVoran,     // characters 3 and 4 of the field
    Fest,               // the text in `feld` itself
    // The head's number; in a list entry the head's number, the suffix in
    // `feld` and the entry's Pos ("17_vers1").
    Referenz,
    Rohmassensumme,     // the goods items' gross masses added up
    Positionenanzahl,   // the number of goods items
    Liste,              // one `eintrag` per row of `tabelle` under the parent
};

struct AtlasElement
{
    QString name;
    AtlasInhalt inhalt = AtlasInhalt::Leer;
    QString feld = {};
    // A list: the table of its rows (empty: a list that stays empty), the
    // entries' element and the entries' children. The rows belong to the
    // parent by its key: a head's lists by BelegNr, a goods item's by
    // BelegNr and WarenPos.
    QString tabelle = {};
    QString eintrag = {};
    QList<AtlasElement> kinder = {};
};

// One kind of ATLAS file.
struct AtlasDatei
{
    QString praefix;            // of the file name: "expDat_", "expEnt_"
    QString wurzel;             // the root element
    QString version;            // the version element's text; empty: none
    QString kopf;               // one such element per declaration
    QList<AtlasElement> kopfkinder;
    QString schema;             // the XSD, in the program's resources
};

// The export declaration, schema v3: "(u)AM &Exportieren".
const AtlasDatei &AtlasDateiV3();
// The export declaration in the older schema, several in one file: "&Atlas
// Razazu".
const AtlasDatei &AtlasDateiAlt();
// The supplementary declaration, schema v2: "Erg. AM Exportieren".
const AtlasDatei &AtlasDateiErg();

// Party blocks: a row per element suffix, then the field of each block in
// the blocks' order, empty where a block has no such element. The elements
// follow block by block, within a block in the rows' order.
QList<AtlasElement> AtlasParteien(const QStringList &praefixe, const QList<QStringList> &zeilen);
