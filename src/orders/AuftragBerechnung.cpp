/*
 * Recalculates an order's calculation lines from the sum of its positions and the tax rate in the
 * parameters. AuftragBerechnen opens a post group and hands over to berechnungSchreiben, which
 * settles pending edits, adds up the positions, collects the lines and lets berechnungszeilen work
 * out the amounts without touching a table. Amounts are written only after each one has been
 * worked out and fits its field. A message is passed back as text and shown once the group is
 * committed.
 */
#include "orders/AuftragBerechnung.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/belegart/Druckpositionen.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Table.h"
#include "platform/db/TextFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumberEntry.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString texteTabelle = u"TEXTE"_s;

// The table's controls stand still while the run walks it, and it comes
// back to the line it stood on.
class Stillstand
{
public:
    // The bookmark is taken here, before the caller moves the table.
    explicit Stillstand(db::Table &tabelle) : tabelle_(tabelle), marke_(tabelle.bookmark())
    {
        tabelle_.disableControls();
    }
    ~Stillstand()
    {
        // A destructor must not throw, so a failed return to the old line is swallowed. The
        // controls are enabled outside the try and come back either way.
        try {
            if (tabelle_.isOpen() && !tabelle_.isEmpty())
                tabelle_.returnTo(marke_);
        } catch (...) {
        }
        tabelle_.enableControls();
    }
    // A copy would enable the controls a second time for one disabling.
    Stillstand(const Stillstand &) = delete;
    Stillstand &operator=(const Stillstand &) = delete;

private:
    db::Table &tabelle_;
    db::Bookmark marke_;
};

// A position without an amount adds nothing but still counts: 10, null and 5 give the sum 15 and
// the count 3.
double positionssumme(Belegregister &auftrag, qint64 nummer, int *anzahl)
{
    double summe = 0;
    const QList<Datensatzwerte> positionen = auftrag.zeilenwerte(QString(), nummer, {u"quersum"_s});
    for (const Datensatzwerte &position : positionen) {
        const QVariant wert = position.wert(0);
        if (!wert.isNull())
            summe += wert.toDouble();
    }
    *anzahl = int(positionen.size());
    return summe;
}

void zeilenLeeren(Belegregister &auftrag, db::Table &texte)
{
    if (texte.isEmpty())
        return;
    texte.disableControls();
    try {
        db::Transaction schreiben(auftrag.datenbank());
        texte.first();
        // Removing shrinks the table, so the loop needs no next().
        while (!texte.isEmpty())
            texte.remove();
        schreiben.commit();
    } catch (...) {
        // The transaction object is already gone here, uncommitted; the table is read anew before
        // its controls return.
        texte.refresh();
        texte.enableControls();
        throw;
    }
    texte.enableControls();
}

} // namespace

// Stored amounts are compared as text, so a change of this format makes the computed ones count as
// changed.
QString auftrag::berechnungsbetrag(double betrag)
{
    return zahlGerundet(betrag, 2, 11);
}

// The lines work on a running sum, so their order matters. With positions of 100 and a rate of 19,
// Zwischensumme shows 100, Aufschlag 10 raises the sum to 110, MWSt shows 20.90 and Endsumme
// 130.90. A line of another kind keeps its text and leaves the sum alone. On failure fehler, if
// given, receives the line's index.
std::optional<QStringList> auftrag::berechnungszeilen(double positionssumme, double mwst,
                                                      const QList<Berechnungszeile> &zeilen, int *fehler)
{
    double summe = positionssumme;
    QStringList betraege;
    betraege.reserve(zeilen.size());
    for (int i = 0; i < zeilen.size(); ++i) {
        const Berechnungszeile &zeile = zeilen[i];
        QString betrag = zeile.betrag;
        if (zeile.ken == u"Zwischensumme" || zeile.ken == u"Endsumme") {
            betrag = berechnungsbetrag(summe);
        } else if (zeile.ken == u"MWSt") {
            // The sum takes the tax unrounded; only the text is rounded.
            const double steuer = mwst * summe / 100;
            betrag = berechnungsbetrag(steuer);
            summe += steuer;
        } else if (zeile.ken == u"Aufschlag" || zeile.ken == u"Abschlag") {
            const std::optional<double> zahl = db::parseNumber(zeile.betrag.trimmed());
            if (!zahl || !std::isfinite(*zahl)) {
                if (fehler)
                    *fehler = i;
                return std::nullopt;
            }
            // A deduction typed as 5 or -5 lowers the sum by 5 both times, while a surcharge keeps
            // its sign.
            summe += zeile.ken == u"Aufschlag" ? *zahl : -std::fabs(*zahl);
        }
        betraege << betrag;
    }
    return betraege;
}

namespace {

// The run's writes; the message that stopped it, if any.
std::optional<QString> berechnungSchreiben(Belegregister &auftrag, db::Table &positionen, db::Table &texte)
{
    positionen.checkBrowseMode();
    texte.checkBrowseMode();
    const qint64 nummer = auftrag.aktuelleNummer();
    int anzahl = 0;
    const double summe = positionssumme(auftrag, nummer, &anzahl);
    // Without positions the calculation lines are deleted, which counts as success.
    if (anzahl == 0) {
        zeilenLeeren(auftrag, texte);
        return std::nullopt;
    }
    if (texte.isEmpty())
        return std::nullopt;
    db::Table &parameter = auftrag.parameter();
    parameter.refresh();
    const double mwst = parameter.fieldByName(u"Mwst"_s).asFloat();

    Stillstand still(texte);
    QList<auftrag::Berechnungszeile> zeilen;
    QList<int> nummern;
    // The amount stays untrimmed, because it is compared with the new text later.
    for (texte.first(); !texte.eof(); texte.next()) {
        zeilen << auftrag::Berechnungszeile{texte.fieldByName(u"ken"_s).asString().trimmed(),
                                            texte.fieldByName(u"quersum"_s).asString()};
        nummern << texte.fieldByName(u"Pos"_s).asInteger();
    }
    int fehler = -1;
    const std::optional<QStringList> betraege = auftrag::berechnungszeilen(summe, mwst, zeilen, &fehler);
    if (!betraege) {
        const auftrag::Berechnungszeile &zeile = zeilen[fehler];
        return u"Der Betrag der Berechnungsposition %1 (%2) ist kein Gleitkomma-Zahlenwert: \"%3\".\n"
               "Die Berechnung wurde nicht aktualisiert."_s.arg(nummern[fehler])
            .arg(zeile.ken, zeile.betrag.trimmed());
    }
    // An amount too wide for the line is never cut: nothing is written then.
    const int breite = texte.fieldByName(u"quersum"_s).def().size;
    for (int i = 0; i < betraege->size(); ++i) {
        if (breite > 0 && (*betraege)[i].size() > breite)
            return ui::tooLongMessage((*betraege)[i], u"Betrag"_s, breite)
                   + u"\nDie Berechnung wurde nicht aktualisiert."_s;
    }
    // Amounts that come out as stored write nothing, and begin nothing.
    bool geaendert = false;
    for (int i = 0; i < betraege->size(); ++i)
        geaendert = geaendert || (*betraege)[i] != zeilen[i].betrag;
    if (!geaendert)
        return std::nullopt;
    try {
        db::Transaction schreiben(auftrag.datenbank());
        int i = 0;
        // Amounts are matched to rows by count, so this walk must meet the rows in the same order
        // as the first.
        for (texte.first(); !texte.eof() && i < betraege->size(); texte.next(), ++i) {
            db::Field &betrag = texte.fieldByName(u"quersum"_s);
            if (texte.setWhereChanged([&] { betrag.setAsString((*betraege)[i]); }))
                texte.post();
        }
        schreiben.commit();
    } catch (...) {
        if (texte.state() != db::DatasetState::Browse)
            texte.cancel();
        texte.refresh();
        // Thrown on so that the caller's post group is not committed.
        throw;
    }
    return std::nullopt;
}

} // namespace

// Missing or closed tables count as done; false is answered only after a message.
bool AuftragBerechnen(Belegregister &auftrag)
{
    db::Table *positionen = auftrag.positionen();
    db::Table *texte = auftrag.zeilen(texteTabelle);
    if (!positionen || !texte || !positionen->isOpen() || !texte->isOpen())
        return true;
    // The pending lines and the amounts made of them are one write; a
    // message about an amount comes after it.
    std::optional<QString> meldung;
    {
        db::PostGroup gruppe;
        meldung = berechnungSchreiben(auftrag, *positionen, *texte);
        gruppe.commit();
    }
    if (!meldung)
        return true;
    ui::messageDlg(*meldung, ui::MessageType::Error, ui::Buttons::Ok);
    return false;
}
