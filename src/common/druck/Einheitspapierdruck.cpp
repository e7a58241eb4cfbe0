/*
 * Adds the pre-stamper tick and the number of the form set to the print dialog, passes both into
 * the job and steers the run with them. dialogGebaut has to come first, because auswahlAngewandt
 * and jobFuellen use its widgets without testing them. vorLauf then settles the tick and the list
 * of boxes in vorab_ for one run; vorBlatt and vorAufforderung put the questions, and the gates
 * handed out by kontext read those members. A number typed on the way goes back into the job,
 * where wert finds it.
 */
#include "common/druck/Einheitspapierdruck.h"

#include "common/druck/TfrmBelegdruck.h"
#include "common/druck/TfrmVorabstempler.h"
#include "common/dienste/Util.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/sys/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

QList<bool> vorablisteLesen(const QString &dateiName, const Vorabliste &liste)
{
    // With felder = 56 and two further entries there are 58 flags, and the second further entry
    // sets flag 57. The further entries are looked up before the number test, since a text like
    // "44_1" fails toInt and would be skipped.
    QList<bool> flaggen(liste.felder + liste.weitere.size(), false);
    for (const QString &zeile : sys::readTextLines(dateiName, sys::CodePage::Windows1252)) {
        const QString eintrag = zeile.trimmed();
        if (const qsizetype weiterer = liste.weitere.indexOf(eintrag); weiterer >= 0) {
            flaggen[liste.felder + weiterer] = true;
            continue;
        }
        bool zahl = false;
        const int feld = eintrag.toInt(&zahl);
        if (zahl && feld >= 0 && feld < flaggen.size())
            flaggen[feld] = true;
    }
    return flaggen;
}

Belegart::Druck einheitspapierDruck(const QString &ersteSeite, const QString &folgeSeite, const QString &auftrag)
{
    // The texts in medien stand in the order of EinheitspapierMedium, form 0 and blank paper 1, so
    // a change to one needs the other. Five items split this way fill three sheets with one, three
    // and one.
    return {
        .seitenarten = {Seitenart{ersteSeite}, Seitenart{folgeSeite}},
        .dialogTitel = QStringLiteral("EINHEITSPAPIER - DRUCK"),
        .medien = {QStringLiteral("Formular"), QStringLiteral("Weißem Papier")},
        .medium = EinheitspapierMedium::Formular,
        .weissesPapier = EinheitspapierMedium::WeissesPapier,
        .aufteilung = {1, 3},
        .abstand = {590},
        .blattarten = {Blattart{.seitenart = ersteSeite, .auftrag = {auftrag}},
                       Blattart{.seitenart = folgeSeite, .auftrag = {auftrag}}},
        .kopienfolge = Kopienfolge::JeBlatt,
    };
}

EinheitspapierDruck::EinheitspapierDruck(Einheitspapierlauf lauf)
    : lauf_(std::move(lauf))
{
}

void EinheitspapierDruck::dialogGebaut(TfrmBelegdruck &dialog)
{
    QWidget *flaeche = dialog.body();
    CheckBox1 = new QCheckBox(QStringLiteral("VorabStempler"), flaeche);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Bei Masterform wird vorgedruckt"));
    Label5 = new QLabel(QStringLiteral("Nummmer - Einheitspapier:"), flaeche);
    Label5->setObjectName(QStringLiteral("Label5"));
    Edit1 = new QLineEdit(flaeche);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QGridLayout *raster = dialog.inhalt();
    raster->addWidget(CheckBox1, 0, 0);
    raster->addWidget(Label5, 1, 0);
    raster->addWidget(Edit1, 1, 1, 1, 2);
    // The tick is made even for a family without a pre-stamper and only hidden, because jobFuellen
    // reads it in every case.
    CheckBox1->setVisible(mitVorabstempler());
    if (!lauf_.vorabMenue.isEmpty()) {
        QAction *parameter = ui::addMenuItem(dialog.menuBar(), QStringLiteral("VorabstemplerParameter1"), lauf_.vorabMenue);
        QObject::connect(parameter, &QAction::triggered, &dialog,
                         ui::guarded([this, &dialog] { vorabstemplerParameter(dialog); }));
    }
    seitenUmbenennen(dialog);
}

void EinheitspapierDruck::seitenUmbenennen(TfrmBelegdruck &dialog)
{
    db::Table &benutzer = dialog.einstellungen().tabelle();
    for (const auto &[alt, neu] : lauf_.alteSeitennamen) {
        // The new name is looked up first and the old one last, since the edit below changes the
        // row the last successful findKey stands on. Once the new row exists nothing is renamed,
        // so opening the dialog again changes nothing.
        if (benutzer.findKey({neu}) || !benutzer.findKey({alt}))
            continue;
        benutzer.edit();
        benutzer.fieldByName(QStringLiteral("name")).setAsString(neu);
        benutzer.post();
    }
}

void EinheitspapierDruck::auswahlAngewandt(TfrmBelegdruck &dialog)
{
    const bool nummer = !dialog.weissesPapier() && dialog.anzahlPositionen() >= 2;
    Edit1->setVisible(nummer);
    Label5->setVisible(nummer);
    Edit1->setEnabled(nummer);
    // The text does not depend on `nummer`: with a single item on the form set the hidden edit is
    // still filled from the header, and jobFuellen passes that value on.
    if (dialog.weissesPapier())
        Edit1->clear();
    else if (!lauf_.nummerFeld.isEmpty())
        Edit1->setText(dialog.kopf().fieldByName(lauf_.nummerFeld).asString());
}

void EinheitspapierDruck::jobFuellen(TfrmBelegdruck &, Druckjob &job)
{
    job.haekchen.insert(vorabStemplerName, CheckBox1->isChecked());
    job.eingaben.insert(nummerName, Edit1->text());
}

bool EinheitspapierDruck::vorabStemplerGesetzt(const Drucklauf &lauf)
{
    return lauf.haekchenGesetzt(vorabStemplerName).value_or(false);
}

bool EinheitspapierDruck::vorLauf(Drucklauf &lauf)
{
    vorabStempler_ = vorabStemplerGesetzt(lauf);
    const bool gebraucht = lauf.istMaster() || vorabStempler_;
    // A run that needs no gates gets an empty list, which also drops the one from an earlier run.
    // torOffen then finds nothing listed and opens every gate for a declaration without the tick.
    if (mitVorabstempler() && (lauf_.vorabImmerLesen || gebraucht))
        vorab_ = vorablisteLesen(ProgrammVerzeichnis() + lauf_.vorab.bedruckt, lauf_.vorab);
    else
        vorab_.clear();
    nummerGefragt_ = false;
    return true;
}

// The master record pre-stamps sets copy by copy, as the clerk confirms
// each; a declaration asks once per run for the number of its form set.
bool EinheitspapierDruck::vorBlatt(Drucklauf &lauf, int blatt)
{
    const auto frage = [](const QString &text) {
        return ui::messageDlg(text, ui::MessageType::Information, ui::Buttons::OkCancel) == ui::ModalResult::Ok;
    };
    // The master's questions return at once, so a master record with a question for continuation
    // sheets does not reach the number. Cancel there gives false, whereas a cancelled number box
    // still lets this method return true.
    const bool master = lauf.istMaster() && mitVorabstempler();
    if (master && blatt == 1)
        return frage(lauf_.masterErsteFrage);
    if (master && !lauf_.masterFolgeFrage.isEmpty())
        return frage(lauf_.masterFolgeFrage);
    if (blatt > 1 && !lauf_.nummerMitAufforderung)
        nummerFragen(lauf);
    return true;
}

void EinheitspapierDruck::vorAufforderung(Drucklauf &lauf, int blatt, const Aufforderung &)
{
    if (lauf_.nummerMitAufforderung && blatt > 1 && !lauf.weissesPapier())
        nummerFragen(lauf);
}

void EinheitspapierDruck::nummerFragen(Drucklauf &lauf)
{
    // The flag is set before the box opens, so Cancel counts as asked too; the job then keeps the
    // number it had from the dialog.
    if (std::exchange(nummerGefragt_, true))
        return;
    QString getippt = lauf.job().eingaben.value(nummerName);
    if (!ui::inputQuery(lauf_.nummerTitel, lauf_.nummerAufforderung, getippt))
        return;
    lauf.job().eingaben.insert(nummerName, getippt);
    if (Edit1)
        Edit1->setText(getippt);
}

bool EinheitspapierDruck::torOffen(bool master, int tor) const
{
    // A gate outside the list counts as not listed. With 56 flags, gate 60 is closed for the
    // master record and open for a declaration, while a listed gate 8 prints for the master and is
    // left out under the tick.
    const bool gelistet = tor >= 0 && tor < vorab_.size() && vorab_[tor];
    if (master)
        return gelistet;
    return !vorabStempler_ || !gelistet;
}

void EinheitspapierDruck::kontext(Drucklauf &lauf, Druckkontext &kontext)
{
    if (!lauf.weissesPapier())
        kontext.kopie = 1;
    if (kontext.blatt != 1 || !mitVorabstempler())
        return;
    const bool master = lauf.istMaster();
    // The gate function holds a pointer to this hook, which must therefore outlive the context. It
    // reads vorab_ when called, not now, so the list must stay unchanged while the sheet is drawn.
    kontext.torOffen = [this, master](int tor) { return torOffen(master, tor); };
}

QString EinheitspapierDruck::wert(Drucklauf &lauf, const QString &name, const Druckkontext &)
{
    if (name == QLatin1String("Nummer"))
        return lauf.job().eingaben.value(nummerName);
    return {};
}

QList<Druckposition> einheitspapierWaehrung(int tor, int x, int y)
{
    return textDerErstenFlagge(tor, Quelle::Position,
                               {{QStringLiteral("DM"), QStringLiteral("DEM")}, {QStringLiteral("EURO"), QStringLiteral("EUR")}},
                               x, y);
}

void EinheitspapierDruck::vorabstemplerParameter(TfrmBelegdruck &dialog)
{
    // The column name is put into the text because SQL takes no bound parameter for an identifier;
    // `vorgabe` has to name a column of S_PARAME.
    const QString vorgabe =
        db::Query::scalar(*dialog.kopf().database(),
                          QStringLiteral("SELECT \"%1\" FROM \"S_PARAME\"").arg(lauf_.vorab.vorgabe))
            .toString();
    TfrmVorabstempler vorabstempler(&dialog);
    vorabstempler.Ausfuehren(ProgrammVerzeichnis() + lauf_.vorab.unbedruckt,
                             ProgrammVerzeichnis() + lauf_.vorab.bedruckt, vorgabe);
}
