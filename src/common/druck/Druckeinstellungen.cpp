/*
 * Keeps printer, offsets and copies per page kind in one table opened on first use, and prints
 * with them. Reading and storing go through zeileSuchen(), which moves that table's single cursor,
 * so the fields are used right after the search. Stored printer names are resolved against the
 * current printer list at each reading; an empty result leads to a fallback or to a question to
 * the clerk. The printer list, the device factory and the program's current printer are shared by
 * the whole process, apart from any one object.
 */
#include "common/druck/Druckeinstellungen.h"

#include "common/dienste/Arbeitskopie.h"
#include "common/druck/TfrmDrucker.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/print/PrintJob.h"
#include "platform/print/PrinterBackend.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PostErrors.h"

#include <QAction>
#include <QMenu>
#include <optional>
#include <utility>

namespace {

DruckerListeQuelle &listeQuelle()
{
    // Made on first use and kept until the program ends; while it is empty, installierteDrucker()
    // asks for the installed printers.
    static DruckerListeQuelle quelle;
    return quelle;
}

DruckerAnschluss &anschluss()
{
    static DruckerAnschluss anschluss;
    return anschluss;
}

QString &gewaehlterDrucker()
{
    static QString drucker;
    return drucker;
}

} // namespace

std::unique_ptr<print::PrintBackend> druckerGeraet(const QString &drucker)
{
    if (anschluss())
        return anschluss()(drucker);
    return std::make_unique<print::PrinterBackend>(drucker);
}

QString aktuellerDrucker()
{
    const print::PrinterList drucker = installierteDrucker();
    // The choice is resolved at each call and stays stored as typed in: while it names no
    // installed printer the default steps in, and it counts again once the name resolves.
    const QString gewaehlt = drucker.resolve(gewaehlterDrucker());
    return gewaehlt.isEmpty() ? drucker.defaultName : gewaehlt;
}

void setAktuellerDrucker(const QString &druckerName)
{
    gewaehlterDrucker() = druckerName;
}

print::PrinterList installierteDrucker()
{
    return listeQuelle() ? listeQuelle()() : print::PrinterList::installed();
}

DruckerListeQuelle setDruckerListeQuelle(DruckerListeQuelle quelle)
{
    // Handing back the old source lets the caller put it in place again afterwards.
    return std::exchange(listeQuelle(), std::move(quelle));
}

DruckerAnschluss setDruckerAnschluss(DruckerAnschluss neuerAnschluss)
{
    return std::exchange(anschluss(), std::move(neuerAnschluss));
}

Druckeinstellungen::Druckeinstellungen(const Belegart::Druck &druck, db::DataSource *parameter)
    : Druckeinstellungen(druck, db::Database::alias(QStringLiteral("Razazu")), parameter)
{
}

Druckeinstellungen::Druckeinstellungen(const Belegart::Druck &druck, db::Database &benutzer,
                                       db::DataSource *parameter)
    : zeilenAnlegen_(druck.zeilenAnlegen)
    , zeileMitErstemDrucker_(druck.zeileMitErstemDrucker)
    , positionsabstand_(druck.positionsabstand)
    , parameter_(parameter)
    , benutzer_(benutzer)
{
    // The names keep the declared order, because the first one stands in wherever a caller gives
    // no page kind.
    for (const Seitenart &seitenart : druck.seitenarten)
        seitenarten_ << seitenart.name;
    arten_ = druck.seitenarten;
}

Druckeinstellungen::~Druckeinstellungen() = default;

QString Druckeinstellungen::keinDrucker()
{
    return QStringLiteral("-1");
}

bool Druckeinstellungen::keinerGewaehlt(const QString &gespeichert)
{
    // Blanks around the text and the case of the port name don't matter: " lpt1 " counts as none
    // chosen, while "LPT1:" counts as a choice.
    const QString text = gespeichert.trimmed();
    return text.isEmpty() || text == keinDrucker() || text.compare(QLatin1String("LPT1"), Qt::CaseInsensitive) == 0;
}

db::Table &Druckeinstellungen::tabelle()
{
    if (!tabelle_) {
        // The table is held locally until open() has succeeded. Should opening throw, tabelle_
        // stays null and the next call tries again instead of working on a closed table.
        auto tabelle = std::make_unique<db::Table>(benutzer_, QStringLiteral("S_BENUTZ"));
        ui::showPostErrors(*tabelle);
        tabelle->open();
        tabelle_ = std::move(tabelle);
    }
    return *tabelle_;
}

QString Druckeinstellungen::seiteOderErste(const QString &seitenart) const
{
    // The result is still empty when the family declares no page kinds at all.
    if (!seitenart.isEmpty() || seitenarten_.isEmpty())
        return seitenart;
    return seitenarten_.first();
}

bool Druckeinstellungen::zeileSuchen(const QString &seitenart)
{
    // A hit leaves the cursor on the row, and callers read or edit it there. Another search in
    // between would move them to a different page kind.
    return tabelle().findKey({seitenart});
}

// A page kind without its row would otherwise take another kind's printer.
void Druckeinstellungen::zeilenAnlegen()
{
    if (!zeilenAnlegen_)
        return;
    db::Table &t = tabelle();
    for (const Seitenart &art : std::as_const(arten_)) {
        // A page kind with an ersatz gets no row, since zeileFuer() sends it to the other kind's
        // row just because its own is missing. Existing rows are left untouched.
        if (!art.anlegen || !art.ersatz.isEmpty() || zeileSuchen(art.name))
            continue;
        t.append();
        t.fieldByName(QStringLiteral("name")).setAsString(art.name);
        // value(0) gives an empty text when no printer is installed, so the row then gets the "-1"
        // mark as well.
        const QString erster = zeileMitErstemDrucker_ ? installierteDrucker().names.value(0) : QString();
        t.fieldByName(QStringLiteral("schnittst")).setAsString(erster.isEmpty() ? keinDrucker() : erster);
        t.fieldByName(QStringLiteral("spalte")).setAsInteger(0);
        t.fieldByName(QStringLiteral("zeile")).setAsInteger(0);
        t.fieldByName(QStringLiteral("Anzahl_Kopien")).setAsInteger(1);
        t.post();
    }
}

bool Druckeinstellungen::oeffnen(const std::function<void()> &waehlen)
{
    zeilenAnlegen();
    const QString erste = seiteOderErste({});
    if (!einstellung(erste).drucker.isEmpty())
        return true;
    // The question makes sense only with a row to store the answer in.
    if (!zeileSuchen(erste))
        return false;
    if (!waehlen)
        return nachDruckerFragen(erste);
    ui::showInformation(QStringLiteral("Es wurde kein Drucker ausgewählt!"));
    waehlen();
    // Read anew, because waehlen() reports nothing back and the clerk may have left the editor
    // without choosing.
    return !einstellung(erste).drucker.isEmpty();
}

QString Druckeinstellungen::statusText()
{
    return QStringLiteral("Drucker: ") + drucker();
}

QString Druckeinstellungen::drucker(const QString &seitenart)
{
    // Suppose the second page kind has no valid printer and the first has "A": the answer is "A".
    // If neither has one, it is the default printer, which may be empty too.
    QString name = einstellung(seitenart).drucker;
    if (name.isEmpty())
        name = einstellung().drucker;
    if (name.isEmpty())
        name = installierteDrucker().defaultName;
    return name;
}

SeitenEinstellung Druckeinstellungen::einstellung(const QString &seitenart)
{
    SeitenEinstellung einstellung;
    einstellung.seitenart = seiteOderErste(seitenart);
    // Without a row the struct's defaults go back: no printer, no offsets, one copy. Use
    // hatZeile() to tell this from a stored row.
    if (!zeileSuchen(einstellung.seitenart))
        return einstellung;
    db::Table &t = tabelle();
    einstellung.gespeichert = t.fieldByName(QStringLiteral("schnittst")).asString();
    // An uninstalled printer leaves drucker empty while gespeichert still shows the stored name.
    einstellung.drucker = installierteDrucker().resolve(einstellung.gespeichert);
    einstellung.spalte = t.fieldByName(QStringLiteral("spalte")).asInteger();
    einstellung.zeile = t.fieldByName(QStringLiteral("zeile")).asInteger();
    einstellung.kopien = t.fieldByName(QStringLiteral("Anzahl_Kopien")).asInteger();
    return einstellung;
}

bool Druckeinstellungen::hatZeile(const QString &seitenart)
{
    return zeileSuchen(seiteOderErste(seitenart));
}

QString Druckeinstellungen::zeileFuer(const QString &seitenart)
{
    const QString seite = seiteOderErste(seitenart);
    if (zeileSuchen(seite))
        return seite;
    // Reached only without a row of its own. The ersatz is returned without checking that it has a
    // row itself.
    for (const Seitenart &art : std::as_const(arten_)) {
        if (art.name == seite && !art.ersatz.isEmpty())
            return art.ersatz;
    }
    return seite;
}

bool Druckeinstellungen::druckerSpeichern(const QString &seitenart, const QString &drucker)
{
    if (!zeileSuchen(seitenart))
        zeilenAnlegen();
    // Searched again even after rows were made, since zeilenAnlegen() moves the cursor over
    // several page kinds. It still fails where the declaration makes no row for this kind.
    if (!zeileSuchen(seitenart))
        return false;
    db::Table &t = tabelle();
    t.edit();
    t.fieldByName(QStringLiteral("schnittst")).setAsString(drucker);
    t.post();
    return true;
}

// The set-up dialog opens on the default printer; cancelling it keeps that
// one, as printing then would.
bool Druckeinstellungen::nachDruckerFragen(const QString &seitenart)
{
    ui::showInformation(QStringLiteral("Es wurde kein Drucker ausgewählt!"));
    const print::PrinterList drucker = installierteDrucker();
    const std::optional<QString> gewaehlt = ui::dialogs().printerSetup(drucker.defaultName);
    const QString name = drucker.resolve(gewaehlt ? *gewaehlt : drucker.defaultName);
    if (name.isEmpty())
        return false;
    return druckerSpeichern(seitenart, name);
}

bool Druckeinstellungen::druckerEinrichten(const QString &seitenart)
{
    const QString seite = seiteOderErste(seitenart);
    const print::PrinterList drucker = installierteDrucker();
    const QString jetzt = einstellung(seite).drucker;
    const std::optional<QString> gewaehlt = ui::dialogs().printerSetup(jetzt.isEmpty() ? drucker.defaultName : jetzt);
    // Cancelling stores nothing here, unlike in nachDruckerFragen(), where the default printer is
    // then taken.
    if (!gewaehlt)
        return false;
    const QString name = drucker.resolve(*gewaehlt);
    if (name.isEmpty())
        return false;
    return druckerSpeichern(seite, name);
}

void Druckeinstellungen::druckerFuerAlleEinrichten()
{
    const QString jetzt = drucker();
    const std::optional<QString> gewaehlt = ui::dialogs().printerSetup(jetzt);
    // Cancelling still writes: the printer that was current goes into the row of each page kind
    // handled below.
    const QString name = installierteDrucker().resolve(gewaehlt ? *gewaehlt : jetzt);
    if (name.isEmpty())
        return;
    for (const Seitenart &art : std::as_const(arten_)) {
        // Page kinds with an ersatz are passed over, so that no row of their own is asked for.
        if (art.ersatz.isEmpty())
            druckerSpeichern(art.name, name);
    }
}

void Druckeinstellungen::parameterEinstellen(const QString &praefix, QWidget *parent, const QString &aufZeile)
{
    QString anfang = praefix;
    // Stars at the end are dropped before one is added: "UPS" and "UPS**" both become "UPS*". An
    // empty prefix becomes an empty list, which sets no filter.
    while (anfang.endsWith(QLatin1Char('*')))
        anfang.chop(1);
    parameterEinstellen(praefix.isEmpty() ? QStringList() : QStringList{anfang + QLatin1Char('*')}, parent, aufZeile);
}

void Druckeinstellungen::parameterEinstellen(const QStringList &muster, QWidget *parent, const QString &aufZeile)
{
    // The extra field is shown only when the family declares one, a parameter source was given and
    // its data set is open; otherwise the editor runs without it.
    db::Table *parameter = !positionsabstand_.feld.isEmpty() && parameter_ ? parameter_->dataSet() : nullptr;
    if (parameter && !parameter->isOpen())
        parameter = nullptr;
    // Declared outside the block so that the copy outlives the editor, which shows a field from
    // it. The block in turn ends the editor before the rows are refreshed.
    std::optional<Arbeitskopie> kopie;
    if (parameter)
        kopie.emplace(*parameter, QList<Satzfeld>{{positionsabstand_.feld, positionsabstand_.titel}});
    {
        TfrmDrucker editor(benutzer_, db::Database::alias(QStringLiteral("Z_Tavero")), parent);
        if (!muster.isEmpty())
            editor.nurSeitenarten(muster);
        if (!aufZeile.isEmpty())
            editor.aufSeitenart(aufZeile);
        if (kopie) {
            editor.parameterfeldZeigen(&kopie->quelle(), positionsabstand_.feld, positionsabstand_.titel);
            kopie->bearbeiten(editor, *editor.BitBtn1);
        } else {
            editor.showModal();
        }
    }
    // The editor wrote through a table of its own.
    tabelle().refresh();
}

void Druckeinstellungen::druckerMenueFuellen(QMenu *menue, const QString &praefix, std::function<void()> anzeigen,
                                             QWidget *parent)
{
    QAction *einrichten = ui::addMenuItem(menue, QStringLiteral("mnuDruckerEinrichten"), QStringLiteral("... einrichten"));
    QAction *parameter =
        ui::addMenuItem(menue, QStringLiteral("mnuDruckerParameter"), QStringLiteral("... parameter einstellen"));
    // The handlers hold this object by pointer, so it must live as long as the menu's entries can
    // be triggered. The display is refreshed after a cancelled dialog too, as the answer is not
    // looked at.
    QObject::connect(einrichten, &QAction::triggered, menue, ui::guarded([this, anzeigen] {
        druckerEinrichten();
        if (anzeigen)
            anzeigen();
    }));
    QObject::connect(parameter, &QAction::triggered, menue, ui::guarded([this, praefix, anzeigen, parent] {
        parameterEinstellen(praefix, parent);
        if (anzeigen)
            anzeigen();
    }));
}

int Druckeinstellungen::drucken(const QString &seitenart, const QString &belegName,
                               const std::function<void(print::PrintJob &job)> &zeichnen,
                               print::JobOptions optionen)
{
    SeitenEinstellung seite = einstellung(seitenart);
    if (!zeileSuchen(seite.seitenart))
        zeilenAnlegen();
    if (!zeileSuchen(seite.seitenart))
        return 0;
    if (seite.drucker.isEmpty()) {
        if (!nachDruckerFragen(seite.seitenart))
            return 0;
        // Reads the row again, as the printer just stored is not yet in the local copy.
        seite = einstellung(seite.seitenart);
    }
    // Each copy is printed as a job of its own.
    optionen.copies = 1;
    // With 2 copies, device, canvas and job are built twice and zeichnen runs twice, so it must be
    // able to draw the document repeatedly. If it throws on the second, the first job has already
    // ended.
    for (int kopie = 0; kopie < seite.kopien; ++kopie) {
        const std::unique_ptr<print::PrintBackend> backend = druckerGeraet(seite.drucker);
        print::Canvas canvas(*backend);
        print::PrintJob job(canvas, print::jobTitle(belegName), optionen);
        canvas.setPageShift(seite.spalte, seite.zeile);
        zeichnen(job);
        job.end();
    }
    // A negative number in the row skips the loop and is answered as 0.
    return std::max(seite.kopien, 0);
}
