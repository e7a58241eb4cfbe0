#pragma once

#include "common/Eingabeauswahl.h"

#include <QList>
#include <QString>

// A lookup registered for the test's lifetime in place of the real one; it
// notes what it was asked and always gives the same answer.
class Auswahlattrappe
{
public:
    Auswahlattrappe(const QString &name, Auswahlergebnis antwort) : name_(name)
    {
        auswahlRegistrieren(name, [this, antwort](const Auswahlanfrage &anfrage) {
            anfragen << anfrage;
            return antwort;
        });
    }
    ~Auswahlattrappe() { auswahlRegistrieren(name_, {}); }
    Auswahlattrappe(const Auswahlattrappe &) = delete;
    Auswahlattrappe &operator=(const Auswahlattrappe &) = delete;

    QList<Auswahlanfrage> anfragen;

private:
    QString name_;
};
