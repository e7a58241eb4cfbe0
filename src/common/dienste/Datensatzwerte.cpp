/*
 * Copies records out of a table cursor or a query into value objects that no longer depend on
 * either. Each read builds one list of names, which its records share, while every record keeps
 * its own values at the matching places. zeilenLesen walks a cursor when all fields are wanted and
 * otherwise hands over to spaltenLesen, which selects just the wanted columns and forms the texts
 * itself through feldtext. A lookup goes from name to place to value, and a place outside the
 * record gives null or an empty text.
 */
#include "common/dienste/Datensatzwerte.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TextFormat.h"

// The place counts the fields taken, while spalten keeps the table's own index. For a table with
// the fields Nummer, Menge, Preis and nur = {Preis, Menge}, Preis gets place 0 with index 2 and
// Menge place 1 with index 1.
std::shared_ptr<const Datensatzwerte::Namen> Datensatzwerte::namenVon(db::Table &tabelle, const QStringList &nur)
{
    auto namen = std::make_shared<Namen>();
    const auto aufnehmen = [&](db::Field &feld) {
        // The size is read before the name is appended, so it is the place the name is about to
        // get.
        namen->stellen.insert(feld.name().toLower(), int(namen->felder.size()));
        namen->felder << feld.name();
        namen->spalten << feld.index();
    };
    if (nur.isEmpty()) {
        for (int i = 0; i < tabelle.fieldCount(); ++i)
            aufnehmen(tabelle.field(i));
    } else {
        for (const QString &name : nur)
            aufnehmen(tabelle.fieldByName(name));
    }
    return namen;
}

Datensatzwerte Datensatzwerte::lesen(db::Table &tabelle, const std::shared_ptr<const Namen> &namen)
{
    Datensatzwerte werte;
    werte.namen_ = namen;
    werte.werte_.reserve(namen->spalten.size());
    for (int spalte : namen->spalten) {
        db::Field &feld = tabelle.field(spalte);
        // Both forms are taken while the cursor stands on the record; moving it later does not
        // change them.
        werte.werte_.append({feld.value(), feld.asString()});
    }
    return werte;
}

Datensatzwerte Datensatzwerte::aus(db::Table &tabelle, const QStringList &nur)
{
    return lesen(tabelle, namenVon(tabelle, nur));
}

int Datensatzwerte::stelle(const QString &feld) const
{
    // A record built without names answers -1 for every field.
    return namen_ ? namen_->stellen.value(feld.toLower(), -1) : -1;
}

QVariant Datensatzwerte::wert(int stelle) const
{
    return stelle >= 0 && stelle < werte_.size() ? werte_[stelle].gespeichert : QVariant();
}

QString Datensatzwerte::text(int stelle) const
{
    return stelle >= 0 && stelle < werte_.size() ? werte_[stelle].text : QString();
}

const QStringList &Datensatzwerte::felder() const
{
    // The function returns a reference, so the empty list has to outlive the call.
    static const QStringList keine;
    return namen_ ? namen_->felder : keine;
}

void Datensatzwerte::dazu(const QList<std::pair<QString, QString>> &werte)
{
    if (werte.isEmpty())
        return;
    // The names are shared with the records read together: these get their own.
    auto namen = namen_ ? std::make_shared<Namen>(*namen_) : std::make_shared<Namen>();
    for (const auto &[feld, text] : werte) {
        // A name the record already has now points to the new value, while felder() lists it
        // twice. In a record of three fields the first addition gets place 3.
        namen->stellen.insert(feld.toLower(), int(namen->felder.size()));
        namen->felder << feld;
        werte_.append({text, text});
    }
    namen_ = std::move(namen);
}

namespace {

// A stored value as its field shows it as text.
QString feldtext(const db::FieldDef &feld, const QVariant &wert)
{
    // Tested first because a null value converted to a number would show as zero instead of an
    // empty text.
    if (!wert.isValid() || wert.isNull())
        return {};
    using enum db::FieldType;
    switch (feld.type) {
    case Number:
    case Money:
    case BCD:
        return db::formatNumber(wert.toDouble());
    case Date:
        return db::formatDate(wert.toDate());
    default:
        return wert.toString();
    }
}

} // namespace

QList<Datensatzwerte> zeilenLesen(db::Database &datenbank, const QString &tabelle, qint64 nummer,
                                  const QStringList &nur)
{
    if (!nur.isEmpty())
        return Datensatzwerte::spaltenLesen(datenbank, tabelle, nummer, nur);
    db::Table zeilen(datenbank, tabelle);
    zeilen.open();
    zeilen.setRange({nummer}, {nummer});
    const auto namen = Datensatzwerte::namenVon(zeilen, nur);
    QList<Datensatzwerte> gelesen;
    for (zeilen.first(); !zeilen.eof(); zeilen.next())
        gelesen << Datensatzwerte::lesen(zeilen, namen);
    return gelesen;
}

// A few fields of many lines: only their columns are fetched.
QList<Datensatzwerte> Datensatzwerte::spaltenLesen(db::Database &datenbank, const QString &tabelle, qint64 nummer,
                                                   const QStringList &felder)
{
    const db::TableDef def = datenbank.tableDef(tabelle);
    auto namen = std::make_shared<Namen>();
    QList<db::FieldDef> gewaehlt;
    QStringList spalten;
    for (const QString &feld : felder) {
        for (const db::FieldDef &spalte : def.fields) {
            // Names are matched without regard to case, and one the table does not define is
            // passed over, so later fields move up a place.
            if (spalte.name.compare(feld, Qt::CaseInsensitive) != 0)
                continue;
            namen->stellen.insert(spalte.name.toLower(), int(namen->felder.size()));
            namen->felder << spalte.name;
            // Grows in step with the select list, so column i of the result is formatted by the
            // type in gewaehlt[i].
            gewaehlt << spalte;
            spalten << datenbank.quote(spalte.name);
        }
    }
    QList<Datensatzwerte> gelesen;
    if (spalten.isEmpty())
        return gelesen;
    // In the order the table's cursor shows them: lines kept in the order
    // written by that order, never by a number text ("10" before "9").
    const QString folge = datenbank.hasRowIdColumn(tabelle) ? db::Database::rowIdColumn() : def.fields.value(1).name;
    db::Query abfrage(datenbank, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                                     .arg(spalten.join(QStringLiteral(", ")),
                                          datenbank.quote(datenbank.storeTableName(tabelle)),
                                          datenbank.quote(def.fields.value(0).name), datenbank.quote(folge)));
    abfrage.bind(0, nummer);
    for (abfrage.open(); !abfrage.eof(); abfrage.next()) {
        Datensatzwerte werte;
        werte.namen_ = namen;
        werte.werte_.reserve(gewaehlt.size());
        for (int i = 0; i < gewaehlt.size(); ++i) {
            const QVariant wert = abfrage.value(i);
            werte.werte_.append({wert, feldtext(gewaehlt[i], wert)});
        }
        gelesen << werte;
    }
    return gelesen;
}
