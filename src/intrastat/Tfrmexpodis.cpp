/*
 * Collects month, year, file name and folder for one export, refuses whatever is missing or
 * malformed, and leaves the writing itself to intrastatDateiSchreiben. Start() runs the checks in
 * a fixed order: digits, stored file name, folder, free room, and only then the file. The file
 * names live in the register's parameter table, which this form and its settings dialog param_
 * share. The event filter corrects month and year while the clerk types, but Start() checks both
 * again, because it can be reached without a field having been left.
 */
#include "intrastat/Tfrmexpodis.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Ini.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/RadioGroup.h"
#include "intrastat/IntrastatDatei.h"
#include "intrastat/Tfrmparam.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/sys/Files.h"
#include "platform/sys/GermanFormat.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataLink.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PostErrors.h"

#include <QDate>
#include <QDir>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The statistics office's online reporting (IDEV); the client gives the
// address of its own choice here.
const QString intrastatOnlineAdresse = u"https://www-idev.destatis.de"_s;

namespace {

// Divides by 1024 and shows two decimals, so 1536 bytes come out as one and a half KB.
QString kilobyte(qint64 bytes)
{
    return sys::german::formatNumber(double(bytes) / 1024.0, 2, true);
}

} // namespace

// The register is kept by reference and must outlive this form. The settings dialog has two
// owners, param_ and its Qt parent; param_ is destroyed first and a dying widget leaves its
// parent's list, so it is deleted once.
Tfrmexpodis::Tfrmexpodis(Belegregister &regie, QWidget *parent)
    : ui::Form(parent), regie_(regie), param_(std::make_unique<Tfrmparam>(regie.parameter(), this))
{
    setObjectName(u"frmexpodis"_s);
    setWindowTitle(u"Intrastat-Razazu - Daten Razazu"_s);
    const QDate heute = heutigesDatum();
    // Today's month and year are preset with two digits each: in March 2007 the fields read "03"
    // and "07", the year coming from 2007 % 100 = 7 and the padding.
    Edit1 = new QLineEdit(QString::number(heute.month()).rightJustified(2, u'0'), body());
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setMaxLength(2);
    Edit2 = new QLineEdit(QString::number(heute.year() % 100).rightJustified(2, u'0'), body());
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setMaxLength(2);
    for (QLineEdit *edit : {Edit1, Edit2}) {
        edit->installEventFilter(this);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(u"0000"_s) + 12);
    }

    RadioGroup1 = new RadioGroup(u"Speicherort:"_s, body());
    RadioGroup1->setObjectName(u"RadioGroup1"_s);
    RadioGroup1->addItem(u"Laufwerk A:"_s);
    RadioGroup1->addItem(u"Laufwerk B:"_s);
    RadioGroup1->addItem(u"anderes"_s);
    // The items are added in the order of the enum Speicherort, so the index can be compared with
    // its names; Anderes is 2, the third item. A new item has to keep both in step.
    RadioGroup1->setItemIndex(Anderes);
    ProgressBar1 = new QProgressBar(body());
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->hide();

    auto *start = new QPushButton(u"Start"_s, body());
    start->setObjectName(u"BitBtn1"_s);
    auto *abbruch = new QPushButton(u"Abbruch"_s, body());
    abbruch->setObjectName(u"BitBtn2"_s);
    // Start has no fixed button result: the dialog closes only when Start() answers true, and a
    // refused input leaves it open for correction.
    connect(start, &QPushButton::clicked, this, ui::guarded([this] {
                if (Start())
                    setModalResult(ui::ModalResult::Ok);
            }));
    setButtonResult(abbruch, ui::ModalResult::Cancel);

    QMenu *parameter = ui::addSubMenu(menuBar(), u"Parameter1"_s, u"&Parameter"_s);
    QAction *einstellungen = ui::addMenuItem(parameter, u"Einstellungen1"_s, u"&Einstellungen"_s);
    // The same dialog object is shown every time; it reloads its fields in its own showEvent.
    connect(einstellungen, &QAction::triggered, this, [this] { param_->showModal(); });
    QAction *online = ui::addMenuItem(menuBar(), u"OnlineMeldung1"_s, u"&Online-Meldung"_s);
    connect(online, &QAction::triggered, this, [this] { onlineMeldung(); });

    auto *monatJahr = new QHBoxLayout;
    monatJahr->addWidget(new QLabel(u"Monat"_s, body()));
    monatJahr->addWidget(Edit1);
    monatJahr->addWidget(new QLabel(u"Jahr"_s, body()));
    monatJahr->addWidget(Edit2);
    monatJahr->addStretch();
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(start);
    knoepfe->addWidget(abbruch);
    auto *aussen = new QVBoxLayout(body());
    aussen->addLayout(monatJahr);
    aussen->addWidget(RadioGroup1);
    aussen->addWidget(ProgressBar1);
    aussen->addLayout(knoepfe);
}

// Defined here and not in the header because Tfrmparam is only declared there, and unique_ptr
// needs the complete class to delete it.
Tfrmexpodis::~Tfrmexpodis() = default;

Intrastatrichtung Tfrmexpodis::richtung() const
{
    return intrastatRichtung(regie_.art());
}

bool Tfrmexpodis::nurZiffern(QLineEdit *edit, bool leerErlaubt)
{
    bool zahl = false;
    // Only the success flag of toInt counts, the number is thrown away: "03" passes, "1a" does
    // not. An empty text fails the conversion too, which is why leerErlaubt has to be asked
    // separately.
    edit->text().toInt(&zahl);
    if (zahl || (leerErlaubt && edit->text().isEmpty()))
        return true;
    ui::showError(u"Bitte nur Nummerische eingaben !"_s);
    edit->clear();
    // The focus goes back to the emptied field so that the clerk can type again at once.
    edit->setFocus(Qt::OtherFocusReason);
    return false;
}

// The month is checked and padded when it is left ("3" becomes "03"), the year after each key
// released in it. The event is then passed on, since the edits still need it for their own work.
bool Tfrmexpodis::eventFilter(QObject *watched, QEvent *event)
{
    // Switching to another window is no leaving of the month.
    if (watched == Edit1 && event->type() == QEvent::FocusOut
        && ui::leavesForGood(static_cast<QFocusEvent *>(event))) {
        if (nurZiffern(Edit1) && Edit1->text().size() < 2)
            Edit1->setText(Edit1->text().rightJustified(2, u'0'));
    } else if (watched == Edit2 && event->type() == QEvent::KeyRelease) {
        // Empty is allowed here, otherwise deleting the last digit to correct the year would
        // already bring up the message.
        nurZiffern(Edit2, true);
    }
    return ui::Form::eventFilter(watched, event);
}

bool Tfrmexpodis::PlatzPruefen(const QString &ordner)
{
    const qint64 bedarf = intrastatPlatzbedarf(regie_.datenbank(), richtung());
    // When the free room cannot be found out it counts as 0. The folder is tested as well, because
    // a need of 0 bytes would otherwise be met by a folder that does not exist.
    const qint64 frei = sys::freeBytes(ordner).value_or(0);
    if (frei >= bedarf && sys::folderExists(ordner))
        return true;
    ui::showError(u"Die Diskette hat nur noch %1 KB freien Platz\nSie benötigen jedoch %2 KB !"_s.arg(
        kilobyte(frei), kilobyte(bedarf)));
    return false;
}

// Each refusal shows its message and returns false before anything is written; a cancelled folder
// choice returns false silently.
bool Tfrmexpodis::Start()
{
    if (!nurZiffern(Edit1) || !nurZiffern(Edit2))
        return false;
    // The name first: no folder is asked for a file that cannot be named.
    const bool eingang = richtung() == Intrastatrichtung::Eingang;
    // The names as stored now, whoever changed them last.
    regie_.parameter().refresh();
    // Reading through param_ works even if its dialog was never opened, because its getters read
    // the table and not the edits.
    const QString name = eingang ? param_->eingang() : param_->versendung();
    // An empty name counts as invalid as well; the branch only picks a different message for it,
    // one that asks for a first entry instead of a change.
    if (!intrastatDateinameGueltig(name)) {
        const QString wo = u"unter \"Parameter\" - \"Einstellungen\" bei \"Datei Namen %1\""_s.arg(
            eingang ? u"Eingang"_s : u"Versendung"_s);
        ui::showError(name.isEmpty() ? u"Es ist noch kein Dateiname eingetragen.\nBitte tragen Sie ihn %1 ein."_s.arg(wo)
                                     : u"\" "_s + name + u" \" ist kein gültiger Dateiname !\nBitte ändern Sie ihn %1."_s.arg(wo));
        return false;
    }
    // The diskette drives name nothing here: they are never ready.
    QString ordner;
    if (RadioGroup1->itemIndex() == Anderes) {
        const ui::FolderResult wahl =
            ui::dialogs().chooseFolder({.startFolder = IniLesen(u"IntraPfad"_s, {}),
                                        .folderCaption = u"Verzeichnis:"_s,
                                        .newFolderShown = true});
        if (!wahl.accepted)
            return false;
        ordner = wahl.path;
        if (!sys::folderExists(ordner)) {
            ui::showError(u"Den Ordner \"%1\" gibt es nicht !\nBitte wählen Sie einen vorhandenen Ordner."_s.arg(
                QDir::toNativeSeparators(ordner)));
            return false;
        }
        // The folder is remembered once it is known to exist, before the room is checked. The next
        // choice therefore starts there even if this export is refused for lack of room.
        IniEintragen(u"IntraPfad"_s, ordner);
    }
    if (!PlatzPruefen(ordner))
        return false;
    RadioGroup1->hide();
    // A range of 0 to 0 makes Qt show a busy bar without a percentage, as no progress is reported
    // while the file is written.
    ProgressBar1->setRange(0, 0);
    ProgressBar1->show();
    Intrastatdatei datei;
    try {
        datei = intrastatDateiSchreiben(regie_.datenbank(), richtung(), Edit1->text(), Edit2->text(),
                                        sys::joinPath(ordner, name + u".asc"_s));
    } catch (const db::DatabaseError &fehler) {
        // Bar and drive choice are swapped back because the dialog stays open after a failure and
        // the clerk may try again.
        ProgressBar1->hide();
        RadioGroup1->show();
        ui::showRefusal(fehler, fehler.message());
        return false;
    }
    ProgressBar1->hide();
    // The first arg fills %1 with the record count, the second call fills %2 and %3 together with
    // the two formatted sums.
    ui::showInformation(u"Anzahl der Datensätze  : %1\n\nGesamt Rechnungswert in EUR: %2\n"
                        u"Gesamt Stat. Wert in EUR       : %3\n"_s.arg(datei.saetze)
                            .arg(sys::german::formatNumber(datei.rechnungswert, 2, true),
                                 sys::german::formatNumber(datei.statistischerWert, 2, true)));
    return true;
}

void Tfrmexpodis::onlineMeldung()
{
    if (sys::shellOpen(intrastatOnlineAdresse) != sys::ShellResult::Ok)
        ui::showError(u"Die Seite %1 konnte nicht geöffnet werden."_s.arg(intrastatOnlineAdresse));
}
