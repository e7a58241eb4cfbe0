#pragma once

#include "platform/ui/Form.h"

class QPushButton;
class QRadioButton;

// "Auswahl": which kind of supplier declaration "&Neu" makes, the single
// one preselected.
class TLL_AuswahlFrm : public ui::Form
{
    Q_OBJECT
public:
    explicit TLL_AuswahlFrm(QWidget *parent = nullptr);

    // Asks; true after "OK", with `langzeit` set when "Langzeit-
    // Lieferantenerklärung" was chosen; false after "Abbruch".
    static bool WaehleArt(bool &langzeit, QWidget *parent = nullptr);

    QRadioButton *RadioButton1;   // "Lieferantenerklärung"
    QRadioButton *RadioButton2;   // "Langzeit-Lieferantenerklärung"
    QPushButton *BitBtn1;         // "OK"
    QPushButton *BitBtn2;         // "Abbruch"
};
