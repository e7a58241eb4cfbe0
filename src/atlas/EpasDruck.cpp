/*
 * Prints the EPAS declaration: a Belegart describes tables, sheet kinds and dialog to the shared
 * print run, and EpasHaken supplies values and drawing of its own. The clerk's entries reach the
 * hook either through EpasDruckParameterSetzen or inside the job, from which vorLauf unpacks them.
 * vorLauf also drops the cached plan; the first call that needs it then reads the declaration and
 * lays out its blocks, and page count, values and drawing share that one result. ZeigeEpasDruck
 * goes through the dialogs, EpasDrucken without.
 */
#include "atlas/EpasDruck.h"

#include "atlas/EpasBeleg.h"
#include "atlas/EpasFormular.h"
#include "atlas/EpasHauptseite.h"
#include "atlas/EpasPositionen.h"
#include "atlas/EpasZeichnen.h"
#include "common/druck/Druckhaken.h"
#include "common/druck/Drucklauf.h"
#include "common/dienste/Programmzustand.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/print/RecordingBackend.h"
#include "platform/ui/Dialogs.h"

#include <QDate>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString hauptseite = u"EPAS - Hauptseite"_s;
const QString positionsseite = u"EPAS - Positionen"_s;

// The record travels in the job as the dialog's edits would hold it.
void epasInDenJob(const TEpasDruckParameter &p, Druckjob &job)
{
    // The ten keys here have to match those in epasAusDemJob; a key written differently on one
    // side comes back as an empty text.
    QHash<QString, QString> &e = job.eingaben;
    e.insert(u"Label7"_s, p.afZst);
    e.insert(u"Label9"_s, p.bewilligung);
    e.insert(u"Edit1"_s, p.ortDatum);
    for (int i = 0; i < 4; ++i)
        e.insert(u"Edit%1"_s.arg(i + 2), p.ansprechpartner[i]);
    e.insert(u"Edit6"_s, p.notfallBeginn);
    e.insert(u"Edit7"_s, p.ticket);
    e.insert(u"Edit8"_s, p.stempelzeile);
}

TEpasDruckParameter epasAusDemJob(const Druckjob &job)
{
    const QHash<QString, QString> &e = job.eingaben;
    TEpasDruckParameter p;
    p.afZst = e.value(u"Label7"_s);
    p.bewilligung = e.value(u"Label9"_s);
    p.ortDatum = e.value(u"Edit1"_s);
    for (int i = 0; i < 4; ++i)
        p.ansprechpartner[i] = e.value(u"Edit%1"_s.arg(i + 2));
    p.notfallBeginn = e.value(u"Edit6"_s);
    p.ticket = e.value(u"Edit7"_s);
    p.stempelzeile = e.value(u"Edit8"_s);
    return p;
}

// The drawing of its own: the special stamp on every sheet, the emergency
// procedure's entries on the main page, and the goods items' blocks on the
// list pages, laid out (and so counted) before the first sheet prints.
class EpasHaken : public Druckhaken
{
public:
    TEpasDruckParameter parameter;

    void jobFuellen(TfrmBelegdruck &, Druckjob &job) override { epasInDenJob(parameter, job); }

    bool vorLauf(Drucklauf &lauf) override
    {
        // A job without entries keeps the parameter already set on the hook, instead of
        // overwriting it with empty texts.
        if (!lauf.job().eingaben.isEmpty())
            parameter = epasAusDemJob(lauf.job());
        // The plan is keyed by declaration number alone, so without this reset a second run of the
        // same declaration on this hook would print the data read for the first.
        geplant_.reset();
        return true;
    }

    std::optional<int> blaetter(Drucklauf &lauf) override { return 1 + int(plan(lauf).seiten.size()); }

    // Without goods items the main page alone.
    bool vorBlatt(Drucklauf &lauf, int blatt) override { return blatt == 1 || !plan(lauf).beleg.posten.isEmpty(); }

    void kontext(Drucklauf &, Druckkontext &k) override
    {
        k.schriftName = EpasSchriftname();
        k.hoehe = 3;
    }

    QString wert(Drucklauf &lauf, const QString &name, const Druckkontext &k) override
    {
        if (name == u"Heute"_s)
            return heutigesDatum().toString(u"dd.MM.yyyy"_s);
        if (name == u"Blaetter"_s)
            return QString::number(k.blaetter);
        const EpasBeleg &beleg = plan(lauf).beleg;
        if (name == u"Positionen"_s)
            return QString::number(beleg.posten.size());
        if (name == u"Container"_s)
            return beleg.container ? u"1"_s : u"0"_s;
        if (name == u"Route"_s)
            return beleg.route.join(u',');
        if (name == u"Verschluesse"_s)
            return beleg.verschluesse.join(u'\n');
        // The text after the first four letters is the number, so "Feld4" asks feld(4); a rest
        // that is no number turns into 0 and gives an empty text.
        if (name.startsWith(u"Feld"_s))
            return feld(name.mid(4).toInt());
        db::Table &kopf = lauf.kopf();
        const auto text = [&kopf](const QString &feld) { return kopf.fieldByName(feld).asString(); };
        if (name == u"TIN14"_s) {
            const QString vertreter = text(u"VER_TIN"_s);
            return vertreter.isEmpty() ? text(u"ANM_TIN"_s) : text(u"ANM_TIN"_s) + u", "_s + vertreter;
        }
        if (name == u"Warenort"_s) {
            const QString code = text(u"LadeOrt_Code"_s);
            return !code.isEmpty() ? code
                                   : text(u"LadeOrt_Street"_s) + u' ' + text(u"LadeOrt_Plz"_s) + u' '
                                         + text(u"LadeOrt_Ort"_s);
        }
        // Two header fields in one name: in "A + B" the separator is found at 1, so left(1) gives
        // "A" and mid(4) gives "B". A name that matches nothing gives an empty text.
        if (const qsizetype plus = name.indexOf(u" + "_s); plus > 0)
            return text(name.left(plus)) + u' ' + text(name.mid(plus + 3));
        return {};
    }

    void zeichnen(Drucklauf &lauf, print::Canvas &canvas, const Druckkontext &k, Teil teil) override
    {
        if (teil != Teil::Fuss)
            return;
        EpasSonderstempelDrucken(canvas, parameter, k.schriftStil);
        if (k.blatt == 1)
            notfallDrucken(canvas, k);
        else
            listeDrucken(lauf, canvas, k);
    }

private:
    // bloecke runs parallel to beleg.posten, and the sections in seiten refer to a block by that
    // index, so the three have to be rebuilt together.
    struct Plan
    {
        qint64 belegNr = 0;
        EpasBeleg beleg;
        QList<EpasBlock> bloecke;
        QList<QList<EpasAbschnitt>> seiten;
    };

    // Reads and lays out on first use, then answers from the cache until vorLauf resets it or the
    // run stands on another declaration. The reference points into geplant_ and ends with either.
    const Plan &plan(Drucklauf &lauf)
    {
        if (geplant_ && geplant_->belegNr == lauf.belegNr())
            return *geplant_;
        Plan &p = geplant_.emplace();
        p.belegNr = lauf.belegNr();
        p.beleg = EpasBelegLesen(*lauf.kopf().database(), lauf.positionen(), lauf.belegNr());
        // The measuring canvas draws to a recorder, not a printer, so text can be measured before
        // a sheet exists; it is built once and serves later plans too.
        if (!messflaeche_) {
            messgeraet_ = std::make_unique<print::RecordingBackend>();
            messflaeche_ = std::make_unique<print::Canvas>(*messgeraet_);
        }
        // blaetter hands over no print context, so the style for measuring is taken from one
        // fetched here. It has to agree with the style used for drawing, or the measured heights
        // no longer fit.
        const print::FontStyles stil = druckkontextInAusdruckschrift().schriftStil;
        for (const EpasPosten &posten : std::as_const(p.beleg.posten))
            p.bloecke << EpasBlockLegen(*messflaeche_, posten, stil);
        p.seiten = EpasSeitenplan(p.bloecke);
        return p;
    }

    QString feld(int nummer) const
    {
        switch (nummer) {
        case 3:
            return parameter.ortDatum;
        case 4:
        case 5:
        case 6:
        case 7:
            return parameter.ansprechpartner[nummer - 4];
        default:
            return {};
        }
    }

    // Begun at and the ticket number behind their labels' width in the data font.
    void notfallDrucken(print::Canvas &canvas, const Druckkontext &k)
    {
        // The font comes first because textWidth below measures in the font that is set.
        EpasSchriftSetzen(canvas, true, 0, k.schriftStil);
        canvas.textOut(1520 + canvas.textWidth(u"Begonnen am  "_s), 2250, parameter.notfallBeginn);
        canvas.textOut(1490 + canvas.textWidth(u"Ticket-Nr.:  "_s), 2340, parameter.ticket);
    }

    void listeDrucken(Drucklauf &lauf, print::Canvas &canvas, const Druckkontext &k)
    {
        const Plan &p = plan(lauf);
        int y = epasListeOben;
        bool abgeschnitten = false;
        // Sheet 2 is the first list page, hence index 0; value() gives an empty list for a page
        // the plan lacks. A block of height 500 split at 300 gives the section 0 to 300 here, and
        // as 300 is less than 500 the flag is set; the rest, 300 to 500, leaves it false on the
        // next sheet.
        for (const EpasAbschnitt &a : p.seiten.value(k.blatt - 2)) {
            EpasBlockZeichnen(canvas, p.bloecke[a.posten], a.von, a.bis, y, k.schriftStil);
            y += a.bis - a.von;
            abgeschnitten = a.bis < p.bloecke[a.posten].hoehe;
        }
        canvas.setPen(4);
        // A block going on over the page closes here as a whole one would.
        if (abgeschnitten)
            canvas.line(202, y, 2033, y);
        // The side and middle lines are drawn last because they end at y, which is known only
        // after the sections are placed.
        canvas.line(202, 260, 202, y);
        canvas.line(2033, 260, 2033, y);
        canvas.setPen(1);
        canvas.line(1115, 260, 1115, y);
    }

    std::optional<Plan> geplant_;
    // The canvas refers to the recorder, so it is declared after it and destroyed before it.
    std::unique_ptr<print::RecordingBackend> messgeraet_;
    std::unique_ptr<print::Canvas> messflaeche_;
};

Auftragstitel epasAuftrag()
{
    return {.name = u"EPAS - Ausfuhr/Sicherheit"_s};
}

} // namespace

const Belegart &AtlasEpasDruck()
{
    // Built at the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const Belegart art = [] {
        Belegart a;
        a.tabellen.kopf = u"AtlasKopf"_s;
        a.tabellen.positionen = u"AtlasWare"_s;
        Belegart::Druck &d = a.druck;
        d.seitenarten = {Seitenart{hauptseite}, Seitenart{positionsseite}};
        d.einDrucker = true;
        d.zeileMitErstemDrucker = true;
        d.dialogName = u"TAtlasEPASPrintFrm"_s;
        d.dialogTitel = u"Druck EPAS BelegNr.: "_s;
        d.weissesPapier = 0;
        d.blattarten = {
            Blattart{.seitenart = hauptseite,
                     .auftrag = epasAuftrag(),
                     .verschiebung = {10, 20},
                     .kopf = EpasHauptseiteDaten(),
                     .satz = 3,
                     .satzFormular = EpasHauptformular,
                     .satzJeAuftrag = true},
            Blattart{.seitenart = positionsseite,
                     .auftrag = epasAuftrag(),
                     .verschiebung = {0, 50},
                     .kopf = EpasPositionsKopfDaten(),
                     .satz = 3,
                     .satzFormular = [](int) -> const Linierung & { return EpasPositionsformular(); },
                     .satzJeAuftrag = true},
        };
        d.kopienfolge = Kopienfolge::JeBeleg;
        d.haken = [] { return std::make_unique<EpasHaken>(); };
        d.einstellungsMuster = {u"EPAS*"_s};
        d.druckermenue = {.parameter = u"... Parameter einstellen"_s};
        return a;
    }();
    return art;
}

void EpasDruckParameterSetzen(TAtlasEPASPrintFrm &form, const TEpasDruckParameter &parameter)
{
    if (auto *haken = dynamic_cast<EpasHaken *>(&form.haken()))
        haken->parameter = parameter;
}

void EpasDruckformZeigen(int belegNr, const TEpasDruckParameter &parameter, db::Database &datenbank,
                         QWidget *parent)
{
    TAtlasEPASPrintFrm form(datenbank, parent);
    form.setWindowTitle(AtlasEpasDruck().druck.dialogTitel + QString::number(belegNr));
    EpasDruckParameterSetzen(form, parameter);
    form.aufBelegZeigen(belegNr);
}

void ZeigeEpasDruck(int belegNr, QWidget *parent)
{
    ZeigeEpasDruck(belegNr, db::Database::alias(u"Z_Tavero"_s), parent);
}

void ZeigeEpasDruck(int belegNr, db::Database &datenbank, QWidget *parent)
{
    db::Table kopf(datenbank, u"AtlasKopf"_s);
    kopf.open();
    // findKey also places kopf on the row that EpasDruckFelderVorbereiten reads from below.
    if (!kopf.findKey({belegNr})) {
        ui::messageBox(u"Die BelegNr konnte nicht gefunden werden!"_s, u"Fehler!"_s, ui::Buttons::Ok,
                       ui::MessageType::Error);
        return;
    }
    TEpasDruckParameter parameter = EpasDruckFelderVorbereiten(kopf);
    if (!ZeigeEpasFelder(parameter, parent))
        return;
    EpasDruckformZeigen(belegNr, parameter, datenbank, parent);
}

bool EpasDrucken(db::Database &datenbank, qint64 belegNr, const TEpasDruckParameter &parameter,
                 std::optional<int> kopien)
{
    Druckjob job;
    job.belegNr = belegNr;
    job.kopien = kopien;
    // epasInDenJob inserts all ten keys even for empty texts, so the job's entries are not empty
    // and vorLauf takes them over.
    epasInDenJob(parameter, job);
    return belegDrucken(AtlasEpasDruck(), datenbank, job);
}
