/*
 * Fills the delivery terms, transport modes and countries of a database whose tables are still
 * empty. CodetabellenFuellen checks each table by itself and leaves one that holds rows untouched,
 * so repeated calls add nothing to it. Terms and modes come from lists in the code. Countries are
 * put together from the ISO lists, their translation catalogs and Qt's locale data. All three go
 * through zeilenAnlegen as lists of field names and values.
 */
#include "Codetabellen.h"

#include "Tabelle_S_LANDBZ.h"
#include "Tabelle_S_LIEFER.h"
#include "Tabelle_S_VERKZG.h"

#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/sys/MessageCatalog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <utility>

namespace codetabellen {

// A row to append: each field's name and value.
using Zeile = QList<std::pair<QString, QVariant>>;


// The transport modes at the border and inland (boxes 25 and 26): the code,
// its name and the short transport kind box 21 takes.
struct Verkehrszweig
{
    // Plain ASCII digits, while the two names below are UTF-8 and need fromUtf8 for letters such
    // as 'ß'.
    const char *code;
    const char *bezeichnung;
    const char *art;
};
// The codes are not consecutive (5 is followed by 7), so an entry's position says nothing about
// its code.
const Verkehrszweig verkehrszweige[] = {
    {"1", "Seeverkehr", "Schiff"},
    {"2", "Eisenbahnverkehr", "Bahn"},
    {"3", "Straßenverkehr", "LKW"},
    {"4", "Luftverkehr", "Flugzeug"},
    {"5", "Postsendungen", "Post"},
    {"7", "Feste Transporteinrichtungen", "Leitung"},
    {"8", "Binnenschifffahrt", "Binnensch."},
    {"9", "Eigener Antrieb", "Eigen"},
};

bool leer(db::Database &daten, const QString &tabelle)
{
    db::Table t(daten, tabelle);
    t.open();
    return t.isEmpty();
}

// Fields are found by name, so the order of the pairs in a row does not matter. Each row is
// appended and posted by itself before the next one starts.
void zeilenAnlegen(db::Database &daten, const QString &tabelle, const QList<Zeile> &zeilen)
{
    db::Table t(daten, tabelle);
    t.open();
    for (const auto &zeile : zeilen) {
        t.append();
        for (const auto &[feld, wert] : zeile)
            t.fieldByName(feld).setValue(wert);
        t.post();
    }
}

// The norm names both the file and the key inside it: "3166-1" reads iso_3166-1.json and takes its
// array "3166-1". A file that cannot be opened, broken JSON and a missing key all give an empty
// array.
QJsonArray isoListe(const IsoQuellen &quellen, const QString &norm)
{
    QFile datei(quellen.listen + QStringLiteral("/iso_%1.json").arg(norm));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(datei.readAll()).object().value(norm).toArray();
}

// For "de" and "3166-1" this reads de/LC_MESSAGES/iso_3166-1.mo below the translation folder. The
// result maps English texts to translated ones.
QHash<QString, QString> uebersetzung(const IsoQuellen &quellen, const char *sprache, const QString &norm)
{
    return sys::readMessageCatalog(QStringLiteral("%1/%2/LC_MESSAGES/iso_%3.mo")
                                       .arg(quellen.uebersetzungen, QString::fromLatin1(sprache), norm));
}

// The currency a country pays in, as the locale data of the country knows it.
QString waehrungVon(const QString &alpha2)
{
    const QLocale::Territory gebiet = QLocale::codeToTerritory(alpha2);
    // Has to stop here: AnyTerritory would match the locales of every country and give an
    // unrelated currency.
    if (gebiet == QLocale::AnyTerritory)
        return {};
    // A country can have several locales, one per language for instance; the first that knows a
    // currency code decides.
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, gebiet)) {
        const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
        if (!code.isEmpty())
            return code;
    }
    return {};
}

bool laenderFuellen(db::Database &daten, const IsoQuellen &quellen)
{
    const QJsonArray laender = isoListe(quellen, QStringLiteral("3166-1"));
    // Without the country list nothing is written, so the table stays empty and a later call can
    // try again.
    if (laender.isEmpty())
        return false;
    const QString norm3166 = QStringLiteral("3166-1");
    const QHash<QString, QString> deutsch = uebersetzung(quellen, "de", norm3166);
    // The print languages E, S, F and P: English is the lists' own.
    const std::pair<QString, QHash<QString, QString>> andere[] = {
        {QStringLiteral("S"), uebersetzung(quellen, "es", norm3166)},
        {QStringLiteral("F"), uebersetzung(quellen, "fr", norm3166)},
        {QStringLiteral("P"), uebersetzung(quellen, "pt", norm3166)},
    };
    QHash<QString, QString> waehrungsnamen;
    const QHash<QString, QString> waehrungDeutsch = uebersetzung(quellen, "de", QStringLiteral("4217"));
    // Maps the currency code to its German name, or to the English one where the catalog has no
    // translation.
    for (const QJsonValue &w : isoListe(quellen, QStringLiteral("4217"))) {
        const QString name = w[QStringLiteral("name")].toString();
        waehrungsnamen.insert(w[QStringLiteral("alpha_3")].toString(), waehrungDeutsch.value(name, name));
    }
    QList<Zeile> zeilen;
    for (const QJsonValue &land : laender) {
        // The everyday name where the list has one ("Bolivien", not
        // "Bolivien, Plurinationaler Staat").
        const QString englisch =
            land[QStringLiteral("common_name")].toString(land[QStringLiteral("name")].toString());
        const QString alpha2 = land[QStringLiteral("alpha_2")].toString();
        const QString waehrung = waehrungVon(alpha2);
        // The English name is also the key into the catalogs. A country missing from one gets its
        // English name in that language's field, so no name field stays blank for lack of a
        // translation.
        Zeile zeile{
            {QStringLiteral("Land"), land[QStringLiteral("numeric")].toString()},
            {QStringLiteral("Bez"), deutsch.value(englisch, englisch)},
            {QStringLiteral("Landkbz"), land[QStringLiteral("alpha_3")].toString()},
            {QStringLiteral("Lkz"), alpha2},
            {QStringLiteral("E"), englisch},
            {QStringLiteral("Waehrung"), waehrung},
            {QStringLiteral("WaerBez"), waehrungsnamen.value(waehrung)},
            {QStringLiteral("EinzelMit"), false},
        };
        // The field names are the language letters themselves; a further language needs a field of
        // that name in the table.
        for (const auto &[feld, namen] : andere)
            zeile.append({feld, namen.value(englisch, englisch)});
        zeilen << zeile;
    }
    // Written only after all rows are complete, so reading the sources is finished before the
    // table is changed.
    zeilenAnlegen(daten, Tabelle_S_LANDBZ().name, zeilen);
    return true;
}

} // namespace codetabellen

// Each meaning whole within the field's 20 characters.
QList<std::pair<QString, QString>> Lieferbedingungen()
{
    // The abbreviations keep to that limit: "Kosten,Vers.,Fracht" has 19 characters. A longer
    // wording has to be shortened the same way.
    return {
        {QStringLiteral("EXW"), QStringLiteral("Ab Werk")},
        {QStringLiteral("FCA"), QStringLiteral("Frei Frachtführer")},
        {QStringLiteral("FAS"), QStringLiteral("Frei Längss. Schiff")},
        {QStringLiteral("FOB"), QStringLiteral("Frei an Bord")},
        {QStringLiteral("CFR"), QStringLiteral("Kosten und Fracht")},
        {QStringLiteral("CIF"), QStringLiteral("Kosten,Vers.,Fracht")},
        {QStringLiteral("CPT"), QStringLiteral("Frachtfrei")},
        {QStringLiteral("CIP"), QStringLiteral("Frachtfrei versich.")},
        {QStringLiteral("DAP"), QStringLiteral("Geliefert ben. Ort")},
        {QStringLiteral("DPU"), QStringLiteral("Geliefert entladen")},
        {QStringLiteral("DDP"), QStringLiteral("Geliefert verzollt")},
    };
}

// The answer speaks of the countries alone: true when they were filled by this call, false when
// they were there already or their list could not be read. Terms and modes may have been filled in
// either case.
bool CodetabellenFuellen(db::Database &daten, const IsoQuellen &quellen)
{
    using namespace codetabellen;
    const QString liefer = Tabelle_S_LIEFER().name;
    if (leer(daten, liefer)) {
        QList<Zeile> zeilen;
        for (const auto &[code, bedeutung] : Lieferbedingungen())
            zeilen << Zeile{{QStringLiteral("Lieferb"), code}, {QStringLiteral("Bedeutung"), bedeutung}};
        zeilenAnlegen(daten, liefer, zeilen);
    }
    const QString verkehr = Tabelle_S_VERKZG().name;
    if (leer(daten, verkehr)) {
        QList<Zeile> zeilen;
        for (const Verkehrszweig &zweig : verkehrszweige)
            zeilen << Zeile{{QStringLiteral("Vkzweig"), QString::fromLatin1(zweig.code)},
                                                          {QStringLiteral("Bez1"), QString::fromUtf8(zweig.bezeichnung)},
                                                          {QStringLiteral("Bez2"), QString::fromUtf8(zweig.art)}};
        zeilenAnlegen(daten, verkehr, zeilen);
    }
    const QString laender = Tabelle_S_LANDBZ().name;
    // leer comes first, so the ISO files are not read at all once the table holds countries.
    return leer(daten, laender) && laenderFuellen(daten, quellen);
}
