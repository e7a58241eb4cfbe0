#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include <QList>
#include <QString>
#include <utility>

// Rows of an entry form's field table as the paper forms have them: numbered
// edits on numbered fields, box by box, and the captions between them.
namespace feldreihen {

inline QString edit(int nummer)
{
    return QStringLiteral("DBEdit%1").arg(nummer);
}

// Edits `erstes`, `erstes + schritt`, ... on the fields `muster` with n from
// `von` to `bis`.
inline QList<std::pair<QString, QString>> reihe(int erstes, const QString &muster, int von, int bis, int schritt = 1)
{
    QList<std::pair<QString, QString>> paare;
    for (int n = von; n <= bis; ++n)
        paare << std::pair{edit(erstes + schritt * (n - von)), muster.arg(n)};
    return paare;
}

// Edits named after their fields ("DBEdit" and the field) on the fields
// `muster` with n from `von` to `bis`.
inline QList<std::pair<QString, QString>> reiheNachFeld(const QString &muster, int von, int bis)
{
    QList<std::pair<QString, QString>> paare;
    for (int n = von; n <= bis; ++n)
        paare << std::pair{QStringLiteral("DBEdit") + muster.arg(n), muster.arg(n)};
    return paare;
}

// The lines of one box, one under the other: each edit on its field, one
// help text and lookup for all, the box's place on its first row.
inline QList<Eingabefeld> zeilen(const QList<std::pair<QString, QString>> &steuerelementeUndFelder,
                                 const QString &kasten, const Papierplatz &platz, const QString &hilfe,
                                 const QString &auswahl = {}, Blaettern blaettern = Blaettern::Keins,
                                 int seite = -1)
{
    QList<Eingabefeld> felder;
    for (const auto &[steuerelement, feld] : steuerelementeUndFelder)
        felder << Eingabefeld{.steuerelement = steuerelement, .feld = feld, .kasten = kasten,
                              .platz = felder.isEmpty() ? platz : Papierplatz{}, .hilfe = hilfe, .auswahl = auswahl,
                              .blaettern = blaettern, .seite = seite};
    return felder;
}

// An amount, a weight or a count: a number field has no size of its own,
// so the edit leaves room for the digits.
inline Eingabefeld zahlenfeld(Eingabefeld feld)
{
    feld.maxZeichen = 12;
    return feld;
}

// Leaving any of the rows scrolls the form to the position.
inline QList<Eingabefeld> verlassenAuf(QList<Eingabefeld> felder, int position)
{
    for (Eingabefeld &feld : felder) {
        feld.blaettern = Blaettern::VerlassenAuf;
        feld.blaetternAuf = position;
    }
    return felder;
}

// A caption inside a box, on a line of its own or beside the control before.
inline Eingabefeld beschriftet(const QString &name, const QString &kasten, const QString &text,
                               bool nebenVorigem = false, const Papierplatz &platz = {})
{
    return {.steuerelement = name, .feld = {}, .kasten = kasten, .platz = platz, .art = beschriftung(),
            .nebenVorigem = nebenVorigem, .beschriftung = text};
}

} // namespace feldreihen

// The caption is the forms' common word, wherever it is written.
using feldreihen::beschriftet;
