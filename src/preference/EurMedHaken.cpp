#include "preference/EurMedHaken.h"

#include "common/Belegformular.h"
#include "platform/ui/Guard.h"

#include <QAbstractButton>
#include <memory>

// The other box is set as a click would set it, without its own rule
// answering: "Cumulation applied with" unticked ticks "No cumulation
// applied" and the other way round, so after any click exactly one is
// ticked. A certificate showing neither keeps both until the first click.
void EurMedHaken::eingabeformularGebaut(Belegformular &formular)
{
    Eur1Haken::eingabeformularGebaut(formular);
    auto *mit = qobject_cast<QAbstractButton *>(formular.steuerelement(QStringLiteral("DBCheckBox1")));
    auto *ohne = qobject_cast<QAbstractButton *>(formular.steuerelement(QStringLiteral("DBCheckBox2")));
    if (!mit || !ohne)
        return;
    auto gegenueber = std::make_shared<bool>(false);
    const auto koppeln = [gegenueber](QAbstractButton *geklickt, QAbstractButton *andere) {
        QObject::connect(geklickt, &QAbstractButton::clicked, andere, ui::guarded([gegenueber, geklickt, andere] {
            if (*gegenueber || andere->isChecked() != geklickt->isChecked())
                return;
            *gegenueber = true;
            try {
                andere->click();
            } catch (...) {
                *gegenueber = false;
                throw;
            }
            *gegenueber = false;
        }));
    };
    koppeln(mit, ohne);
    koppeln(ohne, mit);
}
