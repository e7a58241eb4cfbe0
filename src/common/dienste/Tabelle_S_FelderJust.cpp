/*
 * Lays out the table of per-form field offsets, reads one form's offsets and adds the rows the
 * program itself needs. Reader and layout share the field names, a number from 1 to 25 between
 * "Feld" and "x" or "y". Adding rows runs in two layers: the public function names the right that
 * is needed and passes the work to db::writtenForItself, and the inner one makes the table, finds
 * the missing forms and inserts them in one transaction.
 */
#include "common/dienste/Tabelle_S_FelderJust.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/ForItself.h"
#include "platform/db/Restructure.h"

db::TableDef Tabelle_S_FelderJust()
{
    using namespace Qt::StringLiterals;
    using enum db::FieldType;
    // S_FelderJust_Versaetze builds these names from a number, so the pairs must run without a gap
    // up to S_FelderJust_Felder.
    return {
        .name = u"S_FelderJust"_s,
        .fields = {
            {.name = u"Name"_s, .type = Alpha, .size = 25, .required = true},
            {u"Feld1x"_s, Long}, {u"Feld1y"_s, Long},
            {u"Feld2x"_s, Long}, {u"Feld2y"_s, Long},
            {u"Feld3x"_s, Long}, {u"Feld3y"_s, Long},
            {u"Feld4x"_s, Long}, {u"Feld4y"_s, Long},
            {u"Feld5x"_s, Long}, {u"Feld5y"_s, Long},
            {u"Feld6x"_s, Long}, {u"Feld6y"_s, Long},
            {u"Feld7x"_s, Long}, {u"Feld7y"_s, Long},
            {u"Feld8x"_s, Long}, {u"Feld8y"_s, Long},
            {u"Feld9x"_s, Long}, {u"Feld9y"_s, Long},
            {u"Feld10x"_s, Long}, {u"Feld10y"_s, Long},
            {u"Feld11x"_s, Long}, {u"Feld11y"_s, Long},
            {u"Feld12x"_s, Long}, {u"Feld12y"_s, Long},
            {u"Feld13x"_s, Long}, {u"Feld13y"_s, Long},
            {u"Feld14x"_s, Long}, {u"Feld14y"_s, Long},
            {u"Feld15x"_s, Long}, {u"Feld15y"_s, Long},
            {u"Feld16x"_s, Long}, {u"Feld16y"_s, Long},
            {u"Feld17x"_s, Long}, {u"Feld17y"_s, Long},
            {u"Feld18x"_s, Long}, {u"Feld18y"_s, Long},
            {u"Feld19x"_s, Long}, {u"Feld19y"_s, Long},
            {u"Feld20x"_s, Long}, {u"Feld20y"_s, Long},
            {u"Feld21x"_s, Long}, {u"Feld21y"_s, Long},
            {u"Feld22x"_s, Long}, {u"Feld22y"_s, Long},
            {u"Feld23x"_s, Long}, {u"Feld23y"_s, Long},
            {u"Feld24x"_s, Long}, {u"Feld24y"_s, Long},
            {u"Feld25x"_s, Long}, {u"Feld25y"_s, Long},
        },
        .primaryKey = {u"Name"_s},
    };
}

QList<QPoint> S_FelderJust_Versaetze(db::Database &daten, const QString &formular)
{
    // Starts as 25 points at (0, 0), which is also the answer for a form without a row.
    QList<QPoint> versaetze(S_FelderJust_Felder);
    db::Query abfrage(daten, QStringLiteral("SELECT * FROM \"S_FelderJust\" WHERE \"Name\" = ?"));
    abfrage.bind(0, formular);
    abfrage.open();
    if (abfrage.eof())
        return versaetze;
    for (int feld = 1; feld <= S_FelderJust_Felder; ++feld) {
        // Fields count from 1, list entries from 0: Feld3x and Feld3y go to entry 2.
        versaetze[feld - 1] = QPoint(abfrage.value(QStringLiteral("Feld%1x").arg(feld)).toInt(),
                                     abfrage.value(QStringLiteral("Feld%1y").arg(feld)).toInt());
    }
    return versaetze;
}

const QStringList &S_FelderJust_Formulare()
{
    static const QStringList formulare = {QStringLiteral("IMO"), QStringLiteral("SHIPPERS DECLARATION")};
    return formulare;
}

namespace {

bool zeilenSicherstellen(db::Database &daten)
{
    const db::TableDef tabelle = Tabelle_S_FelderJust();
    // The rights it needs were asked before (S_FelderJust_ZeilenSicherstellen).
    // Nothing is written into a damaged store: it is read whole first.
    if (!daten.tableExists(tabelle.name))
        daten.requireWholeStore();
    db::createMissingTable(daten, tabelle);
    const QString name = daten.quote(daten.storeTableName(tabelle.name));
    const QString zaehlen =
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(name, daten.quote(QStringLiteral("Name")));
    // Counts in the store on each call, so the same check can run before the hold and again under
    // it. With only "IMO" stored it yields "SHIPPERS DECLARATION".
    const auto fehlende = [&] {
        QStringList formulare;
        for (const QString &formular : S_FelderJust_Formulare()) {
            if (db::Query::scalar(daten, zaehlen, {formular}).toInt() == 0)
                formulare << formular;
        }
        return formulare;
    };
    // A store that has them waits for no one.
    if (fehlende().isEmpty())
        return false;
    // The check further up runs only when the table was missing; this one also covers a table that
    // is there but lacks rows.
    daten.requireWholeStore();
    QStringList felder;
    QStringList werte;
    // Name becomes the one placeholder and the 50 offsets literal zeros, so the insert takes just
    // the form's name as its parameter.
    for (const db::FieldDef &feld : tabelle.fields) {
        felder << daten.quote(feld.name);
        werte << (feld.name == QLatin1String("Name") ? QStringLiteral("?") : QStringLiteral("0"));
    }
    const QString anlegen = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(name, felder.join(QStringLiteral(", ")), werte.join(QStringLiteral(", ")));
    // Asked again under the hold: a row another workstation has written
    // meanwhile is not written twice.
    db::Transaction schreiben(daten);
    daten.holdForWriting(tabelle.name);
    const QStringList neu = fehlende();
    for (const QString &formular : neu)
        daten.execute(anlegen, {formular});
    schreiben.commit();
    // False when another workstation wrote the last missing rows between the two counts.
    return !neu.isEmpty();
}

} // namespace

bool S_FelderJust_ZeilenSicherstellen(db::Database &daten)
{
    // Another workstation holding the table, a store this one may not
    // change: the forms print without offsets until an opening that can
    // writes the rows.
    const QString tabelle = Tabelle_S_FelderJust().name;
    // With the table there, only the insert right on it is asked for; without it, the right to
    // create, which names no table.
    const db::WriteRight recht = daten.tableExists(tabelle) ? db::WriteRight{tabelle, QStringLiteral("INSERT")}
                                                            : db::WriteRight{{}, QStringLiteral("CREATE")};
    return db::writtenForItself(daten, {recht}, [&] { return zeilenSicherstellen(daten); });
}
