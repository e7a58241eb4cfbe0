/*
 * Replaces the contents of the logistics header and position tables with records from foreign
 * files. Both sources are opened before the store is touched; then the tables are emptied and
 * refilled inside one transaction, so a failure on the way does not leave a half-filled store.
 * Rows are pulled one at a time, and each value is converted for the table field at the same
 * index. Text formats add rules for certain columns, while the other formats go by the field types
 * alone. Progress goes to a callback that may be empty.
 */
#include "orders/LogistikEinlesen.h"

#include "orders/Austauschquelle.h"

#include "common/dienste/Austauschlayout.h"
#include "common/dienste/TfrmDatenbank.h"
#include "common/register/Uebertragung.h"
#include "orders/Tabelle_LogPos.h"
#include "orders/Tabelle_Logistik.h"

#include "platform/db/BatchMove.h"
#include "platform/db/Database.h"
#include "platform/files/formats/AccessFile.h"
#include "platform/files/formats/DbaseFile.h"
#include "platform/files/formats/FileError.h"
#include "platform/files/formats/ForeignFile.h"
#include "platform/files/formats/ValueText.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using files::FileError;

// Takes the first value off the line and shortens the line itself, so repeated calls walk through
// it.
QString FeldAbtrennen(QString &zeile, QChar quote, QChar separator)
{
    QStringView rest(zeile);
    QString feld = files::takeDelimitedValue(rest, quote, separator);
    // rest is a view into zeile's own characters; toString() copies them before the assignment
    // replaces the text the view points to.
    zeile = rest.toString();
    return feld;
}

namespace {

// A number with decimals stored whole, rounded.
std::optional<QVariant> ganzzahlwert(const QString &text)
{
    // Three outcomes are kept apart: no value at all for text that is not a number, a null
    // QVariant for a blank, and otherwise the whole number. 12.5 is stored as 13 and -12.5 as -13.
    const auto zahl = files::valuetext::parse(text, db::FieldType::Number);
    if (!zahl)
        return std::nullopt;
    if (zahl->isNull())
        return QVariant();
    const double ganz = gerundet(zahl->toDouble(), Rundung::VonNullWeg);
    // Tested after rounding, because 2147483647.5 only leaves the range of int by being rounded.
    // The negated form also turns away NaN, for which both comparisons are false.
    if (!(ganz >= -2147483648.0 && ganz <= 2147483647.0))
        return std::nullopt;
    return QVariant(int(ganz));
}

// False for "FALSE", "FALSCH" and "0"; true for anything else, blank too.
QVariant logischwert(const QString &text)
{
    // Blanks around the text and its case do not count, so " falsch " is false. There is no
    // failing input: an unexpected word such as "Nein" is stored as true.
    const QString gross = text.trimmed().toUpper();
    return QVariant(!(gross == u"FALSE"_s || gross == u"FALSCH"_s || gross == u"0"_s));
}

// Keine leaves the conversion to the types of the source column and the target field; the others
// read the column's text in a fixed way.
enum class Sonderspalte { Keine, Datum, Ganzzahl, Logisch };

// How a delimited column is read, by the field it fills.
std::vector<Sonderspalte> getrenntRegeln(const db::TableDef &ziel, bool positionen)
{
    std::vector<Sonderspalte> regeln(ziel.fields.size(), Sonderspalte::Keine);
    if (positionen) {
        // Goes by place: the first two fields of the position table are whole numbers, and the
        // table must have at least these two. Reordering its fields means changing this line.
        regeln[0] = regeln[1] = Sonderspalte::Ganzzahl;
        for (qsizetype i = 0; i < ziel.fields.size(); ++i) {
            if (ziel.fields[i].type == db::FieldType::Logical)
                regeln[i] = Sonderspalte::Logisch;
        }
    } else {
        // In the header table the one special column is the second field, a date with time; its
        // logical fields get no rule of their own here.
        regeln[1] = Sonderspalte::Datum;
    }
    return regeln;
}

// Texts into text fields change places with the values werte held: the
// source reads its next row into the room of the last one.
void zeileUmsetzen(QVariantList &zeile, const db::TableDef &ziel, const std::vector<Sonderspalte> &regeln,
                   const Austauschquelle &quelle, QVariantList &werte)
{
    // One value for each field of the table. A shorter row is filled up with nulls, and columns
    // beyond the last field are ignored.
    werte.resize(ziel.fields.size());
    static const QVariant leer;
    for (qsizetype i = 0; i < ziel.fields.size(); ++i) {
        const db::FieldDef &feld = ziel.fields[i];
        // An empty rule list stands for no special column at all, as for Access and the other
        // formats that are not text.
        const Sonderspalte regel = regeln.empty() ? Sonderspalte::Keine : regeln[i];
        if (regel == Sonderspalte::Keine && i < zeile.size() && textUebernehmen(zeile[i], feld.type)) {
            // After the swap zeile[i] holds the text of an earlier row, so it must not be read
            // again for this one.
            werte[i].swap(zeile[i]);
            continue;
        }
        const QVariant &wert = i < zeile.size() ? zeile[i] : leer;
        std::optional<QVariant> umgesetzt;
        switch (regel) {
        case Sonderspalte::Datum:
            umgesetzt = datumMitZeit(wert.toString());
            break;
        case Sonderspalte::Ganzzahl:
            umgesetzt = ganzzahlwert(wert.toString());
            break;
        case Sonderspalte::Logisch:
            umgesetzt = logischwert(wert.toString());
            break;
        case Sonderspalte::Keine:
            umgesetzt = zielwert(wert, quelle.typ(i), feld.type);
            break;
        }
        // An empty optional means the text could not be converted and ends the import, naming the
        // field and the text. A null QVariant inside it is a valid blank and passes.
        if (!umgesetzt)
            throw wertfehler(quelle, feld.name, wert.toString());
        werte[i] = std::move(*umgesetzt);
    }
}

// Appends the remaining rows of the source to the table. It neither empties the table nor opens a
// transaction; the caller has done both.
void uebernehmen(db::Database &datenbank, Austauschquelle &quelle, const db::TableDef &ziel,
                 const std::vector<Sonderspalte> &regeln)
{
    // Lives outside the lambda so that its room is used again from row to row; the swap in
    // zeileUmsetzen counts on that.
    QVariantList zeile;
    const auto naechste = [&](QVariantList &werte) {
        if (!quelle.naechste(zeile))
            return false;
        zeileUmsetzen(zeile, ziel, regeln, quelle, werte);
        return true;
    };
    try {
        db::batchMove(ziel, naechste, datenbank, ziel.name, db::BatchMode::Append);
    } catch (const FileError &) {
        // Handlers are tried in order. A file error raised while a row is read keeps its own
        // message and is not wrapped by the one below.
        throw;
    } catch (const db::DatabaseError &fehler) {
        // The store's message does not know the foreign file, so the file and the source's current
        // place are put in front of it.
        throw FileError::cannotImport(quelle.datei, quelle.stelle() + u": "_s + fehler.message());
    }
}

} // namespace

void logistikEinlesen(db::Database &datenbank, const Logistikquelle &quelle, const Logistikfortschritt &fortschritt)
{
    const auto melden = [&](int wert, const QString &meldung) {
        if (fortschritt)
            fortschritt(wert, meldung);
    };
    melden(15, u"Öffne Datenbanken... Bitte warten..."_s);
    const db::TableDef kopfdef = Austauschlayout(Tabelle_Logistik());
    const db::TableDef posdef = Austauschlayout(Tabelle_LogPos());
    std::unique_ptr<Austauschquelle> koepfe;
    std::unique_ptr<Austauschquelle> positionen;
    // One Access file holds both tables, so positionsdatei is not used in this branch.
    if (quelle.format == Datenbankformat::MicrosoftAccess) {
        if (!QFileInfo::exists(quelle.kopfdatei))
            throw FileError::notFound(quelle.kopfdatei);
        koepfe = std::make_unique<Tabellenquelle>(files::readAccessFile(quelle.kopfdatei, u"Logistik"_s),
                                                  quelle.kopfdatei);
        positionen = std::make_unique<Tabellenquelle>(files::readAccessFile(quelle.kopfdatei, u"Logpos"_s),
                                                      quelle.kopfdatei);
    } else {
        koepfe = quelleOeffnen(quelle.kopfdatei, quelle.format, quelle.textformat, Tabelle_Logistik());
        positionen = quelleOeffnen(quelle.positionsdatei, quelle.format, quelle.textformat, Tabelle_LogPos());
        // Both structures are checked before the transaction begins, so an unsuitable second file
        // is noticed while the old records are still in place.
        strukturPruefen(*koepfe);
        strukturPruefen(*positionen);
    }
    melden(25, {});

    std::vector<Sonderspalte> kopfregeln;
    std::vector<Sonderspalte> posregeln;
    if (istTextformat(quelle.format)) {
        kopfregeln = getrenntRegeln(kopfdef, false);
        posregeln = getrenntRegeln(posdef, true);
    } else {
        // The casts are unchecked: a format that is not text must give a Tabellenquelle from
        // quelleOeffnen(), or this is undefined behaviour. The step needs the header rows and so
        // stands before the transfer, which reads both sources through.
        static_cast<Tabellenquelle &>(*positionen)
            .nachKoepfen(static_cast<Tabellenquelle &>(*koepfe).daten().rows);
    }

    db::Transaction transaktion(datenbank);
    melden(35, u"Leere Datenbanken... Bitte warten..."_s);
    // Positions are emptied before headers, and headers are filled before positions, so at no
    // moment does a position stand without its header table being filled.
    db::emptyTable(datenbank, posdef.name);
    db::emptyTable(datenbank, kopfdef.name);
    melden(70, u"Übernehme Datenbanken... Bitte warten..."_s);
    uebernehmen(datenbank, *koepfe, kopfdef, kopfregeln);
    uebernehmen(datenbank, *positionen, posdef, posregeln);
    // Up to here an exception leaves the function without a commit. The 80 is reported after it,
    // and the rest of the scale is left to the caller.
    transaktion.commit();
    melden(80, {});
}
