#pragma once

#include "platform/ui/Form.h"

class QRadioButton;

// "Auswahl": which paper form, 0512 or 0514, the declaration is made out on.
// Preset from the stored choice; "&OK" without a choice says so and stays.
class TfrmFormular : public ui::Form
{
    Q_OBJECT
public:
    explicit TfrmFormular(const QString &formular, QWidget *parent = nullptr);

    // "0512", "0514", or empty while nothing is chosen.
    QString formular() const;
    void waehlen(const QString &formular);

private:
    void ok();

    QRadioButton *f0512_ = nullptr;
    QRadioButton *f0514_ = nullptr;
};
