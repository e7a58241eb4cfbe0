/*
 * Writes invoices or their positions out to a file and brings foreign ones in under new numbers.
 * Export reads the rows below the master's number and hands them to the delimited writer or to a
 * table format. Import checks the structure of both files on opening, converts every row in
 * memory, links positions to headers by the old number, gives out new numbers and only then stores
 * both tables in one transaction.
 */
#include "orders/Rechnungsaustausch.h"

#include "common/dienste/Austauschlayout.h"
#include "common/belegart/Belegart.h"
#include "common/dienste/TfrmDatenbank.h"
#include "orders/Auftrag.h"
#include "orders/Austauschquelle.h"
#include "orders/Tabelle_ARTIKE.h"
#include "orders/Tabelle_RECHNUNG.h"

#include "platform/db/BatchMove.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/files/TableCopy.h"
#include "platform/files/formats/ValueText.h"
#include "platform/sys/Characters.h"

#include <QHash>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;
using files::FileError;

namespace {

// Ordinary invoices lie below this number; it bounds the export, the start number and the numbers
// given out, and marks a template row in an imported file.
constexpr qint64 master = Belegart::MasterFormularNr;

// The invoices of the table (or their lines) in key order, with the fields
// they are exchanged with; the template stays home.
files::ForeignData gespeichert(db::Database &datenbank, const QString &tabelle)
{
    db::Table tabelle_;
    tabelle_.setDatabase(datenbank);
    tabelle_.setTableName(tabelle);
    tabelle_.open();
    // Both ends belong to the range, so master - 1 is the last number read. Only the leading key
    // field is bounded, which lets the same range serve the invoices and their lines.
    tabelle_.setRange({QVariant(qint64(0))}, {QVariant(master - 1)});
    return Austauschdaten(files::tableData(tabelle_));
}

void textSchreiben(const files::ForeignData &daten, const Rechnungsdatei &datei)
{
    files::DelimitedWriter schreiber(datei.name, datei.textformat);
    QStringList namen;
    // Names and values are matched by place alone, so the header and every record have to follow
    // the same definition order.
    for (const db::FieldDef &feld : daten.definition.fields)
        namen << feld.name;
    schreiber.writeHeader(namen);
    QList<files::DelimitedValue> werte;
    for (const QVariantList &zeile : daten.rows) {
        werte.clear();
        for (qsizetype i = 0; i < daten.definition.fields.size(); ++i) {
            const db::FieldType typ = daten.definition.fields[i].type;
            const QVariant wert = zeile.value(i);
            if (typ == db::FieldType::Alpha || typ == db::FieldType::Memo)
                werte.append({wert.toString(), true});
            else if (typ == db::FieldType::Logical)
                werte.append({wert.isNull() || !wert.isValid() ? QString() : wert.toBool() ? u"Wahr"_s : u"Falsch"_s,
                              false});
            else
                werte.append({files::valuetext::format(wert, typ), false});
        }
        schreiber.writeRecord(werte);
    }
    // Reached only when every record was written; an exception in the loop leaves without it.
    schreiber.commit();
}

// The first column as an invoice number; std::nullopt when it is none.
std::optional<qint64> belegnummer(const QVariant &wert)
{
    const auto zahl = zielwert(wert, wert.typeId() == QMetaType::QString ? db::FieldType::Alpha : db::FieldType::Number,
                               db::FieldType::Number);
    if (!zahl || zahl->isNull())
        return std::nullopt;
    const double d = zahl->toDouble();
    // A double holds whole numbers exactly up to about 9.007e15, so the upper bound keeps the cast
    // below exact. 12.0 gives 12; 12.5, 0 and -3 give none.
    if (d != std::floor(d) || d < 1 || d > 9e15)
        return std::nullopt;
    return qint64(d);
}

// The row's values for the table's fields by place: the first the old
// number, the date of a delimited header read with its time, texts cut to
// their field.
QVariantList umsetzen(const QVariantList &zeile, const db::TableDef &ziel, const Austauschquelle &quelle,
                      bool textdatum, qint64 &nummer)
{
    const auto alt = belegnummer(zeile.value(0));
    if (!alt)
        throw wertfehler(quelle, ziel.fields[0].name, zeile.value(0).toString());
    // Handed back apart from the row because einlesen files the positions under it.
    nummer = *alt;
    QVariantList werte(ziel.fields.size());
    werte[0] = nummer;
    for (qsizetype i = 1; i < ziel.fields.size(); ++i) {
        const db::FieldDef &feld = ziel.fields[i];
        // A row shorter than the layout yields an invalid value here, not an access past its end.
        const QVariant wert = zeile.value(i);
        // Only the second column of a delimited header is read as a date with time; einlesen
        // passes false for the positions.
        std::optional<QVariant> umgesetzt = textdatum && i == 1 ? datumMitZeit(wert.toString())
                                                                : zielwert(wert, quelle.typ(i), feld.type);
        if (!umgesetzt)
            throw wertfehler(quelle, feld.name, wert.toString());
        // The cut comes after the conversion, so it measures the text that will be stored. With a
        // field size of 0 nothing is cut.
        if (feld.type == db::FieldType::Alpha && feld.size > 0 && umgesetzt->typeId() == QMetaType::QString)
            *umgesetzt = sys::leftCharacters(umgesetzt->toString(), feld.size);
        werte[i] = std::move(*umgesetzt);
    }
    return werte;
}

// A row of the template (another copy of this program's, say): it is no
// invoice and does not come in.
bool istVorlage(const QVariantList &zeile)
{
    // An unreadable number compares unequal to the master, so such a row is not skipped here and
    // umsetzen rejects it.
    return belegnummer(zeile.value(0)) == master;
}

// A converted row with its place in the source file, noted right after reading because the source
// has long moved on when the row is stored.
struct Zeile
{
    QVariantList werte;
    QString stelle;
};

// The header's counts of its lines as they came in, whatever the other
// system counted: the positions that arrived, and no packages, which no
// file carries.
void anzahlenSetzen(QVariantList &kopf, const db::TableDef &kopfdef, qsizetype positionen)
{
    const Belegart::Tabellen &tabellen = Auftragsdaten().tabellen;
    const auto setzen = [&](const QString &feld, qsizetype anzahl) {
        // A count field that the exchange layout lacks is passed over.
        const int stelle = kopfdef.fieldIndex(feld);
        if (stelle >= 0)
            kopf[stelle] = qint64(anzahl);
    };
    setzen(tabellen.positionsanzahl, positionen);
    for (const Belegart::Tabellen::Zeilenanzahl &anzahl : tabellen.weitereAnzahlen)
        setzen(anzahl.feld, 0);
}

// Moves the rows into the table; a refused row names its place in the file.
void speichern(db::Database &datenbank, const db::TableDef &ziel, const std::vector<Zeile> &zeilen,
               const QString &datei)
{
    std::size_t naechste = 0;
    // Gives batchMove one row per call and false at the end. The counter moves on as a row is
    // handed out, so after the third row it is 3 and the row last given is zeilen[2].
    const auto geben = [&](QVariantList &werte) {
        if (naechste >= zeilen.size())
            return false;
        werte = zeilen[naechste++].werte;
        return true;
    };
    try {
        db::batchMove(ziel, geben, datenbank, ziel.name, db::BatchMode::Append);
    } catch (const FileError &) {
        // Caught ahead of the general handler so that its message goes on unchanged.
        throw;
    } catch (const db::DatabaseError &fehler) {
        const QString stelle = naechste > 0 ? zeilen[naechste - 1].stelle + u": "_s : QString();
        throw FileError::cannotImport(datei, stelle + fehler.message());
    }
}

} // namespace

void rechnungenExportieren(db::Database &datenbank, Rechnungsteil teil, const Rechnungsdatei &datei)
{
    const files::ForeignData daten =
        gespeichert(datenbank, teil == Rechnungsteil::Koepfe ? Tabelle_RECHNUNG().name : Tabelle_ARTIKE().name);
    if (datei.format == Datenbankformat::TextDelimited)
        return textSchreiben(daten, datei);
    files::FileFormat format = files::FileFormat::TextTable;
    // For headers the file name can decide the format; where that leaves it open, the text table
    // remains.
    if (teil == Rechnungsteil::Koepfe)
        format = tabellenoptionen(datei.name, datei.format).format.value_or(files::FileFormat::TextTable);
    files::writeForeignFile(daten, datei.name, format);
}

qint64 rechnungsstartVorschlag(db::Database &datenbank)
{
    db::Table rechnungen;
    rechnungen.setDatabase(datenbank);
    rechnungen.setTableName(Tabelle_RECHNUNG().name);
    rechnungen.open();
    // The range has to be set before last(), which then lands on the highest ordinary invoice and
    // not on the template. With 3, 8 and the master stored the offer is 8; einlesen steps past
    // taken numbers, so an import started there begins at 9.
    rechnungen.setRange({QVariant(qint64(0))}, {QVariant(master - 1)});
    rechnungen.last();
    return rechnungen.isEmpty() ? 1 : rechnungen.field(0).asInteger();
}

std::optional<qint64> rechnungsstartLesen(const QString &text)
{
    bool zahl = false;
    // The whole trimmed text has to be a number: " 42 " gives 42, while "42a" and an empty text
    // clear the flag.
    const qint64 start = text.trimmed().toLongLong(&zahl);
    if (!zahl || start < 1 || start >= master)
        return std::nullopt;
    return start;
}

Rechnungsimport::Rechnungsimport(const Rechnungsdatei &koepfe, const Rechnungsdatei &positionen)
    : koepfeDatei_(koepfe), positionenDatei_(positionen)
{
    koepfe_ = quelleOeffnen(koepfe.name, koepfe.format, koepfe.textformat, Tabelle_RECHNUNG());
    positionen_ = quelleOeffnen(positionen.name, positionen.format, positionen.textformat, Tabelle_ARTIKE());
    // einlesen relies on these checks, since it matches values to fields by place only.
    strukturPruefen(*koepfe_);
    strukturPruefen(*positionen_);
}

// Defined here because the header only forward-declares Austauschquelle, and unique_ptr needs the
// complete type to delete it.
Rechnungsimport::~Rechnungsimport() = default;

QList<qint64> Rechnungsimport::einlesen(db::Database &datenbank, qint64 start)
{
    const db::TableDef kopfdef = koepfe_->layout;
    const db::TableDef posdef = positionen_->layout;
    const bool text = istTextformat(koepfeDatei_.format);

    std::vector<Zeile> koepfe;
    QVariantList zeile;
    qint64 alt = 0;
    // Both files are converted completely before anything is stored, so an unreadable row ends the
    // import with the database untouched.
    while (koepfe_->naechste(zeile)) {
        if (istVorlage(zeile))
            continue;
        QVariantList werte = umsetzen(zeile, kopfdef, *koepfe_, text, alt);
        koepfe.push_back({std::move(werte), koepfe_->stelle()});
    }
    // Each invoice's positions in the file's order: one pass.
    QHash<qint64, std::vector<Zeile>> positionen;
    while (positionen_->naechste(zeile)) {
        if (istVorlage(zeile))
            continue;
        QVariantList werte = umsetzen(zeile, posdef, *positionen_, false, alt);
        // umsetzen has just set alt to this row's old invoice number. The rows of one invoice need
        // not stand together in the file.
        positionen[alt].push_back({std::move(werte), positionen_->stelle()});
    }

    QSet<qint64> vorhanden;
    for (const QVariantList &r : gespeichert(datenbank, kopfdef.name).rows)
        vorhanden.insert(r.value(0).toLongLong());
    QList<qint64> neu;
    std::vector<Zeile> neuePositionen;
    for (Zeile &kopf : koepfe) {
        // With 5 and 6 taken and start at 5, the first invoice gets 7; the next finds 7 taken and
        // gets 8. The taken numbers lie below the master, so the loop stops there at the latest.
        while (vorhanden.contains(start))
            ++start;
        if (start >= master)
            throw db::DatabaseError(u"Die Rechnungen passen nicht unter die BelegNr. %1: es sind keine "
                                    "freien Nummern mehr da."_s.arg(master));
        vorhanden.insert(start);
        // Read before the next line overwrites it, since the positions are still filed under the
        // old number.
        const qint64 altNummer = kopf.werte[0].toLongLong();
        kopf.werte[0] = start;
        neu << start;
        // A header without positions gets an empty list here and so a count of 0. The reference is
        // used until the inner loop ends, so the entry may only be removed after it.
        std::vector<Zeile> &eigene = positionen[altNummer];
        anzahlenSetzen(kopf.werte, kopfdef, qsizetype(eigene.size()));
        for (Zeile &position : eigene) {
            position.werte[0] = start;
            neuePositionen.push_back(std::move(position));
        }
        positionen.remove(altNummer);
    }

    // An exception from either store leaves before commit(), so headers are not kept without their
    // positions.
    db::Transaction transaktion(datenbank);
    speichern(datenbank, kopfdef, koepfe, koepfeDatei_.name);
    speichern(datenbank, posdef, neuePositionen, positionenDatei_.name);
    transaktion.commit();
    return neu;
}
