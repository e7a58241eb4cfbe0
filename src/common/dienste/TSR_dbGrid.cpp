/*
 * Presets a data grid's truth texts, minimum decimals and hidden lock field; the naming
 * constructor delegates, so both give equal settings.
 */
#include "common/dienste/TSR_dbGrid.h"

#include "common/dienste/Datensatzsperre.h"

TSR_dbGrid::TSR_dbGrid(QWidget *parent)
    : ui::DataGrid(parent)
{
    setTruthTexts(QStringLiteral("Wahr"), QStringLiteral("Falsch"));
    setMinimumDecimals(2);
    setHiddenFields({Sperrfeld});
}

TSR_dbGrid::TSR_dbGrid(const QString &objectName, QWidget *parent)
    : TSR_dbGrid(parent)
{
    setObjectName(objectName);
}
