#pragma once

// A lookup of the entry forms (Eingabeauswahl.h) answered by the test while
// the object lives: every question is counted and gets the same answer;
// nullopt answers as a cancelled lookup.

#include "common/eingabe/Eingabeauswahl.h"

class Auswahlantwort
{
public:
    Auswahlantwort(const QString &name, Auswahlergebnis antwort) : name_(name)
    {
        auswahlRegistrieren(name, [this, antwort](const Auswahlanfrage &) {
            ++gefragt;
            return antwort;
        });
    }
    ~Auswahlantwort() { auswahlRegistrieren(name_, {}); }
    Auswahlantwort(const Auswahlantwort &) = delete;
    Auswahlantwort &operator=(const Auswahlantwort &) = delete;

    int gefragt = 0;

private:
    QString name_;
};
