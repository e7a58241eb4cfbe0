#include "orders/AuftragUebertragungen.h"
#include "orders/AuftragUmwandlungen.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/dienste/Tabellenordnung.h"
#include "common/register/Uebertragung.h"
#include "orders/Warengruppen.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A row of the countries' table by its code.
std::optional<Datensatzwerte> landzeile(db::Database &datenbank, const QString &lkz)
{
    return stammzeile(datenbank, u"S_LANDBZ"_s, u"Lkz"_s, lkz, {u"Bez"_s, u"Verfahren1"_s, u"Verfahren2"_s});
}

// The amount of the last "Endsumme" line; none without one.
std::optional<QString> endsumme(const QList<Datensatzwerte> &rechenzeilen)
{
    for (auto zeile = rechenzeilen.crbegin(); zeile != rechenzeilen.crend(); ++zeile) {
        if (zeile->text(u"ken"_s) == u"Endsumme"_s)
            return zeile->text(u"quersum"_s);
    }
    return std::nullopt;
}

const QString rohmasse = u"Feld 35 (Rohmasse)"_s;
const QString eigenmasse = u"Feld 38 (Eigenmasse)"_s;
const QString statistischerWert = u"Feld 46 (Statistischer Wert)"_s;

// The item's number made whole, halves to the even number; one no whole
// number holds stops the transfer, naming the item's positions and box.
qint64 ganz(const Warenzeile &item, const QString &feld, const QString &name)
{
    return ganzzahlig(Warenzahl(item.text(feld)), item.herkunft() + u", "_s + name);
}

// Origin and masses: box 16 and the procedure codes from the origin's
// country, the "09" items' last description line from Germany's; the
// masses made whole, and with several items the consignment's gross mass
// on the first one.
void herkunftUndMassen(QList<Warenzeile> &items, db::Database &datenbank,
                       const std::function<void(const QString &)> &feld16)
{
    const bool einzeln = items.size() == 1;
    const auto verfahren = [](Warenzeile &item, const Datensatzwerte &land) {
        item.setzen(u"f37_1"_s, land.text(u"Verfahren1"_s));
        item.setzen(u"f37_2"_s, land.text(u"Verfahren2"_s));
    };
    // Each country's row read once for all items.
    QHash<QString, std::optional<Datensatzwerte>> laender;
    const auto land = [&](const QString &lkz) -> const std::optional<Datensatzwerte> & {
        auto gefunden = laender.find(lkz);
        if (gefunden == laender.end())
            gefunden = laender.insert(lkz, landzeile(datenbank, lkz));
        return *gefunden;
    };
    // With several items the whole consignment's mass stands on the first.
    const QString sendung = rohmasse + u" der ganzen Sendung"_s;
    qint64 gesamt = 0;
    for (Warenzeile &item : items) {
        if (einzeln) {
            gesamt = ganz(item, u"f35_1"_s, rohmasse);
        } else {
            gesamt = ganzzahlSumme(gesamt, ganz(item, u"f35_1"_s, rohmasse), sendung);
            item.ganzzahlSetzen(u"f38"_s, ganz(item, u"f38"_s, eigenmasse), eigenmasse);
            item.setzen(u"f35_1"_s, {});
        }
        const QString region = item.text(u"f34_2"_s);
        if (region.isEmpty() && !item.text(u"f34_1"_s).isEmpty()) {
            if (const auto &ursprung = land(item.text(u"f34_1"_s))) {
                feld16(ursprung->text(u"Bez"_s));
                if (einzeln)
                    item.setzen(u"f34_1"_s, {});
                verfahren(item, *ursprung);
            }
        } else if (region == u"09"_s) {
            if (const auto &deutschland = land(u"DE"_s)) {
                item.setzen(u"f31_9"_s, deutschland->text(u"Bez"_s));
                verfahren(item, *deutschland);
            }
        }
    }
    Warenzeile &erstes = items.first();
    erstes.setzen(u"f35_1"_s, ganzzahlText(gesamt, erstes.breite(u"f35_1"_s),
                                            einzeln ? erstes.herkunft() + u", "_s + rohmasse : sendung));
}

// Region and statistical value: German and EU origin become region "09",
// any other origin has none; under the delivery terms "EXW" (adds), "CIP"
// and "DDU" (subtract) the items of procedure 1000 and 1040 have their
// value adjusted by the term's rate per unit of net mass, and keep at
// least 1.
void regionUndWert(QList<Warenzeile> &items, db::Database &datenbank, const QString &lieferung)
{
    const QString art = lieferung.toUpper();
    const bool anpassen = art == u"EXW"_s || art == u"CIP"_s || art == u"DDU"_s;
    std::optional<double> preis;
    if (anpassen) {
        if (const auto bedingung = stammzeile(datenbank, u"S_LIEFER"_s, {}, lieferung, {u"Preis"_s}))
            preis = bedingung->wert(u"Preis"_s).toDouble();
    }
    for (Warenzeile &item : items) {
        const QString ursprung = item.text(u"f34_1"_s);
        if (ursprung == u"DE"_s || ursprung == u"EU"_s) {
            item.setzen(u"f34_1"_s, {});
            item.setzen(u"f34_2"_s, u"09"_s);
        } else if (!ursprung.isEmpty()) {
            item.setzen(u"f34_2"_s, {});
        }
        const QString verfahren = item.text(u"f37_1"_s);
        if (!anpassen || (verfahren != u"1000"_s && verfahren != u"1040"_s))
            continue;
        if (preis) {
            const QString feld = item.herkunft() + u", "_s + statistischerWert;
            const qint64 anpassung = ganzzahlig(*preis * Warenzahl(item.text(u"f38"_s)), feld);
            // The value may carry cents: it is made whole before the adjustment.
            const qint64 wert = ganz(item, u"f46"_s, statistischerWert);
            item.ganzzahlSetzen(u"f46"_s, ganzzahlSumme(wert, art == u"EXW"_s ? anpassung : -anpassung, feld),
                                statistischerWert);
        }
        if (Warenzahl(item.text(u"f46"_s)) < 1)
            item.setzen(u"f46"_s, u"1"_s);
    }
}

// The items of the order's positions, written after the header: box 16
// from their origin, the value adjusted by the declaration's delivery terms.
void itemsSchreiben(Belegregister &ziel, const QList<Datensatzwerte> &positionen)
{
    db::Database &datenbank = ziel.datenbank();
    Warenzeilen items(OrderToEinheitLines(), datenbank.tableDef(ziel.art().tabellen.positionen));
    items.bilden(positionen);
    std::optional<QString> feld16;
    herkunftUndMassen(items.zeilen(), datenbank, [&feld16](const QString &name) { feld16 = name; });
    db::Table &kopf = ziel.kopf();
    regionUndWert(items.zeilen(), datenbank, kopf.fieldByName(u"f20_1"_s).asString());
    if (feld16) {
        kopf.edit();
        kopf.fieldByName(u"f16"_s).setAsString(*feld16);
        kopf.post();
    }
    items.schreiben(ziel);
}

const Uebertragung &ausfuhrkopf()
{
    // A country the table lacks leaves the master's name and kind.
    static const Uebertragung uebertragung{
        .quelle = u"Auftragsdaten"_s,
        .ziel = u"Ausfuhranmeldung"_s,
        .kopf = reihenweise(u"f8_%1"_s, u"kunde%1"_s, 1, 5)
            + QList{aus(u"f22_1"_s, u"Waehrung"_s), aus(u"f7"_s, u"aufnr"_s), aus(u"f11_1"_s, u"land"_s),
                    aus(u"f17_1"_s, u"land"_s),
                    nachgeschlagen(u"f17_2"_s, u"land"_s,
                                   {.tabelle = u"S_LANDBZ"_s, .ordnung = u"Lkz"_s, .feld = u"Bez"_s,
                                    .ohneTrefferLassen = true}),
                    nachgeschlagen(u"f1_1"_s, u"land"_s,
                                   {.tabelle = u"S_LANDBZ"_s, .ordnung = u"Lkz"_s, .feld = u"Zug"_s,
                                    .ohneTrefferLassen = true})},
        .art = Auftragsfolgebelegart(),
    };
    return uebertragung;
}

} // namespace

// The invoice's amount: "unentgeltlich" pro forma, else the last "Endsumme"
// line's; the master's without one.
Uebertragung AuftragZuAusfuhr(Belegregister &auftrag)
{
    const qint64 nummer = auftrag.aktuelleNummer();
    Uebertragung uebertragung = ausfuhrkopf();
    const QList<Datensatzwerte> rechenzeilen = auftrag.zeilenwerte(u"TEXTE"_s, nummer, {u"ken"_s, u"quersum"_s});
    if (Datensatzwerte::aus(auftrag.kopf(), {u"proforma"_s}).text(u"proforma"_s) == u"J"_s)
        uebertragung.kopf << fest(u"f22_2"_s, u"unentgeltlich"_s);
    else if (const std::optional<QString> betrag = endsumme(rechenzeilen))
        uebertragung.kopf << fest(u"f22_2"_s, *betrag);
    const QList<Datensatzwerte> positionen =
        auftrag.zeilenwerte({}, nummer, Positionsfelder(OrderToEinheitLines()));
    uebertragung.danach = [positionen](Belegregister &ziel) { itemsSchreiben(ziel, positionen); };
    return uebertragung;
}

bool AusfuhrAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuAusfuhr(auftrag));
}
