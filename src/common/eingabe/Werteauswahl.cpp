/*
 * Ties combo box items and radio buttons to stored values: both classes give the base the display
 * texts and keep the entry list, whose order links an item's index to its value.
 */
#include "common/eingabe/Werteauswahl.h"

// The base is initialised before the member, so the texts are taken from the list before it is
// moved away.
Werteauswahl::Werteauswahl(const QString &objectName, db::DataSource *quelle, const QString &feld,
                           QList<Werteintrag> eintraege, QWidget *parent)
    : ui::DataComboBox(objectName, quelle, feld, eintragsTexte(eintraege), parent), eintraege_(std::move(eintraege))
{
    // The base showed the field by item text; now by the items' own values.
    showField();
}

int Werteauswahl::itemForValue(const QString &value) const
{
    return eintragZu(eintraege_, value);
}

QString Werteauswahl::valueOfItem(int index) const
{
    // An index outside the list, such as -1 for no item, yields a default entry's value.
    return eintraege_.value(index).wert;
}

Werteoptionen::Werteoptionen(const QString &objectName, const QString &titel, db::DataSource *quelle,
                             const QString &feld, QList<Werteintrag> eintraege, int spalten, QWidget *parent)
    : ui::DataRadioGroup(objectName, titel, quelle, feld, parent), eintraege_(std::move(eintraege))
{
    setColumns(spalten);
    setItems(eintragsTexte(eintraege_));
    QStringList werte;
    for (const Werteintrag &eintrag : std::as_const(eintraege_))
        werte << eintrag.wert;
    setValues(werte);
}

int Werteoptionen::itemForValue(const QString &value) const
{
    return eintragZu(eintraege_, value);
}
