#pragma once

#include "common/eingabe/Eingabeauswahl.h"

#include <functional>
#include <vector>

// A lookup registered for the test's lifetime; it records what it was asked.
class FalscheAuswahl
{
public:
    FalscheAuswahl(const QString &name, std::function<Auswahlergebnis(const Auswahlanfrage &)> antwort)
        : name_(name)
    {
        auswahlRegistrieren(name, [this, antwort = std::move(antwort)](const Auswahlanfrage &anfrage) {
            anfragen.push_back(anfrage);
            return antwort(anfrage);
        });
    }
    ~FalscheAuswahl() { auswahlRegistrieren(name_, {}); }

    std::vector<Auswahlanfrage> anfragen;

private:
    QString name_;
};
