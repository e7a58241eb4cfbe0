#pragma once

#include "common/belegart/Belegart.h"

#include <QPoint>

// A print on the front of its form and, where the clerk wants it, on the
// back (the certificates: EUR.1, EUR-MED, the certificate of origin), each
// side behind its tick of the dialog ("CheckBox1" and "CheckBox2") and its
// own question, both on the front's printer, each side's copies before the
// other's.

// One side: its page kind, job title, the question before it, the caption
// of its tick and its positions, moved as a whole where the form wants it.
struct Bescheinigungsseite
{
    QString seitenart;
    Auftragstitel auftrag;
    QString frage;
    QList<Druckposition> positionen;
    QPoint verschiebung = {};
    QString haekchen = {};
    QList<int> fortschritt = {20, 40, 60, 80, 100};
};

struct VorderUndRueckseite
{
    Bescheinigungsseite vorne;
    Bescheinigungsseite hinten;
    // The back's tick is set and usable only with text in one of these
    // header fields; empty: always.
    QStringList rueckseiteMitText = {};
    // Whether the back's tick starts set (where it can be).
    bool rueckseiteVorgabe = false;
    // The back once whatever its row's copies.
    bool rueckseiteEinmal = true;
};

// The front as often as its page kind's row says, each copy its own job,
// then the back. The family adds its dialog's name and caption and its
// choices.
Belegart::Druck vorderUndRueckseite(const VorderUndRueckseite &druck);
