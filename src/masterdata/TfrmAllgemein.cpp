/*
 * A small modal dialog that shows a table's records in a read-only grid and returns the chosen one
 * as field names and texts. The constructor sets up grid, buttons and keys once; zeileWaehlen
 * lends the grid a data source for a single run.
 */
#include "TfrmAllgemein.h"
#include "private/Auswahlrahmen.h"

#include "common/dienste/TSR_dbGrid.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include "platform/ui/Keys.h"
#include "platform/ui/SpeedButton.h"

#include <QHeaderView>

TfrmAllgemein::TfrmAllgemein(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmAllgemein"));
    setWindowTitle(QStringLiteral("Übernahme"));
    setFixedSize(297, 254);

    DBGrid1 = new TSR_dbGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    QPalette farben = DBGrid1->palette();
    farben.setColor(QPalette::Text, Qt::blue);
    DBGrid1->setPalette(farben);
    QFont titel(QStringLiteral("Arial"));
    DBGrid1->horizontalHeader()->setFont(titel);
    QPalette titelFarben = DBGrid1->horizontalHeader()->palette();
    titelFarben.setColor(QPalette::ButtonText, Qt::red);
    titelFarben.setColor(QPalette::WindowText, Qt::red);
    DBGrid1->horizontalHeader()->setPalette(titelFarben);

    // The frame takes the grid as an argument and returns the buttons, so the grid has to exist
    // before and the results are assigned after.
    const masterdata::Auswahlknoepfe knoepfe = masterdata::auswahlRahmen(*this, DBGrid1);
    SpeedButton1 = knoepfe.abbrechen;
    SpeedButton2 = knoepfe.uebernehmen;
    // zeileWaehlen tells a choice from a cancel by these results alone.
    setButtonResult(SpeedButton1, ui::ModalResult::Cancel);
    setButtonResult(SpeedButton2, ui::ModalResult::Ok);
    onKeyPress = [this](QKeyEvent *event) { return ui::clickOnEnterOrEscape(event, SpeedButton2, SpeedButton1); };
}

std::optional<QHash<QString, QString>> TfrmAllgemein::zeileWaehlen(db::Table &tabelle)
{
    // The data source lives only for this call, while the grid belongs to the form and outlives
    // it.
    db::DataSource quelle(&tabelle);
    DBGrid1->setDataSource(&quelle);
    // Ok on an empty table counts as no choice, as there is no record to read.
    const bool gewaehlt = showModal() == ui::ModalResult::Ok && !tabelle.isEmpty();
    // Detached before the early return, so that neither way out leaves the grid pointing at a
    // destroyed source.
    DBGrid1->setDataSource(nullptr);
    if (!gewaehlt)
        return std::nullopt;
    // The texts are copied out, so the result stays valid when the table moves to another record.
    QHash<QString, QString> werte;
    for (db::Field *feld : tabelle.fields())
        werte.insert(feld->name(), feld->asString());
    return werte;
}
