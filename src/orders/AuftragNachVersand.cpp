/*
 * Describes how an order fills its transport papers and starts the transfers. Three of the maps go
 * to FolgebelegUebertragen as they are; the packing list's map is copied first, because its goods
 * description has to be gathered from the positions of the order at hand. The shared maps are
 * static and hold only rules, with values worked out when a transfer runs.
 */
#include "orders/AuftragUebertragungen.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/dienste/Programmzustand.h"
#include "common/register/Uebertragung.h"
#include "platform/db/TextFormat.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Takes the source texts only to fit the signature of umwandlung and ignores them. The map stores
// this function and not a finished text: the map is built once, so a stored date would stay at the
// day of its first use.
QString heute(const QStringList &)
{
    return db::formatDate(heutigesDatum());
}

// The n-th non-empty line of an address, so that empty lines close up.
Feldzuordnung adresszeile(const QString &ziel, int n)
{
    // All six address lines are sources for each target, since any of them may be empty and push a
    // later one up.
    QStringList quellen;
    for (int i = 1; i <= 6; ++i)
        quellen << u"kunde%1"_s.arg(i);
    // The counter rises only on non-empty lines. With kunde1 "A", kunde2 empty and kunde3 "B", n =
    // 2 gives "B"; n = 3 gives an empty text if nothing follows. n is captured by value because
    // the map outlives this call.
    return {.ziel = ziel, .quellen = quellen, .umwandlung = [n](const QStringList &texte) {
                int gefunden = 0;
                for (const QString &zeile : texte) {
                    if (!zeile.isEmpty() && ++gefunden == n)
                        return zeile;
                }
                return QString();
            }};
}

} // namespace

const Uebertragung &AuftragZuSpeditionsauftrag()
{
    // The line map names no source table, so it reads the order's positions. Both masses use the
    // same rounding, so net and gross are treated alike. The delivery terms' code in frankatur is
    // replaced by its Bedeutung from S_LIEFER.
    static const Uebertragung uebertragung{
        .quelle = u"Auftragsdaten"_s,
        .ziel = u"Speditionsauftrag"_s,
        .kopf = reihenweise(u"S11_%1"_s, u"kunde%1"_s, 1, 5) + reihenweise(u"S9_%1"_s, u"sped%1"_s, 1, 4)
            + reihenweise(u"S14_%1"_s, u"vean%1"_s, 1, 5)
            + QList{nachgeschlagen(u"S31_1"_s, u"frankatur"_s,
                                   {.tabelle = u"S_LIEFER"_s, .ordnung = u"Lieferb"_s, .feld = u"Bedeutung"_s})},
        .zeilen = {{.felder = {aus(u"POS"_s, u"Pos"_s), aus(u"S19"_s, u"anzahl"_s), aus(u"S22"_s, u"wabe1"_s),
                               ganzAus(u"S23"_s, u"nettoges"_s, u"Feld 23 (Eigenmasse)"_s, Rundung::ZurGeraden),
                               ganzAus(u"S24"_s, u"bruttoges"_s, u"Feld 24 (Rohmasse)"_s, Rundung::ZurGeraden)}}},
        .art = Auftragsfolgebelegart(),
    };
    return uebertragung;
}

const Uebertragung &AuftragZuCmr()
{
    // Takes five sped lines where the forwarding order takes four, and carries the gross mass over
    // without making it whole.
    static const Uebertragung uebertragung{
        .quelle = u"Auftragsdaten"_s,
        .ziel = u"CmrFrachtbrief"_s,
        .kopf = reihenweise(u"C2_%1"_s, u"kunde%1"_s, 1, 5) + reihenweise(u"C16_%1"_s, u"sped%1"_s, 1, 5),
        .zeilen = {{.felder = {aus(u"Pos"_s, u"Pos"_s), aus(u"C6"_s, u"bez1"_s), aus(u"C10"_s, u"waren"_s),
                               aus(u"C11"_s, u"bruttoges"_s)}}},
        .art = Auftragsfolgebelegart(),
    };
    return uebertragung;
}

const Uebertragung &AuftragZuPaketkarte()
{
    // Only the first four non-empty address lines have a field; a fifth or sixth is dropped.
    static const Uebertragung uebertragung{
        .quelle = u"Auftragsdaten"_s,
        .ziel = u"Paketkarte"_s,
        .kopf = {adresszeile(u"An_1"_s, 1), adresszeile(u"An_2"_s, 2), adresszeile(u"An_3"_s, 3),
                 adresszeile(u"An_4"_s, 4)},
        .art = Auftragsfolgebelegart(),
    };
    return uebertragung;
}

// The packing list starts from its master with the master's lines, which
// the packages replace.
const Uebertragung &AuftragZuPackliste()
{
    // The lines come from PACK, not from the positions. The wabe rows are missing here because
    // they differ from order to order; PacklisteAusAuftrag adds them to its own copy.
    static const Uebertragung uebertragung{
        .quelle = u"Auftragsdaten"_s,
        .ziel = u"Packliste"_s,
        .kopf = reihenweise(u"kunde%1"_s, u"kunde%1"_s, 1, 5) + reihenweise(u"mark%1"_s, u"mark%1"_s, 1, 10),
        .zeilen = {{.quelle = u"PACK"_s,
                    .felder = {aus(u"auftrnr"_s, u"Pos"_s), aus(u"packstnr"_s, u"Anzahl"_s),
                               aus(u"packart"_s, u"Packart"_s), aus(u"bez"_s, u"Bez"_s),
                               aus(u"laenge"_s, u"Laenge"_s), aus(u"breite"_s, u"Breite"_s),
                               aus(u"hoehe"_s, u"Hoehe"_s), aus(u"brutto"_s, u"Brutto"_s),
                               aus(u"netto"_s, u"Netto"_s),
                               {.ziel = u"datu"_s, .quellen = {u"Pos"_s}, .umwandlung = heute}}}},
        .art = Auftragsfolgebelegart(Folgebeleganfang::MasterMitPositionen),
    };
    return uebertragung;
}

QStringList PacklistenWarenbezeichnung(Belegregister &auftrag)
{
    // Only bez1 to bez10 are read from each position, although the position form offers sixteen.
    QStringList felder;
    for (int i = 1; i <= 10; ++i)
        felder << u"bez%1"_s.arg(i);
    QStringList zeilen;
    for (const Datensatzwerte &position : auftrag.zeilenwerte({}, auftrag.aktuelleNummer(), felder)) {
        for (const QString &feld : std::as_const(felder)) {
            const QString zeile = position.text(feld);
            if (zeile.isEmpty())
                continue;
            zeilen << zeile;
            // The limit counts across positions and can fall in the middle of one: with four lines
            // in the first position and seven in the second, the seventh of the second is left
            // out.
            if (zeilen.size() == 10)
                return zeilen;
        }
    }
    return zeilen;
}

bool SpeditionsauftragAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuSpeditionsauftrag());
}

bool CmrAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuCmr());
}

bool PaketkarteAusAuftrag(Belegregister &auftrag)
{
    return FolgebelegUebertragen(auftrag, AuftragZuPaketkarte());
}

// The wabe rows the description does not reach keep the master's.
bool PacklisteAusAuftrag(Belegregister &auftrag)
{
    // A copy, not a reference: appending to the shared map would carry this order's goods texts
    // into the next packing list.
    Uebertragung uebertragung = AuftragZuPackliste();
    const QStringList ware = PacklistenWarenbezeichnung(auftrag);
    // The fields count from 1 and the list from 0, so ware[0] goes to wabe1.
    for (int i = 0; i < ware.size(); ++i)
        uebertragung.kopf << fest(u"wabe%1"_s.arg(i + 1), ware[i]);
    return FolgebelegUebertragen(auftrag, uebertragung);
}
