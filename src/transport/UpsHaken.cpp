#include "transport/UpsHaken.h"

#include "common/Belegformular.h"

#include <QLabel>

void UpsHaken::eingabeformularGebaut(Belegformular &formular)
{
    // The payment options have the width of the form: each caption on one
    // line.
    for (int n = 13; n <= 19; ++n) {
        if (auto *beschriftung = qobject_cast<QLabel *>(formular.steuerelement(QStringLiteral("Label%1").arg(n))))
            beschriftung->setWordWrap(false);
    }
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
