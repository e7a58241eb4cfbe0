/*
 * Exchanges invoices with other systems through pairs of files, one for the headers and one for
 * the positions. The upper grids show the stored invoices and the positions of the current one,
 * the lower grids the files last written or chosen. Opening remembers the two file names,
 * importing needs both of them, and exporting asks for its own names and leaves the remembered
 * ones alone. The chooser dialog, shared by reference, holds the format that decides the file
 * filter, the way a file is read and whether it is previewed. The entry function at the end runs
 * the chooser and the form and keeps the format in the INI file.
 */
#include "orders/TfrmRechnungimport.h"

#include "common/dienste/Ini.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/TfrmDatenbank.h"
#include "orders/Austauschquelle.h"
#include "orders/Tabelle_ARTIKE.h"
#include "orders/Tabelle_RECHNUNG.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/files/ForeignTable.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString keinFormat = u"Es wurde kein Datenbank-Format gewählt"_s;
const QString iniSchluessel = u"Rechnung-Import"_s;

TSR_dbGrid *raster(const QString &name, db::DataSource *quelle, QWidget *eltern)
{
    auto *grid = new TSR_dbGrid(name, eltern);
    grid->setReadOnly(true);
    grid->setDataSource(quelle);
    return grid;
}

// Starts hidden and read-only; zeigen() fills and shows it once a file is open on its side.
QLineEdit *dateiname(const QString &name, QWidget *eltern)
{
    auto *feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setReadOnly(true);
    feld->hide();
    return feld;
}

void fehler(const QString &text)
{
    ui::messageDlg(text, ui::MessageType::Error, ui::Buttons::Ok);
}

} // namespace

TfrmRechnungimport::TfrmRechnungimport(TfrmDatenbank &frmDatenbank, db::Database &datenbank, QWidget *parent)
    : ui::Form(parent), frmDatenbank_(frmDatenbank), datenbank_(datenbank)
{
    setObjectName(u"frmRechnungimport"_s);
    setWindowTitle(u"Stammdaten Import !          * Rechnung *"_s);
    resize(900, 640);

    tbRechnung = new db::Table(this);
    tbRechnung->setDatabase(datenbank);
    tbRechnung->setTableName(Tabelle_RECHNUNG().name);
    dsRechnung = new db::DataSource(tbRechnung, this);
    tbArtikel = new db::Table(this);
    tbArtikel->setDatabase(datenbank);
    tbArtikel->setTableName(Tabelle_ARTIKE().name);
    // Ties the positions to the current invoice: only rows whose Belegnr equals that of the row in
    // tbRechnung are seen. The link runs through dsRechnung, which therefore has to exist by now.
    tbArtikel->setMasterSource(dsRechnung, u"Belegnr"_s, u"Belegnr"_s);
    dsArtikel = new db::DataSource(tbArtikel, this);
    // Both sources start without a table; zeigen() attaches one when a file has been opened.
    dsImport = new db::DataSource(this);
    dsImport2 = new db::DataSource(this);

    Label1 = new QLabel(u"Programm-Interne Datenbanken"_s, body());
    Label1->setObjectName(u"Label1"_s);
    DBGrid1 = raster(u"DBGrid1"_s, dsRechnung, body());
    DBGrid2 = raster(u"DBGrid2"_s, dsArtikel, body());
    const bool gerahmt = Erscheinungsbild().framedSpeedButtons;
    SpeedButton1 = new ui::SpeedButton(u"SpeedButton1"_s, u"Importieren"_s, body());
    SpeedButton2 = new ui::SpeedButton(u"SpeedButton2"_s, u"Exportieren"_s, body());
    SpeedButton1->setFlat(!gerahmt);
    SpeedButton2->setFlat(!gerahmt);
    Edit1 = dateiname(u"Edit1"_s, body());
    Edit2 = dateiname(u"Edit2"_s, body());
    DBGrid3 = raster(u"DBGrid3"_s, dsImport, body());
    DBGrid4 = raster(u"DBGrid4"_s, dsImport2, body());
    DBGrid3->hide();
    DBGrid4->hide();

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(SpeedButton1);
    knoepfe->addWidget(SpeedButton2);
    knoepfe->addStretch();
    auto *tabellen = new QGridLayout;
    tabellen->addWidget(DBGrid1, 0, 0);
    tabellen->addWidget(DBGrid2, 0, 1);
    tabellen->addLayout(knoepfe, 1, 0, 1, 2);
    tabellen->addWidget(Edit1, 2, 0);
    tabellen->addWidget(Edit2, 2, 1);
    tabellen->addWidget(DBGrid3, 3, 0);
    tabellen->addWidget(DBGrid4, 3, 1);
    tabellen->setRowStretch(0, 1);
    tabellen->setRowStretch(3, 1);
    auto *layout = new QVBoxLayout(body());
    layout->addWidget(Label1);
    layout->addLayout(tabellen, 1);

    QMenuBar *menue = menuBar();
    mnuDatenbankOeffnen = ui::addMenuItem(menue, u"mnuDatenbankOeffnen"_s, u"Datenbank &öffnen"_s);
    mnuDatenbankformat = ui::addMenuItem(menue, u"mnuDatenbankformat"_s, u"&Datenbankformat "_s);
    mnuSchliessen = ui::addMenuItem(menue, u"mnuSchliessen"_s, u"&Schließen"_s);

    connect(mnuDatenbankOeffnen, &QAction::triggered, this, ui::guarded([this] { DatenbankOeffnen(); }));
    connect(mnuDatenbankformat, &QAction::triggered, this, [this] { frmDatenbank_.showModal(); });
    connect(mnuSchliessen, &QAction::triggered, this, [this] { setModalResult(ui::ModalResult::Cancel); });
    connect(SpeedButton1, &QAbstractButton::clicked, this, ui::guarded([this] { Importieren(); }));
    connect(SpeedButton2, &QAbstractButton::clicked, this, ui::guarded([this] { Exportieren(); }));

    // The master opens first, because the positions take their range from its current row.
    tbRechnung->open();
    tbArtikel->open();
}

TfrmRechnungimport::~TfrmRechnungimport()
{
    // The file tables are members and go right after this body, while the data sources are
    // children of the form and are deleted later, by the QObject base. Without the detaching they
    // would point at destroyed tables in between.
    dsImport->setDataSet(nullptr);
    dsImport2->setDataSet(nullptr);
}

Rechnungsdatei TfrmRechnungimport::datei(const QString &name, bool positionen) const
{
    // The format is asked from the chooser at each call and is not stored with the file name, so a
    // remembered file is read in the format set at the time of the import.
    Rechnungsdatei datei{name, frmDatenbank_.formatIndex(), frmDatenbank_.textformat()};
    // The table formats carry the positions as a text table, whatever the
    // file's name.
    if (positionen && datei.format != Datenbankformat::TextDelimited)
        datei.format = Datenbankformat::TextFixed;
    return datei;
}

ui::FileRequest TfrmRechnungimport::dateiFrage(const QString &titel)
{
    ui::FileRequest frage;
    frage.caption = titel;
    // The filter is a member and not a local, so that the last one is still there for a format
    // that brings none.
    dateifilterSetzen(frage, frmDatenbank_.formatIndex(), filter_);
    return frage;
}

void TfrmRechnungimport::zeigen(const QString &name, bool positionen)
{
    db::DataSource *quelle = positionen ? dsImport2 : dsImport;
    std::unique_ptr<files::ForeignTable> &tabelle = positionen ? import2_ : import_;
    // The source lets go of the old table before that table is destroyed. The old one is also gone
    // before the new file is opened, which matters when the same file is shown again. If opening
    // throws, the source stays detached.
    quelle->setDataSet(nullptr);
    tabelle.reset();
    const Rechnungsdatei d = datei(name, positionen);
    files::OpenOptions optionen = tabellenoptionen(name, d.format);
    tabelle = files::openForeignTable(name, optionen);
    quelle->setDataSet(&tabelle->table());
    QLineEdit *feld = positionen ? Edit2 : Edit1;
    feld->setText(QFileInfo(name).absoluteFilePath());
    feld->show();
    (positionen ? DBGrid4 : DBGrid3)->show();
}

void TfrmRechnungimport::Exportieren()
{
    if (frmDatenbank_.formatIndex() == Datenbankformat::Keines)
        fehler(keinFormat);
    const bool text = frmDatenbank_.formatIndex() == Datenbankformat::TextDelimited;
    // The two parts are asked for separately: cancelling the header file still leads to the
    // question for the position file, so either part can be written alone.
    if (const auto name = ui::dialogs().saveFile(dateiFrage(u"Speichern unter   *Rechnung*"_s))) {
        rechnungenExportieren(datenbank_, Rechnungsteil::Koepfe, datei(*name, false));
        // Delimited text is written without a preview; the other formats are opened again from the
        // file, so the grid shows what was really stored.
        if (!text)
            zeigen(*name, false);
    }
    if (const auto name = ui::dialogs().saveFile(dateiFrage(u"Speichern unter   *Artikel*"_s))) {
        rechnungenExportieren(datenbank_, Rechnungsteil::Positionen, datei(*name, true));
        if (!text)
            zeigen(*name, true);
    }
}

void TfrmRechnungimport::DatenbankOeffnen()
{
    if (frmDatenbank_.formatIndex() == Datenbankformat::Keines)
        fehler(keinFormat);
    const auto kopf = ui::dialogs().openFile(dateiFrage({}));
    // Cancelling the first dialog leaves the pair chosen earlier as it was.
    if (!kopf)
        return;
    kopfdatei_ = *kopf;
    // A new header file drops the old position file at once. If the second dialog is then
    // cancelled, the name stays empty and Importieren() refuses, so headers are not paired with
    // the positions of an earlier choice.
    positionsdatei_.clear();
    const bool text = frmDatenbank_.formatIndex() == Datenbankformat::TextDelimited;
    if (!text)
        zeigen(kopfdatei_, false);
    if (const auto positionen = ui::dialogs().openFile(dateiFrage({}))) {
        positionsdatei_ = *positionen;
        if (!text)
            zeigen(positionsdatei_, true);
    }
}

void TfrmRechnungimport::Importieren()
{
    if (kopfdatei_.isEmpty() || positionsdatei_.isEmpty()) {
        fehler(u"Es wurde keine Datei gewählt."_s);
        return;
    }
    // Built before the starting number is asked for, so that a file refused here is reported
    // before the user types anything. The optional lets the object be made inside the try block
    // and used after it.
    std::optional<Rechnungsimport> import;
    try {
        import.emplace(datei(kopfdatei_, false), datei(positionsdatei_, true));
    } catch (const db::DatabaseError &f) {
        fehler(f.message());
        return;
    }
    const auto eingabe = ui::inputBox(ui::programTitle(), u"Rechnungen Importieren ab BelegNr."_s,
                                      QString::number(rechnungsstartVorschlag(datenbank_)));
    // Cancelling the question ends the import before anything is written.
    if (!eingabe)
        return;
    const auto start = rechnungsstartLesen(*eingabe);
    if (!start) {
        fehler(u"Sie haben keine gültige BelegNr. eingegeben!"_s);
        return;
    }
    {
        // The block confines the wait cursor to the reading, error message included.
        ui::WaitCursor warten;
        try {
            import->einlesen(datenbank_, *start);
        } catch (const db::DatabaseError &f) {
            fehler(f.message());
        }
    }
    // Also reached after a failed reading, so the grids show the state of the tables either way;
    // the invoices come first, as the positions depend on them.
    tbRechnung->refresh();
    tbArtikel->refresh();
}

void RechnungenAustauschen(QWidget *parent, db::Database &datenbank)
{
    // The form keeps a reference to this chooser, so it is declared first and destroyed last.
    TfrmDatenbank frmDatenbank(parent);
    // An INI text that is no number becomes 0 through toInt().
    frmDatenbank.setFormatIndex(IniLesen(iniSchluessel, u"-1"_s).toInt());
    // The chooser appears only when no format is known, and its choice is saved here only after
    // OK. Whatever its result, the form opens afterwards.
    if (frmDatenbank.formatIndex() == Datenbankformat::Keines
        && frmDatenbank.showModal() == ui::ModalResult::Ok)
        IniSchreiben(iniSchluessel, QString::number(frmDatenbank.formatIndex()));
    TfrmRechnungimport form(frmDatenbank, datenbank, parent);
    form.showModal();
    // Saved once more, because the format can be changed from the form's menu while it is open.
    IniSchreiben(iniSchluessel, QString::number(frmDatenbank.formatIndex()));
}
