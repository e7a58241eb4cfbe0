/*
 * Turns an ATLAS declaration into values for paper documents of other families. Header values
 * become fixed assignments for the party boxes, and each goods item gets a set of further values
 * from its description and its first package. Parteien wraps the party part as a function the
 * transfer calls later with the header.
 */
#include "atlas/AtlasFolgebeleg.h"

#include "atlas/AtlasParteien.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "masterdata/Packst.h"

#include <QRegularExpression>

namespace {

// Each item's package row `Pos` 1, by the item's running number.
QHash<qint64, Datensatzwerte> erstePackstuecke(Belegregister &atlas)
{
    QHash<qint64, Datensatzwerte> erste;
    for (const Datensatzwerte &zeile : atlas.zeilenwerte(QStringLiteral("AtlasPackst"), atlas.aktuelleNummer())) {
        const qint64 ware = zeile.wert(QStringLiteral("WarenPos")).toLongLong();
        // Should an item have two rows with Pos 1, the first one read counts.
        if (zeile.wert(QStringLiteral("Pos")).toLongLong() == 1 && !erste.contains(ware))
            erste.insert(ware, zeile);
    }
    return erste;
}

} // namespace

const Folgebelegart &AtlasArt()
{
    static const Folgebelegart art{
        .anfang = Folgebeleganfang::Master,
        .frage = {.text = QStringLiteral("Die BelegNr: %1 wurde bereits vergeben!\nSoll die BelegNr überschrieben werden?"),
                  .mitAbbrechen = true}};
    return art;
}

// Both ends are included: "Zeile%1" from 1 to 4 gives Zeile1 to Zeile4. With von above bis the
// list is empty.
QStringList Feldnamen(const QString &muster, int von, int bis)
{
    QStringList namen;
    for (int n = von; n <= bis; ++n)
        namen << muster.arg(n);
    return namen;
}

QString ErsteZeile(const QString &text)
{
    QString zeile = text.section(QLatin1Char('\n'), 0, 0);
    if (zeile.endsWith(QLatin1Char('\r')))
        zeile.chop(1);
    return zeile;
}

QList<Feldzuordnung> Parteifelder(const Datensatzwerte &kopf, const QList<Parteibox> &boxen)
{
    QList<Feldzuordnung> felder;
    for (const Parteibox &box : boxen) {
        const TKundenAdresse partei = AtlasBeteiligter(kopf, box.praefixe);
        // The TIN "nil" marks that none of the prefixes has a party; without assignments the
        // target keeps what it started with.
        if (partei.TIN == u"nil")
            continue;
        const QStringList anschrift = AtlasAnschrift(partei);
        // Stops at the shorter of the two lists, so a box with three lines takes the first three
        // of the address.
        for (qsizetype i = 0; i < box.zeilen.size() && i < anschrift.size(); ++i)
            felder << fest(box.zeilen[i], anschrift[i]);
        const std::pair<const QString &, QString> teile[] = {
            {box.name, partei.Name}, {box.strasse, partei.Street}, {box.plz, partei.PLZ},
            {box.ort, partei.City},  {box.landname, anschrift.value(3)}, {box.lkz, partei.Land}};
        for (const auto &[feld, text] : teile) {
            if (!feld.isEmpty())
                felder << fest(feld, text);
        }
    }
    return felder;
}

std::function<QList<Feldzuordnung>(Belegregister &, const Datensatzwerte &)> Parteien(QList<Parteibox> boxen)
{
    // The boxes move into the function, which therefore owns them when it runs later.
    return [boxen = std::move(boxen)](Belegregister &, const Datensatzwerte &kopf) { return Parteifelder(kopf, boxen); };
}

QList<Zusatzwerte> AtlasWarenwerte(Belegregister &atlas, const QList<Datensatzwerte> &waren)
{
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\n|\r"));
    const QHash<qint64, Datensatzwerte> packstuecke = erstePackstuecke(atlas);
    QList<Zusatzwerte> werte;
    for (qsizetype k = 1; k <= waren.size(); ++k) {
        // The item's place in the list stands for its running number, so waren has to come in
        // position order. Without a package the default record is used.
        const Datensatzwerte packstueck = packstuecke.value(k);
        const QString art = packstueck.text(QStringLiteral("Verpackungsart"));
        const QString bezeichnung = waren[k - 1].text(QStringLiteral("WarenBez"));
        Zusatzwerte zeile{{QStringLiteral("PackAnzahl"), packstueck.text(QStringLiteral("Anzahl"))},
                          {QStringLiteral("PackBez"), art.isEmpty() ? QString() : TfrmPackst::PackartBezeichnung(art)},
                          {QStringLiteral("ErsteZeile"), ErsteZeile(bezeichnung)}};
        // "\r\n" comes first in the pattern, so that the pair counts as one break.
        const QStringList zeilen = bezeichnung.split(zeilenende);
        // Lines beyond the text are empty and those after the eighth are dropped: "A\r\nB" gives
        // WarenBez1 A, WarenBez2 B and six empty ones.
        for (int i = 1; i <= 8; ++i)
            zeile << std::pair{QStringLiteral("WarenBez%1").arg(i), zeilen.value(i - 1)};
        werte << zeile;
    }
    return werte;
}
