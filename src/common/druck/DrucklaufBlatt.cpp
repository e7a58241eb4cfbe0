// The contents of one sheet of a print run: its context, the declared
// tables and the running totals.
#include "common/druck/Drucklauf.h"

#include "common/druck/Druckbeleg.h"
#include "common/druck/Druckhaken.h"
#include "private/Laufsummen.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/sys/GermanFormat.h"

#include <algorithm>

// Builds the values in two stages: basis holds the plain data, k adds the lookup by name. The
// hook's kontext() comes last and can therefore change anything set before. The lookup keeps a
// pointer to the run, so a context must not outlive it.
Druckkontext Drucklauf::kontext(int blatt, int kopie)
{
    Druckkontext basis = druckkontextInAusdruckschrift();
    if (const std::optional<Druckschrift> &schrift = druck_.schrift) {
        basis.schriftName = schrift->name;
        basis.schriftStil = schrift->stil;
        basis.hoehe = schrift->hoehe;
    }
    basis.kopf = &beleg_.kopf();
    basis.position = beleg_.positionen();
    basis.blatt = blatt;
    basis.blaetter = blaetter();
    basis.kopie = kopie;
    basis.positionen = anzahlPositionen();
    basis.weissesPapier = weissesPapier();
    basis.gruppenVersaetze = gruppenVersaetze(seitenart(blatt));
    const Blattart &art = blattart(blatt);
    // The shift for blank paper replaces the common one where it is declared; the two are not
    // added up.
    basis.versatz = basis.weissesPapier && art.datenVersatzWeiss ? *art.datenVersatzWeiss : art.datenVersatz;
    if (basis.weissesPapier)
        basis.kastenVersaetze = art.kastenVersatzWeiss;
    basis.beschriftungen = beschriftungen();
    Druckkontext k = basis;
    // The first match wins: Blatt, Richtung, declared choices, ticks, totals, and only then the
    // hook, which cannot redefine the names before it. basis is captured as a copy because the
    // local ends with this function. The totals are read at the time of the call, so one context
    // shows them growing line by line.
    k.wert = [this, basis](const QString &name) -> QString {
        if (name == QLatin1String("Blatt"))
            return QString::number(basis.blatt);
        // The direction of a family kept in two pairs of tables.
        if (name == QLatin1String("Richtung"))
            return art_.richtung;
        if (std::any_of(druck_.wahlen.begin(), druck_.wahlen.end(),
                        [&name](const Druckwahl &wahl) { return wahl.name == name; }))
            return QString::number(wahlIndex(name));
        if (const std::optional<bool> gesetzt = haekchenGesetzt(name))
            return *gesetzt ? QStringLiteral("1") : QStringLiteral("0");
        // A null string means no such total; only then is the hook asked.
        if (const QString summe = summenWert(name); !summe.isNull())
            return summe;
        return haken_.wert(*this, name, basis);
    };
    haken_.kontext(*this, k);
    return k;
}

const QStringList &Drucklauf::beschriftungen()
{
    if (beschriftungen_)
        return *beschriftungen_;
    // Stored before anything is read, so that a family without a caption table is also settled
    // after the first call.
    QStringList &texte = beschriftungen_.emplace();
    const Beschriftungstabelle &tabelle = druck_.beschriftungen;
    if (tabelle.tabelle.isEmpty())
        return texte;
    db::Database &datenbank = *beleg_.kopf().database();
    const QString sprache = beleg_.kopf().fieldByName(tabelle.sprachfeld).asString().trimmed().toUpper();
    const QString spalte = tabelle.spalten.value(sprache);
    db::Query zeilen(datenbank, QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                                    .arg(datenbank.quote(tabelle.tabelle), datenbank.quote(tabelle.ordnung)));
    zeilen.open();
    // Each row adds an entry, an empty one if the document's language has no column. The captions
    // keep their places in the list that way.
    for (; !zeilen.eof(); zeilen.next())
        texte << (spalte.isEmpty() ? QString() : zeilen.value(spalte).toString());
    return texte;
}

const QList<QPoint> &Drucklauf::gruppenVersaetze(const QString &name)
{
    auto gelesen = gruppenVersaetze_.find(name);
    if (gelesen == gruppenVersaetze_.end()) {
        // Only page kinds with adjustable fields keep a row; the others
        // (and stores without the table) print at the fixed places.
        Seitenart seitenart = seitenartNamens(name);
        for (const Seitenart &eigene : druck_.seitenarten) {
            if (eigene.name == name && !eigene.justierbareFelder.isEmpty())
                seitenart = eigene;
        }
        QList<QPoint> versaetze;
        if (!seitenart.justierbareFelder.isEmpty() && beleg_.kopf().database())
            versaetze = S_FelderJust_Versaetze(*beleg_.kopf().database(), name);
        // An empty result is kept as well, so a page kind is looked up once a run. The reference
        // returned points into the hash and should be used at once, since a later insert may move
        // the entries.
        gelesen = gruppenVersaetze_.insert(name, versaetze);
    }
    return *gelesen;
}

void Drucklauf::blattInhaltDrucken(print::Canvas &canvas, int blatt, int kopie)
{
    const Blattart &art = blattart(blatt);
    const Blattaufteilung &aufteilung = druck_.aufteilung;
    // The carry-over comes first because uebertrag() may walk through the lines; the table is set
    // to the sheet's first line only afterwards. Both totals must stand before the head prints.
    // With a carry-over of 100 and lines of 20 and 30, the head shows 100, the second line sees a
    // running total of 120, and the foot and the next sheet get 150.
    blattAnfang_ = uebertrag(blatt);
    laufend_ = blattAnfang_;
    db::Table *zeilen = beleg_.positionen();
    if (zeilen && zeilenweise() && !tabellenweise())
        zeilen->gotoBookmark(zeilenplan().value(blatt - 1).zeile);
    else if (zeilen)
        zeilen->findNearest({belegNr(), aufteilung.erstePosition(blatt)});
    Druckkontext k = kontext(blatt, kopie);
    positionenDrucken(canvas, art.kopf, k);
    haken_.zeichnen(*this, canvas, k, Druckhaken::Teil::Kopf);
    fortschrittSchritt();

    if (zeilenweise()) {
        zeilenDrucken(canvas, blatt, k);
    } else {
        const int anzahl = aufteilung.positionenAuf(blatt, anzahlPositionen());
        for (int zeile = 0; zeilen && zeile < anzahl && !zeilen->eof(); ++zeile) {
            // The first line prints at its declared place; dy grows only from the second one on.
            if (zeile > 0)
                k.dy += naechsterAbstand(art);
            positionenDrucken(canvas, art.posten, k);
            if (zeile < art.postenStellen.size()) {
                // These parts have a fixed place for each line, so they print from a copy of the
                // context without the line shift.
                Druckkontext stelle = k;
                stelle.dy = 0;
                positionenDrucken(canvas, art.postenStellen[zeile], stelle);
            }
            haken_.zeichnen(*this, canvas, k, Druckhaken::Teil::Posten);
            // Added after the line and its drawing, which therefore still see the total without
            // this line.
            laufsummenAddieren(druck_.summen, *zeilen, laufend_);
            zeilen->next();
        }
    }
    fortschrittSchritt();
    // The foot stands at its own place, however far the lines have moved dy.
    k.dy = 0;
    positionenDrucken(canvas, art.fuss, k);
    haken_.zeichnen(*this, canvas, k, Druckhaken::Teil::Fuss);
    fortschrittSchritt();
    // Kept for the sheet with the next number. A further copy of this sheet starts from the same
    // carry-over and writes the same value again.
    uebertraege_[blatt + 1] = laufend_;
}

// From the sheets printed before, else by reading the lines before the
// sheet (a run that begins further on): every copy of a sheet starts from
// the same carry-over.
QList<double> Drucklauf::uebertrag(int blatt)
{
    const QList<Laufsumme> &summen = druck_.summen;
    if (summen.isEmpty())
        return {};
    if (const auto gemerkt = uebertraege_.constFind(blatt); gemerkt != uebertraege_.constEnd())
        return *gemerkt;
    QList<double> werte(summen.size(), 0.0);
    db::Table *zeilen = beleg_.positionen();
    // If the run begins at sheet 3, the lines of sheets 1 and 2 are added up here once and kept.
    // This moves the table's position, so the caller has to place it again.
    const int vorher = positionenVor(blatt);
    if (zeilen && vorher > 0) {
        zeilen->first();
        for (int zeile = 0; zeile < vorher && !zeilen->eof(); ++zeile) {
            laufsummenAddieren(summen, *zeilen, werte);
            zeilen->next();
        }
    }
    uebertraege_[blatt] = werte;
    return werte;
}

QString Drucklauf::summenWert(const QString &name) const
{
    const QList<Laufsumme> &summen = druck_.summen;
    for (int i = 0; i < summen.size(); ++i) {
        // Before the first sheet's contents print, both lists are empty. The size checks then let
        // the name fall through to the null string instead of reading past the end.
        if (name == summen[i].uebertrag && i < blattAnfang_.size())
            return sys::german::formatNumber(blattAnfang_[i], 2);
        if (name == summen[i].summe && i < laufend_.size())
            return sys::german::formatNumber(laufend_[i], 2);
    }
    return {};
}

int Drucklauf::naechsterAbstand(const Blattart &art)
{
    // The sheet's own distance wins, then the family's fixed one if no parameter field is named.
    // Otherwise S_PARAME is asked, anew for each further line, and a value below 1 or one that is
    // no number falls back to the fixed distance.
    if (art.abstand > 0)
        return art.abstand;
    const Postenabstand &abstand = druck_.abstand;
    if (abstand.parameterfeld.isEmpty())
        return abstand.abstand;
    const int gelesen =
        db::Query::scalar(*beleg_.kopf().database(),
                          QStringLiteral("SELECT \"%1\" FROM \"S_PARAME\"").arg(abstand.parameterfeld))
            .toInt();
    return gelesen >= 1 ? gelesen : abstand.abstand;
}
