#include "common/eingabe/Eingabeformular.h"

#include "common/eingabe/Kastenraster.h"
#include "common/dienste/Programmzustand.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/ScrollBox.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

void Eingabeformular::reitergruppenEinrichten(const QList<Reitergruppe> &gruppen)
{
    for (const Reitergruppe &gruppe : gruppen) {
        if (reitergruppen_.contains(gruppe.name))
            continue;
        QWidget *inhalt = ScrollBox1->content();
        QFrame *rahmen = kastenRahmen(gruppe.titel, inhalt);
        rahmen->setObjectName(gruppe.name + QStringLiteral("Rahmen"));
        auto *titel = rahmen->findChild<QLabel *>(QStringLiteral("Kastentitel"), Qt::FindDirectChildrenOnly);
        ui::applyUserFont(titel, Erscheinungsbild().documentLabels);
        if (gruppe.titel.isEmpty()) {
            rahmen->setFrameStyle(QFrame::NoFrame);
            titel->hide();
        }
        auto *reiter = new QTabWidget(rahmen);
        reiter->setObjectName(gruppe.name);
        // A tab scrolled out of the row is a tab the clerk does not find.
        reiter->setUsesScrollButtons(false);
        reiter->tabBar()->setExpanding(false);
        // The field being typed in keeps the focus when a tab is clicked.
        reiter->tabBar()->setFocusPolicy(Qt::NoFocus);
        static_cast<QVBoxLayout *>(rahmen->layout())->addWidget(reiter, 1);
        for (const Seite &seite : gruppe.seiten) {
            auto *blatt = new QWidget;
            blatt->setObjectName(gruppe.name + QStringLiteral("Seite%1").arg(reiter->count() + 1));
            auto &raster = reiterRaster_.emplace_back(std::make_unique<Kastenraster>(blatt));
            for (const QString &kasten : seite.kaesten) {
                QFrame *kastenrahmen = kaesten_.value(kasten);
                if (!kastenrahmen)
                    continue;
                raster_->entfernen(kastenrahmen);
                raster->setzen(kastenrahmen, kastenPlaetze_.value(kasten));
                // The tab says what its one box holds, and frames it.
                if (seite.kaesten.size() == 1 && kasten == seite.titel) {
                    kastenrahmen->setFrameStyle(QFrame::NoFrame);
                    if (QWidget *kopf = kastenrahmen->findChild<QWidget *>(QStringLiteral("Kastentitel"),
                                                                          Qt::FindDirectChildrenOnly))
                        kopf->hide();
                }
            }
            reiter->addTab(blatt, seite.titel);
        }
        reiter->setCurrentIndex(gruppe.erste);
        kaesten_.insert(gruppe.name, rahmen);
        raster_->setzen(rahmen, gruppe.platz);
        reitergruppen_.insert(gruppe.name, reiter);
    }
}

// The tabs the control stands on, from the outermost in, come to the front.
void Eingabeformular::reiterZeigenMit(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        QWidget *stapel = w->parentWidget();
        auto *reiter = stapel ? qobject_cast<QTabWidget *>(stapel->parentWidget()) : nullptr;
        if (reiter && reiter->indexOf(const_cast<QWidget *>(w)) >= 0)
            reiter->setCurrentWidget(const_cast<QWidget *>(w));
    }
}
