/*
 * Carries a document of one family over into a new document of another. FolgebelegUebertragen
 * looks up the target family, reads the source's header and lines into an Uebertragungsquelle, and
 * only then opens the target register and passes fuellen on as the callback that fills the new
 * document. Header and lines both go through datensatzFuellen: same-name fields where the
 * declaration wants them, then the declared map.
 */
#include "common/Uebertragung.h"

#include "common/Belegregister.h"
#include "common/Datensatzwerte.h"
#include "common/Familien.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QSet>
#include <stdexcept>

namespace {

// Without source fields the fixed value goes; otherwise a conversion comes first and gets all
// texts in declared order, then the pattern. With neither, only the first text is used.
QString zieltext(const Feldzuordnung &zuordnung, const Datensatzwerte &quelle)
{
    if (zuordnung.quellen.isEmpty())
        return zuordnung.wert;
    QStringList texte;
    for (const QString &feld : zuordnung.quellen)
        texte << quelle.text(feld);
    if (zuordnung.umwandlung)
        return zuordnung.umwandlung(texte);
    if (zuordnung.muster.isEmpty())
        return texte.first();
    QString text = zuordnung.muster;
    // Each arg call fills the lowest marker left: "%1/%2" with "A" and "B" becomes "A/B".
    for (const QString &teil : std::as_const(texte))
        text = text.arg(teil);
    return text;
}

bool textfeld(const db::Field &feld)
{
    return feld.type() == db::FieldType::Alpha || feld.type() == db::FieldType::Memo;
}

// A value as stored keeps its type where the target is no text field (a
// date into a date); otherwise its text goes.
void setzen(db::Field &ziel, const Datensatzwerte &quelle, const QString &feld)
{
    const QVariant wert = quelle.wert(feld);
    if (textfeld(ziel) || !wert.isValid() || wert.isNull())
        ziel.setAsString(quelle.text(feld));
    else
        ziel.setValue(wert);
}

// Same-name fields of the record from `ab` on, then the map.
void datensatzFuellen(db::Table &ziel, const Datensatzwerte &quelle, int ab, bool gleichnamig,
                      const QStringList &ausser, const QList<Feldzuordnung> &felder)
{
    if (gleichnamig) {
        QSet<QString> ausgenommen;
        for (const QString &feld : ausser)
            ausgenommen.insert(feld.toLower());
        for (int i = ab; i < ziel.fieldCount(); ++i) {
            db::Field &feld = ziel.field(i);
            if (!ausgenommen.contains(feld.name().toLower()) && quelle.hat(feld.name()))
                setzen(feld, quelle, feld.name());
        }
    }
    // Runs after the same-name copy so that a declared field overrides it; excluded fields and
    // those before `ab` can be set here too.
    for (const Feldzuordnung &zuordnung : felder) {
        db::Field &feld = ziel.fieldByName(zuordnung.ziel);
        // Only a single field passed on unchanged can keep its type; anything composed or
        // converted is text.
        if (zuordnung.quellen.size() == 1 && zuordnung.muster.isEmpty() && !zuordnung.umwandlung)
            setzen(feld, quelle, zuordnung.quellen.first());
        else
            feld.setAsString(zieltext(zuordnung, quelle));
    }
}

db::Table &zeilentabelle(Belegregister &regie, const QString &name)
{
    db::Table *tabelle = name.isEmpty() ? regie.positionen() : regie.zeilen(name);
    if (!tabelle)
        throw std::logic_error("the family has no such line table");
    return *tabelle;
}

} // namespace

// Both ends count: "F%1" from 1 to 3 gives F1, F2 and F3; `von` above `bis` gives an empty list.
QList<Feldzuordnung> reihenweise(const QString &ziel, const QString &quelle, int von, int bis)
{
    QList<Feldzuordnung> reihe;
    for (int n = von; n <= bis; ++n)
        reihe << aus(ziel.arg(n), quelle.arg(n));
    return reihe;
}

struct Uebertragungsquelle::Daten
{
    // Held by reference: the declaration must outlive this object.
    const Uebertragung &uebertragung;
    Datensatzwerte kopf;
    QList<QList<Datensatzwerte>> zeilen;   // one list per line transfer
};

Uebertragungsquelle::Uebertragungsquelle(Belegregister &quelle, const Uebertragung &uebertragung)
    : daten_(new Daten{uebertragung, Datensatzwerte::aus(quelle.kopf()), {}})
{
    const qint64 nummer = quelle.aktuelleNummer();
    for (const Zeilenuebertragung &zeilen : uebertragung.zeilen)
        daten_->zeilen << quelle.zeilenwerte(zeilen.quelle, nummer);
}

Uebertragungsquelle::~Uebertragungsquelle() = default;

void Uebertragungsquelle::fuellen(Belegregister &ziel) const
{
    const Uebertragung &uebertragung = daten_->uebertragung;
    db::Table &kopf = ziel.kopf();
    kopf.edit();
    // Starting at field 1 keeps the same-name copy off field 0, the new document's number.
    datensatzFuellen(kopf, daten_->kopf, 1, uebertragung.gleichnamig, uebertragung.ausser, uebertragung.kopf);
    kopf.post();

    // The lines that came from the master record must go before the transferred ones are written,
    // since those are numbered from 1 again. Without line transfers they stay.
    if (!uebertragung.zeilen.isEmpty() && uebertragung.art.anfang == Folgebeleganfang::MasterMitPositionen)
        ziel.positionenLeeren();
    const qint64 nummer = ziel.aktuelleNummer();
    for (int i = 0; i < uebertragung.zeilen.size(); ++i) {
        const Zeilenuebertragung &art = uebertragung.zeilen[i];
        db::Table &zeilen = zeilentabelle(ziel, art.ziel);
        int pos = 0;
        for (const Datensatzwerte &zeile : std::as_const(daten_->zeilen[i])) {
            zeilen.append();
            zeilen.field(0).setValue(nummer);
            zeilen.field(1).setAsInteger(++pos);
            datensatzFuellen(zeilen, zeile, 2, art.gleichnamig, art.ausser, art.felder);
            zeilen.post();
        }
    }
}

bool FolgebelegUebertragen(Belegregister &quelle, const Uebertragung &uebertragung)
{
    const Belegart *ziel = familieNamens(uebertragung.ziel);
    if (!ziel) {
        ui::showError(QStringLiteral("Die Belegart \"%1\" ist nicht eingerichtet.").arg(uebertragung.ziel));
        return false;
    }
    const Uebertragungsquelle werte(quelle, uebertragung);
    std::unique_ptr<TfrmRegie> register_;
    try {
        // The wait cursor ends with this block, before the error message is shown. Only a lock
        // error is handled here; others pass to the caller.
        ui::WaitCursor warten;
        register_ = std::make_unique<TfrmRegie>(*ziel, quelle.datenbank());
    } catch (const db::LockError &fehler) {
        ui::showError(fehler.message());
        return false;
    }
    // The callback refers to the local `werte`, so it must not be kept beyond this call.
    return FolgebelegErstellen(*register_, int(quelle.aktuelleNummer()),
                               [&](Belegregister &regie) { werte.fuellen(regie); }, uebertragung.art);
}
