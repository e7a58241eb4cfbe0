/*
 * Keeps one table of selection functions by name for the whole program, and moves an opened picker
 * beside the button that asked for it.
 */
#include "common/Eingabeauswahl.h"
#include "common/Formhelfer.h"

#include <QWidget>

namespace {

QHash<QString, Auswahlfunktion> &registrierteAuswahlen()
{
    // Created on first use, so a registration made during static initialisation already finds it.
    static QHash<QString, Auswahlfunktion> auswahlen;
    return auswahlen;
}

} // namespace

void auswahlRegistrieren(const QString &name, Auswahlfunktion auswahl)
{
    if (auswahl)
        registrierteAuswahlen().insert(name, std::move(auswahl));
    else
        registrierteAuswahlen().remove(name);
}

Auswahlfunktion auswahlNamens(const QString &name)
{
    return registrierteAuswahlen().value(name);
}

void auswahlPlatzieren(QWidget &dialog, const Auswahlanfrage &anfrage)
{
    if (!anfrage.nebenKnopf)
        return;
    dialog.move(anfrage.nebenKnopf->links, DialogTopNearButton(anfrage.nebenKnopf->knopfOben, dialog.height()));
}
