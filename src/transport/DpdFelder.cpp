#include "transport/Dpd.h"

using namespace Qt::StringLiterals;

namespace {

const QString dpdEmpfaenger = u"Empfänger"_s;
const QString dpdAbsender = u"Absender"_s;

Eingabefeld dpdEdit(int nummer, const QString &feld, const QString &kasten, const QString &hilfe,
                    const Papierplatz &platz = {})
{
    return {.steuerelement = u"DBEdit%1"_s.arg(nummer), .feld = feld, .kasten = kasten, .platz = platz,
            .hilfe = hilfe};
}

} // namespace

// The label's boxes in tab order, laid out like the entry form of the
// label: the consignee on the left with the customers' lookup beside it,
// the packages, customer number, weight and date in the middle, the
// contents and the sender on the right. Leaving a box scrolls nothing.
QList<Eingabefeld> DpdFelder()
{
    QList<Eingabefeld> felder;
    for (int zeile = 1; zeile <= 5; ++zeile) {
        Eingabefeld empfaenger = dpdEdit(zeile, u"D1_%1"_s.arg(zeile), dpdEmpfaenger, mitUebernahme(dpdEmpfaenger),
                                         zeile == 1 ? Papierplatz{0, 0, 900, 600} : Papierplatz{});
        empfaenger.auswahl = u"sbEmpfaenger"_s;
        felder << empfaenger;
    }
    felder << dpdEdit(6, u"D2_1"_s, u"Anzahl Pack."_s, u"Lieferung bestehend aus "_s, {900, 0, 1250, 150})
           << dpdEdit(7, u"D3_1"_s, u"Inhalt"_s, u"Inhalt"_s, {1250, 0, 2100, 150})
           << dpdEdit(8, u"D4_1"_s, u"Kunden-Nr."_s, u"Kunden-Nr."_s, {900, 150, 1250, 300})
           << dpdEdit(9, u"D5_1"_s, u"Gewicht"_s, u"Gewicht (kg)"_s, {900, 300, 1250, 450})
           << dpdEdit(10, u"Datum"_s, u"Datum"_s, u"Datum"_s, {900, 450, 1250, 600});
    for (int zeile = 1; zeile <= 5; ++zeile)
        felder << dpdEdit(10 + zeile, u"D6_%1"_s.arg(zeile), dpdAbsender, dpdAbsender,
                          zeile == 1 ? Papierplatz{1250, 150, 2100, 600} : Papierplatz{});
    // The fixed fields, kept on the form as the family's parameter.
    felder << Eingabefeld{.steuerelement = u"DBMemo1"_s, .feld = u"Memo_28"_s, .kasten = u"verborgen"_s,
                          .art = Feldart::Memo, .quelle = Datenquelle::Parameter, .verborgen = true};
    return felder;
}

// The customer's name lines, street and town into the consignee's lines;
// the label is posted and the focus goes on to the next box also when the
// lookup is cancelled.
QList<Auswahlbindung> DpdAuswahlen()
{
    return {Auswahlbindung{
        .knopf = u"sbEmpfaenger"_s,
        .auswahl = u"AuswahlKunde"_s,
        .nebenSteuerelement = u"DBEdit1"_s,
        .zuordnungen = zeilenweise({u"Name1"_s, u"Name2"_s, u"Name3"_s, u"Strasse"_s, u"Ort"_s},
                                   {u"DBEdit1"_s, u"DBEdit2"_s, u"DBEdit3"_s, u"DBEdit4"_s, u"DBEdit5"_s}),
        .fokusAuchNachAbbruch = true,
    }};
}
