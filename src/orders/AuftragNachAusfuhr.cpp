#include "orders/AuftragUmwandlungen.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/register/Uebertragung.h"
#include "orders/Warengruppen.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Rows of a master table by a key (the index given; empty: the primary
// key), each looked up once.
class Stammzeilen
{
public:
    Stammzeilen(db::Database &datenbank, const QString &tabelle, const QString &index, const QStringList &felder)
        : datenbank_(datenbank), name_(tabelle), index_(index), felder_(felder)
    {
    }

    std::optional<Datensatzwerte> finden(const QString &schluessel)
    {
        if (schluessel.isEmpty())
            return std::nullopt;
        if (const auto gefunden = gelesen_.constFind(schluessel); gefunden != gelesen_.cend())
            return *gefunden;
        std::optional<Datensatzwerte> zeile;
        if (oeffnen() && tabelle_->findKey({schluessel}))
            zeile = Datensatzwerte::aus(*tabelle_, felder_);
        gelesen_.insert(schluessel, zeile);
        return zeile;
    }

private:
    bool oeffnen()
    {
        if (!tabelle_ && datenbank_.tableExists(name_)) {
            tabelle_ = std::make_unique<db::Table>(datenbank_, name_);
            tabelle_->setReadOnly(true);
            if (!index_.isEmpty())
                tabelle_->setIndexName(index_);
            tabelle_->open();
        }
        return tabelle_ != nullptr;
    }

    db::Database &datenbank_;
    QString name_;
    QString index_;
    QStringList felder_;
    std::unique_ptr<db::Table> tabelle_;
    QHash<QString, std::optional<Datensatzwerte>> gelesen_;
};

// What the declaration takes of the order, read before the write.
struct Auftragswerte
{
    Datensatzwerte kopf;
    QList<Datensatzwerte> rechenzeilen;
    QList<Datensatzwerte> positionen;
};

// The amount of the last "Endsumme" line; none without one.
std::optional<QString> endsumme(const QList<Datensatzwerte> &rechenzeilen)
{
    for (auto zeile = rechenzeilen.crbegin(); zeile != rechenzeilen.crend(); ++zeile) {
        if (zeile->text(u"ken"_s) == u"Endsumme"_s)
            return zeile->text(u"quersum"_s);
    }
    return std::nullopt;
}

QString ganz(qint64 wert)
{
    return QString::number(wert);
}

// Origin and masses: box 16 and the procedure codes from the origin's
// country, the "09" items' last description line from Germany's; the
// masses made whole, and with several items the consignment's gross mass
// on the first one.
void herkunftUndMassen(QList<Warenzeile> &items, Stammzeilen &laender, const std::function<void(const QString &)> &feld16)
{
    const bool einzeln = items.size() == 1;
    const auto verfahren = [](Warenzeile &item, const Datensatzwerte &land) {
        item.setzen(u"f37_1"_s, land.text(u"Verfahren1"_s));
        item.setzen(u"f37_2"_s, land.text(u"Verfahren2"_s));
    };
    qint64 gesamt = 0;
    for (Warenzeile &item : items) {
        if (einzeln) {
            gesamt = Ganzzahlig(Warenzahl(item.text(u"f35_1"_s)));
        } else {
            gesamt += Ganzzahlig(Warenzahl(item.text(u"f35_1"_s)));
            item.setzen(u"f38"_s, ganz(Ganzzahlig(Warenzahl(item.text(u"f38"_s)))));
            item.setzen(u"f35_1"_s, {});
        }
        const QString region = item.text(u"f34_2"_s);
        if (region.isEmpty() && !item.text(u"f34_1"_s).isEmpty()) {
            if (const auto land = laender.finden(item.text(u"f34_1"_s))) {
                feld16(land->text(u"Bez"_s));
                if (einzeln)
                    item.setzen(u"f34_1"_s, {});
                verfahren(item, *land);
            }
        } else if (region == u"09"_s) {
            if (const auto deutschland = laender.finden(u"DE"_s)) {
                item.setzen(u"f31_9"_s, deutschland->text(u"Bez"_s));
                verfahren(item, *deutschland);
            }
        }
    }
    items.first().setzen(u"f35_1"_s, ganz(gesamt));
}

// Region and statistical value: German and EU origin become region "09",
// any other origin has none; under the delivery terms "EXW" (adds), "CIP"
// and "DDU" (subtract) the items of procedure 1000 and 1040 have their
// value adjusted by the term's rate per unit of net mass, and keep at
// least 1.
void regionUndWert(QList<Warenzeile> &items, Stammzeilen &lieferbedingungen, const QString &lieferung)
{
    const QString art = lieferung.toUpper();
    const bool anpassen = art == u"EXW"_s || art == u"CIP"_s || art == u"DDU"_s;
    std::optional<double> preis;
    if (anpassen) {
        if (const auto bedingung = lieferbedingungen.finden(lieferung))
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
            const qint64 anpassung = Ganzzahlig(*preis * Warenzahl(item.text(u"f38"_s)));
            // The value may carry cents: it is made whole before the adjustment.
            const qint64 wert = Ganzzahlig(Warenzahl(item.text(u"f46"_s)));
            item.setzen(u"f46"_s, ganz(art == u"EXW"_s ? wert + anpassung : wert - anpassung));
        }
        if (Warenzahl(item.text(u"f46"_s)) < 1)
            item.setzen(u"f46"_s, u"1"_s);
    }
}

void ausfuhrFuellen(Belegregister &ziel, const Auftragswerte &auftrag)
{
    db::Database &datenbank = ziel.datenbank();
    Stammzeilen laender(datenbank, u"S_LANDBZ"_s, u"Lkz"_s,
                        {u"Bez"_s, u"Zug"_s, u"Verfahren1"_s, u"Verfahren2"_s});
    Stammzeilen lieferbedingungen(datenbank, u"S_LIEFER"_s, {}, {u"Preis"_s});
    db::Table &kopf = ziel.kopf();
    const auto schreiben = [&kopf](const QString &feld, const QString &text) {
        kopf.fieldByName(feld).setAsString(text);
    };
    kopf.edit();
    for (int n = 1; n <= 5; ++n)
        schreiben(u"f8_%1"_s.arg(n), auftrag.kopf.text(u"kunde%1"_s.arg(n)));
    schreiben(u"f22_1"_s, auftrag.kopf.text(u"Waehrung"_s));
    if (auftrag.kopf.text(u"proforma"_s) == u"J"_s)
        schreiben(u"f22_2"_s, u"unentgeltlich"_s);
    else if (const std::optional<QString> betrag = endsumme(auftrag.rechenzeilen))
        schreiben(u"f22_2"_s, *betrag);

    const QString tabelle = ziel.art().tabellen.positionen;
    Warenzeilen items(OrderToEinheitLines(), datenbank.tableDef(tabelle));
    items.bilden(auftrag.positionen);

    const QString land = auftrag.kopf.text(u"land"_s);
    schreiben(u"f7"_s, auftrag.kopf.text(u"aufnr"_s));
    schreiben(u"f11_1"_s, land);
    schreiben(u"f17_1"_s, land);
    if (const auto bestimmung = laender.finden(land)) {
        schreiben(u"f17_2"_s, bestimmung->text(u"Bez"_s));
        schreiben(u"f1_1"_s, bestimmung->text(u"Zug"_s));
    }
    herkunftUndMassen(items.zeilen(), laender, [&](const QString &name) { schreiben(u"f16"_s, name); });
    regionUndWert(items.zeilen(), lieferbedingungen, kopf.fieldByName(u"f20_1"_s).asString());
    kopf.post();
    items.schreiben(ziel);
}

} // namespace

Folgebelegfuellung AusfuhrAusAuftragFuellung(Belegregister &auftrag)
{
    const qint64 nummer = auftrag.aktuelleNummer();
    auto werte = std::make_shared<const Auftragswerte>(Auftragswerte{
        Datensatzwerte::aus(auftrag.kopf(), {u"kunde1"_s, u"kunde2"_s, u"kunde3"_s, u"kunde4"_s, u"kunde5"_s,
                                             u"Waehrung"_s, u"proforma"_s, u"aufnr"_s, u"land"_s}),
        auftrag.zeilenwerte(u"TEXTE"_s, nummer, {u"ken"_s, u"quersum"_s}),
        auftrag.zeilenwerte({}, nummer, Positionsfelder(OrderToEinheitLines())),
    });
    return [werte](Belegregister &ziel) { ausfuhrFuellen(ziel, *werte); };
}

bool AusfuhrAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegErstellen(u"Ausfuhranmeldung"_s, auftrag.datenbank(), int(auftrag.aktuelleNummer()),
                               AusfuhrAusAuftragFuellung(auftrag), {.frage = AuftragUeberschreibfrage()});
}
