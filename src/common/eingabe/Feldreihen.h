#pragma once

#include "common/eingabe/Eingabedeklaration.h"
#include "platform/ui/Captions.h"

#include <QList>
#include <QString>
#include <QStringList>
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

// The edit named after its field: "DBEdit" and the field.
inline QString editNachFeld(const QString &feld)
{
    return QStringLiteral("DBEdit") + feld;
}

// Edits named after their fields on the fields `muster` with n from `von`
// to `bis`.
inline QList<std::pair<QString, QString>> reiheNachFeld(const QString &muster, int von, int bis)
{
    QList<std::pair<QString, QString>> paare;
    for (int n = von; n <= bis; ++n)
        paare << std::pair{editNachFeld(muster.arg(n)), muster.arg(n)};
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

// The lines of one box, edits `erstes`, `erstes + 1`, ... on the fields
// `muster` with n from `von` to `bis`.
inline QList<Eingabefeld> zeilen(int erstes, const QString &muster, int von, int bis, const QString &kasten,
                                 const Papierplatz &platz, const QString &hilfe = {}, const QString &auswahl = {})
{
    return zeilen(reihe(erstes, muster, von, bis), kasten, platz, hilfe, auswahl);
}

// The lines of one box, edits named after their fields `muster` with n from
// `von` to `bis`.
inline QList<Eingabefeld> zeilenNachFeld(const QString &muster, int von, int bis, const QString &kasten,
                                         const QString &hilfe = {}, const Papierplatz &platz = {},
                                         const QString &auswahl = {})
{
    return zeilen(reiheNachFeld(muster, von, bis), kasten, platz, hilfe, auswahl);
}

// A box of one line (or one more line of a box): the edit named after its
// field.
inline Eingabefeld feldNachFeld(const QString &feld, const QString &kasten, const QString &hilfe,
                                const Papierplatz &platz = {}, const QString &auswahl = {},
                                bool nebenVorigem = false)
{
    return {.steuerelement = editNachFeld(feld), .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .auswahl = auswahl, .nebenVorigem = nebenVorigem};
}

// A box of one line: the edit DBEdit<nummer> on the field.
inline Eingabefeld einzeiler(int nummer, const QString &feld, const QString &kasten, const QString &hilfe = {},
                             const Papierplatz &platz = {}, const QString &auswahl = {})
{
    return {.steuerelement = edit(nummer), .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
            .auswahl = auswahl};
}

// A caption or a control as wide as so many characters, so a sentence of
// the paper form keeps to a line where the box has room.
inline Eingabefeld breit(Eingabefeld feld, int zeichen = 110)
{
    feld.maxZeichen = zeichen;
    return feld;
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

// A box's lines, each edit behind its caption: the captions (component
// name and text, one for each of the first edits) in one column, the edits
// in the next, the box's place moved to the first caption. An edit past
// the captions stands under the one before, behind an empty caption, and
// its messages name it by the last caption (an address's second line).
inline QList<Eingabefeld> hinterBeschriftungen(const QList<Eingabefeld> &edits,
                                               const QList<std::pair<QString, QString>> &beschriftungen)
{
    QList<Eingabefeld> felder;
    QStringList spalte;
    for (qsizetype i = 0; i < edits.size(); ++i) {
        Eingabefeld feld = edits[i];
        const bool eigene = i < beschriftungen.size();
        const QString name = eigene ? beschriftungen[i].first : beschriftungen.last().first + QString::number(i + 1);
        felder << beschriftet(name, feld.kasten, eigene ? beschriftungen[i].second : QString(), false,
                              i == 0 ? feld.platz : Papierplatz{});
        if (!eigene && feld.bezeichnung.isEmpty())
            feld.bezeichnung = ui::captionFromLabel(beschriftungen.last().second);
        feld.platz = {};
        feld.nebenVorigem = true;
        felder << feld;
        spalte << name;
    }
    return mitGleichenSpalten(felder, spalte);
}

// The row with its messages naming the box `name` (a box under a head, or
// before its unit, where the caption before it does not name it).
inline Eingabefeld benannt(Eingabefeld feld, const QString &name)
{
    feld.bezeichnung = ui::captionFromLabel(name);
    return feld;
}

// The name of a box under the head `kopf` on the line labelled `zeile`, or
// under the sub-head `zeile`, where the head names more boxes than one:
// "Nutzlast in kg (Kfz)".
inline QString mitZeile(const QString &kopf, const QString &zeile)
{
    return QStringLiteral("%1 (%2)").arg(ui::captionFromLabel(kopf), ui::captionFromLabel(zeile));
}

// A table of a box: the column heads on a line (the box's place on the
// first), then the lines of edits under them, sharing the columns; each
// edit goes by its column's head in its messages.
inline QList<Eingabefeld> unterKoepfen(const QList<Eingabefeld> &koepfe, const QList<QList<Eingabefeld>> &zeilen,
                                       const Papierplatz &platz)
{
    QList<Eingabefeld> felder;
    for (Eingabefeld kopf : koepfe) {
        kopf.nebenVorigem = !felder.isEmpty();
        kopf.platz = felder.isEmpty() ? platz : Papierplatz{};
        felder << kopf;
    }
    QStringList spalten{koepfe.front().steuerelement};
    for (const QList<Eingabefeld> &zeile : zeilen) {
        for (qsizetype i = 0; i < zeile.size(); ++i) {
            Eingabefeld feld = zeile[i];
            feld.nebenVorigem = i > 0;
            if (feld.bezeichnung.isEmpty() && i < koepfe.size())
                feld.bezeichnung = ui::captionFromLabel(koepfe[i].beschriftung);
            felder << feld;
        }
        spalten << zeile.front().steuerelement;
    }
    return mitGleichenSpalten(felder, spalten);
}

// A heading of the paper form in bold on one line, standing as a box of its
// own without a title.
inline Eingabefeld ueberschrift(const QString &name, const QString &text, const Papierplatz &platz, int seite = -1)
{
    Eingabefeld zeile = beschriftet(name, name, text, false, platz);
    zeile.kastentitel = QString();
    zeile.stil = Stil{.fett = true, .ohneUmbruch = true};
    zeile.seite = seite;
    return zeile;
}

// A check box without a caption of its own, white on navy while it has the
// focus, and the text beside it (the caption `beschriftung`); a click on the
// text toggles the box where `schaltet` says so; the text as wide as
// `zeichen` characters. Left, the box stands in the border colour.
inline QList<Eingabefeld> kaestchenMitBeschriftung(const QString &kaestchen, const QString &beschriftungName,
                                                   const QString &feld, const QString &kasten, const QString &text,
                                                   const QString &hilfe, const Papierplatz &platz = {},
                                                   bool schaltet = true, int zeichen = 90)
{
    Eingabefeld box{.steuerelement = kaestchen, .feld = feld, .kasten = kasten, .platz = platz, .hilfe = hilfe,
                    .art = fokusmarke(Feldart::Kontrollkaestchen)};
    box.art.verlassenMarkiert = true;
    Eingabefeld daneben = breit(beschriftet(beschriftungName, kasten, text, true), zeichen);
    daneben.art = beschriftung(schaltet ? kaestchen : QString());
    return {box, daneben};
}

} // namespace feldreihen

// The caption is the forms' common word, wherever it is written.
using feldreihen::beschriftet;
