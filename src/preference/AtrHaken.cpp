#include "preference/AtrHaken.h"

#include "common/Belegformular.h"
#include "preference/Atr.h"
#include "preference/Formularkopf.h"

#include <QEvent>
#include <QFrame>
#include <QVBoxLayout>

namespace {

// Keeps box 11's first weight beside goods line 3 of box 10, whose first two
// lines (Eintrag1, Eintrag2) have no weight: a gap above box 11's lines as
// high as box 10 has above its goods line 3, however the boxes are laid out.
class GewichteNebenWaren : public QObject
{
public:
    GewichteNebenWaren(QFrame *waren, QWidget *dritteZeile, QFrame *gewichte, QWidget *ersteGewicht)
        : QObject(waren), waren_(waren), dritteZeile_(dritteZeile), gewichte_(gewichte), ersteGewicht_(ersteGewicht)
    {
        luecke_ = new QWidget(gewichte);
        luecke_->setObjectName(QStringLiteral("GewichteLuecke"));
        luecke_->setFixedHeight(0);
        if (auto *spalte = qobject_cast<QVBoxLayout *>(gewichte->layout()))
            spalte->insertWidget(1, luecke_);
        waren->installEventFilter(this);
        gewichte->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            angleichen();
        return QObject::eventFilter(watched, event);
    }

private:
    void angleichen()
    {
        const int soll = dritteZeile_->mapTo(waren_, QPoint(0, 0)).y();
        const int ist = ersteGewicht_->mapTo(gewichte_, QPoint(0, 0)).y();
        const int hoehe = std::max(0, luecke_->height() + soll - ist);
        if (hoehe != luecke_->height())
            luecke_->setFixedHeight(hoehe);
    }

    QFrame *waren_;
    QWidget *dritteZeile_;
    QFrame *gewichte_;
    QWidget *ersteGewicht_;
    QWidget *luecke_;
};

} // namespace

// The head, top right above box 2 as on the paper form.
void AtrHaken::eingabeformularGebaut(Belegformular &formular)
{
    formularkopfSetzen(formular,
                       {{QStringLiteral("lblGemeinschaft"), QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"), true},
                        {QStringLiteral("lblAtr"), QStringLiteral("A.TR."), true},
                        {QStringLiteral("lblHinweis"), QStringLiteral("Vor dem Ausfüllen Anmerkung auf der Rückseite beachten")}},
                       {1150, 200, 2000, 480});
    QWidget *dritteZeile = formular.steuerelementFuer(QStringLiteral("Eintrag3_1"));
    QWidget *ersteGewicht = formular.steuerelementFuer(QStringLiteral("Eintrag3_2"));
    QFrame *waren = formular.kastenVon(atr::warenKasten());
    QFrame *gewichte = formular.kastenVon(atr::gewichteKasten());
    if (dritteZeile && ersteGewicht && waren && gewichte)
        new GewichteNebenWaren(waren, dritteZeile, gewichte, ersteGewicht);
}
