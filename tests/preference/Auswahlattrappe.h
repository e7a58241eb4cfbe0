#pragma once

#include "common/Eingabeauswahl.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

// A lookup registered for the test's lifetime in place of the real one; it
// notes what it was asked and always gives the same answer.
class Auswahlattrappe
{
public:
    Auswahlattrappe(const QString &name, Auswahlergebnis antwort) : name_(name)
    {
        auswahlRegistrieren(name, [this, antwort](const Auswahlanfrage &anfrage) {
            anfragen << anfrage;
            if (plaetzeNotieren_) {
                QDialog picker(anfrage.eltern);
                picker.move(3, 4);
                if (pickergroesse_.isValid())
                    picker.resize(pickergroesse_);
                auswahlPlatzieren(picker, anfrage);
                plaetze << picker.pos();
            }
            if (waehrendDerAnfrage)
                waehrendDerAnfrage();
            return antwort;
        });
    }
    ~Auswahlattrappe() { auswahlRegistrieren(name_, {}); }
    Auswahlattrappe(const Auswahlattrappe &) = delete;
    Auswahlattrappe &operator=(const Auswahlattrappe &) = delete;

    // From now on notes in `plaetze` where a picker (of that size, where one
    // is given) placed as the form asks stands: at (3, 4) when the form
    // leaves it where it opens.
    void plaetzeNotieren(QSize pickergroesse = {})
    {
        plaetzeNotieren_ = true;
        pickergroesse_ = pickergroesse;
    }

    QList<Auswahlanfrage> anfragen;
    QList<QPoint> plaetze;
    // Runs on every request, while the form stands as it was when asked.
    std::function<void()> waehrendDerAnfrage;

private:
    QString name_;
    bool plaetzeNotieren_ = false;
    QSize pickergroesse_;
};
