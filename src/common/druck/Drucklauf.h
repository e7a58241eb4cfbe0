#pragma once

#include "common/belegart/Belegart.h"
#include "common/druck/Belegdruck.h"
#include "common/druck/Druckjob.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QSet>
#include <memory>
#include <optional>

class Druckbeleg;
class Druckeinstellungen;
struct Zeilenblock;
class Zeilentabellen;
class Druckhaken;
struct Druckkontext;

namespace db {
class Database;
class Table;
}
namespace print {
class Canvas;
class RecordingBackend;
}

// Where a run shows how far it is (the print dialog's progress bar); a run
// without a dialog shows nothing.
class Druckanzeige
{
public:
    virtual ~Druckanzeige() = default;
    virtual void fortschritt(int /*prozent*/) {}
};

// One print of one document from its job (Druckjob), as its family
// declares it: the choices the family refuses to print without, the sheets
// chosen, the prompts before the sheets, then every sheet and copy in the
// declared order, each its own job on its page kind's printer with its
// offsets, the form on blank paper with its copy sets and backs, and the
// declared contents with the running totals.
class Drucklauf
{
public:
    Drucklauf(const Belegart &art, Druckbeleg &beleg, Druckeinstellungen &einstellungen, Druckhaken &haken,
              Druckauftraege &auftraege, Druckjob job, Druckanzeige *anzeige = nullptr);
    ~Drucklauf();
    Drucklauf(const Drucklauf &) = delete;
    Drucklauf &operator=(const Drucklauf &) = delete;

    // Answers false where the dialog stays open for a correction or after a
    // cancelled prompt that leaves it open.
    bool ausfuehren();

    const Belegart &art() const { return art_; }
    const Druckjob &job() const { return job_; }
    // The family's hook may note what the clerk typed during the run.
    Druckjob &job() { return job_; }
    db::Table &kopf();
    db::Table *positionen();
    qint64 belegNr() const { return job_.belegNr; }
    bool istMaster() const { return job_.belegNr == Belegart::MasterFormularNr; }
    int anzahlPositionen() const;
    // The sheets of the document: its lines spread by count, or laid out by
    // the lines they print (Zeilenbereich), or as the family's hook counts them.
    int blaetter();
    int medium() const { return job_.medium; }
    bool weissesPapier() const;
    // The item of a declared choice, or what no choice counts as; -1: no
    // choice of that name.
    int wahlIndex(const QString &name) const;
    std::optional<bool> haekchenGesetzt(const QString &name) const;
    Druckauftraege &auftraege() { return auftraege_; }
    Druckeinstellungen &einstellungen() { return einstellungen_; }

    // What a sheet is printed against: the tables, sheet and copy, the
    // medium, the engine's values and the family's.
    Druckkontext kontext(int blatt, int kopie = 1);
    // The declared contents of a sheet onto the open job's page: the head,
    // the sheet's lines in their blocks and the foot, with the family's
    // drawings after each; the running totals move on with the lines.
    void blattInhaltDrucken(print::Canvas &canvas, int blatt, int kopie = 1);
    const Blattart &blattart(int blatt) const;
    // The page kind a sheet prints on: its own, else the family's first.
    QString seitenart(int blatt) const;

    // The progress over one sheet: it starts at 0, moves one of `schritte`
    // equal steps with each fortschrittSchritt() (or to the next of the
    // given per-cent marks) and stands at 100 when the sheet is done. A
    // sheet drawn inside another takes its steps from the outer one.
    class Blattfortschritt
    {
    public:
        Blattfortschritt(Drucklauf &lauf, int schritte);
        Blattfortschritt(Drucklauf &lauf, QList<int> marken);
        ~Blattfortschritt();
        Blattfortschritt(const Blattfortschritt &) = delete;
        Blattfortschritt &operator=(const Blattfortschritt &) = delete;

    private:
        Drucklauf &lauf_;
        bool aussen_;
    };
    void fortschrittSchritt();

private:
    enum class Antwort { Weiter, Auslassen, KopieEnde, Ende };
    // Where a sheet printed by lines begins: the line's block (from 0, and
    // its bookmark) and the first piece of it on the sheet.
    struct Blattanfang
    {
        int gruppe = 0;
        int stueck = 0;
        QVariantList zeile;
        // A sheet after the last line's that carries the trailing block alone.
        bool nurSchluss = false;
    };

    std::optional<Blattbereich> bereich();
    // Asks the prompts due before the sheet.
    Antwort fragen(int blatt);
    // The prompts of a sheet not left out already; false ends the run. A
    // cancel that ends the copy answers true, the copy stopped.
    bool gefragt(int blatt);
    bool angekreuzt(int blatt) const;
    // Whether the sheet's condition holds for the document printed.
    bool fuerDiesenBeleg(int blatt);
    // offenLassen: the job stays open for the next sheet (Blattart::fortsetzung).
    void blattDrucken(int blatt, int kopie, bool offenLassen = false);
    void satzkopieDrucken(const Blattart &art, int blatt, int seite, bool weiter, const QString &titel);
    void rueckseitenDrucken(const Blattart &art, int blatt);
    // Whether the print settings have the row the sheet prints with.
    bool hatZeile(int blatt) const;
    int kopien(int blatt);
    // The copies of a set printed on blank paper, the ticked ones.
    QList<int> satzKopien(const Blattart &art) const;
    void fortschrittZeigen(int prozent);

    bool zeilenweise() const;
    // Printed by lines over several line tables (Zeilenbereich::tabellen).
    bool tabellenweise() const;
    const QList<Blattanfang> &zeilenplan();
    // The sheet's blocks by the lines they print.
    void zeilenDrucken(print::Canvas &canvas, int blatt, Druckkontext &kontext);
    // The trailing block (Blattart::schluss) as it prints; no pieces, no height.
    Zeilenblock schlussMessen(print::Canvas &canvas, const Druckkontext &kontext);
    // Lines before the sheet, counted where they began.
    int positionenVor(int blatt);

    // The totals at the start of the sheet, from the sheets before.
    QList<double> uebertrag(int blatt);
    QString summenWert(const QString &name) const;
    int naechsterAbstand(const Blattart &art);
    // The captions in the document's language, read once per run.
    const QStringList &beschriftungen();
    // The S_FelderJust offsets of a sheet's page kind, read once per run.
    const QList<QPoint> &gruppenVersaetze(const QString &seitenart);

    const Belegart &art_;
    const Belegart::Druck &druck_;
    Druckbeleg &beleg_;
    Druckeinstellungen &einstellungen_;
    Druckhaken &haken_;
    Druckauftraege &auftraege_;
    Druckjob job_;
    Druckanzeige *anzeige_;
    QList<bool> gefragt_;
    // Sheets whose own question was cancelled, and those asked it.
    QSet<int> ausgelassen_;
    QHash<int, bool> blattGefragt_;
    // A prompt cancelled the rest of the copy (Aufforderung::abbruchEndetKopie).
    bool kopieAngehalten_ = false;
    bool schliessen_ = true;
    // Blank paper with a duplex printer: the backs join their copies' jobs.
    bool duplex_ = false;

    bool blattLaeuft_ = false;
    QList<int> marken_{100};
    int getan_ = 0;
    // The running totals: at the start of each sheet printed so far, and
    // while a sheet prints.
    QMap<int, QList<double>> uebertraege_;
    QList<double> laufend_;
    QList<double> blattAnfang_;
    QHash<QString, QList<QPoint>> gruppenVersaetze_;
    std::optional<QList<Blattanfang>> zeilenplan_;
    std::unique_ptr<Zeilentabellen> tabellen_;
    std::optional<QStringList> beschriftungen_;
    std::unique_ptr<print::RecordingBackend> messgeraet_;
    std::unique_ptr<print::Canvas> messflaeche_;
};

// The item of a declared choice the job holds, or what no choice counts as;
// -1: no choice of that name.
int druckwahlIndex(const Belegart::Druck &druck, const Druckjob &job, const QString &name);
// Whether the choices the family refuses to print without are made; shows
// the first one's message where not.
bool druckwahlenGemacht(const Belegart::Druck &druck, const Druckjob &job);
// The passes a job prints, in their order, each as the declaration of one
// run (Belegart::Druck::durchgaenge); without declared passes the
// declaration itself.
QList<Belegart> druckdurchgaenge(const Belegart &art, const Druckjob &job);
// A job printed: once its choices are made, one run for each of its passes
// in turn; false as soon as a run answers false (the rest left out).
bool durchgaengeDrucken(const Belegart &art, Druckbeleg &beleg, Druckeinstellungen &einstellungen,
                        Druckhaken &haken, Druckauftraege &auftraege, const Druckjob &job,
                        Druckanzeige *anzeige = nullptr);

// A print without a dialog: the document `job.belegNr` of the family on the
// database, printed as the job says on the printers of the user's print
// settings. Answers false when there is no such document or the run stops
// for a correction.
bool belegDrucken(const Belegart &art, db::Database &datenbank, const Druckjob &job);
