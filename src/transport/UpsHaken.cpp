#include "transport/UpsHaken.h"

#include "common/Belegformular.h"

void UpsHaken::eingabeformularGebaut(Belegformular &formular)
{
    QWidget *samstag = formular.steuerelement(QStringLiteral("DBCheckBox16"));
    if (!samstag)
        return;
    QFont schrift = samstag->font();
    schrift.setBold(true);
    samstag->setFont(schrift);
    QPalette farben = samstag->palette();
    farben.setColor(QPalette::WindowText, Qt::blue);
    samstag->setPalette(farben);
}
