/*
 * Moves records between the program's own table, shown above, and an outside file, shown below
 * once it is opened or written. DatenbankOeffnen keeps the file's name in datei_ and Importieren
 * takes it from there, so a file has to be chosen before an import, while Exportieren asks for its
 * own target. The format is read from the format chooser at each step and decides the file dialog,
 * the reading and writing, and whether the file is shown. quelle_ owns the open outside table and
 * DataSource2 only points at it.
 */
#include "TfrmKundenImport.h"

#include "Stammdatenbank.h"

#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/TfrmDatenbank.h"
#include "common/dienste/Programmzustand.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/files/ForeignTable.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <limits>
#include <optional>

namespace {

// An export can show this twice: before the file dialog, and again when the extension of the
// chosen name gives no format either.
const QString keinFormat = QStringLiteral("Es wurde kein Datenbank-Format gewählt");

} // namespace

TfrmKundenImport::TfrmKundenImport(TfrmDatenbank &frmDatenbank, QWidget *parent)
    : ui::Form(parent), frmDatenbank_(frmDatenbank)
{
    setObjectName(QStringLiteral("frmKundenImport"));
    resize(760, 600);

    Table1 = new db::Table(this);
    Table1->setDatabase(masterdata::datenbank());
    DataSource1 = new db::DataSource(Table1, this);
    // Starts without a dataset, since the outside table exists only once quelleZeigen has opened
    // one.
    DataSource2 = new db::DataSource(this);

    Label1 = new QLabel(QStringLiteral("Programm-Interne Kunden-Datenbank"), body());
    Label1->setObjectName(QStringLiteral("Label1"));
    DBGrid1 = new TSR_dbGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(DataSource1);
    const bool gerahmt = Erscheinungsbild().framedSpeedButtons;
    SpeedButton1 = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Importieren"), body());
    SpeedButton2 = new ui::SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Exportieren"), body());
    SpeedButton1->setFlat(!gerahmt);
    SpeedButton2->setFlat(!gerahmt);
    Edit1 = new QLineEdit(body());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    // Edit1 and DBGrid2 stay hidden until quelleZeigen has a file to show, the bar until an import
    // announces its steps. Hidden widgets take no room in the layout, so the upper grid fills the
    // space until then.
    Edit1->hide();
    DBGrid2 = new TSR_dbGrid(QStringLiteral("DBGrid2"), body());
    DBGrid2->setReadOnly(true);
    DBGrid2->setDataSource(DataSource2);
    DBGrid2->hide();
    ProgressBar1 = new QProgressBar(body());
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(SpeedButton1);
    knoepfe->addWidget(SpeedButton2);
    knoepfe->addStretch();
    auto *layout = new QVBoxLayout(body());
    layout->addWidget(Label1);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(knoepfe);
    layout->addWidget(Edit1);
    layout->addWidget(DBGrid2, 1);
    layout->addWidget(ProgressBar1);

    QMenuBar *menue = menuBar();
    mnuDatenbankOeffnen = ui::addMenuItem(menue, QStringLiteral("mnuDatenbankOeffnen"), QStringLiteral("Datenbank &öffnen"));
    mnuDatenbankformat = ui::addMenuItem(menue, QStringLiteral("mnuDatenbankformat"), QStringLiteral("&Datenbankformat "));
    mnuSchliessen = ui::addMenuItem(menue, QStringLiteral("mnuSchliessen"), QStringLiteral("&Schließen"));

    connect(mnuDatenbankOeffnen, &QAction::triggered, this, ui::guarded([this] { DatenbankOeffnen(); }));
    connect(mnuDatenbankformat, &QAction::triggered, this, ui::guarded([this] { DatenbankformatWaehlen(); }));
    connect(mnuSchliessen, &QAction::triggered, this, [this] { setModalResult(ui::ModalResult::Cancel); });
    connect(SpeedButton1, &QAbstractButton::clicked, this, ui::guarded([this] { Importieren(); }));
    connect(SpeedButton2, &QAbstractButton::clicked, this, ui::guarded([this] { Exportieren(); }));
}

TfrmKundenImport::~TfrmKundenImport()
{
    // Members are destroyed before the QObject children, so quelle_ frees its table while
    // DataSource2 still exists. Letting go of the table here keeps the source from pointing at
    // freed memory.
    DataSource2->setDataSet(nullptr);
}

ui::FileRequest TfrmKundenImport::dateiFrage(int format)
{
    ui::FileRequest frage;
    dateifilterSetzen(frage, format, filter_);
    return frage;
}

masterdata::Stammdatei TfrmKundenImport::stammdatei(const QString &name) const
{
    // Takes the format as the chooser has it at this moment, not as it was when the file was
    // picked.
    return {name, frmDatenbank_.formatIndex(), frmDatenbank_.textformat()};
}

void TfrmKundenImport::DatenbankOeffnen()
{
    const int format = frmDatenbank_.formatIndex();
    if (format == Datenbankformat::Keines)
        ui::messageDlg(keinFormat, ui::MessageType::Error, ui::Buttons::Ok);
    const std::optional<QString> name = ui::dialogs().openFile(dateiFrage(format));
    if (!name)
        return;
    // Kept before the file is shown, so it stays the choice for Importieren even when showing it
    // fails.
    datei_ = *name;
    if (format == Datenbankformat::TextDelimited)
        return;
    try {
        quelleZeigen(*name);
    } catch (const db::DatabaseError &fehler) {
        ui::messageDlg(fehler.message(), ui::MessageType::Error, ui::Buttons::Ok);
    }
}

void TfrmKundenImport::quelleZeigen(const QString &name)
{
    // The order matters: the source lets go of the old table, then the table is freed, then the
    // new file is opened. If opening throws, quelle_ is empty and the lower grid has no data, but
    // nothing points at a freed table.
    DataSource2->setDataSet(nullptr);
    quelle_.reset();
    quelle_ = files::openForeignTable(name, masterdata::stammdateiOptionen(stammdatei(name)));
    DataSource2->setDataSet(&quelle_->table());
    Edit1->setText(QFileInfo(name).absoluteFilePath());
    Edit1->show();
    DBGrid2->show();
}

void TfrmKundenImport::Importieren()
{
    if (datei_.isEmpty()) {
        ui::messageDlg(QStringLiteral("Es wurde keine Datei gewählt."), ui::MessageType::Error, ui::Buttons::Ok);
        return;
    }
    const masterdata::Stammdatei datei = stammdatei(datei_);
    masterdata::Importfortschritt fortschritt;
    // For the delimited format both callbacks stay empty and the bar is never shown.
    if (datei.format != Datenbankformat::TextDelimited) {
        fortschritt.beginnen = [this](qint64 schritte) {
            // The bar counts in int: large imports go in coarser steps.
            massstab_ = std::max<qint64>(1, schritte / std::numeric_limits<int>::max() + 1);
            // For 5,000,000,000 steps the scale is 5,000,000,000 / 2,147,483,647 + 1 = 3 and the
            // range ends at 1,666,666,666; for 1,000 steps it is 1. melden divides by the same
            // massstab_, so beginnen has to run first.
            ProgressBar1->setRange(0, int(schritte / massstab_));
            ProgressBar1->setValue(0);
            ProgressBar1->show();
        };
        fortschritt.melden = [this](qint64 erledigt) {
            ProgressBar1->setValue(int(erledigt / massstab_));
            // Draws at once, as the import does not return to the event loop between two reports.
            ProgressBar1->repaint();
        };
    }
    // Hides the bar on every way out, also when an exception not caught below leaves the method.
    const auto verbergen = qScopeGuard([this] { ProgressBar1->hide(); });
    try {
        // The number of leading fields that form the key: Tag 2 gives 1, Tag 3 gives 5. An unset
        // Tag is 0 and counts as one field.
        masterdata::stammdatenImportieren(*Table1, Tag >= 3 ? 5 : 1, datei, fortschritt);
    } catch (const masterdata::Strukturfehler &fehler) {
        ui::messageDlg(fehler.message(), ui::MessageType::Error, ui::Buttons::Ok);
    } catch (const db::DatabaseError &fehler) {
        ui::messageDlg(fehler.message() + QStringLiteral("\nDaten konnten nicht gespeichert werden!"),
                       ui::MessageType::Error, ui::Buttons::Ok);
    }
}

void TfrmKundenImport::Exportieren()
{
    int format = frmDatenbank_.formatIndex();
    if (format == Datenbankformat::CsvDateien) {
        ui::messageDlg(QStringLiteral("Diese Option ist leider noch nicht verfügbar!"), ui::MessageType::Information,
                       ui::Buttons::Ok);
        return;
    }
    // Only a message, no return: the file dialog still follows, because the extension of the
    // chosen name can settle the format.
    if (format == Datenbankformat::Keines)
        ui::messageDlg(keinFormat, ui::MessageType::Error, ui::Buttons::Ok);
    const std::optional<QString> name = ui::dialogs().saveFile(dateiFrage(format));
    if (!name)
        return;
    if (format == Datenbankformat::Keines) {
        // Without a chosen format the extension names one.
        format = masterdata::formatZurEndung(*name);
        if (format == Datenbankformat::Keines) {
            ui::messageDlg(keinFormat, ui::MessageType::Error, ui::Buttons::Ok);
            return;
        }
    }
    masterdata::Stammdatei datei = stammdatei(*name);
    // stammdatei has put in the chooser's format, which is still Keines when the extension
    // decided; the format settled above replaces it.
    datei.format = format;
    masterdata::stammdatenExportieren(*Table1, datei);
    if (format != Datenbankformat::TextDelimited)
        quelleZeigen(*name);
}

void TfrmKundenImport::DatenbankformatWaehlen()
{
    frmDatenbank_.showModal();
}
