#pragma once

#include "platform/ui/DataGrid.h"

// The data grid of every register and list: the mouse wheel moves its
// dataset by exactly one record per wheel message, towards the user to the
// next record, otherwise to the previous one, however far the wheel went;
// without a data source the wheel moves nothing. Whatever its columns say,
// a yes/no field reads "Wahr" or "Falsch" (one never set "Falsch", as its
// check box shows it), a number its two decimals at least ("1.255,00"),
// and no grid shows a document's lock field.
class TSR_dbGrid : public ui::DataGrid
{
    Q_OBJECT
public:
    explicit TSR_dbGrid(QWidget *parent = nullptr);
    TSR_dbGrid(const QString &objectName, QWidget *parent = nullptr);
};
