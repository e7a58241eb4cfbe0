#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The lookups of the entry forms, by a name that stays (the lookup wrappers'
// names: "AuswahlLand", "AuswahlKunde", "AuswahlWarenNr", ...). The master-data
// layer registers its selection dialogs under these names; an entry form's
// field table names the lookup it binds to, so the forms and the dialogs do
// not know each other.

// Where a picker opened beside its button stands: its left edge and the
// button's top, on the screen.
struct Knopfplatz
{
    int links;
    int knopfOben;
};

// What an entry form asks of a lookup.
struct Auswahlanfrage
{
    // The asking form's name in the registry of open entry forms; a picker
    // given a Tag writes its choice into that form's controls itself.
    QString formular;
    int tag = 0;
    QString start;          // the box's current text, to position on
    QString index;          // the order to position in ("LKZ", "Bez", "Ulandi"); empty: the dialog's own
    // The order the list then shows, on the row found; empty: the one it was
    // positioned in.
    QString listenordnung;
    // The row to start on: the first whose columns hold these texts
    // (column, text), in the order listed; the last when none does.
    QList<std::pair<QString, QString>> startZeile = {};
    QString titelZusatz;    // appended to the dialog's caption ("  (Feld: 17)")
    QWidget *eltern = nullptr;
    std::optional<Knopfplatz> nebenKnopf = {};
    // The picker's top-left corner on the screen, where the form places it
    // itself (Pickerversatz); it comes before nebenKnopf.
    std::optional<QPoint> platz = {};
    // The box the lookup starts from, on the screen (a picker that places
    // itself against it); none without one.
    std::optional<QRect> feld = {};
};

// Moves the picker where the form asked for it: to its place, or beside
// its button at the given left edge, above the button when there is room,
// else below it (DialogTopNearButton); otherwise it stays where it opens.
void auswahlPlatzieren(QWidget &dialog, const Auswahlanfrage &anfrage);

// The chosen row's values by column name ("Lkz", "Name1", "bez1"); nullopt
// when the clerk cancelled. A picker that wrote by Tag answers with the
// columns it has or none.
using Auswahlergebnis = std::optional<QHash<QString, QString>>;
using Auswahlfunktion = std::function<Auswahlergebnis(const Auswahlanfrage &anfrage)>;

// The text a lookup's row gives the control of the Zuordnung.
QString zugeordneterText(const Zuordnung &zuordnung, const QHash<QString, QString> &werte);
// A lookup's column by name; store field names match in any case.
QString spaltenwert(const QHash<QString, QString> &werte, const QString &spalte);
bool hatSpalte(const QHash<QString, QString> &werte, const QString &spalte);

// Registers (or replaces) the lookup of that name; an empty function removes it.
void auswahlRegistrieren(const QString &name, Auswahlfunktion auswahl);
// The lookup of that name; empty when nobody registered one.
Auswahlfunktion auswahlNamens(const QString &name);

// A table of the data module for type-ahead (Tippuebernahme), registered by
// the master-data layer under a name ("Land"): filtering it by the start of
// a key, and resolving the typed text to the record to take.
struct Tippanfrage
{
    QString schluessel;     // the field the text filters ("LKZ", "Land")
    QString text;
    bool neuFiltern = true; // filter by the text first; false: count with the filter as it stands
    QString keinTreffer;    // the message when no record matches
    QWidget *eltern = nullptr;
};

struct Tippquelle
{
    // Sets the filter "<schluessel> = '<text>*'" (text quoted) and keeps it.
    std::function<void(const QString &schluessel, const QString &text)> filtern;
    // The record's fields by name: the one match, or the one chosen among
    // several; nullopt when none matches (after the message) or the clerk
    // cancelled.
    std::function<Auswahlergebnis(const Tippanfrage &anfrage)> aufloesen;
};

// Registers (or replaces) the type-ahead table of that name; an empty one
// removes it.
void tippquelleRegistrieren(const QString &name, Tippquelle quelle);
// The type-ahead table of that name; empty functions when none is registered.
Tippquelle tippquelleNamens(const QString &name);
