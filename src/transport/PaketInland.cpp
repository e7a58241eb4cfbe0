/*
 * Declares the domestic parcel card as one Belegart: its tables and parameters, its list settings,
 * its entry form and its print. The small helpers turn a control number, a field name and a kasten
 * into an Eingabefeld, and PaketInlandFelder strings these together in order. PaketkarteInland
 * then joins that list with the register and with PaketInlandDruck. Order matters within the list,
 * because nebenVorigem refers to the entry before and some settings are applied through last() or
 * a fixed index.
 */
#include "transport/PaketInland.h"

#include "common/eingabe/Feldreihen.h"
#include "transport/Kurierdienst.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

// The carriers' register, the master record a row of the list but never
// edited, copied, deleted or searched from it ("&Master-Form" opens it).
Belegart::Regie paketInlandRegister()
{
    Belegart::Regie regie = kurierRegister({.titel = u"Regiezentrum: Paketkarte-Inland"_s,
                                            .empfaenger = u"EmpfaengerName"_s,
                                            .druckTitel = u"Druck Post-Paket - Belegnummer: "_s});
    // Set after kurierRegister has filled the rest, so these two lines decide the master's
    // handling whatever the carriers' pattern chose.
    regie.masterAusblenden = Belegart::MasterAusblenden::Nie;
    regie.befehleAusAufMaster = true;
    return regie;
}

// The card's red headings, white on red.
const Stil paketInlandRot{.farbe = Qt::white, .hintergrund = Qt::red};

Eingabefeld paketInlandEdit(int nummer, const QString &feld, const QString &kasten, const QString &titel = {},
                            const Papierplatz &platz = {})
{
    Eingabefeld zeile{.steuerelement = u"DBEdit%1"_s.arg(nummer), .feld = feld, .kasten = kasten, .platz = platz};
    // An empty title leaves kastentitel at its default instead of assigning an empty string to it.
    if (!titel.isEmpty())
        zeile.kastentitel = titel;
    return zeile;
}

// With neben true the box joins the entry before it in the list, so moving such a line also
// changes its neighbour.
Eingabefeld paketInlandKaestchen(int nummer, const QString &feld, const QString &kasten, const QString &text,
                                 bool neben = false, const Papierplatz &platz = {})
{
    return {.steuerelement = u"DBCheckBox%1"_s.arg(nummer), .feld = feld, .kasten = kasten, .platz = platz,
            .art = Feldart::Kontrollkaestchen, .nebenVorigem = neben, .beschriftung = text};
}

// A caption and its edit beside it.
QList<Eingabefeld> paketInlandBeschriftet(const QString &label, const QString &text, Eingabefeld edit)
{
    // The edit is a by-value copy, so the caller's entry stays unchanged; the caption must come
    // first in the returned pair for the edit to stand beside it.
    edit.nebenVorigem = true;
    return {beschriftet(label, edit.kasten, text), edit};
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference; the
// field list and the print are evaluated here just that once.
const Belegart &PaketkarteInland()
{
    static const Belegart art{
        .tabellen = {.kopf = u"PacketInland"_s},
        .parameter = {.vorschlag = u"VorschlagNr_PacketInland"_s,
                      .plausi = u"Plausi_PacketInland"_s,
                      .festeFelder = u"Memo_PacketInland"_s},
        .druck = PaketInlandDruck(),
        .regie = paketInlandRegister(),
        .eingabe = {
            .name = u"frmPaketInland"_s,
            .titel = u"DHL Paket"_s,
            .felder = PaketInlandFelder(),
            .fokusmarken = true,
        },
    };
    return art;
}

// The card's boxes in tab order: the sender, the express services, cash on
// delivery with its bank and the standard services, the recipient; the
// advance instruction and the currency mark are kept but not shown.
QList<Eingabefeld> PaketInlandFelder()
{
    // Entries belong together by carrying the same kasten string. The first entry of each brings
    // its place, and the four places meet without gaps: the sender's ends at 1000 across and 300
    // down, where the recipient's and the express services' begin.
    const QString absender = u"Absender"_s;
    const QString express = u"Express Services"_s;
    const QString standard = u"Stabdard Services"_s;
    const QString empfaenger = u"Empfänger"_s;

    QList<Eingabefeld> felder;
    felder << paketInlandEdit(2, u"AbsenderName"_s, absender, u"Absender:"_s, {0, 0, 1000, 300})
           << paketInlandEdit(3, u"AbsenderStrasse"_s, absender) << paketInlandEdit(4, u"AbsenderPlz"_s, absender)
           << paketInlandEdit(5, u"AbsenderOrt"_s, absender);
    // Puts the town beside the postcode; it has to run before the next append, while last() is
    // still AbsenderOrt.
    felder.last().nebenVorigem = true;

    felder << paketInlandKaestchen(1, u"Express"_s, express, u"- Service"_s, false, {0, 300, 1000, 700})
           << paketInlandKaestchen(2, u"Vor9"_s, express, u"- vor 9:00 Uhr"_s)
           << paketInlandKaestchen(3, u"Vor10"_s, express, u"- vor 10:00 Uhr"_s)
           << paketInlandKaestchen(4, u"Vor12"_s, express, u"- vor 12:00 Uhr"_s)
           << paketInlandKaestchen(5, u"Samstag"_s, express, u"- Samstagszustellung"_s)
           << paketInlandKaestchen(6, u"Sonn"_s, express, u"- Sonn/Feiertagszustellung"_s)
           << paketInlandKaestchen(10, u"Eigenhaendig"_s, express, u"Eigenhändig"_s);
    // Index 4 is the "Express" box, since the four sender entries take 0 to 3; another entry ahead
    // of it would shift the red heading onto the wrong box.
    felder[4].titelstil = paketInlandRot;

    // "Nachnahme" stands white on red like its heading; focused it turns
    // navy and keeps its white text.
    felder << mitStil(paketInlandKaestchen(7, u"Nachnahme"_s, standard, u"Nachnahme"_s, false, {1000, 300, 2000, 700}),
                      paketInlandRot);
    // The heading has a style of its own apart from the box's, and last() is still "Nachnahme"
    // here.
    felder.last().titelstil = paketInlandRot;
    felder << paketInlandBeschriftet(u"Label1"_s, u"Betrag:"_s, paketInlandEdit(6, u"Betrag"_s, standard))
           << paketInlandBeschriftet(u"Label2"_s, u"Bank:"_s, paketInlandEdit(7, u"Bank"_s, standard))
           << paketInlandBeschriftet(u"Label3"_s, u"Konto-Nr.:"_s, paketInlandEdit(8, u"KontoNr"_s, standard))
           << paketInlandBeschriftet(u"Label4"_s, u"BLZ:"_s, paketInlandEdit(9, u"BLZ"_s, standard))
           << paketInlandKaestchen(8, u"Unfrei"_s, standard, u"Unfrei"_s)
           << paketInlandKaestchen(12, u"Sperrgut"_s, standard, u"Sperrgut"_s, true)
           << paketInlandKaestchen(11, u"Rueckschein"_s, standard, u"Rückschein"_s, true);
    QList<Eingabefeld> vorraus =
        paketInlandBeschriftet(u"Label5"_s, u"Vorrausverfügung"_s, paketInlandEdit(10, u"Vorrausverfuegung"_s, standard));
    // The helper returns caption and edit as two entries, so both are hidden; otherwise the
    // caption would remain alone.
    for (Eingabefeld &zeile : vorraus)
        zeile.verborgen = true;
    felder << vorraus;

    felder << paketInlandEdit(11, u"EmpfaengerName"_s, empfaenger, {}, {1000, 0, 2000, 300})
           << paketInlandEdit(12, u"EmpfaengerName2"_s, empfaenger)
           << paketInlandEdit(13, u"EmpfaengerStrasse"_s, empfaenger)
           << paketInlandEdit(14, u"EmpfaengerPlz"_s, empfaenger) << paketInlandEdit(15, u"EmpfaengerOrt"_s, empfaenger);
    felder.last().nebenVorigem = true;
    Eingabefeld waehrung = paketInlandKaestchen(9, u"DEMEUR"_s, empfaenger, u"DM/EUR"_s);
    waehrung.verborgen = true;
    felder << waehrung;
    return felder;
}
