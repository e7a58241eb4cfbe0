#pragma once

// A trigger that makes the store refuse a write, for the tests of what a
// form does when its post fails.

#include "support/Testspeicher.h"

// The store refuses each write of that kind ("INSERT" or "UPDATE") to the
// table whose new row meets the condition on NEW, with the message given.
inline void schreibenAblehnen(Testspeicher &speicher, Speicher, const QString &tabelle, const QString &schreiben,
                              const QString &bedingung, const QString &meldung)
{
    speicher.ablehnenWenn(tabelle, {schreiben}, bedingung, meldung);
}
