#include "preference/UrsprungHaken.h"

#include "common/Belegformular.h"
#include "common/Kastenraster.h"
#include "common/Programmzustand.h"
#include "platform/ui/DataControls.h"
#include "preference/Ursprungszeugnis.h"
#include "preference/Zeilengrenze.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A frameless box holding one line of text.
QFrame *textKasten(const QString &text, const QString &name, const QFont &schrift)
{
    auto *rahmen = new QFrame;
    rahmen->setObjectName(name);
    auto *spalte = new QVBoxLayout(rahmen);
    spalte->setContentsMargins(8, 4, 8, 4);
    auto *label = new QLabel(text, rahmen);
    label->setFont(schrift);
    label->setWordWrap(true);
    spalte->addWidget(label);
    spalte->addStretch();
    return rahmen;
}

} // namespace

// The head of the paper form beside box 1, the title bold and large with
// the serial number beside it, the note above box 3, and box 8, which the
// issuing office fills in.
void UrsprungHaken::eingabeformularGebaut(Belegformular &formular)
{
    QFont fett(QStringLiteral("Arial"), 10, QFont::Bold);
    formular.kastenSetzen(ursprung::kopfKasten(),
                          textKasten(ursprung::kopfKasten(), QStringLiteral("lblGemeinschaft"), fett),
                          {1100, 120, 2020, 220});
    if (QFrame *titel = formular.kastenVon(QStringLiteral("Ursprungszeugnis"))) {
        if (auto *label = titel->findChild<QLabel *>())
            label->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    }
    if (auto *nummer = qobject_cast<QLineEdit *>(formular.steuerelementFuer(QStringLiteral("Nummer")))) {
        QFont schrift = nummer->font();
        schrift.setBold(true);
        nummer->setFont(schrift);
        nummer->setFrame(false);
    }
    formular.kastenSetzen(ursprung::anmerkungKasten(),
                          textKasten(ursprung::anmerkungKasten(), QStringLiteral("lblAnmerkung"),
                                     QFont(QStringLiteral("Arial"), 8)),
                          {1100, 420, 2020, 640});
    QFrame *acht = kastenRahmen(ursprung::bescheinigungKasten(), nullptr);
    acht->setObjectName(QStringLiteral("Kasten8"));
    // Titled like the boxes the form built.
    if (auto *titel = acht->findChild<QLabel *>())
        ui::applyUserFont(titel, Erscheinungsbild().documentLabels);
    acht->setMinimumHeight(90);
    formular.kastenSetzen(ursprung::bescheinigungKasten(), acht, {170, 2250, 2020, 2450});

    // The picker's button as tall as the text it adds to.
    if (QWidget *knopf = formular.steuerelement(QStringLiteral("sbKlausel")))
        knopf->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    if (auto *memo = qobject_cast<ui::DataMemo *>(formular.steuerelement(ursprung::rueckseite())))
        new Zeilengrenze(*memo, ursprung::rueckseiteZeilen,
                         QStringLiteral("Der Platz auf dem Ursprungszeugnis wurde ausgenutzt!"));
}
