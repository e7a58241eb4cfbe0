/*
 * Builds a small modal dialog with two radio buttons and turns the answer into a bool for the
 * caller. WaehleArt creates the form, shows it and reads the choice from its buttons.
 */
#include "preference/TLL_AuswahlFrm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TLL_AuswahlFrm::TLL_AuswahlFrm(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("LL_AuswahlFrm"));
    setWindowTitle(QStringLiteral("Auswahl"));
    RadioButton1 = new QRadioButton(QStringLiteral("Lieferantenerklärung"), body());
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // Both radio buttons share the parent body(), so Qt keeps them exclusive and one is checked
    // from the start.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Langzeit-Lieferantenerklärung"), body());
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), body());
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Abbruch"), body());
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    setButtonResult(BitBtn1, ui::ModalResult::Ok);
    setButtonResult(BitBtn2, ui::ModalResult::Cancel);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(BitBtn2);
    auto *spalte = new QVBoxLayout(body());
    spalte->addWidget(RadioButton1);
    spalte->addWidget(RadioButton2);
    spalte->addSpacing(8);
    spalte->addLayout(knoepfe);
    ui::fitToTitle(this);
}

bool TLL_AuswahlFrm::WaehleArt(bool &langzeit, QWidget *parent)
{
    // The form lives on the stack, so its buttons can still be read after it closes.
    TLL_AuswahlFrm auswahl(parent);
    // Any result other than Ok leaves langzeit as the caller set it.
    if (auswahl.showModal() != ui::ModalResult::Ok)
        return false;
    langzeit = auswahl.RadioButton2->isChecked();
    return true;
}
