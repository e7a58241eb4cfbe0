/*
 * Gathers from the Atlas tables what the EPAS print needs beside the header row, as finished
 * texts. EpasBelegLesen opens the line tables and hands each one to epasZeilen, which narrows it
 * to a key and turns every line into one string through the caller's lambda; the lambdas build on
 * epasFeld and epasVerbunden. The goods items drive the loop: their Pos, added to the declaration
 * number, is the key for the lines below them.
 */
#include "atlas/EpasBeleg.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace {

QString epasFeld(db::Table &tabelle, const QString &feld)
{
    return tabelle.fieldByName(feld).asString();
}

// The fields joined by blanks, trimmed.
QString epasVerbunden(db::Table &tabelle, std::initializer_list<QString> felder)
{
    QStringList teile;
    for (const QString &feld : felder)
        teile << epasFeld(tabelle, feld);
    // Only the outer blanks go: an empty field in the middle leaves two blanks in a row, so "A",
    // "", "C" gives "A  C".
    return teile.join(u' ').trimmed();
}

// One text per line of the table within the range.
template<typename Eintrag>
QStringList epasZeilen(db::Table &tabelle, const QVariantList &schluessel, Eintrag eintrag)
{
    // Equal lower and upper bounds leave just the lines with this key; without it the loop would
    // run over lines of other declarations.
    tabelle.setRange(schluessel, schluessel);
    QStringList zeilen;
    for (tabelle.first(); !tabelle.eof(); tabelle.next())
        zeilen << eintrag(tabelle);
    return zeilen;
}

} // namespace

EpasBeleg EpasBelegLesen(db::Database &datenbank, db::Table *waren, qint64 belegNr)
{
    EpasBeleg beleg;
    db::Table route(datenbank, u"AtlasRoute"_s);
    db::Table verschluss(datenbank, u"AtlasVerschluss"_s);
    route.open();
    verschluss.open();
    beleg.route = epasZeilen(route, {belegNr}, [](db::Table &t) { return epasFeld(t, u"Land"_s).trimmed(); });
    beleg.verschluesse = epasZeilen(verschluss, {belegNr}, [](db::Table &t) { return epasFeld(t, u"Zeichen"_s); });
    // Without a goods table, route and seals are all there is: posten stays empty and container
    // false.
    if (!waren)
        return beleg;

    db::Table vorpapier(datenbank, u"AtlasVorpapier"_s);
    db::Table packst(datenbank, u"AtlasPackst"_s);
    db::Table container(datenbank, u"AtlasContainer"_s);
    db::Table unterlage(datenbank, u"AtlasUnterlage"_s);
    for (db::Table *t : {&vorpapier, &packst, &container, &unterlage})
        t->open();
    // This moves the caller's own cursor and leaves it behind the last item, so a caller that
    // still needs its row has to find it again.
    for (waren->first(); !waren->eof(); waren->next()) {
        EpasPosten p;
        const qint64 pos = waren->fieldByName(u"Pos"_s).asLargeInt();
        const QVariantList schluessel{belegNr, pos};
        p.pos = QString::number(pos);
        p.packstuecke = epasZeilen(packst, schluessel, [](db::Table &t) {
            return epasVerbunden(t, {u"Anzahl"_s, u"Verpackungsart"_s, u"ZeichenNummern"_s});
        });
        p.warenBez = epasFeld(*waren, u"WarenBez"_s);
        p.verfahren = epasVerbunden(*waren, {u"Verfahren_angemeldet"_s, u"Verfahren_weiteres"_s});
        p.vorpapiere = epasZeilen(vorpapier, schluessel, [](db::Table &t) {
            return epasVerbunden(t, {u"Typ"_s, u"Referenz"_s, u"Zusatz"_s});
        });
        p.unterlagen = epasZeilen(unterlage, schluessel, [](db::Table &t) {
            return epasVerbunden(t, {u"Typ"_s, u"Quali"_s, u"Referenz"_s, u"Zusatz"_s, u"DatumAusstellung"_s,
                                     u"DatumGueltigEnde"_s});
        });
        p.container = epasZeilen(container, schluessel, [](db::Table &t) { return epasFeld(t, u"Nummer"_s); });
        // Once set by an item the flag stays, even if later items have no container.
        beleg.container = beleg.container || !p.container.isEmpty();
        p.vermerk = epasFeld(*waren, u"Vermerk"_s);
        p.warenNr = epasVerbunden(*waren, {u"WarenNr"_s, u"WarenNr_TARIC"_s, u"WarenNr_Zus1"_s, u"WarenNr_Zus2"_s,
                                           u"WarenNr_nat"_s});
        p.bundesland = epasFeld(*waren, u"Bundesland"_s);
        p.rohmasse = epasFeld(*waren, u"Rohmasse"_s);
        p.menge = epasFeld(*waren, u"Menge"_s);
        p.wert = epasFeld(*waren, u"Wert"_s);
        p.eigenmasse = epasFeld(*waren, u"Eigenmasse"_s);
        beleg.posten << p;
    }
    return beleg;
}
