#include "common/eingabe/Eingabeformular.h"

#include "common/eingabe/Kastenraster.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/ScrollBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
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
        if (!gruppe.navigator.isEmpty())
            navigatorUnterReitern(*reiter, *rahmen, gruppe.navigator);
        kaesten_.insert(gruppe.name, rahmen);
        raster_->setzen(rahmen, gruppe.platz);
        reitergruppen_.insert(gruppe.name, reiter);
    }
}

// The button rows of the lists on the tabs, moved under the page control in
// a stack that shows the row of the tab shown. The rows themselves move, so
// buttons a form adds to them later stand there too.
void Eingabeformular::navigatorUnterReitern(QTabWidget &reiter, QFrame &rahmen, const QString &name)
{
    QList<std::pair<TSR_dbGrid *, QHBoxLayout *>> listen;
    if (positionsliste_)
        listen.append({positionsliste_, positionsKnoepfe_});
    for (auto liste = zeilenlisten_.cbegin(); liste != zeilenlisten_.cend(); ++liste)
        listen.append({liste.value(), zeilenKnoepfe_.value(liste.key())});
    auto *navigator = new QStackedWidget(&rahmen);
    navigator->setObjectName(name);
    for (int seite = 0; seite < reiter.count(); ++seite) {
        auto *zeile = new QWidget;
        auto *spalte = new QVBoxLayout(zeile);
        spalte->setContentsMargins(0, 0, 0, 0);
        for (const auto &[liste, knoepfe] : std::as_const(listen)) {
            if (!knoepfe || !reiter.widget(seite)->isAncestorOf(liste))
                continue;
            if (auto *vorher = qobject_cast<QLayout *>(knoepfe->parent()))
                vorher->removeItem(knoepfe);
            knoepfe->setParent(nullptr);
            spalte->addLayout(knoepfe);
        }
        navigator->addWidget(zeile);
    }
    rahmen.layout()->addWidget(navigator);
    navigator->setCurrentIndex(reiter.currentIndex());
    connect(&reiter, &QTabWidget::currentChanged, navigator, &QStackedWidget::setCurrentIndex);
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
