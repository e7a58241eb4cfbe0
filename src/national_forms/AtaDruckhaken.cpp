/*
 * Decides which sheets of a carnet print and draws the goods list on the backs. vorLauf() must
 * come first: it turns the clerk's page choice into a set of sheet numbers. During the run wert()
 * answers from that set whether a sheet prints, and zeichnen() fills the backs. The set is the one
 * state they share and is built afresh for each run.
 */
#include "national_forms/AtaDruckhaken.h"

#include "common/druck/Drucklauf.h"
#include "common/druck/TfrmBelegdruck.h"
#include "national_forms/AtaRueckseite.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString ataVorderseite()
{
    return u"ATA"_s;
}

QString ataRueckseite()
{
    return u"ATA RÜCKSEITE"_s;
}

QString ataKaution()
{
    return u"CheckBox1"_s;
}

QString ataGewaehlt()
{
    return u"AtaSeiteGewaehlt"_s;
}

namespace {

// The sheets of the run: page kind k (1 to 6) its front 2k - 1 and back 2k,
// 7 the back alone after them; others none.
QList<int> blaetterDerArt(int art)
{
    // Kind 3 gives sheets 5 and 6. The numbers follow the order in which AtaDruck() lists the
    // sheets.
    if (art >= 1 && art <= ataSeitenarten)
        return {2 * art - 1, 2 * art};
    if (art == ataSeitenarten + 1)
        return {2 * ataSeitenarten + 1};
    return {};
}

bool istRueckseite(int blatt)
{
    // Backs have even numbers, except the single back at the end, which is 13.
    return blatt % 2 == 0 || blatt == 2 * ataSeitenarten + 1;
}

// Reads the lines, the three totals and the insurance tick anew on each call, so the check before
// the run and the drawing work from the same sources. Without a goods table the list is empty, and
// a tick that has no value counts as not set.
AtaRueckseite rueckseite(Drucklauf &lauf)
{
    QList<AtaRueckseite::Zeile> zeilen;
    if (db::Table *waren = lauf.positionen())
        zeilen = AtaRueckseite::lesen(*waren);
    db::Table &kopf = lauf.kopf();
    const QStringList summen{kopf.fieldByName(u"Summe1"_s).asString(), kopf.fieldByName(u"Summe2"_s).asString(),
                             kopf.fieldByName(u"Summe3"_s).asString()};
    return AtaRueckseite(zeilen, summen, lauf.haekchenGesetzt(ataKaution()).value_or(false));
}

} // namespace

// Returns true on all paths, even when nothing is to print; an empty set then keeps the sheets
// back through wert().
bool AtaDruckhaken::vorLauf(Drucklauf &lauf)
{
    blaetter_.clear();
    Druckjob &job = lauf.job();
    QList<int> arten;
    // All pages means kinds 1 to 6; the single back, kind 7, prints just when its number is asked
    // for.
    if (job.bereich == Druckjob::Alles) {
        for (int art = 1; art <= ataSeitenarten; ++art)
            arten << art;
    } else {
        bool vonZahl = false;
        bool bisZahl = false;
        const int von = job.von.trimmed().toInt(&vonZahl);
        const int bis = job.bis.trimmed().toInt(&bisZahl);
        // Text that is no number: the run's own message.
        if (!vonZahl || !bisZahl)
            return true;
        // A range of 3 to 5 gives kinds 3, 4 and 5, thus sheets 5 to 10; a range of 5 to 3 gives
        // kind 5 alone. Without a range, bis is not used.
        arten << von;
        // The first kind even where the range runs backwards.
        for (int art = von + 1; job.bereich == Druckjob::VonBis && art <= bis; ++art)
            arten << art;
    }
    const int kopien = lauf.auftraege().kopien(ataVorderseite());
    job.kopien = kopien;
    // The clerk's numbers are page kinds, not sheets. The run is therefore told to take all
    // sheets, and the set picks among them; left as it was, the range would be applied to the
    // wrong count.
    job.bereich = Druckjob::Alles;
    if (kopien <= 0)
        return true;
    for (int art : std::as_const(arten)) {
        for (int blatt : blaetterDerArt(art))
            blaetter_.insert(blatt);
    }
    const bool mitRueckseite = std::any_of(blaetter_.begin(), blaetter_.end(), istRueckseite);
    // Checked once before the run. If the list does not fit, all backs drop out and the chosen
    // fronts still print.
    if (mitRueckseite && !rueckseite(lauf).passt()) {
        ui::showInformation(u"Die Warenliste passt nicht auf die Rückseite !"_s);
        blaetter_.removeIf(istRueckseite);
    }
    return true;
}

QString AtaDruckhaken::wert(Drucklauf &, const QString &name, const Druckkontext &kontext)
{
    if (name == ataGewaehlt())
        return blaetter_.contains(kontext.blatt) ? u"1"_s : u"0"_s;
    return {};
}

void AtaDruckhaken::zeichnen(Drucklauf &lauf, print::Canvas &canvas, const Druckkontext &kontext, Teil teil)
{
    // Fronts are drawn from their field positions, so the hook leaves them alone, as it does the
    // other parts of a back.
    if (teil != Teil::Kopf || !istRueckseite(kontext.blatt))
        return;
    canvas.setFont(kontext.schriftName, kontext.hoehe, kontext.schriftStil);
    canvas.setPen(1);
    rueckseite(lauf).zeichnen(canvas);
}
