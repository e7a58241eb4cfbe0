#pragma once

#include "atlas/AtlasXmlBaum.h"

#include <QList>
#include <QString>
#include <utility>

namespace db {
class Database;
}
namespace files {
class XmlWriter;
}

// The partner number every ATLAS file carries, the same in all of them.
extern const QString AtlasPartnerNummer;

// Writes the file's root with its header elements and one head per
// declaration, each with its lists, into xml. `belegNummern` are numbers of
// existing declarations, the first giving idMandantenNummer.
void AtlasDokumentSchreiben(files::XmlWriter &xml, const AtlasDatei &datei, db::Database &datenbank,
                            const QList<qint64> &belegNummern, const QString &kundenNummer);

// The derived texts of the trees.
// Raises only a to z, lowers only A to Z: umlauts stay as typed.
QString AtlasGross(const QString &text);
QString AtlasKlein(const QString &text);
// "1" for "J" or "j", "0" for anything else.
QString AtlasContainer(const QString &text);
// Of a procedure code ("1000"): characters 1 and 2 ("10"), or 3 and 4 ("00");
// a shorter code gives what is there.
QString AtlasVerfahrenTeil(const QString &code, AtlasInhalt teil);
// The goods items' gross masses (Pos, stored text) added up, in the general
// number format with a decimal comma ("1234,5"). A decimal comma or a
// decimal point both count ("12,5", "12.5"); empty masses count nothing, and
// without any mass the total is empty. FileError naming the item for a mass
// that is no number.
QString AtlasRohmassensumme(const QList<std::pair<qint64, QString>> &massen);
