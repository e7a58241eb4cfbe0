#pragma once

#include "platform/ui/DataControls.h"

class QCheckBox;

// A yes/no answer as two boxes ("JA", "NEIN") on one text field: ticking
// one stores its value ("J", "N"), unticks the other and keeps it off;
// unticking it stores the no-answer value ("V") and frees the other. A
// stored value is read without regard to case; any other value ticks
// neither. Every click is posted at once.
class JaNeinPaar : public QWidget, public ui::DataBinding
{
    Q_OBJECT
public:
    struct Antwort
    {
        QString beschriftung;   // "JA"
        QString wert;           // "J"
    };

    JaNeinPaar(const QString &objectName, db::DataSource *quelle, const QString &feld, const Antwort &ja,
               const Antwort &nein, const QString &ohneWahl, QWidget *parent = nullptr);

    // The boxes are named after the pair: "<name>Ja", "<name>Nein".
    QCheckBox *ja() const { return ja_; }
    QCheckBox *nein() const { return nein_; }

signals:
    void entered();
    void exited();

private:
    void anzeigen();
    void geklickt(QCheckBox *box);

    QCheckBox *ja_;
    QCheckBox *nein_;
    Antwort jaAntwort_;
    Antwort neinAntwort_;
    QString ohneWahl_;
};
