/*
 * Maintains the users in S_BEARB through a grid, bound edit fields, a navigator and a search
 * dialog that all share one table and its current record. The constructor hooks numbering, folder
 * creation and permission checks into the table's events, then FormShow opens the table and
 * settles who is using the form. An administrator may change any record, other users only the one
 * whose stored key is their own; verwalter_ and eigenerKurzname_ hold that decision. Pending
 * changes are stored through speichernUnd before another action starts, and closeQuery decides
 * whether the form may go.
 */
#include "Benutzer.h"

#include "Benutzerordner.h"

#include "common/dienste/Programmzustand.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/TfrmSuche.h"
#include "common/dienste/Tabelle_S_BEARB.h"
#include "common/dienste/Util.h"
#include "common/eingabe/Datensatznavigator.h"

#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Database.h"
#include "platform/db/ForItself.h"
#include "platform/db/PostGroup.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Hints.h"
#include "platform/ui/PostErrors.h"
#include "platform/ui/SpeedButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Looked up by alias at each use, so the form keeps no database reference of its own; its tables
// and transactions all work on this one.
db::Database &datenbank()
{
    return db::Database::alias(QStringLiteral("Z_Tavero"));
}

// Object name, face and hint of each button, in the order in which the constructor fetches them
// from the navigator.
QList<Navigatorknopf> benutzerKnoepfe()
{
    using namespace Qt::StringLiterals;
    return {
        {u"sbErster"_s, u"|<"_s, u"Erster Benutzer"_s},
        {u"sbVorheriger"_s, u"<"_s, u"Vorheriger Benutzer"_s},
        {u"sbNaechster"_s, u">"_s, u"Nächster Benutzer"_s},
        {u"sbLetzter"_s, u">|"_s, u"Letzter Benutzer"_s},
        {u"sbHinzufuegen"_s, u"+"_s, u"Benutzer hinzufügen"_s},
        {u"sbLoeschen"_s, u"-"_s, u"Aktuellen Benutzer löschen"_s},
        {u"sbBearbeiten"_s, u"Bearbeiten"_s, u"Aktuellen Benutzer bearbeiten"_s},
    };
}

} // namespace

// The order counts: FormShow comes last because it may insert an administrator, and that record
// needs the handlers for its number and folder. The edit fields must exist by then too, since a
// change of record calls EingabenFreigeben, which touches all six.
TfrmBenutzer::TfrmBenutzer(const QString &loggedInUser, QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmBenutzer"));
    setWindowTitle(QStringLiteral("Benutzerverwaltung"));

    tbBenutzer = new db::Table(datenbank(), QStringLiteral("S_BEARB.DB"), this);
    tbBenutzer->setObjectName(QStringLiteral("tbBenutzer"));
    dsBenutzer = new db::DataSource(tbBenutzer, this);

    navigator_ = new Datensatznavigator(benutzerKnoepfe(), *tbBenutzer, body(), nullptr);
    sbErster = navigator_->knopf(Datensatznavigator::Erster);
    sbVorheriger = navigator_->knopf(Datensatznavigator::Vorheriger);
    sbNaechster = navigator_->knopf(Datensatznavigator::Naechster);
    sbLetzter = navigator_->knopf(Datensatznavigator::Letzter);
    sbHinzufuegen = navigator_->knopf(Datensatznavigator::Hinzufuegen);
    sbLoeschen = navigator_->knopf(Datensatznavigator::Loeschen);
    sbBearbeiten = navigator_->knopf(Datensatznavigator::Bearbeiten);
    // Adding, editing and deleting go through the form's own methods, because a pending record has
    // to be stored first or a question asked.
    navigator_->hinzufuegen = [this] { Hinzufuegen(); };
    navigator_->bearbeiten = [this] { Bearbeiten(); };
    navigator_->loeschen = [this] { Loeschen(); };
    auto knopf = [this](const QString &name, const QString &text, const QString &hint) {
        auto *button = new ui::SpeedButton(name, text, body());
        ui::setHint(button, hint);
        return button;
    };
    sbSuche = knopf(QStringLiteral("sbSuche"), QStringLiteral("Suche"), QStringLiteral("Suchen nach Name"));
    sbSchliessen = knopf(QStringLiteral("sbSchliessen"), QStringLiteral("Schließen"), QStringLiteral("Schließen"));

    DBGrid1 = new TSR_dbGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setDataSource(dsBenutzer);
    DBGrid1->setColumns({{QStringLiteral("Kurzname")},
                         {QStringLiteral("Name")},
                         {QStringLiteral("Vorname")},
                         {QStringLiteral("Telefon")},
                         {QStringLiteral("UnserZeichen")}});
    // The grid only picks a record; its values are changed in the fields below.
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);

    // Each entry holds the address of the member to fill, so that one loop can create, label and
    // place all the edit fields. A further field also belongs in the list in EingabenFreigeben, or
    // it would not follow the permissions.
    struct Feld
    {
        ui::DataEdit **edit;
        const char *name;
        const char *feld;
        const char *beschriftung;
    };
    const Feld felder[] = {
        {&DBEdit1, "DBEdit1", "Kurzname", "Kurzname"},
        {&DBEdit2, "DBEdit2", "Name", "Name"},
        {&DBEdit3, "DBEdit3", "Vorname", "Vorname"},
        {&DBEdit4, "DBEdit4", "Telefon", "Telefon"},
        {&DBEdit5, "DBEdit5", "UnserZeichen", "Unser Zeichen"},
        {&DBEdit6, "DBEdit6", "Passwort", "Passwort"},
    };
    auto *eingaben = new QGridLayout;
    int zeile = 0;
    for (const Feld &feld : felder) {
        *feld.edit = new ui::DataEdit(QLatin1String(feld.name), dsBenutzer, QLatin1String(feld.feld), body());
        auto *label = new QLabel(QLatin1String(feld.beschriftung), body());
        label->setBuddy(*feld.edit);
        eingaben->addWidget(label, zeile, 0);
        eingaben->addWidget(*feld.edit, zeile, 1);
        ++zeile;
    }
    // Here zeile is 6, so the box gets the row under the six edits. It is left out of
    // EingabenFreigeben: FormShow enables it for administrators only, so that others leave their
    // function as it is.
    DBComboBox1 = new ui::DataComboBox(QStringLiteral("DBComboBox1"), dsBenutzer, QStringLiteral("Funktion"),
                                       {FunktionAnwender, FunktionSystemverwalter}, body());
    auto *funktion = new QLabel(QStringLiteral("Funktion"), body());
    funktion->setBuddy(DBComboBox1);
    eingaben->addWidget(funktion, zeile, 0);
    eingaben->addWidget(DBComboBox1, zeile, 1);

    auto *leiste = new QHBoxLayout;
    for (ui::SpeedButton *button : navigator_->knoepfe())
        leiste->addWidget(button);
    leiste->addWidget(sbSuche);
    leiste->addStretch();
    leiste->addWidget(sbSchliessen);
    auto *layout = new QVBoxLayout(body());
    layout->addLayout(leiste);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(eingaben);
    resize(560, 440);
    ui::applyAppearance(this, Erscheinungsbild(), ui::LabelFont::MasterData);

    // A provisional number, fixed before the record exists; UserNrImSchreiben checks it again when
    // the record is stored.
    tbBenutzer->beforeInsert.add([this](db::Table &) { neueUserNr_ = HoechsteUserNr() + 1; });
    // A failed folder is reported, but the new record stays open for input.
    tbBenutzer->afterInsert.add([this](db::Table &) {
        if (!NeuerBenutzer())
            ordnerFehler();
    });
    tbBenutzer->beforePost.add([this](db::Table &satz) {
        if (satz.state() == db::DatasetState::Insert)
            UserNrImSchreiben();
        // Has to be noted before the post, while the stored key still matches eigenerKurzname_.
        // After a change of the short name the comparison in EigenerEintrag would fail.
        eigenerGeaendert_ = satz.state() == db::DatasetState::Edit && !verwalter_ && EigenerEintrag();
    });
    tbBenutzer->afterPost.add([this](db::Table &) {
        gespeichert_ = true;
        // The mark is cleared as it is read, so that it counts for this one post only.
        if (std::exchange(eigenerGeaendert_, false))
            EigenemKurznamenFolgen();
    });
    // Whatever shows another user to somebody who may change only his own
    // entry (a search, a reading anew): the boxes follow the record shown.
    connect(tbBenutzer, &db::Table::recordChanged, this, [this] { EingabenFreigeben(); });
    connect(tbBenutzer, &db::Table::layoutChanged, this, [this] { EingabenFreigeben(); });
    // Stops an edit of somebody else's record however it was started, in addition to the read-only
    // fields.
    tbBenutzer->beforeEdit.add([this](db::Table &) {
        if (!EigenerEintrag())
            throw db::Abort();
    });
    // The refusal has been shown here, so the post is answered with Abort; the focus goes to the
    // short name, the table's key.
    tbBenutzer->onPostError.add([this](db::Table &, const db::DatabaseError &error) {
        ui::showRefusal(error, ui::postErrorText(error));
        DBEdit1->setFocus();
        return db::PostErrorAction::Abort;
    });

    connect(sbSuche, &QAbstractButton::clicked, this, ui::guarded([this] { Suchen(); }));
    connect(sbSchliessen, &QAbstractButton::clicked, this, [this] { setModalResult(ui::ModalResult::Cancel); });
    // However it closes, the form stores the user being edited (closeQuery).
    postOnClose(tbBenutzer);

    FormShow(loggedInUser);
}

TfrmBenutzer::~TfrmBenutzer()
{
    // The table's handlers point into this form.
    disconnect(tbBenutzer, nullptr, this, nullptr);
    // Also serves the way out that skips closeQuery, the direct QDialog::done in Loeschen.
    tbBenutzer->close();
}

// Opens the table, sees to it that an administrator exists, then looks up the logged-in user and
// sets the controls by his rights.
void TfrmBenutzer::FormShow(const QString &loggedInUser)
{
    // Cleared before the administrator record may be made below, whose post sets it again through
    // afterPost.
    gespeichert_ = false;
    alleLoeschen_ = false;
    tbBenutzer->open();

    // The form's own record: where the store cannot take it now, a later
    // opening makes it.
    if (Systemverwalter() == 0) {
        // With no administrator stored, nobody could manage the other users. The record gets the
        // same text as short name and function; its user number and folder come from the insert
        // handlers.
        const bool angelegt =
            db::writtenForItself(datenbank(), {{tbBenutzer->tableName(), QStringLiteral("INSERT")}}, [this] {
                // Its number checked in the write it is stored in.
                db::Transaction schreiben(datenbank());
                tbBenutzer->insert();
                tbBenutzer->fieldByName(QStringLiteral("Kurzname")).setAsString(FunktionSystemverwalter);
                tbBenutzer->fieldByName(QStringLiteral("Funktion")).setAsString(FunktionSystemverwalter);
                tbBenutzer->post();
                schreiben.commit();
                return true;
            });
        // The insert may have begun before the store refused, so the half-made record is dropped
        // before the table moves on.
        if (!angelegt)
            tbBenutzer->cancel();
    }

    tbBenutzer->first();
    verwalter_ = false;
    eigenerKurzname_.reset();
    // A hit also leaves the table standing on the user's own record. With no hit he counts as no
    // administrator and has no own entry, so the edit fields stay read-only.
    if (!tbBenutzer->isEmpty() && tbBenutzer->findKey({loggedInUser})) {
        verwalter_ = IstSystemverwalter(tbBenutzer->fieldByName(QStringLiteral("Funktion")).asString());
        // By his key as stored, which he may change.
        eigenerKurzname_ = tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString();
    }
    // With grid and navigator off, a user who is no administrator stays on his record. The search
    // remains open to him, which is why the fields must follow each change of record.
    for (QWidget *steuerelement : std::initializer_list<QWidget *>{DBComboBox1, DBGrid1})
        steuerelement->setEnabled(verwalter_);
    navigator_->abschalten({Datensatznavigator::Erster, Datensatznavigator::Vorheriger, Datensatznavigator::Naechster,
                            Datensatznavigator::Letzter, Datensatznavigator::Hinzufuegen, Datensatznavigator::Loeschen,
                            Datensatznavigator::Bearbeiten},
                           !verwalter_);
    // Needed once more here: earlier calls through the table's signals ran before verwalter_ and
    // eigenerKurzname_ had their final values.
    EingabenFreigeben();
}

// Tells whether the user may change the record shown. Apart from administrators, the stored key
// must equal eigenerKurzname_ exactly, upper and lower case included; a record without a stored
// identity is not his.
bool TfrmBenutzer::EigenerEintrag()
{
    if (verwalter_)
        return true;
    if (!eigenerKurzname_ || !tbBenutzer->isOpen())
        return false;
    // The entry as stored: a short name being typed is not his key yet.
    const db::ShownRecord gezeigt = tbBenutzer->shownRecord();
    return !gezeigt.identity.isEmpty() && gezeigt.identity.value(0).toString() == *eigenerKurzname_;
}

// The short name is the key, so a user who renames himself from "ABC" to "ABD" would lose the
// right to his own entry if the comparison kept "ABC". Should the surrounding write group be
// undone, the store holds "ABC" again, and the remembered name goes back with it.
void TfrmBenutzer::EigenemKurznamenFolgen()
{
    const std::optional<QString> vorher = eigenerKurzname_;
    eigenerKurzname_ = tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString();
    if (db::PostGroup::active())
        db::PostGroup::whenUndone([this, vorher] { eigenerKurzname_ = vorher; });
}

void TfrmBenutzer::EingabenFreigeben()
{
    const bool eigener = EigenerEintrag();
    for (ui::DataEdit *eingabe : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6})
        eingabe->setReadOnlyControl(!eigener);
    // The echo mode changes with the record, so that a search ending on another user's entry shows
    // that password masked.
    DBEdit6->setEchoMode(eigener ? QLineEdit::Normal : QLineEdit::Password);
}

// Counts stored administrators: none makes FormShow create one, two or more keep closeQuery from
// closing. A table object of its own leaves the form's current record, filter and pending input
// alone. The rows are walked because IstSystemverwalter judges the function in code, not in SQL.
int TfrmBenutzer::Systemverwalter()
{
    db::Table alle(datenbank(), QStringLiteral("S_BEARB.DB"));
    alle.setReadOnly(true);
    alle.open();
    int anzahl = 0;
    for (alle.first(); !alle.eof(); alle.next()) {
        if (IstSystemverwalter(alle.fieldByName(QStringLiteral("Funktion")).asString()))
            ++anzahl;
    }
    return anzahl;
}

// Fills %1 with the quoted table name and %2 with the quoted column UserNr, both in one pass, and
// binds werte to the question marks. Returns the single value the statement yields.
QVariant TfrmBenutzer::UserNrAbfrage(const QString &was, const QVariantList &werte)
{
    db::Database &daten = datenbank();
    return db::Query::scalar(daten,
                             was.arg(daten.quote(daten.storeTableName(tbBenutzer->tableName())),
                                     daten.quote(QStringLiteral("UserNr"))),
                             werte);
}

// MAX over an empty table gives NULL, which COALESCE turns into 0. The callers add one, so the
// first user gets 1, and after a highest number of 7 the next gets 8.
int TfrmBenutzer::HoechsteUserNr()
{
    return UserNrAbfrage(QStringLiteral("SELECT COALESCE(MAX(%2), 0) FROM %1")).toInt();
}

// Writes neueUserNr_ into the current record before making the folder. On false the number is set
// all the same; the caller decides whether to go on, as after an insert, or to stop, as in the
// post.
bool TfrmBenutzer::NeuerBenutzer()
{
    tbBenutzer->fieldByName(QStringLiteral("UserNr")).setAsInteger(neueUserNr_);
    return BenutzerOrdnerAnlegen(BenutzerOrdner(neueUserNr_), datenbank());
}

void TfrmBenutzer::ordnerFehler()
{
    ui::messageDlg(QStringLiteral("Fehler beim anlegen eines Verzeichnisses\noder Fehler beim Kopieren der Datenbank!"),
                   ui::MessageType::Error, ui::Buttons::Ok);
}

// Runs before a new record is posted. If two forms both read 7 as the highest number, both give 8;
// the second to post finds 8 taken, moves to 9 and makes a folder for 9.
void TfrmBenutzer::UserNrImSchreiben()
{
    // Another workstation's form gave the same number at its "+": the
    // first stored keeps it, and the folder made for it is that user's.
    db::Transaction halten(datenbank());
    // Held before counting, or another form could store the same number between the count and the
    // new choice.
    datenbank().holdForWriting(tbBenutzer->tableName());
    const int gegeben = tbBenutzer->fieldByName(QStringLiteral("UserNr")).asInteger();
    if (UserNrAbfrage(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?"), {gegeben}).toInt() > 0) {
        neueUserNr_ = HoechsteUserNr() + 1;
        if (!NeuerBenutzer()) {
            // Said once the write is undone, the new user still being added.
            db::PostGroup::whenUndone([this] { ordnerFehler(); });
            throw db::Abort();
        }
    }
    halten.commit();
}

// Stores a pending record, then runs danach, which may be empty. If storing throws, neither the
// commit nor danach is reached, so no new insert or edit starts on top of an unstored record. The
// group spans the beforePost handler and the post, which puts the number check and the storing
// into one write.
void TfrmBenutzer::speichernUnd(const std::function<void()> &danach)
{
    db::PostGroup gruppe;
    tbBenutzer->checkBrowseMode();
    // Committed before danach, so that the insert or edit begun there is no part of this group.
    gruppe.commit();
    if (danach)
        danach();
}

// The insert itself triggers number and folder, before anything has been typed.
void TfrmBenutzer::Hinzufuegen()
{
    speichernUnd([this] { tbBenutzer->insert(); });
    DBEdit1->setFocus();
}

// A record already being edited is stored first and then opened for editing again.
void TfrmBenutzer::Bearbeiten()
{
    speichernUnd([this] { tbBenutzer->edit(); });
    DBEdit1->setFocus();
}

void TfrmBenutzer::Loeschen()
{
    // The function is read only if there is a record; on an empty list the user counts as no
    // administrator.
    const bool verwalter = !tbBenutzer->isEmpty()
        && IstSystemverwalter(tbBenutzer->fieldByName(QStringLiteral("Funktion")).asString());
    if (!tbBenutzer->isEmpty()) {
        // An administrator is refused until closeQuery has found a surplus one and set
        // alleLoeschen_; from then on he can be deleted after the same question as anyone else.
        if (verwalter && !alleLoeschen_)
            ui::messageDlg(QStringLiteral("Sie können den Systemverwalter nicht löschen"), ui::MessageType::Error,
                           ui::Buttons::Ok);
        else if (ui::messageDlg(QStringLiteral("Möchten Sie diesen Benutzer löschen"), ui::MessageType::Confirmation,
                                ui::Buttons::YesNo) == ui::ModalResult::Yes)
            tbBenutzer->remove();
    }
    if (ui::messageDlg(QStringLiteral("Nach dieser Änderung müssen Sie das Programm \nneu Starten um Fehler zu vermeiden!\n"
                                      "Jetzt Beenden?"),
                       ui::MessageType::Warning, ui::Buttons::YesNo) == ui::ModalResult::Yes) {
        // Has to come before the dialog ends, because BenutzerVerwalten asks
        // ProgrammEndeAngefordert as soon as the modal run returns.
        ProgrammBeenden();
        // At once: no close query, no reminder.
        QDialog::done(ui::ModalResult::Cancel);
    }
}

// The dialog's grid uses the form's own data source, so its filter narrows the list here too and
// the row chosen there is the current record here. Only the short name is carried over: the filter
// is lifted first, then the record is found again by its key.
void TfrmBenutzer::Suchen()
{
    const QList<Suchkriterium> kriterien = {
        {QStringLiteral("Kurzname"), QStringLiteral("KurzName"), true},
        {QStringLiteral("Name"), QStringLiteral("Name"), true},
    };
    // Stored before the list is filtered: the filter would store it outside
    // a write group.
    speichernUnd();
    // Declared outside the block, as the choice has to outlive the dialog.
    QString gewaehlt;
    {
        TfrmSuche suche(this);
        suche.DBGrid1->setColumns(DBGrid1->columns());
        suche.DBGrid1->setDataSource(dsBenutzer);
        for (const Suchkriterium &kriterium : kriterien)
            suche.RadioGroup1->addItem(kriterium.titel);
        // Capturing kriterien by reference holds because the dialog is destroyed at the end of the
        // inner block, before the list.
        suche.onSuchen = [this, &kriterien](TfrmSuche &dialog) {
            const QString text = dialog.Edit1->text();
            const int auswahl = dialog.RadioGroup1->itemIndex();
            // An empty text or a missing choice leaves the list as it stands. With two criteria
            // the valid indexes are 0 and 1.
            if (text.isEmpty() || auswahl < 0 || auswahl >= kriterien.size())
                return;
            // The user list is searched with regard to case.
            tbBenutzer->setFiltered(false);
            // Case rule and filter text are changed while filtering is off, so that no mixture of
            // old and new settings is applied.
            tbBenutzer->setFilterCaseInsensitive(false);
            tbBenutzer->setFilter(suchFilter(kriterien[auswahl], text));
            tbBenutzer->setFiltered(true);
        };
        // Ok on a search without hits has no record to read, so gewaehlt stays empty and the table
        // is not repositioned.
        if (suche.showModal() == ui::ModalResult::Ok && !tbBenutzer->isEmpty())
            gewaehlt = tbBenutzer->fieldByName(QStringLiteral("Kurzname")).asString();
    }
    // A cancelled search must not leave the list filtered either.
    tbBenutzer->setFiltered(false);
    tbBenutzer->setFilter(QString());
    tbBenutzer->setIndexName(QString());
    if (!gewaehlt.isEmpty())
        tbBenutzer->findKey({gewaehlt});
}

// Returning false keeps the form open. The pending record is dealt with first, because
// Systemverwalter sees only stored records and would miss a function just changed.
bool TfrmBenutzer::closeQuery()
{
    const db::DatasetState zustand = tbBenutzer->state();
    if (zustand == db::DatasetState::Edit || zustand == db::DatasetState::Insert) {
        // A record the store will never take goes, its refusal said; any
        // other refusal keeps the clerk here.
        if (!ui::guard([this] { speichernUnd(); }) && tbBenutzer->unstorable())
            tbBenutzer->cancel();
        // The state decides, not the result of the guard: a record cancelled above is back in
        // Browse and may let the form close.
        if (tbBenutzer->state() != db::DatasetState::Browse)
            return false;
    }
    // Only the administrator can delete the surplus one: nobody else is
    // held here for it.
    if (verwalter_ && Systemverwalter() >= 2) {
        // The count is taken anew at each attempt to close, so with three administrators two must
        // be deleted or given another function.
        ui::messageDlg(QStringLiteral("Sie können nur einen Systemverwalter anlegen!"), ui::MessageType::Error,
                       ui::Buttons::Ok);
        // Lets Loeschen accept administrators from now on; it stays set until FormShow resets it.
        alleLoeschen_ = true;
        return false;
    }
    tbBenutzer->close();
    return true;
}

// Shows the form modally. The inner block destroys it, and with it closes the table, before the
// reminder appears, so the answer of GeaenderteDaten is copied out first.
void BenutzerVerwalten(const QString &loggedInUser, QWidget *parent)
{
    bool gespeichert = false;
    {
        TfrmBenutzer form(loggedInUser, parent);
        form.showModal();
        gespeichert = form.GeaenderteDaten();
    }
    if (gespeichert && !ProgrammEndeAngefordert())
        ui::messageDlg(QStringLiteral("Bitte beachten Sie, dass Änderungen erst nach einem Programm-Neustart wirksam werden!"),
                       ui::MessageType::Information, ui::Buttons::Ok);
}
