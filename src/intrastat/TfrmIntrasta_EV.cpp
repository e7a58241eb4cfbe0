/*
 * Builds the small modal choice between arrivals and dispatches; IntrastatRegisterErzeugen shows
 * it and asks richtung() only after OK, while the dialog still exists, so a cancelled choice is
 * not read.
 */
#include "intrastat/TfrmIntrasta_EV.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmIntrasta_EV::TfrmIntrasta_EV(QWidget *parent) : ui::Form(parent)
{
    setObjectName(u"frmIntrasta_EV"_s);
    setWindowTitle(u"Auswahl für Intrastat"_s);
    RadioButton1 = new QRadioButton(u"Eingang"_s, body());
    RadioButton1->setObjectName(u"RadioButton1"_s);
    RadioButton2 = new QRadioButton(u"Versendung"_s, body());
    RadioButton2->setObjectName(u"RadioButton2"_s);
    // Radio buttons under one parent exclude each other in Qt. With this one preset, one of the
    // two is checked from the start and the dialog has no undecided state.
    RadioButton2->setChecked(true);

    auto *ok = new QPushButton(u"OK"_s, body());
    ok->setObjectName(u"BitBtn1"_s);
    ok->setDefault(true);
    auto *abbruch = new QPushButton(u"Abbruch"_s, body());
    abbruch->setObjectName(u"BitBtn2"_s);
    setButtonResult(ok, ui::ModalResult::Ok);
    setButtonResult(abbruch, ui::ModalResult::Cancel);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    auto *aussen = new QVBoxLayout(body());
    aussen->addWidget(RadioButton1);
    aussen->addWidget(RadioButton2);
    aussen->addLayout(knoepfe);
}

Intrastatrichtung TfrmIntrasta_EV::richtung() const
{
    // Asking one button is enough, since whatever is not Eingang must be Versendung.
    return RadioButton1->isChecked() ? Intrastatrichtung::Eingang : Intrastatrichtung::Versendung;
}
