/*
 * Creates documents by copying a header record and its lines under a new number, and numbers lines
 * by their stored order. The header goes through the open table in memory, while lines are copied
 * by one statement per table inside the store. A Belegkopie steers belegKopierenNach, which runs
 * lock, source lookup, header post, line copy and numbering in one transaction. On failure the
 * tables are reset and the exception goes on; the bool functions wrap the throwing ones in
 * mitMeldung, which turns failures into a message and false.
 */
#include "common/register/BelegKopieren.h"

#include "common/belegart/Belegart.h"
#include "common/dienste/Datensatzsperre.h"
#include "common/dienste/Programmzustand.h"
#include "common/register/Schreibfolge.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Locks.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PostErrors.h"

#include <QDate>

namespace {

// Callers get a reference they can use without a null check; a table with no database ends here
// with an exception.
db::Database &datenbankVon(db::Table &tabelle)
{
    if (!tabelle.database())
        throw db::DatabaseError(QStringLiteral("Der Tabelle %1 ist keine Datenbank zugeordnet.")
                                    .arg(tabelle.tableName()));
    return *tabelle.database();
}

// Calculated fields follow the stored ones and are not copied.
int gespeicherteFelder(db::Table &tabelle)
{
    return int(tabelle.definition().fields.size());
}

// Values are kept by field position, so the list fits only a table with the same field order;
// werteSetzen relies on that.
QVariantList werteLesen(db::Table &tabelle, int anzahl)
{
    QVariantList werte;
    werte.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        werte << tabelle.field(i).value();
    return werte;
}

bool nichtKopiert(const QString &feld, const QStringList &ohne)
{
    // Names match whatever their case, and the lock field stays out even when `ohne` is empty.
    return feld.compare(Sperrfeld, Qt::CaseInsensitive) == 0 || ohne.contains(feld, Qt::CaseInsensitive);
}

void werteSetzen(db::Table &tabelle, const QVariantList &werte, const QStringList &ohne)
{
    for (int i = 0; i < werte.size(); ++i) {
        db::Field &feld = tabelle.field(i);
        // The store numbers such fields itself.
        if (feld.type() == db::FieldType::AutoInc || nichtKopiert(feld.name(), ohne))
            continue;
        feld.setValue(werte[i]);
    }
}

// Today as a field of that type holds it: a date, or text in the format.
QVariant heute(db::FieldType typ, const QString &textdatum)
{
    const QDate tag = heutigesDatum();
    switch (typ) {
    case db::FieldType::Date:
        return tag;
    case db::FieldType::Timestamp:
        return QDateTime(tag, QTime(0, 0));
    // Any other type is treated as text: with "dd.MM.yyyy", 5 March 2024 becomes "05.03.2024".
    default:
        return tag.toString(textdatum);
    }
}

bool sucheBeleg(db::Table &tabelle, qint64 nummer)
{
    return tabelle.locate(tabelle.field(0).name(), {nummer});
}

void quelleSuchen(db::Table &kopf, qint64 quelle, const Belegkopie &wie)
{
    // Here the source is not searched for but expected at the end. A range or filter that hides
    // the master record, or a higher number behind it, makes last() land elsewhere, and the copy
    // is refused instead of starting from the wrong record. The empty check comes first so that no
    // field is read without a record.
    if (wie.quelleIstLetzter) {
        kopf.last();
        if (kopf.isEmpty() || kopf.field(0).asLargeInt() != quelle)
            throw db::DatabaseError(QStringLiteral("Das Masterformular (Belegnummer %1) ist nicht der letzte "
                                                   "Datensatz der Tabelle %2.")
                                        .arg(quelle)
                                        .arg(kopf.tableName()));
    } else if (!sucheBeleg(kopf, quelle)) {
        if (quelle == Belegart::MasterFormularNr)
            throw db::DatabaseError(QStringLiteral("Das Masterformular fehlt in der Tabelle %1.").arg(kopf.tableName()));
        throw db::DatabaseError(QStringLiteral("Quelle - Belegnummer existiert nicht !"));
    }
}

// The source's lines of one table under the target number, copied inside
// the store in one statement; the date field, where given, dated today.
// Answers how many lines were copied.
int zeilenKopieren(db::Database &datenbank, const QString &tabelle, qint64 quelle, qint64 ziel,
                   const QString &datumsfeld, const QString &textdatum)
{
    const db::TableDef def = datenbank.tableDef(tabelle);
    if (def.fields.isEmpty())
        throw db::DatabaseError(QStringLiteral("Die Positionstabelle %1 fehlt.").arg(tabelle));
    QStringList spalten;
    QStringList auswahl;
    QVariantList werte;
    // Builds the column list and the select list side by side, so both must skip the same fields.
    // For the fields BelegNr, Pos and datu with datu as date field, the statement inserts
    // (BelegNr,Pos,datu) from SELECT ?,Pos,? and the values are the target number, today and,
    // last, the source number.
    for (int i = 0; i < def.fields.size(); ++i) {
        const db::FieldDef &feld = def.fields[i];
        // A field left out of both lists gets what the store gives a new row, so a copied line
        // carries neither the old automatic number nor a lock mark.
        if (feld.type == db::FieldType::AutoInc || nichtKopiert(feld.name, {}))
            continue;
        const QString spalte = datenbank.quote(feld.name);
        spalten << spalte;
        if (i == 0) {
            auswahl << QStringLiteral("?");
            werte << ziel;
        } else if (!datumsfeld.isEmpty() && feld.name.compare(datumsfeld, Qt::CaseInsensitive) == 0) {
            auswahl << QStringLiteral("?");
            werte << heute(feld.type, textdatum);
        } else {
            auswahl << spalte;
        }
    }
    // Bound last because the WHERE placeholder follows those of the select list.
    werte << quelle;
    const QString name = datenbank.quote(datenbank.storeTableName(tabelle));
    // Lines kept in the order written arrive in their order.
    const QString folge = datenbank.hasRowIdColumn(tabelle)
                              ? QStringLiteral(" ORDER BY ") + datenbank.quote(db::Database::rowIdColumn())
                              : QString();
    // All names go in with a single arg() call, so a percent sign inside a name is not taken for a
    // further placeholder.
    return datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 = ?%5")
                                 .arg(name, spalten.join(u','), auswahl.join(u','),
                                      datenbank.quote(def.fields[0].name), folge),
                             werte);
}

int zeilenZaehlen(db::Database &datenbank, const QString &tabelle, qint64 nummer)
{
    const db::TableDef def = datenbank.tableDef(tabelle);
    return db::Query::scalar(datenbank,
                             QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                 .arg(datenbank.quote(datenbank.storeTableName(tabelle)),
                                      datenbank.quote(def.fields.value(0).name)),
                             {nummer})
        .toInt();
}

const Belegkopie neuAusMaster{.quelleIstLetzter = true};
// All defaults: the source is found by its number and no line table goes along.
const Belegkopie einzelsatz{};

Belegkopie mitPositionen(db::Table &positionen)
{
    // Only the table's name is used; the lines are copied in the store, past the open table and
    // its cursor.
    return {.zeilentabellen = {positionen.tableName()}};
}

Belegkopie packliste(db::Table &positionen)
{
    // With positionsnummer left empty the lines keep the numbers they have in the master.
    return {.zeilentabellen = {positionen.tableName()}, .positionsdatum = QStringLiteral("datu")};
}

QString kopieFehlgeschlagen(int quelle, int ziel)
{
    return QStringLiteral("Der Beleg %1 konnte nicht nach %2 kopiert werden. Es wurde nichts gespeichert.")
        .arg(quelle)
        .arg(ziel);
}

} // namespace

void nachFehlschlagZuruecksetzen(const QList<db::Table *> &tabellen, const std::function<void()> &danach)
{
    // A DatabaseError raised in here is shown and not passed on, so a caller's rethrow still
    // carries the first failure. Null entries and closed tables are skipped.
    try {
        // Every pending record of the write goes before any of its tables
        // reads again: a table read anew posts what is pending in it.
        for (db::Table *tabelle : tabellen) {
            if (tabelle && tabelle->isOpen()
                && (tabelle->state() == db::DatasetState::Insert || tabelle->state() == db::DatasetState::Edit))
                tabelle->cancel();
        }
        for (db::Table *tabelle : tabellen) {
            if (tabelle && tabelle->isOpen())
                tabelle->refresh();
        }
        // Runs only when all tables could be read again, since an error above leaves the try
        // block.
        if (danach)
            danach();
    } catch (const db::DatabaseError &fehler) {
        ui::showRefusal(fehler, QStringLiteral("Die Liste konnte nach dem Fehler nicht neu gelesen werden.\n")
                                    + fehler.message());
    }
}

void belegKopierenNach(db::Table &kopf, qint64 quelle, qint64 ziel, const Belegkopie &wie)
{
    db::Database &datenbank = datenbankVon(kopf);
    // Stands before the try block: a failure here goes straight to the caller, without the reset
    // below, which would cancel a record still pending in the header.
    kopf.checkBrowseMode();
    try {
        // Declared inside the try block so that an exception destroys it, uncommitted, before the
        // handler runs; the tables are then read again after the write has ended, not in the
        // middle of it.
        db::Transaction schreiben(datenbank);
        // The new header's table first, as every write takes the family's tables.
        belegtabellenNehmen(datenbank, kopf.tableName(), Kopfzugriff::beleg(datenbank, kopf.tableName(), ziel));
        quelleSuchen(kopf, quelle, wie);
        // Read before append(), because from then on the table's fields belong to the new record.
        const QVariantList kopfWerte = werteLesen(kopf, gespeicherteFelder(kopf));
        const bool zaehlen = !wie.positionsanzahl.isEmpty() && !wie.zeilentabellen.isEmpty();
        // The header is posted before its lines are copied, so the number comes from the source:
        // three source lines give a 3 in the new header.
        const int anzahl = zaehlen ? zeilenZaehlen(datenbank, wie.zeilentabellen.first(), quelle) : 0;

        kopf.append();
        werteSetzen(kopf, kopfWerte, wie.ohneKopffelder);
        // Number and date follow werteSetzen, which has just put the source's own values into
        // these two fields; the other way round the copy would keep the old number.
        kopf.field(0).setValue(ziel);
        heuteEintragen(kopf.field(1), wie.textdatum);
        if (zaehlen)
            kopf.fieldByName(wie.positionsanzahl).setAsInteger(anzahl);
        kopf.post();
        // Only the first line table has a date field to fill; the empty name tells zeilenKopieren
        // to copy every date as it is.
        for (int i = 0; i < wie.zeilentabellen.size(); ++i)
            zeilenKopieren(datenbank, wie.zeilentabellen[i], quelle, ziel, i == 0 ? wie.positionsdatum : QString(),
                           wie.textdatum);
        // Must follow the copying, as it reads the lines already stored under the target number.
        if (!wie.positionsnummer.isEmpty() && !wie.zeilentabellen.isEmpty())
            zeilenNummerieren(datenbank, wie.zeilentabellen.first(), ziel, wie.positionsnummer);
        schreiben.commit();
    } catch (...) {
        // Goes back to the source record, as append() had left it. The handler takes every
        // exception, db::Abort included, and passes it on unchanged.
        nachFehlschlagZuruecksetzen({&kopf}, [&] { sucheBeleg(kopf, quelle); });
        throw;
    }
}

namespace {

// The document's lines whose number text is not the number of their
// place in the order the store keeps them (`ohne` left out): row number and
// the number of its place.
QList<std::pair<qint64, QString>> neueNummern(db::Database &datenbank, const QString &tabelle, qint64 nummer,
                                              const QString &textfeld, std::optional<qint64> ohne)
{
    // Without a row number column there is no stored order to number by, so this refuses rather
    // than numbering in a chance order.
    if (!datenbank.hasRowIdColumn(tabelle))
        throw db::DatabaseError(
            QStringLiteral("Die Positionen der Tabelle %1 haben keine gespeicherte Reihenfolge.").arg(tabelle));
    const db::TableDef def = datenbank.tableDef(tabelle);
    db::Query abfrage(datenbank, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %1")
                                     .arg(datenbank.quote(db::Database::rowIdColumn()), datenbank.quote(textfeld),
                                          datenbank.quote(datenbank.storeTableName(tabelle)),
                                          datenbank.quote(def.fields.value(0).name)));
    abfrage.bind(0, nummer);
    QList<std::pair<qint64, QString>> neu;
    int stelle = 0;
    for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
        const qint64 zeile = abfrage.value(0).toLongLong();
        // Skipped before the place is counted, so later lines move up. Rows 11, 12 and 13 with the
        // texts "1", "2" and "3" and `ohne` 12 give one change: row 13 takes "2".
        if (zeile == ohne)
            continue;
        const QString nummerDerStelle = QString::number(++stelle);
        // Compared as text, so "02" counts as different from "2" and is rewritten.
        if (abfrage.value(1).toString() != nummerDerStelle)
            neu.append({zeile, nummerDerStelle});
    }
    return neu;
}

} // namespace

// Only reads. It shares neueNummern with zeilenNummerieren, so both agree on which lines change.
QList<qint64> zeilenNummernAendern(db::Database &datenbank, const QString &tabelle, qint64 nummer,
                                   const QString &textfeld, std::optional<qint64> ohne)
{
    QList<qint64> zeilen;
    for (const auto &[zeile, text] : neueNummern(datenbank, tabelle, nummer, textfeld, ohne))
        zeilen << zeile;
    return zeilen;
}

void zeilenNummerieren(db::Database &datenbank, const QString &tabelle, qint64 nummer, const QString &textfeld)
{
    // Reading, locking and writing share one transaction, and the lines to lock are exactly those
    // written below.
    db::Transaction schreiben(datenbank);
    const QList<std::pair<qint64, QString>> neu = neueNummern(datenbank, tabelle, nummer, textfeld, std::nullopt);
    const QString zeile = datenbank.quote(db::Database::rowIdColumn());
    QStringList anders;
    // Row numbers are integers, so they can stand in the condition as plain digits: rows 12 and 15
    // give IN (12,15).
    for (const auto &[welche, text] : neu)
        anders << QString::number(welche);
    // A line another workstation has open in its form refuses the new
    // numbers, before any is written.
    if (!anders.isEmpty())
        db::lockRecordsWhere(datenbank, tabelle, QStringLiteral("%1 IN (%2)").arg(zeile, anders.join(u',')));
    // Prepared once, bound for each line.
    db::Query textSetzen(datenbank, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                        .arg(datenbank.quote(datenbank.storeTableName(tabelle)),
                                             datenbank.quote(textfeld), zeile));
    for (const auto &[welche, text] : neu) {
        textSetzen.bind(0, text);
        textSetzen.bind(1, welche);
        textSetzen.exec();
    }
    schreiben.commit();
}

void heuteEintragen(db::Field &datum, const QString &textdatum)
{
    datum.setValue(heute(datum.type(), textdatum));
}

void leerenBelegAnlegen(db::Table &kopf, qint64 nummer, const QString &textdatum)
{
    // Outside the try block for the same reason as in belegKopierenNach: the reset would cancel a
    // pending record.
    kopf.checkBrowseMode();
    try {
        kopf.append();
        kopf.field(0).setValue(nummer);
        heuteEintragen(kopf.field(1), textdatum);
        kopf.post();
    } catch (...) {
        nachFehlschlagZuruecksetzen({&kopf});
        throw;
    }
}

void belegAusMasterAnlegen(db::Table &tabelle, int neueNummer)
{
    belegKopierenNach(tabelle, Belegart::MasterFormularNr, neueNummer, neuAusMaster);
}

void belegMitPositionenKopieren(db::Table &kopf, db::Table &positionen, int quelle, int ziel)
{
    // The lines are copied from what the store holds, so an edit still open in the line table has
    // to be settled first.
    positionen.checkBrowseMode();
    belegKopierenNach(kopf, quelle, ziel, mitPositionen(positionen));
    // The copied lines went past this open table, which shows them only once it is read again. A
    // failed copy throws before this point.
    positionen.refresh();
}

void datensatzUebertragen(db::Table &tabelle, int quelle, int ziel)
{
    belegKopierenNach(tabelle, quelle, ziel, einzelsatz);
}

// Each line keeps the values, memos and order number of its master line.
void packlisteAnlegen(db::Table &kopf, db::Table &positionen, int neueNummer)
{
    positionen.checkBrowseMode();
    belegKopierenNach(kopf, Belegart::MasterFormularNr, neueNummer, packliste(positionen));
    positionen.refresh();
}

// Exceptions other than the three kinds caught here pass through to the caller.
bool mitMeldung(const std::function<void()> &schreiben, const QString &meldung, ui::MessageType art)
{
    QString text;
    try {
        schreiben();
        return true;
    } catch (const db::RecordGoneError &fehler) {
        // Caught ahead of DatabaseError, so that `meldung` is not added.
        ui::showError(fehler.message());
        return false;
    } catch (const db::DatabaseError &fehler) {
        // When there is nothing to tell, the answer is false without any message.
        if (!ui::refusalToTell(fehler))
            return false;
        text = fehler.message() + QLatin1Char('\n') + meldung;
    } catch (const db::Abort &) {
        // An abort brings no text of its own here, so `meldung` stands alone.
        text = meldung;
    }
    ui::messageDlg(text, art, ui::Buttons::Ok);
    return false;
}

// The bool functions from here on only pair a throwing function with its failure text; rules for
// the copy itself belong in the throwing one, so that callers of either get them.
bool NeuerBelegAusMaster(db::Table &tabelle, int neueNummer)
{
    return mitMeldung([&] { belegAusMasterAnlegen(tabelle, neueNummer); },
                      QStringLiteral("Der Beleg %1 wurde nicht angelegt. Es wurde nichts gespeichert.").arg(neueNummer));
}

bool BelegKopieren(db::Table &kopf, db::Table &positionen, int quelle, int ziel)
{
    return mitMeldung([&] { belegMitPositionenKopieren(kopf, positionen, quelle, ziel); },
                      kopieFehlgeschlagen(quelle, ziel));
}

bool DatensatzKopieren(db::Table &tabelle, int quelle, int ziel)
{
    return mitMeldung([&] { datensatzUebertragen(tabelle, quelle, ziel); }, kopieFehlgeschlagen(quelle, ziel));
}

bool PacklisteAusMaster(db::Table &kopf, db::Table &positionen, int neueNummer)
{
    return mitMeldung([&] { packlisteAnlegen(kopf, positionen, neueNummer); },
                      QStringLiteral("Die Packliste %1 konnte nicht angelegt werden. Es wurde nichts gespeichert.")
                          .arg(neueNummer));
}
