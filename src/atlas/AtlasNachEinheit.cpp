#include "atlas/AtlasNachEinheit.h"

#include "atlas/AtlasFolgebeleg.h"
#include "atlas/AtlasNachbelege.h"
#include "atlas/AtlasParteien.h"
#include "atlas/TextZerlegen.h"
#include "common/register/Belegregister.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QRegularExpression>

namespace {

// At least `anzahl` entries, further ones dropped.
QStringList genau(QStringList texte, int anzahl)
{
    texte.resize(anzahl);
    return texte;
}

int feldbreite(Belegregister &ziel, const QString &tabelle, const QString &feld)
{
    for (const db::FieldDef &def : ziel.datenbank().tableDef(tabelle).fields) {
        if (def.name.compare(feld, Qt::CaseInsensitive) == 0)
            return def.size;
    }
    return 0;
}

} // namespace

const AtlasZiel &AtlasZuEinheit()
{
    static const AtlasZiel ziel{
        .familie = QStringLiteral("Ausfuhranmeldung"),
        .parteien = {{.praefixe = {QStringLiteral("EMP")}, .zeilen = Feldnamen(QStringLiteral("F8_%1"), 1, 4)},
                     {.praefixe = {QStringLiteral("EXP")}, .zeilen = Feldnamen(QStringLiteral("F2_%1"), 1, 4)},
                     {.praefixe = {QStringLiteral("ANM"), QStringLiteral("VER")},
                      .zeilen = Feldnamen(QStringLiteral("F14_%1"), 1, 4)}},
        .kopf = {aus(QStringLiteral("F1_1"), QStringLiteral("Art2")),
                 aus(QStringLiteral("F1_2"), QStringLiteral("Art1")),
                 aus(QStringLiteral("F7"), QStringLiteral("Bezugsnummer")),
                 aus(QStringLiteral("F17_1"), QStringLiteral("BestLand")),
                 {.ziel = QStringLiteral("F17_2"), .quellen = {QStringLiteral("BestLand")},
                  .umwandlung = BestimmungslandName},
                 aus(QStringLiteral("f20_1"), QStringLiteral("Liefer_Code")),
                 aus(QStringLiteral("F20_2"), QStringLiteral("Liefer_City")),
                 aus(QStringLiteral("F21_1"), QStringLiteral("Bfm_Kennzeichen")),
                 aus(QStringLiteral("F21_2"), QStringLiteral("Bfm_Staat")),
                 aus(QStringLiteral("F25"), QStringLiteral("Bfm_Grenze"))},
        .weiter = [](const AtlasBeleg &beleg,
                     Belegregister &ziel) { EinheitspapierWaren(beleg, ziel, Feldnamen(QStringLiteral("F44_%1"), 5, 7)); },
    };
    return ziel;
}

QString BestimmungslandName(const QStringList &texte)
{
    return AtlasLandname(texte.value(0));
}

void EinheitspapierWaren(const AtlasBeleg &beleg, Belegregister &ziel, const QStringList &kopfVermerk)
{
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\n|\r"));
    const int breite = feldbreite(ziel, ziel.art().tabellen.positionen, QStringLiteral("F44_2"));
    const QStringList vermerk = Feldnamen(QStringLiteral("F44_%1"), 1, 5);
    const QStringList spalten = Feldnamen(QStringLiteral("F31_%1"), 2, 9) + vermerk
        + QStringList{QStringLiteral("F35_1"), QStringLiteral("F38"), QStringLiteral("F37_1"), QStringLiteral("F37_2"),
                      QStringLiteral("F46"), QStringLiteral("F40"), QStringLiteral("F33_1"), QStringLiteral("F34_2")};
    AtlasZeilen(ziel, spalten, beleg, [&](const Datensatzwerte &ware, int k) {
        const auto feld = [&](const char *name) { return ware.text(QLatin1String(name)); };
        return genau(feld("WarenBez").split(zeilenende), 8)
            + genau(k == 1 ? QStringList() : TextZerlegen(feld("Vermerk"), breite), vermerk.size())
            + QStringList{feld("Rohmasse"),
                          feld("Eigenmasse"),
                          feld("Verfahren_angemeldet"),
                          feld("Verfahren_weiteres"),
                          feld("Wert"),
                          feld("Vorpapier_Typ"),
                          feld("WarenNr"),
                          feld("Bundesland")};
    });
    if (beleg.waren.isEmpty())
        return;
    const QStringList stuecke = TextZerlegen(beleg.waren.first().text(QStringLiteral("Vermerk")), breite);
    db::Table &kopf = ziel.kopf();
    kopf.edit();
    for (qsizetype i = 0; i < kopfVermerk.size() && i < stuecke.size(); ++i)
        Zielfeld(kopf, kopfVermerk[i], stuecke[i]);
    kopf.post();
}

bool AtlasToEinheit(Belegregister &atlas)
{
    // Once made, the paper declaration is rebuilt under its number, after
    // the question like every other target.
    const qint64 bisher = atlas.kopf().fieldByName(QStringLiteral("BelegNrAE")).asLargeInt();
    if (bisher > 0)
        return AtlasUebertragen(atlas, AtlasZuEinheit(), bisher);
    qint64 angelegt = 0;
    if (!AtlasUebertragen(atlas, AtlasZuEinheit(), 0, Folgebelegnummer::ErsteFreieAb, &angelegt))
        return false;
    db::Table &kopf = atlas.kopf();
    kopf.edit();
    kopf.fieldByName(QStringLiteral("BelegNrAE")).setValue(angelegt);
    kopf.post();
    return true;
}
