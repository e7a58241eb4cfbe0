#pragma once

#include "common/Belegart.h"

#include <QPoint>

// The print of a certificate on the front of its form and, where the clerk
// filled it in, the exporter's declaration on the back (EUR.1, EUR-MED).

// One side: its page kind, job title, the question before it and its
// positions, moved as a whole where the form wants it.
struct Bescheinigungsseite
{
    QString seitenart;
    Auftragstitel auftrag;
    QString frage;
    QList<Druckposition> positionen;
    QPoint verschiebung = {};
};

// The front as often as its page kind's row says, each copy its own job,
// then the back once; both on the front's printer, each behind its tick of
// the dialog ("Warenverkehrsbescheinigung" ticked, "Erklärung des Ausführers
// / Exporteurs" only with text in one of `rueckseiteMitText`) and its own
// question. The family adds its dialog's name and caption and its choices.
Belegart::Druck vorderUndRueckseite(const Bescheinigungsseite &vorne, const Bescheinigungsseite &hinten,
                                    const QStringList &rueckseiteMitText);
