#include "transport/GermanParcel.h"

#include "transport/Kurierdienst.h"

using namespace Qt::StringLiterals;

namespace {

// The carriers' register, but the master record is a row like any other,
// the number left current is read and never written, and the status reads
// "BelegNr. : ".
Belegart::Regie germanParcelRegister()
{
    return kurierRegister({.titel = u"Regiezentrum: German Parcel"_s,
                           .empfaenger = u"GP1_1"_s,
                           .druckTitel = u"Druck German Parcel - Belegnummer: "_s,
                           .masterGelistet = true,
                           .nummerNurLesen = true,
                           .statusBeleg = u"BelegNr. : "_s,
                           .statusMaster = u"BelegNr. : Master-Formular"_s});
}

} // namespace

const Belegart &GermanParcelAufkleber()
{
    static const Belegart art{
        .tabellen = {.kopf = u"German"_s},
        // The switch is stored as "PLausi_27"; field names match without
        // regard to case.
        .parameter = {.vorschlag = u"VorschlagNr_27"_s, .plausi = u"Plausi_27"_s, .festeFelder = u"Memo_27"_s},
        .druck = GermanParcelDruck(),
        .regie = germanParcelRegister(),
        .eingabe = {
            .name = u"frmGerman"_s,
            .titel = u"German Parcel"_s,
            .felder = GermanParcelFelder(),
            // The customer's names, street and town into the first five
            // recipient lines (the sixth and seventh stay); the label is
            // posted also when the lookup is cancelled.
            .auswahlen = {Auswahlbindung{
                .knopf = u"sbEmpfaenger"_s,
                .auswahl = u"AuswahlKunde"_s,
                .nebenSteuerelement = u"DBEditGP1_1"_s,
                .zuordnungen = zeilenweise({u"name1"_s, u"name2"_s, u"name3"_s, u"strasse"_s, u"ort"_s},
                                           {u"DBEditGP1_1"_s, u"DBEditGP1_2"_s, u"DBEditGP1_3"_s, u"DBEditGP1_4"_s,
                                            u"DBEditGP1_5"_s}),
                .knopfHoch = true}},
        },
    };
    return art;
}

// The label's groups at their places on the carrier's label: the recipient
// on top, the customer number beside the contents below it, then the
// number of packages, the weight and the date on the left beside the
// sender.
QList<Eingabefeld> GermanParcelFelder()
{
    QList<Eingabefeld> felder;
    int beschriftungen = 0;
    Kurierkasten empfaenger(felder, beschriftungen, u"Empfänger"_s, {700, 260, 1500, 640});
    empfaenger.hilfe(u"1 Empfänger / Consignee - (hier besteht eine Übernahmemöglichkeit)"_s);
    for (int zeile = 1; zeile <= 7; ++zeile)
        empfaenger.edit(u"GP1_%1"_s.arg(zeile));
    for (Eingabefeld &feld : felder)
        feld.auswahl = u"sbEmpfaenger"_s;
    Kurierkasten(felder, beschriftungen, u"Kunden-Nr."_s, {700, 640, 930, 720})
        .edit(u"GP2_1"_s, u"Kunden-Nr. / Customer-No."_s);
    Kurierkasten(felder, beschriftungen, u"Inhalt"_s, {930, 640, 1500, 720}).edit(u"GP3_1"_s, u"Inhalt / Contents"_s);
    Kurierkasten(felder, beschriftungen, u"Anzahl Pack."_s, {700, 720, 930, 840})
        .edit(u"GP4_1"_s, u"Sendung bestehend aus Paketen."_s);
    Kurierkasten(felder, beschriftungen, u"Gewicht"_s, {700, 840, 930, 940}).edit(u"GP5_1"_s, u"Gewicht"_s);
    Kurierkasten(felder, beschriftungen, u"Datum"_s, {700, 940, 930, 1020}).edit(u"Datum"_s, u"Datum"_s);
    Kurierkasten absender(felder, beschriftungen, u"Absender"_s, {930, 720, 1500, 1020});
    absender.hilfe(u"Absender / Consignor"_s);
    for (int zeile = 1; zeile <= 6; ++zeile)
        absender.edit(u"GP6_%1"_s.arg(zeile));
    return felder;
}
