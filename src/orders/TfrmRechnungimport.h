#pragma once

#include "orders/Rechnungsaustausch.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class TfrmDatenbank;
class TSR_dbGrid;

namespace db {
class Database;
class DataSource;
class Table;
}
namespace files {
class ForeignTable;
}
namespace ui {
class SpeedButton;
}

// "Stammdaten Import !          * Rechnung *": the invoices and their
// positions written to files for other systems and read back from such
// files as new invoices. The invoices above, the chosen or written files
// below; the format chooser, handed over, is shown again by
// "&Datenbankformat ".
class TfrmRechnungimport : public ui::Form
{
    Q_OBJECT
public:
    TfrmRechnungimport(TfrmDatenbank &frmDatenbank, db::Database &datenbank, QWidget *parent = nullptr);
    ~TfrmRechnungimport() override;

    QLabel *Label1;                // "Programm-Interne Datenbanken"
    db::Table *tbRechnung;
    db::Table *tbArtikel;          // the positions of the current invoice
    db::DataSource *dsRechnung;
    db::DataSource *dsArtikel;
    TSR_dbGrid *DBGrid1;
    TSR_dbGrid *DBGrid2;
    ui::SpeedButton *SpeedButton1; // "Importieren"
    ui::SpeedButton *SpeedButton2; // "Exportieren"
    QLineEdit *Edit1;              // the header file
    QLineEdit *Edit2;              // the position file
    db::DataSource *dsImport;
    db::DataSource *dsImport2;
    TSR_dbGrid *DBGrid3;
    TSR_dbGrid *DBGrid4;
    QAction *mnuDatenbankOeffnen;
    QAction *mnuDatenbankformat;
    QAction *mnuSchliessen;

    void DatenbankOeffnen();
    void Importieren();
    void Exportieren();

private:
    Rechnungsdatei datei(const QString &name, bool positionen) const;
    // The file dialog with the format's filter and default extension; a
    // format without one keeps the last. Without a format it says so first.
    ui::FileRequest dateiFrage(const QString &titel);
    // A written or chosen table file in the lower grid of its side.
    void zeigen(const QString &name, bool positionen);

    TfrmDatenbank &frmDatenbank_;
    db::Database &datenbank_;
    QString filter_;
    QString kopfdatei_;
    QString positionsdatei_;
    std::unique_ptr<files::ForeignTable> import_;
    std::unique_ptr<files::ForeignTable> import2_;
};

// The order register's "&Daten-Import": the chooser (first, when the INI
// holds no format), then the form; the choice is kept in the INI file.
void RechnungenAustauschen(QWidget *parent, db::Database &datenbank);
