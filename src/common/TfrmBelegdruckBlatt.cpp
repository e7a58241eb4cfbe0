// The contents of one sheet of the print dialog: its context, the declared
// tables and the running totals.
#include "common/TfrmBelegdruck.h"

#include "common/Laufsummen.h"
#include "common/RadioGroup.h"
#include "common/Tabelle_S_FelderJust.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/sys/GermanFormat.h"

#include <QCheckBox>

// Sheets count from 1. A number past the declared kinds takes the last one, so with two kinds
// sheet 5 gets arten[1]; 0 or less takes the first. Without kinds the static empty one keeps the
// returned reference valid.
const Blattart &TfrmBelegdruck::blattart(int blatt) const
{
    static const Blattart leer;
    const QList<Blattart> &arten = art_.druck.blattarten;
    if (arten.isEmpty())
        return leer;
    return arten[std::clamp(blatt, 1, int(arten.size())) - 1];
}

Druckkontext TfrmBelegdruck::kontext(int blatt, int kopie)
{
    Druckkontext basis = druckkontextInAusdruckschrift();
    basis.kopf = kopf_.get();
    basis.position = zeilen_.get();
    basis.blatt = blatt;
    basis.blaetter = blaetter();
    basis.kopie = kopie;
    basis.positionen = positionen_;
    basis.weissesPapier = weissesPapier();
    basis.gruppenVersaetze = gruppenVersaetze(seitenart(blatt));
    const Blattart &art = blattart(blatt);
    basis.versatz = basis.weissesPapier && art.datenVersatzWeiss ? *art.datenVersatzWeiss : art.datenVersatz;
    if (basis.weissesPapier)
        basis.kastenVersaetze = art.kastenVersatzWeiss;
    Druckkontext k = basis;
    // The lambda holds its own copy of `basis`, so what the hook changes in `k` below does not
    // reach it. Through `this` it reads the totals when a value is asked for, not as they stood
    // when the context was made. The first source that knows the name wins; the hook comes last.
    k.wert = [this, basis](const QString &name) -> QString {
        if (name == QLatin1String("Blatt"))
            return QString::number(basis.blatt);
        if (wahl(name))
            return QString::number(wahlIndex(name));
        if (const std::optional<bool> gesetzt = haekchenGesetzt(name))
            return *gesetzt ? QStringLiteral("1") : QStringLiteral("0");
        if (const QString summe = summenWert(name); !summe.isNull())
            return summe;
        return haken_->wert(*this, name, basis);
    };
    haken_->kontext(*this, k);
    return k;
}

QString TfrmBelegdruck::seitenart(int blatt) const
{
    const QString eigene = blattart(blatt).seitenart;
    if (!eigene.isEmpty() || art_.druck.seitenarten.isEmpty())
        return eigene;
    return art_.druck.seitenarten.first().name;
}

// Read once per page kind: an empty result is kept too, so the table is not asked again for each
// sheet. The result refers to the entry in `gruppenVersaetze_`.
const QList<QPoint> &TfrmBelegdruck::gruppenVersaetze(const QString &name)
{
    auto gelesen = gruppenVersaetze_.find(name);
    if (gelesen == gruppenVersaetze_.end()) {
        // Only page kinds with adjustable fields keep a row; the others
        // (and stores without the table) print at the fixed places.
        Seitenart seitenart = seitenartNamens(name);
        // The family's own declaration replaces the announced one, but only when it names
        // adjustable fields.
        for (const Seitenart &eigene : art_.druck.seitenarten) {
            if (eigene.name == name && !eigene.justierbareFelder.isEmpty())
                seitenart = eigene;
        }
        QList<QPoint> versaetze;
        if (!seitenart.justierbareFelder.isEmpty() && kopf_->database())
            versaetze = S_FelderJust_Versaetze(*kopf_->database(), name);
        gelesen = gruppenVersaetze_.insert(name, versaetze);
    }
    return *gelesen;
}

void TfrmBelegdruck::blattInhaltDrucken(print::Canvas &canvas, int blatt, int kopie)
{
    const Blattart &art = blattart(blatt);
    const Blattaufteilung &aufteilung = art_.druck.aufteilung;
    // The carry-over comes first because uebertrag may move `zeilen_` to read earlier lines;
    // findNearest then sets it on this sheet's first line.
    blattAnfang_ = uebertrag(blatt);
    laufend_ = blattAnfang_;
    if (zeilen_)
        zeilen_->findNearest({belegNr_, aufteilung.erstePosition(blatt)});
    Druckkontext k = kontext(blatt, kopie);
    positionenDrucken(canvas, art.kopf, k);
    haken_->zeichnen(*this, canvas, k, Druckhaken::Teil::Kopf);
    fortschrittSchritt();

    const int anzahl = aufteilung.positionenAuf(blatt, positionen_);
    for (int zeile = 0; zeilen_ && zeile < anzahl && !zeilen_->eof(); ++zeile) {
        // The shift adds up: with a distance of 40 the second line moves by 40 from the first, the
        // third by 80.
        if (zeile > 0)
            k.dy += naechsterAbstand(art);
        positionenDrucken(canvas, art.posten, k);
        if (zeile < art.postenStellen.size()) {
            Druckkontext stelle = k;
            // These items have a place of their own for each line, so the accumulated shift must
            // not apply.
            stelle.dy = 0;
            positionenDrucken(canvas, art.postenStellen[zeile], stelle);
        }
        haken_->zeichnen(*this, canvas, k, Druckhaken::Teil::Posten);
        // Added after the line is printed: a running total printed within a line does not yet
        // count that line, while the foot counts them all.
        laufsummenAddieren(art_.druck.summen, *zeilen_, laufend_);
        zeilen_->next();
    }
    fortschrittSchritt();
    k.dy = 0;
    positionenDrucken(canvas, art.fuss, k);
    haken_->zeichnen(*this, canvas, k, Druckhaken::Teil::Fuss);
    fortschrittSchritt();
    // If this sheet starts at 100 and its lines add 50, the next one starts at 150.
    uebertraege_[blatt + 1] = laufend_;
}

// From the sheets printed before, else by reading the lines before the
// sheet (a run that begins further on): every copy of a sheet starts from
// the same carry-over.
QList<double> TfrmBelegdruck::uebertrag(int blatt)
{
    const QList<Laufsumme> &summen = art_.druck.summen;
    if (summen.isEmpty())
        return {};
    if (const auto gemerkt = uebertraege_.constFind(blatt); gemerkt != uebertraege_.constEnd())
        return *gemerkt;
    QList<double> werte(summen.size(), 0.0);
    // For a sheet whose first position is 5, four lines are added up; a sheet starting at 1 keeps
    // the zeros.
    const int vorher = art_.druck.aufteilung.erstePosition(blatt) - 1;
    if (zeilen_ && vorher > 0) {
        zeilen_->first();
        for (int zeile = 0; zeile < vorher && !zeilen_->eof(); ++zeile) {
            laufsummenAddieren(summen, *zeilen_, werte);
            zeilen_->next();
        }
    }
    uebertraege_[blatt] = werte;
    return werte;
}

QString TfrmBelegdruck::summenWert(const QString &name) const
{
    const QList<Laufsumme> &summen = art_.druck.summen;
    for (int i = 0; i < summen.size(); ++i) {
        // The carry-over name answers with the value at the start of the sheet, the total's name
        // with the value so far. The size checks pass over totals while the lists are still empty.
        if (name == summen[i].uebertrag && i < blattAnfang_.size())
            return sys::german::formatNumber(blattAnfang_[i], 2);
        if (name == summen[i].summe && i < laufend_.size())
            return sys::german::formatNumber(laufend_[i], 2);
    }
    return {};
}

int TfrmBelegdruck::naechsterAbstand(const Blattart &art)
{
    if (art.abstand > 0)
        return art.abstand;
    const Postenabstand &abstand = art_.druck.abstand;
    if (abstand.parameterfeld.isEmpty())
        return abstand.abstand;
    // toInt gives 0 for an empty or non-numeric field, so that and any value below 1 fall back to
    // the declared distance.
    const int gelesen =
        db::Query::scalar(*kopf_->database(),
                          QStringLiteral("SELECT \"%1\" FROM \"S_PARAME\"").arg(abstand.parameterfeld))
            .toInt();
    return gelesen >= 1 ? gelesen : abstand.abstand;
}
