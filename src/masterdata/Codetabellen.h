#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace db {
class Database;
}

// Where the ISO code lists of a new data store come from: Debian's
// iso-codes package, its lists as JSON and their translations as gettext
// catalogs (<locale>/<language>/LC_MESSAGES/iso_3166-1.mo).
struct IsoQuellen
{
    QString listen = QStringLiteral("/usr/share/iso-codes/json");
    QString uebersetzungen = QStringLiteral("/usr/share/locale");
};

// Fills the code tables of a new data store whose content is a public
// standard: the countries (ISO 3166-1 with the German names and those of
// the other print languages, each country's currency by ISO 4217 with its
// German name), the delivery terms (Incoterms 2020) and the transport modes
// of boxes 25 and 26. A table that holds rows already is left as it is;
// without the iso-codes lists the countries stay empty for the clerk to
// fill. Answers whether the countries were filled.
bool CodetabellenFuellen(db::Database &daten, const IsoQuellen &quellen = {});

// The delivery terms a new data store gets (Incoterms 2020): code and
// meaning.
QList<std::pair<QString, QString>> Lieferbedingungen();
