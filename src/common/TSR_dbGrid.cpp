/*
 * Presets the platform grid with German truth texts, two minimum decimals and the lock field
 * hidden.
 */
#include "common/TSR_dbGrid.h"

TSR_dbGrid::TSR_dbGrid(QWidget *parent)
    : ui::DataGrid(parent)
{
    setTruthTexts(QStringLiteral("Wahr"), QStringLiteral("Falsch"));
    setMinimumDecimals(2);
    setHiddenFields({sperrfeld()});
}

TSR_dbGrid::TSR_dbGrid(const QString &objectName, QWidget *parent)
    : TSR_dbGrid(parent)
{
    setObjectName(objectName);
}
