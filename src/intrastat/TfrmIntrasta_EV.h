#pragma once

#include "intrastat/Intrastat.h"
#include "platform/ui/Form.h"

class QRadioButton;

// "Auswahl für Intrastat": arrivals or dispatches, dispatches preset; "OK"
// gives 1, "Abbruch" 2.
class TfrmIntrasta_EV : public ui::Form
{
    Q_OBJECT
public:
    explicit TfrmIntrasta_EV(QWidget *parent = nullptr);

    Intrastatrichtung richtung() const;

    QRadioButton *RadioButton1;   // "Eingang"
    QRadioButton *RadioButton2;   // "Versendung"
};
