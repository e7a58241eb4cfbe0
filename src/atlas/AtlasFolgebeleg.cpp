#include "atlas/AtlasFolgebeleg.h"

#include "atlas/AtlasParteien.h"
#include "common/register/Belegregister.h"
#include "common/belegart/Familien.h"
#include "common/register/TfrmRegie.h"
#include "masterdata/Packst.h"
#include "platform/db/BatchMove.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <algorithm>
#include <memory>

namespace {

// The package row `Pos` 1 of the k-th goods item: packages hang on the
// item's running number.
const Datensatzwerte *erstesPackstueck(const AtlasBeleg &beleg, int k)
{
    for (const Datensatzwerte &zeile : beleg.packstuecke) {
        if (zeile.wert(QStringLiteral("WarenPos")).toLongLong() == k && zeile.wert(QStringLiteral("Pos")).toLongLong() == 1)
            return &zeile;
    }
    return nullptr;
}

bool textfeld(const db::Field &feld)
{
    return feld.type() == db::FieldType::Alpha || feld.type() == db::FieldType::Memo;
}

void parteiSchreiben(db::Table &kopf, const Parteibox &box, const TKundenAdresse &partei)
{
    if (partei.TIN == u"nil")
        return;
    const QStringList anschrift = AtlasAnschrift(partei);
    for (qsizetype i = 0; i < box.zeilen.size() && i < anschrift.size(); ++i)
        Zielfeld(kopf, box.zeilen[i], anschrift[i]);
    const std::pair<const QString &, QString> teile[] = {
        {box.name, partei.Name}, {box.strasse, partei.Street}, {box.plz, partei.PLZ},
        {box.ort, partei.City},  {box.landname, anschrift.value(3)}, {box.lkz, partei.Land}};
    for (const auto &[feld, text] : teile) {
        if (!feld.isEmpty())
            Zielfeld(kopf, feld, text);
    }
}

} // namespace

AtlasBeleg::AtlasBeleg(Belegregister &atlas)
    : nummer(atlas.aktuelleNummer()), kopf(Datensatzwerte::aus(atlas.kopf())),
      waren(atlas.zeilenwerte({}, nummer)), packstuecke(atlas.zeilenwerte(QStringLiteral("AtlasPackst"), nummer))
{
}

QString AtlasBeleg::ersteAnzahl(int k) const
{
    const Datensatzwerte *packstueck = erstesPackstueck(*this, k);
    return packstueck ? packstueck->text(QStringLiteral("Anzahl")) : QString();
}

QString AtlasBeleg::ersteVerpackung(int k) const
{
    const Datensatzwerte *packstueck = erstesPackstueck(*this, k);
    return packstueck ? packstueck->text(QStringLiteral("Verpackungsart")) : QString();
}

QString AtlasBeleg::ersteVerpackungBez(int k) const
{
    const QString code = ersteVerpackung(k);
    return code.isEmpty() ? QString() : TfrmPackst::PackartBezeichnung(code);
}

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

Ueberschreibfrage AtlasUeberschreibfrage(qint64 nummer)
{
    return {.text = QStringLiteral("Die BelegNr: %1 wurde bereits vergeben!\nSoll die BelegNr überschrieben werden?")
                        .arg(nummer),
            .mitAbbrechen = true};
}

void Zielfeld(db::Table &tabelle, const QString &feld, const QString &text)
{
    db::Field &ziel = tabelle.fieldByName(feld);
    const QVariant wert = Feldwert(ziel.def(), text);
    if (wert.isValid())
        ziel.setValue(wert);
    else
        ziel.clear();
}

void AtlasZeilen(Belegregister &ziel, const QStringList &felder, const AtlasBeleg &beleg,
                 const std::function<QStringList(const Datensatzwerte &ware, int k)> &zeile)
{
    if (beleg.waren.isEmpty())
        return;
    db::Database &datenbank = ziel.datenbank();
    const QString name = ziel.art().tabellen.positionen;
    const db::TableDef def = datenbank.tableDef(name);
    db::TableDef layout{.name = name, .fields = {def.fields.value(0), def.fields.value(1)}};
    for (const QString &feld : felder) {
        const auto gefunden = std::find_if(def.fields.cbegin(), def.fields.cend(), [&](const db::FieldDef &spalte) {
            return spalte.name.compare(feld, Qt::CaseInsensitive) == 0;
        });
        if (gefunden == def.fields.cend())
            throw db::DatabaseError(QStringLiteral("Feld '%1' nicht gefunden").arg(feld));
        layout.fields << *gefunden;
    }
    const qint64 nummer = ziel.aktuelleNummer();
    int k = 0;
    db::batchMove(
        layout,
        [&](QVariantList &werte) {
            if (k >= beleg.waren.size())
                return false;
            ++k;
            const QStringList texte = zeile(beleg.waren[k - 1], k);
            werte = {nummer, k};
            for (int i = 0; i < felder.size(); ++i)
                werte << Feldwert(layout.fields[i + 2], texte.value(i));
            return true;
        },
        datenbank, name, db::BatchMode::Append);
    if (db::Table *liste = ziel.positionen())
        liste->refresh();
}

void Felderfuellen(db::Table &tabelle, const QList<Feldzuordnung> &felder, const Datensatzwerte &quelle)
{
    for (const Feldzuordnung &zuordnung : felder) {
        if (zuordnung.quellen.isEmpty()) {
            Zielfeld(tabelle, zuordnung.ziel, zuordnung.wert);
            continue;
        }
        QStringList texte;
        for (const QString &feld : zuordnung.quellen)
            texte << quelle.text(feld);
        if (zuordnung.umwandlung) {
            Zielfeld(tabelle, zuordnung.ziel, zuordnung.umwandlung(texte));
            continue;
        }
        // A date keeps its type where the target keeps dates.
        db::Field &ziel = tabelle.fieldByName(zuordnung.ziel);
        const QVariant wert = quelle.wert(zuordnung.quellen.first());
        if (!textfeld(ziel) && wert.typeId() == QMetaType::QDate)
            ziel.setValue(wert);
        else
            Zielfeld(tabelle, zuordnung.ziel, texte.first());
    }
}

Folgebelegfuellung AtlasFuellung(const AtlasBeleg &beleg, const AtlasZiel &ziel, qint64 *angelegt)
{
    QList<TKundenAdresse> parteien;
    for (const Parteibox &box : ziel.parteien)
        parteien << AtlasBeteiligter(beleg.kopf, box.praefixe);
    return [&beleg, &ziel, parteien, angelegt](Belegregister &regie) {
        db::Table &kopf = regie.kopf();
        kopf.edit();
        Felderfuellen(kopf, {aus(QStringLiteral("Datum"), QStringLiteral("Datum"))}, beleg.kopf);
        for (qsizetype i = 0; i < ziel.parteien.size(); ++i)
            parteiSchreiben(kopf, ziel.parteien[i], parteien[i]);
        Felderfuellen(kopf, ziel.kopf, beleg.kopf);
        kopf.post();
        if (ziel.weiter)
            ziel.weiter(beleg, regie);
        if (angelegt)
            *angelegt = regie.aktuelleNummer();
    };
}

bool AtlasUebertragen(Belegregister &atlas, const AtlasZiel &ziel, qint64 nummer, Folgebelegnummer regel,
                      qint64 *angelegt)
{
    const Belegart *art = familieNamens(ziel.familie);
    if (!art) {
        ui::showError(QStringLiteral("Die Belegart \"%1\" ist nicht eingerichtet.").arg(ziel.familie));
        return false;
    }
    const AtlasBeleg beleg(atlas);
    if (nummer == 0)
        nummer = beleg.nummer;
    std::unique_ptr<TfrmRegie> register_;
    try {
        ui::WaitCursor warten;
        register_ = std::make_unique<TfrmRegie>(*art, atlas.datenbank());
    } catch (const db::LockError &fehler) {
        ui::showError(fehler.message());
        return false;
    }
    const Folgebelegfuellung fuellen = AtlasFuellung(beleg, ziel, angelegt);
    return FolgebelegErstellen(*register_, int(nummer), fuellen,
                               {.anfang = Folgebeleganfang::Master, .nummer = regel,
                                .frage = AtlasUeberschreibfrage(nummer)});
}
