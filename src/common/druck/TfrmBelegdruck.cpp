/*
 * Turns a family's Belegart::Druck declaration into a working print dialog. belegdruckZeigen
 * constructs it, sets the caption and shows it only if the document is found. A click on OK looks
 * the document up again, job() reads the controls into a Druckjob, and jobDrucken passes that job
 * with the document, the settings, the hook and the print orders to durchgaengeDrucken. The dialog
 * itself calls the hook when the controls are built, when a choice is applied and, last of all,
 * when a job is filled. The choices are held by the controls alone, so each call of job() reads
 * them afresh.
 */
#include "common/druck/TfrmBelegdruck.h"

#include "common/dienste/Ini.h"
#include "common/dienste/Nachsehen.h"
#include "common/dienste/RadioGroup.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PostErrors.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A family without a factory of its own gets the plain Druckhaken, so the dialog has a hook to
// call without asking whether one was declared.
std::unique_ptr<Druckhaken> belegdruckHaken(const Belegart::Druck &druck)
{
    if (druck.haken)
        return druck.haken();
    return std::make_unique<Druckhaken>();
}

// The rows the print settings editor shows: as the family declares them,
// else its page kinds and the rows beginning with their names.
QStringList belegdruckMuster(const Belegart::Druck &druck)
{
    if (!druck.einstellungsMuster.isEmpty())
        return druck.einstellungsMuster;
    // One pattern per page kind: a kind named A gives A*.
    QStringList muster;
    for (const Seitenart &seitenart : druck.seitenarten)
        muster << seitenart.name + QLatin1Char('*');
    return muster;
}

// The edit starts at 1. Edit4 keeps that until the clerk types, as showEvent refills only Edit2
// and Edit3.
QLineEdit *belegdruckZeile(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(QStringLiteral("1"), parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

TfrmBelegdruck::TfrmBelegdruck(const Belegart &art, QWidget *parent)
    : TfrmBelegdruck(art, db::Database::alias(QStringLiteral("Z_Tavero")), parent)
{
}

// The declaration is kept by reference, here and in the menu handlers, so it must outlive the
// dialog. The members are initialised in the order the class declares them.
TfrmBelegdruck::TfrmBelegdruck(const Belegart &art, db::Database &datenbank, QWidget *parent)
    : ui::Form(parent)
    , art_(art)
    , einstellungen_(art.druck)
    , haken_(belegdruckHaken(art.druck))
    , beleg_(art, datenbank)
    , muster_(belegdruckMuster(art.druck))
{
    setObjectName(art.druck.dialogName);
    setWindowTitle(art.druck.dialogTitel);
    ui::showPostErrors(einstellungen_.tabelle());
    aufbauen();
    // The hook needs finished controls, so this follows aufbauen, and it comes before the settings
    // are opened.
    haken_->dialogGebaut(*this);
    // The family may have put its page kinds' rows in order first.
    if (art.druck.ohneDruckerEditor)
        einstellungen_.oeffnen([this] { einstellungen_.parameterEinstellen(muster_, this); });
    else if (art.druck.ohneDruckerFuerAlle)
        einstellungen_.oeffnen([this] { einstellungen_.druckerFuerAlleEinrichten(); });
    else
        einstellungen_.oeffnen();
    // Reads the printer and the copies from the settings, so it has to follow oeffnen.
    druckerAnzeigen();
}

// Left to the members' own order, beleg_ would be destroyed before haken_. The resets drop the
// print orders first and the hook next, while the document and the settings still exist.
TfrmBelegdruck::~TfrmBelegdruck()
{
    auftraege_.reset();
    haken_.reset();
}

void TfrmBelegdruck::aufbauen()
{
    // This refers into art_ and not to a local object, so the handler below that captures it stays
    // valid after the method returns.
    const Belegart::Druck::Druckermenue &menue = art_.druck.druckermenue;
    mnuDrucker = ui::addSubMenu(menuBar(), QStringLiteral("mnuDrucker"), menue.titel);
    mnuDruckerEinrichten = ui::addMenuItem(mnuDrucker, QStringLiteral("mnuDruckerEinrichten"), menue.einrichten);
    mnuDruckerParameter = ui::addMenuItem(mnuDrucker, QStringLiteral("mnuDruckerParameter"), menue.parameter);
    connect(mnuDruckerEinrichten, &QAction::triggered, this, ui::guarded([this] {
        einstellungen_.druckerFuerAlleEinrichten();
        druckerAnzeigen();
    }));
    // With alleSeitenarten the editor gets an empty pattern list and the name of the first page
    // kind; value(0) yields an empty name when no page kinds are declared. Printer and copies may
    // differ afterwards, hence the refresh.
    connect(mnuDruckerParameter, &QAction::triggered, this, ui::guarded([this, &menue] {
        if (menue.alleSeitenarten)
            einstellungen_.parameterEinstellen(QStringList(), this, art_.druck.seitenarten.value(0).name);
        else
            einstellungen_.parameterEinstellen(muster_, this);
        druckerAnzeigen();
    }));

    auto *kopf = new QGridLayout;
    kopf->addWidget(new QLabel(QStringLiteral("BelegNr. :"), body()), 0, 0);
    lblBelegNr = new QLabel(body());
    lblBelegNr->setObjectName(QStringLiteral("lblBelegNr"));
    kopf->addWidget(lblBelegNr, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Anzahl Kopien : "), body()), 1, 0);
    lblKopien = new QLabel(body());
    lblKopien->setObjectName(QStringLiteral("lblKopien"));
    kopf->addWidget(lblKopien, 1, 1);
    kopf->setColumnStretch(2, 1);

    const Belegart::Druck &druck = art_.druck;
    RadioGroup2 = new RadioGroup(QStringLiteral("Ausdruck auf"), body());
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    for (const QString &medium : druck.medien)
        RadioGroup2->addItem(medium);
    // Without declared media nothing is selected and the group is hidden; medium() then answers
    // the declared medium instead of the index.
    RadioGroup2->setItemIndex(druck.medien.isEmpty() ? -1 : druck.medium);
    RadioGroup2->setVisible(!druck.medien.isEmpty());

    RadioGroup1 = new RadioGroup(QStringLiteral("Mögliche Seiten 1 - 1. "), body());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The order of these three items must match the enum Bereich: auswahlAnwenden compares the
    // item index with it and job() casts the index to it.
    RadioGroup1->addItem(QStringLiteral("Alles"));
    RadioGroup1->addItem(QStringLiteral("Druck von Seite bis Seite :"));
    RadioGroup1->addItem(QStringLiteral("Seite :"));
    RadioGroup1->setItemIndex(Alles);
    Edit2 = belegdruckZeile("Edit2", body());
    Edit3 = belegdruckZeile("Edit3", body());
    Edit4 = belegdruckZeile("Edit4", body());
    auto *bereich = new QGridLayout;
    // The group spans three rows so that the edits can stand in rows 1 and 2, beside the second
    // and the third item.
    bereich->addWidget(RadioGroup1, 0, 0, 3, 1);
    bereich->addWidget(Edit2, 1, 1);
    bereich->addWidget(Edit3, 1, 2);
    bereich->addWidget(Edit4, 2, 1);
    const bool blattwahl = druck.blattwahl != Blattwahl::Keine;
    RadioGroup1->setVisible(blattwahl);

    auto *auswahl = new QHBoxLayout;
    auswahl->addWidget(RadioGroup2);
    auswahl->addLayout(bereich);
    auswahl->addStretch();

    // Stays empty here; it must exist before dialogGebaut runs, because inhalt() hands it out for
    // the family's controls.
    inhalt_ = new QGridLayout;
    ProgressBar1 = new QProgressBar(body());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setVisible(false);
    lblLauf = new QLabel(druck.laufText, body());
    lblLauf->setObjectName(QStringLiteral("lblLauf"));
    lblLauf->setVisible(false);

    BtnOK = new QPushButton(druck.okText, body());
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnAbbruch = new QPushButton(druck.abbruchText, body());
    BtnAbbruch->setObjectName(QStringLiteral("BtnAbbruch"));
    connect(BtnOK, &QPushButton::clicked, this, ui::guarded([this] { BtnOKClick(); }));
    connect(BtnAbbruch, &QPushButton::clicked, this, ui::guarded([this] { BtnAbbruchClick(); }));
    ui::markAsCancel(BtnAbbruch);
    connect(RadioGroup1, &RadioGroup::itemClicked, this, [this] { auswahlAnwenden(); });
    connect(RadioGroup2, &RadioGroup::itemClicked, this, [this] { auswahlAnwenden(); });

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOK);
    knoepfe->addWidget(BtnAbbruch);
    auto *spalte = new QVBoxLayout(body());
    spalte->addLayout(kopf);
    spalte->addLayout(auswahl);
    // Fills wahlen_ and haekchen_, which the two loops below place in the layout, so it has to run
    // before them.
    wahlenAufbauen();
    auto *wahlen = new QHBoxLayout;
    for (RadioGroup *wahl : std::as_const(wahlen_))
        wahlen->addWidget(wahl);
    wahlen->addStretch();
    spalte->addLayout(wahlen);
    for (QCheckBox *haekchen : std::as_const(haekchen_))
        spalte->addWidget(haekchen);
    spalte->addLayout(inhalt_);
    // Controls hidden by a choice leave their room below, not between the rows.
    spalte->addStretch();
    spalte->addWidget(lblLauf);
    spalte->addWidget(ProgressBar1);
    spalte->addLayout(knoepfe);

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
}

// The declared choices and ticks, as Razazu.ini keeps them; each click is
// stored at once, so the next print opens with it.
void TfrmBelegdruck::wahlenAufbauen()
{
    // Each declared choice gets a group, even a hidden one, so wahlen_ runs parallel to the
    // declaration. wahlIndex and job() rely on the same position in both lists.
    for (const Druckwahl &wahl : art_.druck.wahlen) {
        auto *gruppe = new RadioGroup(wahl.titel, body());
        gruppe->setObjectName(wahl.name);
        for (const QString &eintrag : wahl.eintraege)
            gruppe->addItem(eintrag);
        const QString schluessel = wahl.iniSchluessel;
        gruppe->setItemIndex(druckwahlGespeichert(wahl));
        gruppe->setVisible(!wahl.verborgen);
        // A choice without a key is not stored by a click.
        if (!schluessel.isEmpty())
            connect(gruppe, &RadioGroup::itemClicked, this,
                    [schluessel](int index) { IniSchreiben(schluessel, QString::number(index)); });
        wahlen_ << gruppe;
    }
    for (const Druckhaekchen &haekchen : art_.druck.haekchen) {
        const QString schluessel = haekchen.iniSchluessel;
        const bool an = druckhaekchenGespeichert(haekchen);
        // The key is captured by value, because the handler outlives this pass of the loop. Check
        // boxes and menu items share it.
        const auto speichern = [schluessel](bool gesetzt) {
            if (!schluessel.isEmpty())
                IniWertSchreiben(IniDateiName(), IniAbschnitt(), schluessel, gesetzt);
        };
        if (!haekchen.menue.isEmpty()) {
            // A reference into the hash, so a menu created below is stored at once. Two ticks
            // naming the same caption share one menu: the first creates it, the second finds it.
            QMenu *&menue = haekchenMenues_[haekchen.menue];
            if (!menue)
                menue = ui::addSubMenu(menuBar(), QString(), haekchen.menue);
            QAction *eintrag = ui::addMenuItem(menue, haekchen.name, haekchen.titel);
            eintrag->setCheckable(true);
            eintrag->setChecked(an);
            connect(eintrag, &QAction::triggered, this, speichern);
            haekchenEintraege_ << eintrag;
            // A menu tick goes into haekchenEintraege_ only, so the column layout and
            // TickVerborgen never see it.
            continue;
        }
        auto *box = new QCheckBox(haekchen.titel, body());
        box->setObjectName(haekchen.name);
        box->setChecked(an);
        connect(box, &QCheckBox::clicked, this, speichern);
        haekchen_ << box;
    }
}

// A tick that only a document with text in some fields can have.
void TfrmBelegdruck::haekchenNachText()
{
    for (const Druckhaekchen &haekchen : art_.druck.haekchen) {
        if (haekchen.nurMitText.isEmpty())
            continue;
        // Found text sets the tick and enables it, no text clears and locks it, whatever the ini
        // file gave. Qt emits neither clicked nor triggered for setChecked, so this does not
        // overwrite the stored value.
        const bool text = beleg_.mitText(haekchen);
        // The loop variable hides the method of the same name, hence the explicit this.
        if (QCheckBox *box = this->haekchen(haekchen.name)) {
            box->setChecked(text);
            box->setEnabled(text);
        } else if (QAction *eintrag = haekchenEintrag(haekchen.name)) {
            eintrag->setChecked(text);
            eintrag->setEnabled(text);
        }
    }
}

bool TfrmBelegdruck::belegSuchen(qint64 belegNr)
{
    // When nothing is found, the number shown and the ticks stay as they were.
    if (!beleg_.suchen(belegNr))
        return false;
    lblBelegNr->setText(QString::number(belegNr));
    haekchenNachText();
    return true;
}

void TfrmBelegdruck::aufBelegZeigen(qint64 belegNr)
{
    if (nachgesehen([&] { return belegSuchen(belegNr); }))
        showModal();
}

void TfrmBelegdruck::druckerAnzeigen()
{
    StatusBar1->setPanelText(0, einstellungen_.statusText());
    lblKopien->setText(QString::number(einstellungen_.einstellung().kopien));
}

int TfrmBelegdruck::medium() const
{
    // A form printed on one kind of paper offers no choice: the declared one.
    if (art_.druck.medien.isEmpty())
        return art_.druck.medium;
    return RadioGroup2->itemIndex();
}

bool TfrmBelegdruck::weissesPapier() const
{
    // A negative declaration means that no medium is blank paper. Without the first test, a group
    // with nothing selected (-1) would match a declared -1.
    return art_.druck.weissesPapier >= 0 && medium() == art_.druck.weissesPapier;
}

void TfrmBelegdruck::setMedium(int medium)
{
    RadioGroup2->setItemIndex(medium);
    // Applied here directly, so the sheet edits and the hook follow a medium set by code as they
    // follow a click.
    auswahlAnwenden();
}

RadioGroup *TfrmBelegdruck::wahl(const QString &name) const
{
    for (RadioGroup *gruppe : wahlen_)
        if (gruppe->objectName() == name)
            return gruppe;
    return nullptr;
}

// With no item selected, the choice counts as its ohneWahl: index -1 and ohneWahl 2 give 2. A name
// that is not declared gives -1. job() differs, as it passes on the bare index.
int TfrmBelegdruck::wahlIndex(const QString &name) const
{
    for (int i = 0; i < art_.druck.wahlen.size(); ++i) {
        if (art_.druck.wahlen[i].name != name)
            continue;
        const int index = wahlen_[i]->itemIndex();
        return index >= 0 ? index : art_.druck.wahlen[i].ohneWahl;
    }
    return -1;
}

QCheckBox *TfrmBelegdruck::haekchen(const QString &name) const
{
    for (QCheckBox *box : haekchen_)
        if (box->objectName() == name)
            return box;
    return nullptr;
}

QAction *TfrmBelegdruck::haekchenEintrag(const QString &name) const
{
    for (QAction *eintrag : haekchenEintraege_)
        if (eintrag->objectName() == name)
            return eintrag;
    return nullptr;
}

QMenu *TfrmBelegdruck::haekchenMenue(const QString &titel) const
{
    return haekchenMenues_.value(titel);
}

// Looks among the check boxes first and then among the menu items, so callers need not know how
// the tick was declared.
std::optional<bool> TfrmBelegdruck::haekchenGesetzt(const QString &name) const
{
    if (const QCheckBox *box = haekchen(name))
        return box->isChecked();
    if (const QAction *eintrag = haekchenEintrag(name))
        return eintrag->isChecked();
    return std::nullopt;
}

void TfrmBelegdruck::showEvent(QShowEvent *event)
{
    // A declared number of sheets above 0 wins; otherwise the run is asked, which needs the
    // document found beforehand. With 5 sheets the range becomes 1 to 5 and the title ends in "1 -
    // 5. ". Each show event resets a range typed earlier.
    const int anzahl = art_.druck.angeboteneSeiten > 0 ? art_.druck.angeboteneSeiten : blaetter();
    Edit2->setText(QStringLiteral("1"));
    Edit3->setText(QString::number(anzahl));
    RadioGroup1->setTitle(QStringLiteral("Mögliche Seiten 1 - %1. ").arg(anzahl));
    auswahlAnwenden();
    ui::Form::showEvent(event);
}

void TfrmBelegdruck::auswahlAnwenden()
{
    const bool bereich = art_.druck.blattwahl != Blattwahl::Keine;
    RadioGroup1->setVisible(bereich);
    Edit2->setVisible(bereich && RadioGroup1->itemIndex() == VonBis);
    Edit3->setVisible(bereich && RadioGroup1->itemIndex() == VonBis);
    Edit4->setVisible(bereich && RadioGroup1->itemIndex() == EineSeite);
    // The hook comes last, so what the family does to the controls is not undone by the lines
    // above.
    haken_->auswahlAngewandt(*this);
}

void TfrmBelegdruck::BtnOKClick()
{
    // The document as the store holds it now: the dialog may have stood
    // open while another workstation changed or deleted it.
    if (!nachgesehen([this] { return beleg_.suchen(belegNr()); })) {
        setModalResult(ui::ModalResult::Cancel);
        return;
    }
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(0);
    lblLauf->setVisible(!lblLauf->text().isEmpty());
    // Its destructor hides the bar and the text on each way out, also when drucken answers false
    // or throws, so a dialog that stays open does not keep them.
    struct Verbergen
    {
        QProgressBar *balken;
        QLabel *text;
        ~Verbergen()
        {
            balken->setVisible(false);
            text->setVisible(false);
        }
    } verbergen{ProgressBar1, lblLauf};
    if (!drucken())
        return;
    setModalResult(ui::ModalResult::Ok);
}

Druckjob TfrmBelegdruck::job()
{
    Druckjob job;
    job.belegNr = belegNr();
    job.medium = medium();
    // The index is raised to at least 0, so a group with nothing selected prints everything.
    // Without a choice of sheets the job keeps its default range.
    if (art_.druck.blattwahl != Blattwahl::Keine)
        job.bereich = Druckjob::Bereich(std::max(RadioGroup1->itemIndex(), 0));
    // A single sheet is a range with equal ends: 3 in Edit4 gives von and bis "3". The texts are
    // passed on as typed, without being checked here.
    job.von = (job.bereich == Druckjob::EineSeite ? Edit4 : Edit2)->text();
    job.bis = (job.bereich == Druckjob::EineSeite ? Edit4 : Edit3)->text();
    for (int i = 0; i < art_.druck.wahlen.size(); ++i)
        job.wahlen.insert(art_.druck.wahlen[i].name, wahlen_[i]->itemIndex());
    for (const Druckhaekchen &haekchen : art_.druck.haekchen)
        job.haekchen.insert(haekchen.name, haekchenGesetzt(haekchen.name).value_or(false));
    // Called last, so the hook finds the declared values already in the job.
    haken_->jobFuellen(*this, job);
    return job;
}

namespace {

// The ticks that choose sheets give way to the progress bar while the
// sheets print.
class TickVerborgen
{
public:
    TickVerborgen(const QList<QCheckBox *> &boxen, const QList<Blattart> &arten)
    {
        for (QCheckBox *box : boxen) {
            const bool waehltBlatt = std::any_of(arten.begin(), arten.end(), [box](const Blattart &art) {
                return !art.haekchen.isEmpty() && art.haekchen == box->objectName();
            });
            // Only boxes visible now are hidden and remembered; otherwise the destructor would
            // reveal ones that were hidden before the run.
            if (waehltBlatt && box->isVisible()) {
                box->setVisible(false);
                boxen_ << box;
            }
        }
    }
    ~TickVerborgen()
    {
        for (QCheckBox *box : std::as_const(boxen_))
            box->setVisible(true);
    }
    // A copy would show the boxes again when it is destroyed, while the sheets are still printing.
    TickVerborgen(const TickVerborgen &) = delete;
    TickVerborgen &operator=(const TickVerborgen &) = delete;

private:
    QList<QCheckBox *> boxen_;
};

} // namespace

bool TfrmBelegdruck::jobDrucken(Druckjob job)
{
    // Kept in a member, not a local, so that BtnAbbruchClick can reach it during the run. It is
    // null outside a run, so auftraege() may be called only within one.
    auftraege_ = std::make_unique<Druckauftraege>(einstellungen_);
    // A job still open when the run stops (an error, a cancel) is dropped.
    struct Aufraeumen
    {
        std::unique_ptr<Druckauftraege> &auftraege;
        ~Aufraeumen() { auftraege.reset(); }
    } aufraeumen{auftraege_};
    // A copy, extended by the sheets of every pass, so ticks that only a later pass uses are
    // hidden as well.
    QList<Blattart> arten = art_.druck.blattarten;
    for (const Durchgang &durchgang : art_.druck.durchgaenge)
        arten << durchgang.blattarten;
    const TickVerborgen verborgen(haekchen_, arten);
    return durchgaengeDrucken(art_, beleg_, einstellungen_, *haken_, *auftraege_, job, this);
}

bool TfrmBelegdruck::drucken()
{
    return jobDrucken(job());
}

void TfrmBelegdruck::blattInhaltDrucken(print::Canvas &canvas, int blatt, int kopie)
{
    // Uses print orders of its own, so those of a running print in auftraege_ are left alone.
    Druckauftraege auftraege(einstellungen_);
    Drucklauf(art_, beleg_, einstellungen_, *haken_, auftraege, job(), this).blattInhaltDrucken(canvas, blatt, kopie);
}

// Sets up a run from a fresh job just to count, so each call also runs the hook's jobFuellen. A
// jobFuellen that called blaetter() would recurse without end.
int TfrmBelegdruck::blaetter()
{
    Druckauftraege auftraege(einstellungen_);
    return Drucklauf(art_, beleg_, einstellungen_, *haken_, auftraege, job(), this).blaetter();
}

void TfrmBelegdruck::fortschritt(int prozent)
{
    // The bar ranges from 0 to 100, so the percentage goes in unscaled.
    ProgressBar1->setValue(prozent);
}

void TfrmBelegdruck::BtnAbbruchClick()
{
    // Set only while jobDrucken runs; at other times the button just closes the dialog.
    if (auftraege_)
        auftraege_->abbrechen();
    setModalResult(ui::ModalResult::Cancel);
}

void TfrmBelegdruck::keyPressEvent(QKeyEvent *event)
{
    // Keys that are not taken as a click on one of the two buttons go on to the form.
    if (!ui::clickOnEnterOrEscape(event, BtnOK, BtnAbbruch))
        ui::Form::keyPressEvent(event);
}

void belegdruckZeigen(const Belegart &art, qint64 belegNr, db::Database &datenbank, QWidget *parent,
                      const QString &titel)
{
    TfrmBelegdruck dialog(art, datenbank, parent);
    // A family whose callers set no caption keeps the dialog's own.
    const QString vorNummer = titel.isEmpty() ? art.regie.druckTitel : titel;
    // The number follows directly, so the caption must bring its own space: "Beleg " and 12 give
    // "Beleg 12". With both captions empty, the title set in the constructor stays.
    if (!vorNummer.isEmpty())
        dialog.setWindowTitle(vorNummer + QString::number(belegNr));
    dialog.aufBelegZeigen(belegNr);
}
