/*
 * Shows the list of one family's documents and runs the commands on it. What differs between
 * families (titles, columns, extra commands, how the master record is hidden) comes from the
 * Belegart, and the family's own steps from its hooks. Buttons, context menu and grid all end in
 * the same methods. These read the current document anew, show or hide the master record around
 * the work, open dialogs through mitDialog() and mostly finish in Bearbeiten(), which locks the
 * document while its form is open. The header table's signals keep the buttons in step with the
 * list.
 */
#include "common/register/TfrmRegie.h"

#include "common/register/Belegformular.h"

#include "common/register/BelegKopieren.h"
#include "common/register/Belegstand.h"
#include "common/dienste/Datensatzsperre.h"
#include "common/eingabe/Formhelfer.h"
#include "common/eingabe/Navigationsknoepfe.h"
#include "common/dienste/Parameter.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/register/TSearchDlg.h"
#include "common/dienste/TfrmSuche.h"
#include "common/dienste/Programmzustand.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/InputQuote.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WaitCursor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace {

constexpr qint64 master = Belegart::MasterFormularNr;

void hervorheben(QWidget *knopf, bool an)
{
    QFont schrift = knopf->font();
    schrift.setUnderline(an);
    knopf->setFont(schrift);
    QPalette farben = knopf->palette();
    farben.setColor(QPalette::ButtonText, an ? QColor(Qt::blue) : QColor(Qt::black));
    knopf->setPalette(farben);
}

// Every command on a document first finds it in the store and reads it
// anew; gone meanwhile, the clerk has been told and the list shows the store
// without it (its buttons follow the list).
bool belegGefunden(Belegregister &regie, bool zeilenVonVorn = false)
{
    if (belegNeuLesen(regie, zeilenVonVorn))
        return true;
    regie.kopf().refresh();
    return false;
}

} // namespace

TfrmRegie::TfrmRegie(const Belegart &art, db::Database &datenbank, QWidget *parent)
    : ui::Form(parent),
      haken_(art.haken ? art.haken() : std::make_unique<Beleghaken>()),
      register_(std::make_unique<Belegregister>(art, datenbank))
{
    setWindowTitle(art.regie.titel);
    // Registers of one caption (the export declaration's and the T2L's) keep
    // apart by their header table.
    setObjectName(QStringLiteral("frmRegie") + art.tabellen.kopf);
    // The controls have to exist before the family's hook can change them, and the hook runs
    // before the tables open. The grid gets its data source only afterwards, and the last call
    // sets the buttons for the record then current.
    formularAufbauen();
    haken_->registerGebaut(*this);
    register_->oeffnen();
    dbgrRegie->setDataSource(&register_->kopfQuelle());
    knoepfeAktualisieren();
}

// Closing the tables posts what is pending; the buttons must not hear of it
// once the form's own members are gone.
TfrmRegie::~TfrmRegie()
{
    disconnect(&register_->kopf(), nullptr, this, nullptr);
}

void TfrmRegie::formularAufbauen()
{
    const Belegart::Regie &regie = register_->art().regie;
    resize(760, 460);
    const bool gerahmt = Erscheinungsbild().framedSpeedButtons;
    auto knopf = [&](const char *name, const QString &titel) {
        auto *neu = new ui::SpeedButton(QString::fromLatin1(name), titel, body());
        neu->setFlat(!gerahmt);
        return neu;
    };
    bbtNeu = knopf("bbtNeu", QStringLiteral("&Neu"));
    bbtAendern = knopf("bbtAendern", QStringLiteral("&Bearbeiten"));
    bbtLoeschen = knopf("bbtLoeschen", QStringLiteral("&Löschen"));
    bbtKopieren = knopf("bbtKopieren", QStringLiteral("&Kopieren"));
    bbtSuchen = knopf("bbtSuchen", regie.suchenTitel);
    bbtDrucken = knopf("bbtDrucken", QStringLiteral("&Drucken"));
    BitBtnMasterForm = knopf("BitBtnMasterForm", QStringLiteral("&Master-Form"));
    SpeedButtonParameter = knopf("SpeedButtonParameter", regie.parameterTitel);
    bbtSchliessen = knopf("bbtSchliessen", regie.schliessenTitel);
    SpeedButtonErste = knopf("SpeedButtonErste", QStringLiteral("|<"));
    SpeedButtonVorherige = knopf("SpeedButtonVorherige", QStringLiteral("<"));
    SpeedButtonNaechste = knopf("SpeedButtonNaechste", QStringLiteral(">"));
    SpeedButtonLetzte = knopf("SpeedButtonLetzte", QStringLiteral(">|"));
    const QList<ui::SpeedButton *> navigation{SpeedButtonErste, SpeedButtonVorherige, SpeedButtonNaechste,
                                              SpeedButtonLetzte};
    // Stops at the shorter list: a family with two hints gives them to the first two buttons and
    // leaves the others without.
    for (int i = 0; i < navigation.size() && i < regie.navigationsHinweise.size(); ++i)
        ui::setHint(navigation[i], regie.navigationsHinweise[i]);

    dbgrRegie = new TSR_dbGrid(QStringLiteral("dbgrRegie"), body());
    dbgrRegie->setReadOnly(true);
    dbgrRegie->setRowSelect(true);
    for (const Belegart::Spalte &spalte : regie.spalten)
        dbgrRegie->addColumn({spalte.feld, spalte.titel, spalte.breite > 0 ? dbgrRegie->widthFor(spalte.breite) : 0});

    using Platz = Belegart::Zusatzbefehl::Platz;
    QList<ui::SpeedButton *> nachSuchen;
    QList<ui::SpeedButton *> vorSchliessen;
    for (const Belegart::Zusatzbefehl &zusatz : regie.zusatzbefehle) {
        ui::SpeedButton *befehl = knopf("", zusatz.titel);
        befehl->setObjectName(zusatz.name);
        // An extra command declared without an action still gets its button, but switched off. The
        // action is copied into the handler, so it does not hang on the loop variable.
        befehl->setEnabled(static_cast<bool>(zusatz.aktion));
        if (zusatz.aktion)
            connect(befehl, &QAbstractButton::clicked, this,
                    ui::guarded([this, aktion = zusatz.aktion] { mitDialog([&] { aktion(*this); }); }));
        (zusatz.platz == Platz::NachSuchen ? nachSuchen : vorSchliessen) << befehl;
    }
    // The order here is the order of the column on the left. The list must be filled before the
    // menu is built, since zusatzbefehl() looks the extra commands up in it; the event filter uses
    // it as well.
    befehle_ = QList<ui::SpeedButton *>{bbtNeu, bbtAendern, bbtLoeschen, bbtKopieren, bbtSuchen} + nachSuchen
        + QList<ui::SpeedButton *>{bbtDrucken, BitBtnMasterForm, SpeedButtonParameter} + vorSchliessen
        + QList<ui::SpeedButton *>{bbtSchliessen};
    auto *spalteLinks = new QVBoxLayout;
    for (ui::SpeedButton *befehl : befehle_)
        spalteLinks->addWidget(befehl);
    spalteLinks->addStretch();
    auto *unten = new QHBoxLayout;
    for (ui::SpeedButton *schritt : navigation)
        unten->addWidget(schritt);
    unten->addStretch();
    auto *rechts = new QVBoxLayout;
    rechts->addWidget(dbgrRegie, 1);
    rechts->addLayout(unten);
    auto *layout = new QHBoxLayout(body());
    layout->addLayout(spalteLinks);
    layout->addLayout(rechts, 1);

    const QList<std::pair<ui::SpeedButton *, void (TfrmRegie::*)()>> aktionen{
        {bbtNeu, &TfrmRegie::Neu},
        {bbtAendern, &TfrmRegie::Bearbeiten},
        {bbtLoeschen, &TfrmRegie::Loeschen},
        {bbtKopieren, &TfrmRegie::Kopieren},
        {bbtSuchen, &TfrmRegie::Suchen},
        {bbtDrucken, &TfrmRegie::Drucken},
        {BitBtnMasterForm, &TfrmRegie::MasterForm},
        {SpeedButtonParameter, &TfrmRegie::Parameter},
        {SpeedButtonErste, &TfrmRegie::Erste},
        {SpeedButtonVorherige, &TfrmRegie::Vorherige},
        {SpeedButtonNaechste, &TfrmRegie::Naechste},
        {SpeedButtonLetzte, &TfrmRegie::Letzte},
    };
    // Each slot runs under ui::guarded, so a command may throw, and the helpers below may pass
    // errors on after tidying up.
    for (const auto &[befehl, aktion] : aktionen)
        connect(befehl, &QAbstractButton::clicked, this, ui::guarded([this, aktion] { (this->*aktion)(); }));
    setButtonResult(bbtSchliessen, ui::ModalResult::Cancel);

    // The context menu repeats the commands, in groups between lines.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // An entry without a button stands for a separator line.
    QList<std::pair<QString, ui::SpeedButton *>> eintraege{
        {QStringLiteral("&Neu"), bbtNeu},
        {QStringLiteral("&Bearbeiten"), bbtAendern},
        {QStringLiteral("&Löschen"), bbtLoeschen},
        {QStringLiteral("&Kopieren"), bbtKopieren},
        {QString(), nullptr},
        {regie.suchenTitel, bbtSuchen},
    };
    const auto zusatzeintraege = [&](Platz platz) {
        for (const Belegart::Zusatzbefehl &zusatz : regie.zusatzbefehle) {
            if (zusatz.platz == platz && !zusatz.menue.isEmpty())
                eintraege << std::pair{zusatz.menue, zusatzbefehl(zusatz.name)};
        }
    };
    zusatzeintraege(Platz::NachSuchen);
    eintraege << std::pair{QStringLiteral("&Drucken"), bbtDrucken} << std::pair{QString(), nullptr}
              << std::pair{QStringLiteral("&Master - Form"), BitBtnMasterForm}
              << std::pair{regie.parameterTitel, SpeedButtonParameter};
    zusatzeintraege(Platz::VorSchliessen);
    eintraege << std::pair{QString(), nullptr} << std::pair{QStringLiteral("Schließen"), bbtSchliessen};
    for (const auto &[titel, befehl] : eintraege) {
        if (!befehl) {
            PopupMenu1->addSeparator();
            continue;
        }
        QAction *eintrag = ui::addMenuItem(PopupMenu1, befehl->objectName() + QStringLiteral("Menu"), titel);
        // The entry clicks the button instead of calling the method, so both take the same guarded
        // path, and a disabled button lets nothing through.
        connect(eintrag, &QAction::triggered, befehl, &QAbstractButton::click);
        // A command of the family's own is on or off as its button is.
        if (!befehl->isEnabled()) {
            eintrag->setEnabled(false);
            connect(PopupMenu1, &QMenu::aboutToShow, eintrag, [eintrag, befehl] { eintrag->setEnabled(befehl->isEnabled()); });
        }
        // These four are switched by knoepfeAktualisieren() together with their buttons.
        if (befehl == bbtAendern || befehl == bbtLoeschen || befehl == bbtKopieren || befehl == bbtSuchen)
            sperrbareEintraege_ << eintrag;
        if (befehl == bbtDrucken)
            druckEintrag_ = eintrag;
    }
    // Hidden rather than left out, so the other methods can use the button without asking whether
    // it exists.
    if (regie.ohneDruck) {
        bbtDrucken->hide();
        druckEintrag_->setVisible(false);
    }
    if (regie.ohneMaster) {
        BitBtnMasterForm->hide();
        for (QAction *eintrag : PopupMenu1->actions()) {
            if (eintrag->objectName() == BitBtnMasterForm->objectName() + QStringLiteral("Menu"))
                eintrag->setVisible(false);
        }
    }
    if (!register_->art().regie.ohneKontextmenue)
        ui::setContextMenu(dbgrRegie, PopupMenu1);

    connect(dbgrRegie, &ui::DataGrid::enterPressed, bbtAendern, &QAbstractButton::click);
    connect(dbgrRegie, &ui::DataGrid::recordDoubleClicked, bbtAendern, &QAbstractButton::click);

    KnopfSchattenZeigen(body());
    // Without mouse tracking Qt reports moves only while a mouse button is held, and the highlight
    // would stay on after the pointer has left a command.
    body()->setMouseTracking(true);
    body()->installEventFilter(this);
    for (ui::SpeedButton *befehl : befehle_)
        befehl->installEventFilter(this);

    db::Table &kopf = register_->kopf();
    // Moving to another record and changes to the table's layout both update the buttons; the
    // destructor cuts these connections before the tables go.
    connect(&kopf, &db::Table::recordChanged, this, [this] { knoepfeAktualisieren(); });
    connect(&kopf, &db::Table::layoutChanged, this, [this] { knoepfeAktualisieren(); });
}

// Finds a command button by its object name, the built-in ones included; null when no button has
// that name.
ui::SpeedButton *TfrmRegie::zusatzbefehl(const QString &name)
{
    for (ui::SpeedButton *befehl : std::as_const(befehle_)) {
        if (befehl->objectName() == name)
            return befehl;
    }
    return nullptr;
}

// Entering a command button highlights it; moving over the bare form behind the buttons takes all
// highlights back. The events are only watched and go on to the base class.
bool TfrmRegie::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && befehle_.contains(watched))
        hervorheben(static_cast<QWidget *>(watched), true);
    else if (event->type() == QEvent::MouseMove && watched == body())
        hervorhebungZuruecksetzen();
    return ui::Form::eventFilter(watched, event);
}

void TfrmRegie::hervorhebungZuruecksetzen()
{
    for (ui::SpeedButton *befehl : befehle_)
        hervorheben(befehl, false);
}

void TfrmRegie::knoepfeAktualisieren()
{
    // Signals may arrive while the table is still closed, as they are connected before it opens.
    db::Table &kopf = register_->kopf();
    if (!kopf.isOpen())
        return;
    NavigationsknoepfeSetzen(kopf, SpeedButtonErste, SpeedButtonVorherige, SpeedButtonNaechste, SpeedButtonLetzte);

    // A key range that cannot hide the master (it is the only record) leaves
    // nothing to edit, copy, delete or search.
    const Belegart::Regie &regie = register_->art().regie;
    // Both conditions must hold: the family asks for it and the list stands on the master record.
    // A family that hides by filter and does not set befehleAusAufMaster keeps the four commands
    // on even there.
    const bool gesperrt = (regie.masterAusblenden == Belegart::MasterAusblenden::Schluesselbereich
                           || regie.befehleAusAufMaster)
        && register_->aufMaster();
    for (QWidget *befehl : {static_cast<QWidget *>(bbtAendern), static_cast<QWidget *>(bbtLoeschen),
                            static_cast<QWidget *>(bbtKopieren), static_cast<QWidget *>(bbtSuchen)})
        befehl->setEnabled(!gesperrt);
    for (QAction *eintrag : sperrbareEintraege_)
        eintrag->setEnabled(!gesperrt);
    BitBtnMasterForm->setEnabled(!register_->art().regie.ohneMaster);
}

// Runs a command and then hides the master record again if the family wants that after this kind
// of command. The kinds are compared by their order in the enum: a family set to exactly Neu hides
// after Neu and after every kind ranked before it, but not after one ranked later. Hiding also
// follows a command that returns early or throws.
void TfrmRegie::danachAusblenden(Belegart::AusblendenNach wann, const std::function<void()> &befehl)
{
    const bool ausblenden = wann <= register_->art().regie.ausblendenNach;
    try {
        befehl();
    } catch (...) {
        // The command's error goes on; should hiding fail as well, the
        // clerk hears of that too.
        if (ausblenden)
            ui::guard([this] { register_->masterAusblenden(); });
        throw;
    }
    if (ausblenden)
        register_->masterAusblenden();
}

void TfrmRegie::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Only the first showing positions the list; when the window is shown again, the clerk's place
    // in it stays.
    if (gezeigt_)
        return;
    gezeigt_ = true;
    ui::guard([this] {
        register_->masterAusblenden();
        const Belegart::Regie &regie = register_->art().regie;
        // The order of the conditions matters: findKey() moves the list to the current number, and
        // only when that fails may the master record be chosen. A family set to Schreiben skips
        // the search altogether and stays where the list opened.
        if (regie.aktuelleBelegNr != Belegart::AktuelleNummer::Schreiben && !register_->kopf().findKey({AktuelleBelegNr})
            && regie.ohneAktuelleAufMaster)
            register_->kopf().findKey({Belegart::MasterFormularNr});
        knoepfeAktualisieren();
    });
}

void TfrmRegie::formClose(int modalResult)
{
    ui::Form::formClose(modalResult);
    db::Table &kopf = register_->kopf();
    kopf.checkBrowseMode();
    // Together with showEvent(), this makes the setting work one way or both: Lesen takes the
    // shared number on showing but does not store one here, Schreiben stores but does not take,
    // and any other value does both. An empty list leaves the shared number as it was.
    if (register_->art().regie.aktuelleBelegNr != Belegart::AktuelleNummer::Lesen && !kopf.isEmpty())
        AktuelleBelegNr = int(register_->aktuelleNummer());
}

// Makes a new document and opens it at once. The whole course runs inside danachAusblenden(), so
// the master record is hidden again, where the family asks for it, even when the clerk gives up at
// the number. The remaining new values are written before the hook runs, and the hook before the
// form opens.
void TfrmRegie::Neu()
{
    danachAusblenden(Belegart::AusblendenNach::Neu, [this] {
        Belegregister &regie = *register_;
        // Has to be read before masterZeigen(), which may lift the range; neuAnlegen() needs to
        // know how the list stood when the command began.
        const bool verborgen = regie.kopf().hasRange();
        regie.masterZeigen();
        if (regie.art().regie.neuAktualisiert) {
            regie.parameter().refresh();
            regie.kopf().refresh();
        }
        if (!neuAnlegen(verborgen))
            return;
        neuwerteSetzen(false);
        haken_->nachNeu(*this);
        Bearbeiten();
    });
}

// Returns true only when the document has been made. Every false before that leaves the store
// without a new document, and Neu() then opens no form.
bool TfrmRegie::neuAnlegen(bool masterImBereichVerborgen)
{
    Belegregister &regie = *register_;
    // A suggestion of 0 means there is no number to offer, and the command ends without a message.
    const int vorschlag = regie.naechsteFreieNummer();
    if (vorschlag == 0)
        return false;
    // The family's hook and its questions come before the number is asked; refusing either one
    // ends the command.
    if (!haken_->vorNummer(*this) || !neuwerteSetzen(true))
        return false;
    const Belegart::Regie &erklaerung = regie.art().regie;
    qint64 nummer = vorschlag;
    if (!erklaerung.neuOhneNummernfrage) {
        const std::optional<QString> eingabe = ui::inputBox(QStringLiteral("Belegnummmer !"),
                                                            QStringLiteral("Übernehmen oder Ändern"),
                                                            QString::number(vorschlag));
        if (!eingabe)
            return false;
        bool zahl = false;
        // Blanks around the number are allowed: " 120 " gives 120, while "120a" or an empty field
        // gives the error message.
        nummer = eingabe->trimmed().toLongLong(&zahl);
        if (!zahl) {
            ui::showError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(sys::inputQuote(*eingabe)));
            return false;
        }
        if (!Belegregister::nummerErlaubt(nummer))
            return false;
        // The master's number typed while a range was hiding that record is not reported as taken,
        // since the clerk could not see it. Unless the family has no master, the check on the
        // master's number below ends the command without a message.
        if (regie.vorhanden(nummer) && !(nummer == master && masterImBereichVerborgen)) {
            ui::showInformation(QStringLiteral("Belegnummer existiert bereits !"));
            return false;
        }
    }
    // Every number below the master's taken: nothing to make, nothing to say.
    if (nummer >= master && !erklaerung.ohneMaster)
        return false;
    const QString fehler = erklaerung.neufehler.isEmpty()
                               ? QStringLiteral("Der Beleg %1 wurde nicht angelegt. Es wurde nichts gespeichert.").arg(nummer)
                               : erklaerung.neufehler;
    return mitMeldung([&] { regie.neuerBeleg(nummer); }, fehler);
}

void TfrmRegie::eingabeformularZeigen(const QString &status)
{
    // A family declared without an entry form (a test's) opens none.
    if (art().eingabe.felder.isEmpty())
        return;
    std::unique_ptr<Belegformular> formular;
    {
        // The wait cursor covers only the building of the form. It has to be gone before
        // showModal(), or it would stay for as long as the clerk is editing.
        ui::WaitCursor warten;
        formular = std::make_unique<Belegformular>(*this, status, this);
    }
    formular->showModal();
}

// Opens the entry form on the current document and holds a lock on it meanwhile. A document that
// is locked already, is gone from the store or is refused by the family's hook opens nothing.
// Neu(), Kopieren() and MasterForm() end here too, after placing the list on their record.
void TfrmRegie::Bearbeiten()
{
    Belegregister &regie = *register_;
    // The form shows the document as the store holds it now, lines and all.
    if (regie.kopf().isEmpty() || !belegGefunden(regie, true))
        return;
    // Number and table name are taken once, before the form opens: the list may stand elsewhere
    // afterwards, and the lock must be released for the same record it was set on.
    const qint64 nummer = regie.aktuelleNummer();
    const QString tabelle = regie.kopf().tableName();
    const QString text = QString::number(nummer);
    if (IstDatensatzGesperrt(tabelle, text) || !bearbeitenBeginnt())
        return;
    // From here on every way out has to release the lock; that is why the error path below does it
    // before passing the error on.
    DatensatzSperren(tabelle, text);
    const bool imMaster = regie.aufMaster() && !regie.art().regie.ohneMaster;
    const QString status = imMaster ? regie.art().regie.statusMaster : regie.art().regie.statusBeleg + text;
    try {
        eingabeformularZeigen(status);
        // The list is put back on the document before its line count is stored, so that the count
        // goes to the right header. If the number is no longer found, the list is read anew
        // instead.
        if (regie.kopf().findKey({nummer}))
            regie.positionsanzahlSpeichern();
        else
            regie.kopf().refresh();
    } catch (...) {
        DatensatzFreigeben(tabelle, text);
        throw;
    }
    DatensatzFreigeben(tabelle, text);
}

bool TfrmRegie::bearbeitenBeginnt()
{
    // The family's dialog before the form (the form kind chosen) may stand
    // open while another workstation deletes the document.
    bool weiter = false;
    // The order matters: the hook may show a dialog, so the document's existence is checked after
    // it, and not at all when the hook refuses.
    mitDialog([&] { weiter = haken_->vorBearbeiten(*this) && belegVorhanden(*register_); });
    if (!weiter)
        return false;
    // Only Schreiben stores the number at this point; the other settings leave it to the closing
    // of the register.
    if (register_->art().regie.aktuelleBelegNr == Belegart::AktuelleNummer::Schreiben)
        AktuelleBelegNr = int(register_->aktuelleNummer());
    return true;
}

// Runs a command that may keep a dialog open while others work on the same store. The document
// current before it is remembered; if it has vanished by the end, the list is refreshed, so the
// clerk does not go on working on a record that is gone.
void TfrmRegie::mitDialog(const std::function<void()> &befehl)
{
    Belegregister &regie = *register_;
    // 0 stands for an empty list, where there is nothing to look up afterwards.
    const qint64 nummer = regie.kopf().isEmpty() ? 0 : regie.aktuelleNummer();
    const auto nachsehen = [&] {
        if (nummer != 0 && !regie.vorhanden(nummer))
            regie.kopf().refresh();
    };
    try {
        befehl();
    } catch (...) {
        // The command's refusal goes on; the list shows the store all the same.
        ui::guard(nachsehen);
        throw;
    }
    nachsehen();
}

void TfrmRegie::Kopieren()
{
    Belegregister &regie = *register_;
    // An empty list does not stop the command: the dialog still opens, as there is simply no
    // current document to check.
    if (!regie.kopf().isEmpty() && !belegGefunden(regie))
        return;
    int kopie = 0;
    mitDialog([&] { kopie = regie.kopierenMitDialog(this); });
    // 0 means that no copy was made; otherwise it is the number of the new document, which is
    // looked up so that the hook and the form work on the copy and not on its source.
    if (kopie == 0)
        return;
    regie.kopf().findKey({kopie});
    haken_->nachKopie(*this);
    Bearbeiten();
}

void TfrmRegie::Loeschen()
{
    // This check stands outside danachAusblenden(): when the document is gone, the master record
    // is neither shown nor hidden.
    if (!register_->kopf().isEmpty() && !belegGefunden(*register_))
        return;
    danachAusblenden(Belegart::AusblendenNach::JederAktion, [this] {
        register_->masterZeigen();
        mitDialog([this] { register_->loeschenMitDialog(false, this); });
    });
}

void TfrmRegie::Suchen()
{
    Belegregister &regie = *register_;
    // The step-by-step search puts the table's order back itself and needs no change to the master
    // filter, so it leaves here.
    if (regie.art().regie.suche == Belegart::Suche::Schrittweise) {
        BelegSuchen(regie.kopf(), regie.kopfQuelle(), regie.art().regie.namensIndex, this);
        return;
    }
    // A master filter gives way to the search's own and stays off after
    // it: the list shows the master until a command hides it again.
    if (regie.art().regie.masterAusblenden == Belegart::MasterAusblenden::Filter)
        regie.masterZeigen();
    StammdatenSuchen(regie.kopf(), regie.kopfQuelle(), regie.art().regie.suchkriterien, this);
}

void TfrmRegie::Drucken()
{
    Belegregister &regie = *register_;
    if (regie.art().regie.ohneDruck || regie.kopf().isEmpty() || !belegGefunden(regie))
        return;
    const qint64 nummer = regie.aktuelleNummer();
    // Printing is refused while the document is locked, but takes no lock of its own here.
    if (IstDatensatzGesperrt(regie.kopf().tableName(), QString::number(nummer)))
        return;
    mitDialog([&] { haken_->druckformularZeigen(*this, int(nummer)); });
}

void TfrmRegie::MasterForm()
{
    Belegregister &regie = *register_;
    if (regie.art().regie.ohneMaster)
        return;
    // The master record must be visible before it can be found, and masterBereit() comes before
    // the search for it. Afterwards it is hidden again if the family says so, even when the form
    // was not opened.
    danachAusblenden(Belegart::AusblendenNach::JederAktion, [&] {
        regie.masterZeigen();
        if (regie.masterBereit() && regie.kopf().findKey({master}))
            Bearbeiten();
    });
}

void TfrmRegie::Parameter()
{
    Belegregister &regie = *register_;
    ParameterBearbeiten(regie.parameter(), regie.art().parameter.vorschlag, regie.art().parameter.plausi);
}

void TfrmRegie::Erste()
{
    register_->kopf().first();
}

void TfrmRegie::Vorherige()
{
    // At the start of the list the step is left out; Naechste() does the same at the end.
    if (!register_->kopf().bof())
        register_->kopf().prior();
}

void TfrmRegie::Naechste()
{
    if (!register_->kopf().eof())
        register_->kopf().next();
}

void TfrmRegie::Letzte()
{
    register_->kopf().last();
}

// Those asked before the number are held until the copy is made, then
// written with the others.
bool TfrmRegie::neuwerteSetzen(bool vorNummer)
{
    const QList<Belegart::Neuwert> &neuwerte = register_->art().regie.neuwerte;
    if (vorNummer) {
        // Answers from an earlier attempt that was given up must not reach the next document.
        gefragteNeuwerte_.clear();
        for (const Belegart::Neuwert &neuwert : neuwerte) {
            if (!neuwert.vorNummer)
                continue;
            // No value means the clerk declined, and one such answer gives up the whole new
            // document.
            const std::optional<QVariant> wert = neuwert.wert(this);
            if (!wert)
                return false;
            gefragteNeuwerte_.insert(neuwert.feld, *wert);
        }
        return true;
    }
    if (neuwerte.isEmpty())
        return true;
    db::Table &kopf = register_->kopf();
    // Only a table at rest is put into edit mode; one that is already being edited keeps its
    // pending changes, and they are posted along with these values.
    if (kopf.state() == db::DatasetState::Browse)
        kopf.edit();
    for (const Belegart::Neuwert &neuwert : neuwerte) {
        const std::optional<QVariant> wert =
            neuwert.vorNummer ? std::optional<QVariant>(gefragteNeuwerte_.value(neuwert.feld)) : neuwert.wert(this);
        // Unlike in the round before the number, a missing value stops nothing here: the document
        // exists already, so the field keeps what it has and the other values are still written.
        if (wert)
            kopf.fieldByName(neuwert.feld).setValue(*wert);
    }
    kopf.post();
    return true;
}
