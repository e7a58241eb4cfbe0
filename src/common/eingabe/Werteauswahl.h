#pragma once

#include "common/eingabe/Feldart.h"

#include "platform/ui/DataControls.h"

// A data-aware combo box over a fixed list whose items store a value of
// their own (a code letter) rather than their text. A stored value of no
// item shows no item and stays as it is until the clerk chooses one.
class Werteauswahl : public ui::DataComboBox
{
    Q_OBJECT
public:
    Werteauswahl(const QString &objectName, db::DataSource *quelle, const QString &feld,
                 QList<Werteintrag> eintraege, QWidget *parent = nullptr);

protected:
    int itemForValue(const QString &value) const override;
    QString valueOfItem(int index) const override;

private:
    QList<Werteintrag> eintraege_;
};

// A data-aware radio group whose buttons store the items' values, read as
// Werteauswahl reads them.
class Werteoptionen : public ui::DataRadioGroup
{
    Q_OBJECT
public:
    Werteoptionen(const QString &objectName, const QString &titel, db::DataSource *quelle, const QString &feld,
                  QList<Werteintrag> eintraege, int spalten, QWidget *parent = nullptr);

protected:
    int itemForValue(const QString &value) const override;

private:
    QList<Werteintrag> eintraege_;
};
