#include "transport/TntWeltweitHaken.h"

#include "common/Belegformular.h"
#include "platform/ui/ScrollBox.h"
#include "transport/TntWeltweitSummen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// "T", "N", "T" in large black bold Arial, each in a frame of its own.
QFrame *tntwwLogo(QWidget *eltern)
{
    auto *logo = new QFrame(eltern);
    logo->setObjectName(QStringLiteral("pnlLogo"));
    auto *reihe = new QHBoxLayout(logo);
    reihe->addStretch(1);
    int nummer = 0;
    for (const QChar buchstabe : QStringLiteral("TNT")) {
        auto *feld = new QLabel(QString(buchstabe), logo);
        feld->setObjectName(QStringLiteral("lblLogo%1").arg(++nummer));
        feld->setFrameShape(QFrame::Box);
        feld->setAlignment(Qt::AlignCenter);
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPixelSize(44);
        schrift.setBold(true);
        feld->setFont(schrift);
        QPalette farben = feld->palette();
        farben.setColor(QPalette::WindowText, Qt::black);
        feld->setPalette(farben);
        feld->setFixedSize(64, 64);
        reihe->addWidget(feld);
    }
    return logo;
}

} // namespace

void TntWeltweitHaken::eingabeformularGebaut(Belegformular &formular)
{
    formular.aufPapierSetzen(tntwwLogo(formular.ScrollBox1->content()), {1100, 20, 2100, 260});
    tntWeltweitSummenEinrichten(formular);
}
