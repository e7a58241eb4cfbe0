/*
 * Describes the two entry forms of the packing list, header and position, with their selection
 * lists and the tare computed while typing. Captions are fields of their own, so a row usually
 * consists of a caption followed by its edit, and some steps reach fields by their index in the
 * list. Edits are addressed by number: PacklisteFelder and PacklistePositionFelder assign the
 * numbers, and the matching selection function writes to them. The order of the appends therefore
 * decides both the layout and which field a later index meets.
 */
#include "orders/Packliste.h"

#include "common/eingabe/Feldreihen.h"
#include "platform/sys/GermanFormat.h"

using namespace Qt::StringLiterals;
using feldreihen::edit;
using feldreihen::hinterBeschriftungen;
using feldreihen::reihe;
using feldreihen::zahlenfeld;

namespace {

const QString empfaengerHilfe = u"Empfänger - (hier besteht eine Übernahmemöglichkeit)"_s;
const QString packstueckHilfe = u"Packstück-Daten - (hier besteht eine Übernahmemöglichkeit)"_s;

// The tare from the typed gross and net weight: none while either is
// empty (the tare stays); invalid when either is no number.
Tippwert tara(const QStringList &gewichte)
{
    // Index 0 is gross and index 1 net, the order of `quellen` where this rule is attached to the
    // tare field.
    const QString &brutto = gewichte.value(0);
    const QString &netto = gewichte.value(1);
    if (brutto.trimmed().isEmpty() || netto.trimmed().isEmpty())
        return {};
    // Both weights are read in German notation: "12,5" and "2,5" give a tare of 10.
    const std::optional<double> b = sys::german::parseNumber(brutto);
    const std::optional<double> n = sys::german::parseNumber(netto);
    if (!b || !n)
        return {.ungueltig = true};
    return {.wert = sys::german::formatNumber(*b - *n)};
}

// The form's boxes carry no titles: the captions beside the edits say what
// they hold, as on the printed list.
Eingabefeld ohneKastentitel(Eingabefeld feld, const Papierplatz &platz)
{
    feld.platz = platz;
    // The title alone is emptied. The box name in `kasten` stays, since caption and edits of a box
    // share it.
    feld.kastentitel = QString();
    return feld;
}

// Leaving a header field scrolls the work into the upper part of the form.
Eingabefeld kopfzeile(const QString &steuerelement, const QString &feld, const QString &kasten, const QString &hilfe,
                     bool neben = false)
{
    return {.steuerelement = steuerelement, .feld = feld, .kasten = kasten, .hilfe = hilfe, .nebenVorigem = neben,
            .blaettern = Blaettern::ScrollDelta};
}

// A caption and the edits of a box, the first beside the caption, the
// others under the first.
QList<Eingabefeld> beschrifteterBlock(const QString &beschriftung, const QString &name, const QString &kasten,
                         const QList<std::pair<QString, QString>> &edits, const QString &hilfe,
                         const QString &auswahl = {})
{
    QList<Eingabefeld> zeilen;
    // Each edit receives the same selection, so the customer list is offered on all five recipient
    // lines and not just on the first.
    for (const auto &[steuerelement, feld] : edits) {
        zeilen << kopfzeile(steuerelement, feld, kasten, hilfe);
        zeilen.last().auswahl = auswahl;
    }
    // One caption serves the whole block. It comes first in the returned list, which is why
    // callers give the box its place through element 0.
    return hinterBeschriftungen(zeilen, {{name, beschriftung}});
}

} // namespace

// The header top to bottom: recipient, weights, remarks, date, markings,
// description of the goods, then the positions.
QList<Eingabefeld> PacklisteFelder()
{
    QList<Eingabefeld> f;
    Eingabefeld titel = beschriftet(
        u"lblTitel"_s, u"Titel"_s,
        u"Packliste / Packing Specification / Liste de Colisage / Lista de Paquetes / Lista dos Volumes"_s);
    titel.stil = {.fett = true, .farbe = Qt::red};
    f << ohneKastentitel(titel, {0, 0, 2100, 100});

    QList<Eingabefeld> empfaenger =
        beschrifteterBlock(u"Empfänger :"_s, u"lblEmpfaenger"_s, u"Empfänger"_s, reihe(1, u"kunde%1"_s, 1, 5), empfaengerHilfe,
              u"sbKunde"_s);
    // Recipient and weights share the band from 100 to 420: this box ends at x = 1300, where the
    // weights begin.
    empfaenger[0] = ohneKastentitel(empfaenger[0], {0, 100, 1300, 420});
    f << empfaenger;

    const QString gewichte = u"Gewichte"_s;
    f << ohneKastentitel(beschriftet(u"lblBrutto"_s, gewichte, u"Brutto - Gewicht :"_s), {1300, 100, 2100, 420})
      << zahlenfeld(kopfzeile(edit(6), u"Brutto"_s, gewichte, u"Brutto - Gewicht in Kg"_s, true))
      << beschriftet(u"lblNetto"_s, gewichte, u"Netto - Gewicht :"_s)
      << zahlenfeld(kopfzeile(edit(7), u"Netto"_s, gewichte, u"Netto - Gewicht in Kg"_s, true));
    // Runs once both weight captions are in the list, because it looks them up by name to align
    // the edits behind them.
    f = mitGleichenSpalten(f, {u"lblBrutto"_s, u"lblNetto"_s});

    // The edit numbers run on without a gap: 1 to 5 recipient, 6 and 7 weights, 8 and 9 remarks,
    // 10 date, 11 to 20 markings, 21 to 30 description. The fixed fields are stored under these
    // control names, so an edit inserted in between would shift the stored ones.
    QList<Eingabefeld> bemerkung =
        beschrifteterBlock(u"Bemerkung :"_s, u"lblBemerkung"_s, u"Bemerkung"_s, reihe(8, u"filler%1"_s, 1, 2), u"Bemerkung"_s);
    bemerkung[0] = ohneKastentitel(bemerkung[0], {0, 420, 2100, 560});
    f << bemerkung;

    const QString packingList = u"Packing List"_s;
    Eingabefeld liste = beschriftet(u"lblPackingList"_s, packingList, u"Packing List"_s);
    liste.stil = {.fett = true, .farbe = Qt::red};
    f << ohneKastentitel(liste, {0, 560, 2100, 640}) << beschriftet(u"lblDatum"_s, packingList, u"Datum :"_s, true)
      << kopfzeile(edit(10), u"Datum"_s, packingList, u"Datum"_s, true);

    // Ten marking lines on the left and ten description lines on the right share the band from 640
    // to 1240, the same pairs that the print sets side by side.
    QList<Eingabefeld> markierung =
        beschrifteterBlock(u"Markierung :"_s, u"lblMarkierung"_s, u"Markierung"_s, reihe(11, u"mark%1"_s, 1, 10), u"Markierung"_s);
    markierung[0] = ohneKastentitel(markierung[0], {0, 640, 1000, 1240});
    f << markierung;
    QList<Eingabefeld> beschreibung = beschrifteterBlock(u"Beschreibung :"_s, u"lblBeschreibung"_s, u"Beschreibung"_s,
                                            reihe(21, u"wabe%1"_s, 1, 10), u"Beschreibung"_s);
    beschreibung[0] = ohneKastentitel(beschreibung[0], {1000, 640, 2100, 1240});
    f << beschreibung;

    // The position list has no column of its own, hence the empty `feld`; it takes the rest of the
    // form below 1240.
    f << ohneKastentitel(Eingabefeld{.steuerelement = u"DBGrid1"_s, .feld = {}, .kasten = u"Positionen"_s,
                               .hilfe = u"Positionen Erfassung"_s, .art = positionslisteMitTabstopp()},
                   {0, 1240, 2100, 1700});
    return f;
}

// The customer's address into the five recipient lines, the header posted,
// then on to the gross weight.
QList<Auswahlbindung> PacklisteAuswahlen()
{
    // Columns and edits are paired by their place in the two lists, so both need the same length
    // and order: name1 goes to edit 1 and ort to edit 5. Edit 6 is the gross weight.
    return {Auswahlbindung{
        .knopf = u"sbKunde"_s, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(1),
        .zuordnungen = zeilenweise({u"name1"_s, u"name2"_s, u"name3"_s, u"strasse"_s, u"ort"_s},
                                   {edit(1), edit(2), edit(3), edit(4), edit(5)}),
        .fokus = FokusDanach::Ziel, .fokusZiel = edit(6), .nurNachWahl = true}};
}

QList<Eingabefeld> PacklistePositionFelder()
{
    const QString position = u"Position"_s;
    // Filled by the lambda below through its reference capture, so the names are complete once the
    // last `feld` call has run.
    QStringList beschriftungen;
    auto feld = [&](int nummer, const QString &name, const QString &titel, const QString &hilfe,
                    const QString &auswahl = {}) {
        const QString label = u"Label"_s + QString::number(nummer);
        beschriftungen << label;
        // Returns two fields, caption and edit. Row n therefore puts its caption at index 2n - 2
        // and its edit at index 2n - 1 of `f`.
        return QList<Eingabefeld>{beschriftet(label, position, titel),
                                  Eingabefeld{.steuerelement = edit(nummer), .feld = name, .kasten = position,
                                              .hilfe = hilfe, .auswahl = auswahl, .quelle = Datenquelle::Positionen,
                                              .nebenVorigem = true}};
    };
    QList<Eingabefeld> f;
    f << feld(1, u"datu"_s, u"Datum :"_s, u"Datum"_s);
    f << feld(2, u"packstnr"_s, u"Packstück-Nr. :"_s, packstueckHilfe);
    f << feld(3, u"bez"_s, u"Bezeichnung :"_s, packstueckHilfe, u"sbPackstueck"_s);
    f << feld(4, u"packart"_s, u"Packart :"_s, packstueckHilfe, u"sbPackstueck"_s);
    f << feld(5, u"brutto"_s, u"Brutto - Gewicht :"_s, u"Brutto Gewicht"_s);
    f << feld(6, u"netto"_s, u"Netto - Gewicht :"_s, u"Netto Gewicht"_s);
    f << feld(7, u"tara"_s, u"Tara :"_s, u"Tara - wird errechnet"_s);
    // f.last() is the tare edit just appended, so this and the next step have to stay directly
    // behind its row.
    f.last().nurLesen = true;
    // Ties the tare to the two weight columns by name; `tara` receives their texts in this order
    // and its invalid result brings up the message.
    f.last().art = beimTippenBerechnet({.quellen = {u"brutto"_s, u"netto"_s}, .regel = tara,
                                        .meldung = u"Ungültige Eingabe"_s});
    f << feld(8, u"laenge"_s, u"Länge (in cm) :"_s, packstueckHilfe, u"sbPackstueck"_s);
    f << feld(9, u"breite"_s, u"Breite (in cm) :"_s, packstueckHilfe, u"sbPackstueck"_s);
    f << feld(10, u"hoehe"_s, u"Höhe (in cm) :"_s, packstueckHilfe, u"sbPackstueck"_s);
    // These are the edits of rows 2, 5, 6, 7, 8, 9 and 10: gross weight is row 5, so its index is
    // 2 * 5 - 1 = 9. A row inserted further up would move the indexes here and in the next loop.
    for (int i : {3, 9, 11, 13, 15, 17, 19})
        f[i] = zahlenfeld(f[i]);
    // A weight that is no number is refused in the words the tare gives it
    // as it is typed (Packlistenhaken).
    for (int i : {9, 11})
        f[i].ungueltig = u"Ungültige Eingabe"_s;
    // Needs the collected caption names, so it follows the last row; the memo captions added below
    // are not among them.
    f = mitGleichenSpalten(f, beschriftungen);
    // The two memos have boxes of their own, and the number both picks the box and completes the
    // control names DBMemo1 and DBMemo2.
    for (const auto &[nummer, name, titel] : {std::tuple{1, u"contents"_s, u"Inhalte :"_s},
                                              std::tuple{2, u"Text"_s, u"Bemerkung :"_s}}) {
        const QString kasten = nummer == 1 ? u"Inhalte"_s : u"Bemerkung"_s;
        Eingabefeld memo{.steuerelement = u"DBMemo"_s + QString::number(nummer), .feld = name, .kasten = kasten,
                         .art = Feldart::Memo, .quelle = Datenquelle::Positionen, .zeilen = 6};
        f << beschriftet(u"lblMemo"_s + QString::number(nummer), kasten, titel) << memo;
        // The memo is the last element and its caption the one before, hence size - 2. The box
        // title is dropped because the caption already says what the memo holds.
        f[f.size() - 2].kastentitel = QString();
    }
    return f;
}

// The package master's description, code and measurements into the
// position, which is posted.
QList<Auswahlbindung> PacklistePositionAuswahlen()
{
    // The five edits written here are the ones that offer sbPackstueck in PacklistePositionFelder.
    // The package number in edit 2, beside which the list opens, and the weights are left as they
    // were typed.
    return {Auswahlbindung{
        .knopf = u"sbPackstueck"_s, .auswahl = u"AuswahlPackstueck"_s, .nebenSteuerelement = edit(2),
        .zuordnungen = zeilenweise({u"bez"_s, u"packart"_s, u"laenge"_s, u"breite"_s, u"hoehe"_s},
                                   {edit(3), edit(4), edit(8), edit(9), edit(10)}),
        .fokus = FokusDanach::Unveraendert, .nurNachWahl = true}};
}
