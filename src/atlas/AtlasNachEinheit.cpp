/*
 * Turns a declaration into the paper export declaration and supplies pieces that the transit
 * declaration and the certificates reuse. A static description maps header fields and parties, and
 * EinheitspapierWaren maps the goods lines. The first item's remark goes to the header through
 * ErsterVermerk, the other remarks stay with their items, and both are cut at the same width.
 * AtlasToEinheit chooses between a known and a new number, has FolgebelegUebertragen do the
 * transfer and stores a new number afterwards.
 */
#include "atlas/AtlasNachEinheit.h"

#include "atlas/AtlasFolgebeleg.h"
#include "atlas/AtlasNachbelege.h"
#include "atlas/AtlasParteien.h"
#include "atlas/TextZerlegen.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/belegart/Familien.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace {

// The width of the family's item remark lines.
int vermerkbreite(Belegregister &atlas, const QString &familie)
{
    const Belegart *art = familieNamens(familie);
    if (!art)
        return 0;
    // The width is the declared size of F44_2, so the cut follows the table definition; it is 0
    // when the family or the column is not found.
    for (const db::FieldDef &def : atlas.datenbank().tableDef(art->tabellen.positionen).fields) {
        if (def.name.compare(u"F44_2"_s, Qt::CaseInsensitive) == 0)
            return def.size;
    }
    return 0;
}

} // namespace

Zeilenuebertragung EinheitspapierWaren(const QString &familie)
{
    QList<Feldzuordnung> felder;
    // The description moves down by one line: WarenBez1 goes to F31_2 and WarenBez8 to F31_9, so
    // F31_1 is not filled here.
    for (int i = 1; i <= 8; ++i)
        felder << aus(u"F31_%1"_s.arg(i + 1), u"WarenBez%1"_s.arg(i));
    // Vermerk1 to Vermerk5 are the values that the zusatz function below adds to each item.
    for (int i = 1; i <= 5; ++i)
        felder << aus(u"F44_%1"_s.arg(i), u"Vermerk%1"_s.arg(i));
    felder << aus(u"F35_1"_s, u"Rohmasse"_s) << aus(u"F38"_s, u"Eigenmasse"_s)
           << aus(u"F37_1"_s, u"Verfahren_angemeldet"_s) << aus(u"F37_2"_s, u"Verfahren_weiteres"_s)
           << aus(u"F46"_s, u"Wert"_s) << aus(u"F40"_s, u"Vorpapier_Typ"_s) << aus(u"F33_1"_s, u"WarenNr"_s)
           << aus(u"F34_2"_s, u"Bundesland"_s);
    // The family is captured by value because the function outlives this call inside the returned
    // description.
    return {.felder = felder, .zusatz = [familie](Belegregister &atlas, const QList<Datensatzwerte> &waren) {
                QList<Zusatzwerte> werte = AtlasWarenwerte(atlas, waren);
                const int breite = vermerkbreite(atlas, familie);
                // The two lists are walked by one index, so AtlasWarenwerte has to give one entry
                // for each item, in the same order.
                for (qsizetype k = 0; k < waren.size(); ++k) {
                    // The first item's remark stands in the header.
                    const QStringList stuecke =
                        k == 0 ? QStringList() : TextZerlegen(waren[k].text(u"Vermerk"_s), breite);
                    // Past the last piece value() gives an empty string, so all five are set: two
                    // pieces fill Vermerk1 and Vermerk2 and leave 3 to 5 empty. A sixth piece is
                    // dropped.
                    for (int i = 1; i <= 5; ++i)
                        werte[k] << std::pair{u"Vermerk%1"_s.arg(i), stuecke.value(i - 1)};
                }
                return werte;
            }};
}

QList<Feldzuordnung> ErsterVermerk(Belegregister &atlas, const QString &familie, const QStringList &kopfVermerk)
{
    const QList<Datensatzwerte> waren = atlas.zeilenwerte({}, atlas.aktuelleNummer(), {u"Vermerk"_s});
    if (waren.isEmpty())
        return {};
    const QStringList stuecke = TextZerlegen(waren.first().text(u"Vermerk"_s), vermerkbreite(atlas, familie));
    QList<Feldzuordnung> felder;
    // Ends with the shorter list: with three header fields, five pieces lose the last two, and a
    // single piece leaves two fields without an assignment.
    for (qsizetype i = 0; i < kopfVermerk.size() && i < stuecke.size(); ++i)
        felder << fest(kopfVermerk[i], stuecke[i]);
    return felder;
}

const Uebertragung &AtlasZuEinheit()
{
    // Static so that the lambda below can use it without a capture.
    static const QString familie = u"Ausfuhranmeldung"_s;
    static const Uebertragung uebertragung{
        .quelle = AtlasFamilie,
        .ziel = familie,
        .kopf = {AtlasDatum, aus(u"F1_1"_s, u"Art2"_s), aus(u"F1_2"_s, u"Art1"_s), aus(u"F7"_s, u"Bezugsnummer"_s),
                 aus(u"F17_1"_s, u"BestLand"_s),
                 {.ziel = u"F17_2"_s, .quellen = {u"BestLand"_s}, .umwandlung = BestimmungslandName},
                 aus(u"f20_1"_s, u"Liefer_Code"_s), aus(u"F20_2"_s, u"Liefer_City"_s),
                 aus(u"F21_1"_s, u"Bfm_Kennzeichen"_s), aus(u"F21_2"_s, u"Bfm_Staat"_s),
                 aus(u"F25"_s, u"Bfm_Grenze"_s)},
        .vorab =
            [](Belegregister &atlas, const Datensatzwerte &kopf) {
                return Parteifelder(kopf, {{.praefixe = {u"EMP"_s}, .zeilen = Feldnamen(u"F8_%1"_s)},
                                           {.praefixe = {u"EXP"_s}, .zeilen = Feldnamen(u"F2_%1"_s)},
                                           {.praefixe = {u"ANM"_s, u"VER"_s}, .zeilen = Feldnamen(u"F14_%1"_s)}})
                    + ErsterVermerk(atlas, familie, Feldnamen(u"F44_%1"_s, 5, 7));
            },
        .zeilen = {EinheitspapierWaren(familie)},
        .art = AtlasArt(),
    };
    return uebertragung;
}

QString BestimmungslandName(const QStringList &texte)
{
    return AtlasLandname(texte.value(0));
}

bool AtlasToEinheit(Belegregister &atlas)
{
    // Once made, the paper declaration is rebuilt under its number, after
    // the question like every other target.
    const qint64 bisher = atlas.kopf().fieldByName(u"BelegNrAE"_s).asLargeInt();
    if (bisher > 0)
        return FolgebelegUebertragen(atlas, AtlasZuEinheit(), bisher);
    // A copy, because the description is shared: a changed number rule in it would also apply to
    // each later rebuild.
    Uebertragung ersteFreie = AtlasZuEinheit();
    ersteFreie.art.nummer = Folgebelegnummer::ErsteFreieAb;
    qint64 angelegt = 0;
    // After a failed transfer BelegNrAE keeps its value, so the next call again counts as a first
    // creation.
    if (!FolgebelegUebertragen(atlas, ersteFreie, 0, &angelegt))
        return false;
    db::Table &kopf = atlas.kopf();
    kopf.edit();
    kopf.fieldByName(u"BelegNrAE"_s).setValue(angelegt);
    kopf.post();
    return true;
}
