/*
 * Opens, links and closes the tables of one document family and keeps the rules between them: a
 * new line needs its parent, counts and sums in the header follow the lines, the master record
 * exists, and proposed numbers are free. The constructor creates the tables and attaches their
 * handlers; oeffnen then links lines to header and sub-lines to lines and makes a missing master
 * record, and schliessen posts what is pending before it closes them in reverse. The forms share
 * these cursors, so the current document is the one kopf_ stands on, while counts and existence
 * are asked of the store by SQL.
 */
#include "common/register/Belegregister.h"

#include "common/register/BelegKopieren.h"
#include "common/register/Belegsperre.h"
#include "common/register/Schreibfolge.h"
#include "common/dienste/Datensatzsperre.h"
#include "common/dienste/Datensatzwerte.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/ForItself.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PostErrors.h"

#include <algorithm>

namespace {

// The clerk's own documents lie below this number, which is why the filter, the key range and the
// searches for the lowest and highest document stop short of it.
constexpr qint64 master = Belegart::MasterFormularNr;

// The key that links sub-lines to a line: document number and line number, taken by position.
// Fields A and B give "A;B".
QString ersteZweiFelder(const db::TableDef &def)
{
    return def.fields.value(0).name + QLatin1Char(';') + def.fields.value(1).name;
}

} // namespace

// No table is opened here. Exclusive use and the handlers are set while the tables are still
// closed, so they hold from the first record on.
Belegregister::Belegregister(const Belegart &art, db::Database &datenbank)
    : art_(art),
      datenbank_(datenbank),
      kopf_(std::make_unique<db::Table>(datenbank, art.tabellen.kopf)),
      kopfQuelle_(std::make_unique<db::DataSource>(kopf_.get())),
      parameter_(std::make_unique<db::Table>(datenbank, QStringLiteral("S_PARAME"))),
      parameterQuelle_(std::make_unique<db::DataSource>(parameter_.get()))
{
    kopf_->setExclusive(art_.regie.exklusiv);
    kopf_->setFilterCaseInsensitive(true);
    ereignisseAnschliessen(*kopf_);
    if (art_.hatPositionen()) {
        positionen_ = std::make_unique<db::Table>(datenbank, art_.tabellen.positionen);
        positionen_->setExclusive(art_.regie.exklusiv);
        positionenQuelle_ = std::make_unique<db::DataSource>(positionen_.get());
        ereignisseAnschliessen(*positionen_);
        anEltern(*positionen_, art_.tabellen.kopf);
        // A line's number passes to another line when the lines are renumbered.
        positionen_->setKeyMoves(true);
    }
    // Table names with their parents. Further lines hang under the header, sub-lines under the
    // table they name or, if they name none, under the main lines. anEltern takes from the parent
    // how many key fields to compare.
    QList<std::pair<QString, QString>> weitere;
    for (const QString &name : art_.tabellen.weiterePositionen)
        weitere.append({name, art_.tabellen.kopf});
    for (const Belegart::Unterpositionen &unter : art_.tabellen.unterpositionen)
        weitere.append({unter.tabelle, unter.unter.isEmpty() ? art_.tabellen.positionen : unter.unter});
    for (const auto &[name, eltern] : std::as_const(weitere)) {
        Zeilentabelle zeilen{name, std::make_unique<db::Table>(datenbank, name), nullptr};
        zeilen.tabelle->setExclusive(art_.regie.exklusiv);
        zeilen.quelle = std::make_unique<db::DataSource>(zeilen.tabelle.get());
        ereignisseAnschliessen(*zeilen.tabelle);
        anEltern(*zeilen.tabelle, eltern);
        zeilen.tabelle->setKeyMoves(true);
        // The data source holds the address of the table on the heap, which stays the same when
        // the struct is moved into the vector.
        weitere_.push_back(std::move(zeilen));
    }
    if (art_.regie.parameterSchreibfehler)
        ereignisseAnschliessen(*parameter_);
    // Another workstation's lock on a header, line or sub-line names the
    // document, whichever form, list or cell meets it; the master record is
    // no document and keeps the store's words.
    for (db::Table *tabelle : alleTabellen()) {
        tabelle->setLockWords([this](db::Table &satz) {
            // The first field is the document number in headers, lines and sub-lines alike, so one
            // handler serves them all.
            const qint64 nummer = satz.field(0).asLargeInt();
            return nummer > 0 && nummer != master ? belegGesperrt(art_, nummer) : QString();
        });
    }
}

Belegregister::~Belegregister()
{
    // What is still pending is the clerk's work: should posting it fail, he
    // hears of it (the post-error message, or this one).
    try {
        // An exception that leaves a destructor ends the program, so a failed post has to be dealt
        // with here.
        schliessen();
    } catch (const db::DatabaseError &fehler) {
        ui::showRefusal(fehler, fehler.message());
    } catch (const db::Abort &) {
    }
}

// Every handler the engine puts on the family's tables, here and nowhere else.
void Belegregister::ereignisseAnschliessen(db::Table &tabelle)
{
    ui::showPostErrors(tabelle);
    QList<std::pair<QString, QVariant>> vorgaben;
    // The table pairs of every direction are searched, not just the current one, because
    // masterAnlegen attaches these handlers to another direction's tables as well.
    for (const Belegart::Tabellen &paar : tabellenpaare()) {
        // A line's write takes its header first (Schreibfolge.h).
        if (tabelle.tableName().compare(paar.kopf, Qt::CaseInsensitive) != 0
            && paar.zeilentabellen().contains(tabelle.tableName(), Qt::CaseInsensitive)) {
            // The header's name is copied into the handler, since the list that paar refers to is
            // gone after the loop. Outside a write group or transaction the handler takes nothing.
            tabelle.beforeWrite.add([this, kopf = paar.kopf](db::Table &zeile) {
                if (db::PostGroup::active() || datenbank_.inTransaction())
                    belegtabellenNehmen(datenbank_, kopf, Kopfzugriff::beleg(datenbank_, kopf, zeile.field(0).value()));
            });
        }
        for (const Belegart::Tabellen::Vorgabe &vorgabe : paar.vorgaben) {
            if (vorgabe.tabelle.compare(tabelle.tableName(), Qt::CaseInsensitive) == 0)
                vorgaben.append({vorgabe.feld, vorgabe.wert});
        }
    }
    if (vorgaben.isEmpty())
        return;
    // The defaults are set in the order of the table pairs; should two pairs give the same field a
    // value, the later one stands.
    tabelle.onNewRecord.add([vorgaben](db::Table &neu) {
        for (const auto &[feld, wert] : vorgaben)
            neu.fieldByName(feld).setValue(wert);
    });
}

// Keeps a line from being stored without its parent: before a new line is posted, the parent is
// counted in the store, and with none found the post ends in RecordGoneError. A line that is
// merely edited is not checked.
void Belegregister::anEltern(db::Table &zeilen, const QString &eltern)
{
    zeilen.beforePost.add([this, eltern](db::Table &zeile) {
        if (zeile.state() != db::DatasetState::Insert)
            return;
        // In the write, the lines held: no delete slips in between.
        db::Transaction halten(datenbank_);
        zeilenHalten(zeile.tableName(), zeile.field(0).value());
        const db::TableDef def = datenbank_.tableDef(eltern);
        const int schluessel = eltern.compare(art_.tabellen.kopf, Qt::CaseInsensitive) == 0 ? 1 : 2;
        QStringList bedingung;
        QVariantList werte;
        for (int i = 0; i < schluessel; ++i) {
            bedingung << datenbank_.quote(def.fields.value(i).name) + QStringLiteral(" = ?");
            werte << zeile.field(i).value();
        }
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                                .arg(datenbank_.quote(datenbank_.storeTableName(eltern)),
                                     bedingung.join(QStringLiteral(" AND ")));
        if (db::Query::scalar(datenbank_, sql, werte).toInt() == 0) {
            zeile.setUnstorable();
            throw db::RecordGoneError();
        }
        halten.commit();
    });
}

// Takes the document's header together with the line table, by the same routine the write handlers
// use, so that writers follow one order.
void Belegregister::zeilenHalten(const QString &tabelle, const QVariant &beleg)
{
    belegtabellenNehmen(datenbank_, art_.tabellen.kopf, Kopfzugriff::beleg(datenbank_, art_.tabellen.kopf, beleg),
                        {tabelle});
}

// Returns nullptr for an undeclared table. tabellenOeffnen may dereference the result because the
// constructor made an entry for each name it passes.
db::Table *Belegregister::zeilen(const QString &tabelle)
{
    db::DataSource *quelle = zeilenQuelle(tabelle);
    return quelle ? quelle->dataSet() : nullptr;
}

QList<Datensatzwerte> Belegregister::zeilenwerte(const QString &tabelle, qint64 nummer, const QStringList &nur)
{
    // An empty table name stands for the main lines. The read goes through the database with a
    // number, so the document need not be the current one.
    return zeilenLesen(datenbank_, tabelle.isEmpty() ? art_.tabellen.positionen : tabelle, nummer, nur);
}

db::DataSource *Belegregister::zeilenQuelle(const QString &tabelle)
{
    if (positionen_ && tabelle.compare(art_.tabellen.positionen, Qt::CaseInsensitive) == 0)
        return positionenQuelle_.get();
    for (Zeilentabelle &zeilen : weitere_) {
        if (zeilen.name.compare(tabelle, Qt::CaseInsensitive) == 0)
            return zeilen.quelle.get();
    }
    return nullptr;
}

// The order is part of the contract: header, lines, further lines, sub-lines. schliessen posts in
// this order and closes in the reverse.
QList<db::Table *> Belegregister::alleTabellen()
{
    QList<db::Table *> tabellen{kopf_.get()};
    if (positionen_)
        tabellen << positionen_.get();
    for (Zeilentabelle &zeilen : weitere_)
        tabellen << zeilen.tabelle.get();
    return tabellen;
}

void Belegregister::oeffnen()
{
    // The tables another workstation holds (the family's opened exclusively
    // there, or open there while this register would hold them): the clerk
    // hears of the documents.
    mitBelegsperre(art_, std::nullopt, [this] { tabellenOeffnen(); });
}

void Belegregister::tabellenOeffnen()
{
    // The header opens first, because the links below need the name of its number field.
    kopf_->open();
    const QString kopfNummer = kopf_->field(0).name();
    // Lines follow their header, sub-lines their line.
    if (positionen_) {
        positionen_->setMasterSource(kopfQuelle_.get(), kopfNummer,
                                     datenbank_.tableDef(art_.tabellen.positionen).fields.value(0).name);
        positionen_->open();
    }
    for (const QString &name : art_.tabellen.weiterePositionen) {
        db::Table &tabelle = *zeilen(name);
        tabelle.setMasterSource(kopfQuelle_.get(), kopfNummer, datenbank_.tableDef(name).fields.value(0).name);
        tabelle.open();
    }
    for (const Belegart::Unterpositionen &unter : art_.tabellen.unterpositionen) {
        const QString eltern = unter.unter.isEmpty() ? art_.tabellen.positionen : unter.unter;
        // The parent may be any line table the constructor has registered. A name that is not
        // among them is a mistake in the declaration and stops the opening.
        db::DataSource *elternQuelle = zeilenQuelle(eltern);
        if (!elternQuelle)
            throw db::DatabaseError(QStringLiteral("Die Positionstabelle %1 der Unterpositionen %2 ist nicht erklärt.")
                                        .arg(eltern, unter.tabelle));
        db::Table &tabelle = *zeilen(unter.tabelle);
        tabelle.setMasterSource(elternQuelle, ersteZweiFelder(datenbank_.tableDef(eltern)),
                                ersteZweiFelder(datenbank_.tableDef(unter.tabelle)));
        tabelle.open();
    }
    // The master record is written through the tables, so they must be open by now. The counts
    // follow, so that its lines are counted too, and first() comes last because making the record
    // moves the header's cursor.
    masterAnlegen();
    if (art_.regie.anzahlenBeimOeffnen)
        positionsanzahlenSpeichern();
    parameter_->open();
    kopf_->first();
}

QList<Belegart::Tabellen> Belegregister::tabellenpaare() const
{
    QList<Belegart::Tabellen> paare;
    for (const Belegart::Richtung &richtung : art_.richtungen)
        paare << richtung.tabellen;
    // A family without directions counts as having a single pair, so callers can loop without a
    // special case.
    if (paare.isEmpty())
        paare << art_.tabellen;
    return paare;
}

void Belegregister::positionsanzahlenSpeichern()
{
    for (const Belegart::Tabellen &tabellen : tabellenpaare()) {
        if (!tabellen.positionen.isEmpty() && !tabellen.positionsanzahl.isEmpty())
            zeilenanzahlenSpeichern(tabellen.kopf, tabellen.positionen, tabellen.positionsanzahl);
        for (const Belegart::Tabellen::Zeilenanzahl &anzahl : tabellen.weitereAnzahlen)
            zeilenanzahlenSpeichern(tabellen.kopf, anzahl.tabelle, anzahl.feld);
    }
    // The counts are written by SQL past the cursor; without the refresh kopf_ would go on showing
    // the old ones.
    kopf_->refresh();
}

// Brings the stored line count of all documents in a header table up to date in one statement. A
// header that says 2 but has three lines is set to 3, an unset count without lines becomes 0, and
// one that says 3 with three lines is left alone.
void Belegregister::zeilenanzahlenSpeichern(const QString &kopftabelle, const QString &tabelle,
                                            const QString &anzahlfeld)
{
    const db::TableDef kopfDef = datenbank_.tableDef(kopftabelle);
    const int feld = kopfDef.fieldIndex(anzahlfeld);
    // The name is checked against the table definition before it goes into the SQL, so a wrong
    // declaration is reported by field and table.
    if (feld < 0)
        throw db::DatabaseError(QStringLiteral("Das Feld %1 der Tabelle %2 ist nicht erklärt.").arg(anzahlfeld, kopftabelle));
    const QString kopf = datenbank_.quote(datenbank_.storeTableName(kopftabelle));
    const QString nummer = datenbank_.quote(kopfDef.fields.value(0).name);
    const QString anzahl = datenbank_.quote(kopfDef.fields[feld].name);
    const QString zeilennummer = datenbank_.quote(datenbank_.tableDef(tabelle).fields.value(0).name);
    const QString zeilen = datenbank_.quote(datenbank_.storeTableName(tabelle));
    // The documents whose stored count differs, with the count of their
    // lines. PostgreSQL counts every document's lines in one grouped pass
    // beside the headers; SQLite counts each header's lines along the lines'
    // key, which it does faster than grouping them all first.
    const QString abweichend =
        datenbank_.backend() == db::Database::Backend::PostgreSQL
            ? QStringLiteral("SELECT k.%1 AS nummer, COALESCE(z.anzahl, 0) AS anzahl FROM %2 k "
                             "LEFT JOIN (SELECT %3 AS nummer, COUNT(*) AS anzahl FROM %4 GROUP BY %3) z "
                             "ON z.nummer = k.%1 WHERE k.%5 IS NULL OR k.%5 <> COALESCE(z.anzahl, 0)")
                  .arg(nummer, kopf, zeilennummer, zeilen, anzahl)
            : QStringLiteral("SELECT nummer, anzahl FROM (SELECT k.%1 AS nummer, k.%5 AS gespeichert, "
                             "(SELECT COUNT(*) FROM %4 z WHERE z.%3 = k.%1) AS anzahl FROM %2 k) "
                             "WHERE gespeichert IS NULL OR gespeichert <> anzahl")
                  .arg(nummer, kopf, zeilennummer, zeilen, anzahl);
    // Counts all as stored write nothing, and so wait for no other
    // workstation's write.
    if (db::Query::scalar(datenbank_, QStringLiteral("SELECT COUNT(*) FROM (%1 LIMIT 1) t").arg(abweichend)).toInt() == 0)
        return;
    // The opening's own write: where it cannot be made now, the list shows
    // the counts as stored until an opening that can.
    db::writtenForItself(datenbank_, {{kopftabelle, QStringLiteral("UPDATE")}}, [&] {
        // The query for the differing documents is part of the UPDATE and so runs again in the
        // write: what is stored are the counts of that moment, not those of the first look.
        datenbank_.execute(QStringLiteral("UPDATE %1 SET %2 = d.anzahl FROM (%3) d WHERE %1.%4 = d.nummer")
                               .arg(kopf, anzahl, abweichend, nummer));
        return true;
    });
}

void Belegregister::schliessen()
{
    QList<db::Table *> tabellen = alleTabellen();
    tabellen << parameter_.get();
    {
        // What is pending in them is stored together or not at all.
        db::PostGroup gruppe;
        // Pending records are posted header first, because a new line is refused while its header
        // is not in the store. Closed tables are skipped, so a register that was never opened can
        // be closed too. If a post fails, the exception passes the closing below and the tables
        // stay open.
        for (db::Table *tabelle : std::as_const(tabellen)) {
            if (tabelle->isOpen())
                tabelle->checkBrowseMode();
        }
        gruppe.commit();
    }
    // Sub-lines before their lines, lines before their header.
    std::reverse(tabellen.begin(), tabellen.end());
    for (db::Table *tabelle : std::as_const(tabellen))
        tabelle->close();
}

// Counts in the store and not in the cursor, so filters and ranges play no part, and a line still
// being entered is not counted until it is posted. Asked of the header table, it tells whether a
// document exists.
int Belegregister::zaehlen(const QString &tabelle, qint64 nummer)
{
    return db::Query::scalar(datenbank_,
                             QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                 .arg(datenbank_.quote(datenbank_.storeTableName(tabelle)),
                                      datenbank_.quote(datenbank_.tableDef(tabelle).fields.value(0).name)),
                             {nummer})
        .toInt();
}

QList<Belegregister::Masterluecke> Belegregister::masterluecken()
{
    QList<Masterluecke> luecken;
    for (const Belegart::Tabellen &tabellen : tabellenpaare()) {
        // A pair is listed when its header or one of its first lines is missing; luecke.kopf tells
        // the two cases apart, so an existing header is not written again.
        Masterluecke luecke{tabellen, zaehlen(tabellen.kopf, master) == 0, masterzeilenFehlend(tabellen)};
        if (luecke.kopf || !luecke.zeilen.isEmpty())
            luecken << luecke;
    }
    return luecken;
}

// Makes the master record and its first lines wherever they are missing, in three steps: a look
// without locks, the rights that the gaps call for, and one transaction that looks again and
// writes. With fuerSich false a failure reaches the caller as an exception.
void Belegregister::masterAnlegen(bool fuerSich)
{
    if (art_.regie.ohneMaster)
        return;
    // Each pair of tables keeps its own master record, whichever direction
    // the register works in; what is missing anywhere is made in one write.
    // A first look holds nothing: a store that has it all is not waited for.
    const QList<Masterluecke> gesehen = masterluecken();
    if (gesehen.isEmpty())
        return;
    QStringList luecken;
    QList<db::WriteRight> rechte;
    for (const Masterluecke &luecke : gesehen) {
        if (luecke.kopf)
            luecken << luecke.tabellen.kopf;
        luecken << luecke.zeilen;
    }
    for (const QString &name : std::as_const(luecken))
        rechte.append({name, QStringLiteral("INSERT")});
    // Another direction's tables, open for this write alone; they outlive it.
    std::vector<std::unique_ptr<db::Table>> andere;
    const auto andereOeffnen = [&](const QString &name) -> db::Table & {
        // The vector holds pointers, so a reference handed out earlier stays valid when a further
        // table is added.
        andere.push_back(std::make_unique<db::Table>(datenbank_, name));
        db::Table &tabelle = *andere.back();
        ereignisseAnschliessen(tabelle);
        tabelle.open();
        // The range confines the table to the master number, so the other direction's documents
        // stay out of this cursor.
        tabelle.setRange({master}, {master});
        return tabelle;
    };
    const auto schreiben = [&] {
        db::Transaction transaktion(datenbank_);
        // Counted again in the write with the tables held: another
        // workstation making the same master record meanwhile is waited
        // for, and what it made is not made twice. Each pair's header
        // first, held where the write makes it, then the line tables it
        // makes a first line in.
        for (const Masterluecke &luecke : gesehen) {
            const QString &kopf = luecke.tabellen.kopf;
            belegtabellenNehmen(datenbank_, kopf,
                                luecke.kopf ? Kopfzugriff{.halten = true} : Kopfzugriff::beleg(datenbank_, kopf, master),
                                luecke.zeilen);
        }
        for (const Masterluecke &luecke : masterluecken()) {
            // The pair the register works on is written through its own open tables; another
            // direction's pair gets tables opened just for this.
            const bool eigene = luecke.tabellen.kopf.compare(art_.tabellen.kopf, Qt::CaseInsensitive) == 0;
            if (luecke.kopf)
                masterkopfSchreiben(eigene ? *kopf_ : andereOeffnen(luecke.tabellen.kopf));
            // The line tables follow the header's cursor, so it has to stand on the master record
            // before a first line is appended to it.
            if (eigene)
                kopf_->findKey({master});
            for (const QString &name : luecke.zeilen) {
                // The text line number is used only in the pair's main line table; further line
                // tables get the integer.
                const bool nurText = luecke.tabellen.nurPositionstext
                    && name.compare(luecke.tabellen.positionen, Qt::CaseInsensitive) == 0;
                masterzeileSchreiben(eigene ? *zeilen(name) : andereOeffnen(name),
                                     nurText ? luecke.tabellen.positionstext : QString());
            }
        }
        transaktion.commit();
        return true;
    };
    // On a command the clerk waits for the result, so the write runs directly and its errors are
    // not held back.
    if (!fuerSich) {
        schreiben();
        return;
    }
    // The opening's own write: where it cannot be made now (a store this
    // connection may only read, another workstation's lock), the register
    // opens without the master record, which a later opening or the clerk's
    // first command that needs it makes (masterNachholen).
    db::writtenForItself(datenbank_, rechte, schreiben);
}

void Belegregister::masterNachholen()
{
    masterAnlegen(false);
}

// Makes sure of the master record before a command that needs it. On false the clerk has already
// been told the reason, so the caller just stops.
bool Belegregister::masterBereit()
{
    try {
        masterNachholen();
        return true;
    } catch (const db::Abort &) {
        // The failed post has said why.
    } catch (const db::DatabaseError &fehler) {
        ui::showRefusal(fehler, ui::postErrorText(fehler));
    }
    return false;
}

QStringList Belegregister::masterzeilenFehlend(const Belegart::Tabellen &tabellen)
{
    // The master record's first lines, the templates of new lines.
    QStringList fehlend;
    if (!art_.regie.masterPosition)
        return fehlend;
    QStringList zeilentabellen;
    if (!tabellen.positionen.isEmpty())
        zeilentabellen << tabellen.positionen;
    // Further line tables get a first line only where the family asks for one in each table;
    // sub-line tables are not looked at.
    if (art_.regie.masterPositionJeTabelle)
        zeilentabellen << tabellen.weiterePositionen;
    for (const QString &name : std::as_const(zeilentabellen)) {
        if (zaehlen(name, master) == 0)
            fehlend << name;
    }
    return fehlend;
}

// Sets only the number and the second field, which takes either the text 1 or today's date.
// Further values come from the declared defaults, if the table's new-record handler has any.
void Belegregister::masterkopfSchreiben(db::Table &kopf)
{
    kopf.append();
    kopf.field(0).setValue(master);
    if (art_.regie.masterDatumEins)
        kopf.field(1).setAsString(QStringLiteral("1"));
    else
        heuteEintragen(kopf.field(1), art_.regie.textdatum);
    kopf.post();
}

void Belegregister::masterzeileSchreiben(db::Table &tabelle, const QString &textnummer)
{
    tabelle.append();
    tabelle.field(0).setValue(master);
    // The first line is number 1 either way: as text in the named field, or as an integer in the
    // second field when no name is given.
    if (!textnummer.isEmpty())
        tabelle.fieldByName(textnummer).setAsString(QStringLiteral("1"));
    else
        tabelle.field(1).setAsInteger(1);
    tabelle.post();
}

bool Belegregister::vorhanden(qint64 nummer)
{
    return zaehlen(art_.tabellen.kopf, nummer) > 0;
}

// Applies an SQL aggregate to the document numbers, below a bound if one is given. The function
// name goes into the statement as it stands, so it has to be a fixed word from the code. Without a
// matching header the result is null, not 0.
QVariant Belegregister::kopfnummer(const QString &funktion, std::optional<qint64> unter)
{
    const QString nummer = datenbank_.quote(kopf_->field(0).name());
    const QString tabelle = datenbank_.quote(datenbank_.storeTableName(art_.tabellen.kopf));
    if (!unter)
        return db::Query::scalar(datenbank_, QStringLiteral("SELECT %1(%2) FROM %3").arg(funktion, nummer, tabelle));
    return db::Query::scalar(datenbank_, QStringLiteral("SELECT %1(%2) FROM %3 WHERE %2 < ?").arg(funktion, nummer, tabelle),
                             {*unter});
}

bool Belegregister::andereBelegeVorhanden()
{
    return !kopfnummer(QStringLiteral("MIN"), master).isNull();
}

// Returns 0 when the header is closed or empty. Document numbers start at 1, so 0 is free to mean
// that there is no current document, and callers use it that way.
qint64 Belegregister::aktuelleNummer()
{
    return kopf_->isOpen() && !kopf_->isEmpty() ? kopf_->field(0).asLargeInt() : 0;
}

bool Belegregister::aufMaster()
{
    // Without a master record the document of that number still keeps the
    // fixed fields (F6) and shows every line's boxes.
    return art_.regie.ohneMaster ? aktuelleNummer() == master : aktuelleNummer() >= master;
}

bool Belegregister::pruefungAn()
{
    const QString &schalter = art_.parameter.plausi;
    // A family that declares no switch has its check off, and so has one whose parameter table is
    // not open.
    if (schalter.isEmpty() || !parameter_->isOpen())
        return false;
    // Another workstation may have switched it meanwhile.
    parameter_->refresh();
    // Emptiness is tested after the refresh, since the reread may find the record gone.
    return !parameter_->isEmpty() && parameter_->fieldByName(schalter).asBoolean();
}

void Belegregister::masterAusblenden()
{
    if (art_.regie.ohneMaster)
        return;
    switch (art_.regie.masterAusblenden) {
    case Belegart::MasterAusblenden::Nie:
        return;
    case Belegart::MasterAusblenden::Filter: {
        // Standing on the master record there is no place to come back to, as the filter is about
        // to hide it; 0 tells zurueckAuf to stay where it is.
        const qint64 zuvor = aufMaster() ? 0 : aktuelleNummer();
        kopf_->setFilter(QStringLiteral("%1 < %2").arg(kopf_->field(0).name()).arg(master));
        // With no other document the filter would leave an empty list, so it is switched on only
        // when there is something else to show. The key range below keeps to the same rule.
        kopf_->setFiltered(andereBelegeVorhanden());
        zurueckAuf(zuvor);
        return;
    }
    case Belegart::MasterAusblenden::Schluesselbereich:
        if (!andereBelegeVorhanden())
            return;
        const qint64 zuvor = aufMaster() ? 0 : aktuelleNummer();
        // The range ends one short of the master number. If the former document is not found in
        // it, the list starts at its first record.
        kopf_->setRange({1}, {master - 1});
        if (zuvor == 0 || !kopf_->findKey({zuvor}))
            kopf_->first();
        return;
    }
}

void Belegregister::masterZeigen()
{
    // Switching a filter off starts the list at its first record; the
    // commands that show the master read the current number afterwards.
    const qint64 zuvor = aktuelleNummer();
    if (kopf_->filtered())
        kopf_->setFiltered(false);
    if (kopf_->hasRange())
        kopf_->cancelRange();
    zurueckAuf(zuvor);
}

void Belegregister::zurueckAuf(qint64 nummer)
{
    // 0 means that there is nowhere to return to. The search is also spared when the cursor
    // already stands on the document.
    if (nummer != 0 && aktuelleNummer() != nummer)
        kopf_->locate(kopf_->field(0).name(), {nummer});
}

// Returns 0 when no number could be drawn, where naechsteFreieKopienummer gives nullopt; callers
// have to test for the one that fits.
int Belegregister::naechsteFreieNummer()
{
    return vorschlagZiehen().value_or(0);
}

std::optional<int> Belegregister::naechsteFreieKopienummer()
{
    return vorschlagZiehen();
}

// Draws the next free number and moves the stored proposal past it in the same short edit of the
// parameter record. With 17 proposed and 17 and 18 taken, it yields 19 and stores 20; a proposal
// below 1 starts at 1. The number counts as used from then on, even if no document is made with
// it.
std::optional<int> Belegregister::vorschlagZiehen()
{
    std::optional<int> frei;
    const bool vergeben = DatensatzKurzAendern(*parameter_, [&](db::Table &parameter) {
        db::Field &vorschlag = parameter.fieldByName(art_.parameter.vorschlag);
        qint64 nummer = std::max<qint64>(1, vorschlag.asLargeInt());
        while (vorhanden(nummer))
            ++nummer;
        frei = int(nummer);
        vorschlag.setAsInteger(int(nummer + 1));
    });
    return vergeben ? frei : std::nullopt;
}

bool Belegregister::nummerErlaubt(qint64 nummer)
{
    if (nummer >= 1)
        return true;
    ui::showInformation(QStringLiteral("Belegnummern kleiner als 1 sind nicht erlaubt !"));
    return false;
}

// Walks upward until a number is free: from 5, with 5 and 6 taken, it gives 7, and a start below 1
// is raised to 1. Unlike vorschlagZiehen it reserves nothing, so the number is free only at the
// moment of asking.
qint64 Belegregister::ersteFreieNummerAb(qint64 ab)
{
    qint64 frei = std::max<qint64>(1, ab);
    while (vorhanden(frei))
        ++frei;
    return frei;
}

qint64 Belegregister::nummerNachDerHoechsten()
{
    // The master record is left out, or its own number would be the highest. If the highest
    // document is 41 the search starts at 42, and without any document at 1.
    const QVariant hoechste = kopfnummer(QStringLiteral("MAX"), master);
    return ersteFreieNummerAb(hoechste.isNull() ? 1 : hoechste.toLongLong() + 1);
}

qint64 Belegregister::positionsvorlage()
{
    if (!art_.regie.ohneMaster)
        return master;
    // On an empty header table the maximum is null and turns into 0, a number that no document
    // carries, so no first line is found for it.
    return kopfnummer(QStringLiteral("MAX"), std::nullopt).toLongLong();
}

void Belegregister::positionsanzahlSpeichern()
{
    if (positionen_ && !art_.tabellen.positionsanzahl.isEmpty())
        zeilenanzahlSpeichern(art_.tabellen.positionen, art_.tabellen.positionsanzahl);
    for (const Belegart::Tabellen::Zeilenanzahl &anzahl : art_.tabellen.weitereAnzahlen)
        zeilenanzahlSpeichern(anzahl.tabelle, anzahl.feld);
}

void Belegregister::zeilenanzahlSpeichern(const QString &tabelle, const QString &anzahlfeld)
{
    if (kopf_->isEmpty())
        return;
    // The count comes from the store, so the changed line must be posted before this runs. The
    // header is posted only when the new count has changed it.
    const int anzahl = zaehlen(tabelle, aktuelleNummer());
    db::Field &feld = kopf_->fieldByName(anzahlfeld);
    if (kopf_->setWhereChanged([&] { feld.setAsInteger(anzahl); }))
        kopf_->post();
}

// Works out the line sums of the occasion and writes into the header those that name a field
// there. The result also carries the sums that are merely shown, so the form can put them into its
// boxes without calculating again.
Zeilensummen Belegregister::positionssummenSpeichern(const QString &anlass, bool buchen)
{
    if (!positionen_ || kopf_->isEmpty())
        return {};
    Zeilensummen summen = zeilensummenRechnen(*this, anlass);
    // An error leaves before the header is touched, so no part of the sums is written.
    if (summen.fehler)
        return summen;
    const auto gespeichert = [](const auto &eintrag) { return !eintrag.first.summe.isEmpty(); };
    // Sums that are merely shown must not put the header into edit, so with nothing to store the
    // method ends here.
    if (std::ranges::none_of(summen.werte, gespeichert))
        return summen;
    const bool offen = kopf_->setWhereChanged([&] {
        for (const auto &[summe, wert] : std::as_const(summen.werte)) {
            if (summe.summe.isEmpty())
                continue;
            db::Field &feld = kopf_->fieldByName(summe.summe);
            // No value clears the field, which differs from a sum of 0. A text field gets the
            // formatted sum, made for the size of the field.
            if (!wert)
                feld.clear();
            else if (feld.type() == db::FieldType::Alpha)
                feld.setAsString(zeilensummeText(summe, *wert, feld.def().size));
            else
                feld.setAsFloat(*wert);
        }
    });
    // With buchen false the new sums stay in the open record, and posting is left to the caller.
    if (offen && buchen)
        kopf_->post();
    return summen;
}

void Belegregister::vordruckzaehlerSpeichern()
{
    if (!positionen_ || !art_.tabellen.vordruckzaehler || kopf_->isEmpty())
        return;
    const int anzahl = zaehlen(art_.tabellen.positionen, aktuelleNummer());
    const bool offen = kopf_->setWhereChanged([&] {
        kopf_->fieldByName(QStringLiteral("f3_1")).setAsString(QStringLiteral("1"));
        // Integer division counts one form for the first line and one more for every further three
        // begun: no line or one gives 1, two to four give 2, five to seven give 3.
        kopf_->fieldByName(QStringLiteral("f3_2")).setAsString(QString::number((anzahl + 4) / 3));
        kopf_->fieldByName(QStringLiteral("F5")).setAsString(QString::number(anzahl));
    });
    if (offen)
        kopf_->post();
}

bool Belegregister::positionErlaubt()
{
    const Belegart::Positionsgrenze &grenze = art_.regie.positionsgrenze;
    if (grenze.hoechstens <= 0 && !grenze.masterOhne)
        return true;
    // The lines are counted only where a limit needs the number; a family that just bars lines on
    // the master record passes 0 and spares the query.
    return positionErlaubt(grenze.hoechstens > 0 ? zaehlen(art_.tabellen.positionen, aktuelleNummer()) : 0);
}

bool Belegregister::positionErlaubt(int anzahl)
{
    const Belegart::Positionsgrenze &grenze = art_.regie.positionsgrenze;
    if (grenze.hoechstens <= 0 && !grenze.masterOhne)
        return true;
    // The master record is looked at first and refuses whatever the count, if the family wants it
    // without lines. Otherwise 0 or less means no limit, and with a limit of 5 a document with
    // four lines takes a fifth but one with five takes no more.
    const bool erlaubt = aufMaster() && grenze.masterOhne ? false : grenze.hoechstens <= 0 || anzahl < grenze.hoechstens;
    if (!erlaubt)
        ui::showInformation(grenze.meldung);
    return erlaubt;
}
