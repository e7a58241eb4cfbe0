#pragma once

#include "platform/ui/Form.h"

class QLineEdit;

// "Instrastat": the month (2 characters) and year (4) of the order
// register's monthly dispatch run. Enter in the month goes on to the year,
// Enter in the year is "&Start" (1), Esc "&Abbrechen" (2).
class TfrmIntraSend : public ui::Form
{
    Q_OBJECT
public:
    explicit TfrmIntraSend(QWidget *parent = nullptr);

    QString monat() const;
    QString jahr() const;

    QLineEdit *Edit1;   // "Monat:"
    QLineEdit *Edit2;   // "Jahr:"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
