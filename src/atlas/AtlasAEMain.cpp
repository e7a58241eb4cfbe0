/*
 * Assembles the description of the ATLAS entry form as plain data: fields, picker bindings, tabs
 * and line lists, with no widget made and no record read here. AtlasAEMain() expands the party
 * table into fields and tabs, sets those fields amid the header's own, appends the goods list and
 * seal fields and adds the bindings of auswahlen(). The parts meet through strings: a field names
 * its button, a binding names that button and its target edits, a page names its boxes. AtlasHaken
 * looks up several controls by name as well, so a renamed control has to be followed through all
 * of these.
 */
#include "atlas/AtlasAEMain.h"

#include "common/eingabe/Feldreihen.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using E = Eingabefeld;
using A = Auswahlbindung;
using Spalte = Belegart::Spalte;

// Edits the Part of the form does not name are named after their fields.
QString dbedit(const QString &feld)
{
    // "Bezugsnummer" gives "DBEditBezugsnummer". Fields and picker bindings both build the name
    // here, which keeps a binding pointing at its edit.
    return u"DBEdit"_s + feld;
}

// `auswahl` is the name of the picker button and has to equal the `knopf` of a binding in
// auswahlen(). `nebenVorigem` puts the edit beside the field listed just before it, so it depends
// on the order of the list.
E edit(const QString &steuerelement, const QString &feld, const QString &kasten, const QString &auswahl = {},
       bool nebenVorigem = false)
{
    return {.steuerelement = steuerelement, .feld = feld, .kasten = kasten, .auswahl = auswahl,
            .nebenVorigem = nebenVorigem};
}

// Only colours the field. The question about missing entries on closing comes from
// AtlasVollstaendig(), called in AtlasHaken::eingabeSchliessen(), so a colour given here does not
// by itself add a field to that check.
E muss(E feld)
{
    feld.stil.hintergrund = AtlasMussfarbe;
    return feld;
}

// The numbers are left, top, right and bottom on a grid 2000 wide, with the columns meeting at
// 1000. Only the first field of a header box carries a place; the others follow it through the
// same `kasten`.
E platziert(E feld, const Papierplatz &platz)
{
    feld.platz = platz;
    return feld;
}

// A caption with its edit beside it.
QList<E> beschriftetesFeld(const QString &titel, E feld)
{
    // Set whatever the caller passed, since the edit has to follow its caption. The caption takes
    // its box from the field and its name from the control, such as "lblDBEditPartner_TIN", so it
    // is as unique as the control's name.
    feld.nebenVorigem = true;
    return {beschriftet(u"lbl"_s + feld.steuerelement, feld.kasten, titel), feld};
}

// The limit goes together with the set of characters it applies to; it is 255 for "Vermerk" and
// 140 for "Liefer_Text".
Memogrenze atlasMemo(int zeichen)
{
    return {.zeichen = zeichen, .begrenzt = AtlasBegrenzteZeichen};
}

// The declaration's boxes in two columns, the parties' box `parteien`
// across both: above them on the left what is declared, on the right the
// reference and the means of transport; below them on the left countries,
// remarks and numbers, on the right places, offices and terms. The tab
// order runs as the eye reads the form.
QList<E> anmeldungFelder(const QList<E> &parteien)
{
    // The boxes are stacked without gaps: both columns run from 0 to 300 and from 900 to 1900, and
    // the space between belongs to the parties' tabs. Each box starts where the one above it ends,
    // so a changed height means moving its neighbours too. A field inserted between a caption and
    // its edit would pull the two apart, because the edit stands beside whatever precedes it.
    QList<E> f;
    const QString notwendig = u"Für Atlas notwendige Angaben:"_s;
    f << platziert(beschriftet(u"Label1"_s, notwendig, u"Mandanten-ID von Atlas:"_s), {0, 0, 1000, 100});
    // The list starts without entries; AtlasHaken fills it from MandantenLesen() once the form is
    // built and adds a typed client when the box is left. It finds the box by the name
    // "cb_Mandant".
    f << muss(E{.steuerelement = u"cb_Mandant"_s, .feld = u"IdMandantenNr"_s, .kasten = notwendig,
                .art = festeListe({}, true), .nebenVorigem = true});
    f << beschriftetesFeld(u"Dez.-KP:"_s, edit(dbedit(u"Partner_TIN"_s), u"Partner_TIN"_s, notwendig));
    f << platziert(edit(u"ExDBEdit4"_s, u"Beteiligten"_s, u"Beteiligtenkonstellation"_s, u"SpeedButton19"_s),
                   {0, 100, 500, 200});
    f << platziert(edit(u"ExDBEdit30"_s, u"AdressKonstellation"_s, u"Adressaten-Konstellation"_s, u"SpeedButton33"_s),
                   {500, 100, 1000, 200});
    const QString anmeldung = u"Anmeldung"_s;
    // AtlasHaken moves SpeedButton20 directly behind this edit, looking up both by these names.
    f << platziert(muss(edit(u"ExDBEdit6"_s, u"Art1"_s, anmeldung, u"SpeedButton20"_s)), {0, 200, 1000, 300});
    // Has no picker; Atlas.cpp lists "AM" as this field's value for new declarations.
    f << muss(edit(u"ExDBEdit15"_s, u"Art3"_s, anmeldung, {}, true));
    f << muss(edit(u"ExDBEdit5"_s, u"Art2"_s, anmeldung, u"SpeedButton21"_s, true));
    f << platziert(edit(u"DBEdit31"_s, u"Bfm_Inland"_s, u"Beförderungsmittel im Inland"_s, u"SpeedButton6"_s),
                   {1000, 0, 2000, 70});
    f << platziert(muss(edit(dbedit(u"Bezugsnummer"_s), u"Bezugsnummer"_s, u"Bezugsnummer"_s)), {1000, 70, 2000, 140});
    const QString grenze = u"Beförderungsmittel an der Grenze"_s;
    f << platziert(beschriftet(u"Label30"_s, grenze, u"Verkehrszweig:"_s), {1000, 140, 2000, 300});
    f << edit(dbedit(u"Bfm_Grenze"_s), u"Bfm_Grenze"_s, grenze, u"SpeedButton7"_s, true);
    f << beschriftetesFeld(u"Art:"_s, edit(dbedit(u"Bfm_Art"_s), u"Bfm_Art"_s, grenze, u"SpeedButton23"_s));
    f << beschriftetesFeld(u"Kennzeichen:"_s, edit(dbedit(u"Bfm_Kennzeichen"_s), u"Bfm_Kennzeichen"_s, grenze));
    f << beschriftetesFeld(u"Staatszugehörigkeit:"_s, edit(dbedit(u"Bfm_Staat"_s), u"Bfm_Staat"_s, grenze, u"SpeedButton8"_s));
    // Inserted here and not appended at the end, so that the tab order passes from the upper boxes
    // through the parties to the lower ones.
    f << parteien;
    f << platziert(edit(u"DBEdit9"_s, u"BestLand"_s, u"Best.Land"_s, u"SpeedButton10"_s), {0, 900, 500, 1000});
    f << platziert(edit(u"ExDBEdit14"_s, u"AusfLand"_s, u"Ausf.Land"_s, u"SpeedButton29"_s), {500, 900, 1000, 1000});
    const QString container = u"Container"_s;
    // Two boxes share the one field Container with their values swapped: ticking "Nein" stands for
    // "N", ticking "Ja" for "J". Each names the other as its partner, so neither can be renamed or
    // removed alone.
    f << E{.steuerelement = u"DBCheckBox1"_s, .feld = container, .kasten = container, .platz = {0, 1000, 1000, 1100},
           .art = gekoppelt(kontrollkaestchen(u"N"_s, u"J"_s), u"DBCheckBox2"_s), .beschriftung = u"Nein"_s};
    f << E{.steuerelement = u"DBCheckBox2"_s, .feld = container, .kasten = container,
           .art = gekoppelt(kontrollkaestchen(u"J"_s, u"N"_s), u"DBCheckBox1"_s), .nebenVorigem = true,
           .beschriftung = u"Ja"_s};
    f << E{.steuerelement = u"DBMemo2"_s, .feld = u"Vermerk"_s, .kasten = u"Vermerk"_s, .platz = {0, 1100, 1000, 1400},
           .art = Feldart::Memo, .grenze = atlasMemo(255)};
    const QString bewilligung = u"Bewilligung"_s;
    f << platziert(beschriftet(u"Label20"_s, bewilligung, u"Vertrauenswürdiger Ausführer:"_s), {0, 1400, 1000, 1600});
    f << edit(dbedit(u"VertrauensAus"_s), u"VertrauensAus"_s, bewilligung, {}, true);
    f << beschriftetesFeld(u"Zugelassener Ausführer:"_s, edit(dbedit(u"ZugelassenAus"_s), u"ZugelassenAus"_s, bewilligung));
    f << platziert(edit(dbedit(u"RegistrierNummer"_s), u"RegistrierNummer"_s, u"Registrier-Nummer"_s),
                   {0, 1600, 1000, 1750});
    f << platziert(edit(dbedit(u"Kennumer"_s), u"Kennumer"_s, u"Kennummer der Sendung"_s), {0, 1750, 1000, 1900});

    const QString ladeort = u"Ladeort"_s;
    f << platziert(beschriftet(u"Label40"_s, ladeort, u"Code:"_s), {1000, 900, 2000, 1200});
    f << edit(dbedit(u"LadeOrt_Code"_s), u"LadeOrt_Code"_s, ladeort, {}, true);
    f << beschriftetesFeld(u"Str.:"_s, edit(dbedit(u"LadeOrt_Street"_s), u"LadeOrt_Street"_s, ladeort));
    f << beschriftetesFeld(u"PLZ:"_s, edit(dbedit(u"LadeOrt_Plz"_s), u"LadeOrt_Plz"_s, ladeort));
    f << beschriftetesFeld(u"Ort:"_s, edit(dbedit(u"LadeOrt_Ort"_s), u"LadeOrt_Ort"_s, ladeort));
    f << beschriftetesFeld(u"Zusatz:"_s, edit(dbedit(u"LadeOrt_Zusatz"_s), u"LadeOrt_Zusatz"_s, ladeort));
    const QString zollstellen = u"Zollstellen"_s;
    f << platziert(beschriftet(u"Label50"_s, zollstellen, u"Ausfuhrzollstelle:"_s), {1000, 1200, 2000, 1400});
    f << edit(u"DBEdit44"_s, u"AusfuhrZollstelle"_s, zollstellen, u"SpeedButton11"_s, true);
    f << beschriftetesFeld(u"Ausfuhrzollstelle für die eAM:"_s,
                           edit(u"DBEdit45"_s, u"Ausfuhr_eAE"_s, zollstellen, u"SpeedButton12"_s));
    f << beschriftetesFeld(u"vorgesehene Ausfuhrzollstelle:"_s,
                           edit(u"DBEdit46"_s, u"Ausfuhr_SollZollstelle"_s, zollstellen, u"SpeedButton13"_s));
    const QString geschaeft = u"Geschäftsarten"_s;
    f << platziert(beschriftet(u"Label60"_s, geschaeft, u"Geschäftsart:"_s), {1000, 1400, 2000, 1550});
    f << edit(dbedit(u"GeschArt"_s), u"GeschArt"_s, geschaeft, u"SpeedButton14"_s, true);
    f << beschriftetesFeld(u"Rechnungspreis:"_s, edit(dbedit(u"GeschRePreis"_s), u"GeschRePreis"_s, geschaeft));
    f << beschriftetesFeld(u"Währung:"_s, edit(dbedit(u"GeschWaehrung"_s), u"GeschWaehrung"_s, geschaeft, u"SpeedButton15"_s));
    const QString gestellung = u"Gestellung"_s;
    f << platziert(beschriftet(u"Label70"_s, gestellung, u"Anfang:"_s), {1000, 1550, 2000, 1650});
    f << edit(dbedit(u"Gest_Verp_Verl_Anfang"_s), u"Gest_Verp_Verl_Anfang"_s, gestellung, u"SpeedButton16"_s, true);
    f << beschriftetesFeld(u"Ende:"_s, edit(dbedit(u"Gest_Verp_Verl_Ende"_s), u"Gest_Verp_Verl_Ende"_s, gestellung,
                                            u"SpeedButton17"_s));
    const QString liefer = u"Lieferbedingung"_s;
    f << platziert(beschriftet(u"Label80"_s, liefer, u"Incoterm:"_s), {1000, 1650, 2000, 1900});
    f << edit(dbedit(u"Liefer_Code"_s), u"Liefer_Code"_s, liefer, u"SpeedButton18"_s, true);
    f << beschriftetesFeld(u"Ort:"_s, edit(dbedit(u"Liefer_City"_s), u"Liefer_City"_s, liefer));
    f << beschriftet(u"Label83"_s, liefer, u"Text:"_s);
    f << E{.steuerelement = u"DBMemo3"_s, .feld = u"Liefer_Text"_s, .kasten = liefer, .art = Feldart::Memo,
           .nebenVorigem = true, .zeilen = 3, .grenze = atlasMemo(140)};
    return f;
}

// One party's tab: what its buttons are named and which fields it fills.
struct Partei
{
    // Also the name of the box holding the party's fields; the page in AtlasAEMain() lists that
    // box by the same string.
    QString seite;          // the tab's caption
    // Goes into the names of the customer and contact person buttons too, which AtlasHaken spells
    // out in full.
    QString vorsilbe;       // of its fields ("EMP")
    // Filled in for every party and used as it stands, as "Exp_TIN" does not follow the prefix
    // "EXP".
    QString tin;            // its TIN field where it is spelt otherwise
    // "END_Ort" departs from the "_City" of the other five.
    QString ort;            // its town field
    QString identKnopf;
    // 16 gives "ExDBEdit16". The header's own edits already use 4, 5, 6, 14, 15 and 30, so a new
    // party needs another number.
    int identTag;           // the identification-kind edit is "ExDBEdit" and this
    QString landKnopf;
    // Handed to the contact person dialog as its tag; a negative value leaves the party without
    // the button.
    int sachbearbeiter;     // the contact person's kind; -1: none
};

const QList<Partei> &parteien()
{
    // The order here is the order of the tabs and of their fields. The last number must agree with
    // the kinds of SachbearbeiterFelder(): 0 declarant, 1 exporter, 2 representative, 3
    // subcontractor.
    static const QList<Partei> liste{
        {u"Empfänger"_s, u"EMP"_s, u"EMP_TIN"_s, u"EMP_City"_s, u"SpeedButton30"_s, 16, u"SpeedButton3"_s, -1},
        {u"Endverwender"_s, u"END"_s, u"END_TIN"_s, u"END_Ort"_s, u"SpeedButton31"_s, 18, u"SpeedButton32"_s, -1},
        {u"Anmelder"_s, u"ANM"_s, u"ANM_TIN"_s, u"ANM_City"_s, u"SpeedButton25"_s, 10, u"SpeedButton2"_s, 0},
        {u"Ausführer"_s, u"EXP"_s, u"Exp_TIN"_s, u"EXP_City"_s, u"SpeedButton24"_s, 9, u"SpeedButton4"_s, 1},
        {u"Vertreter"_s, u"VER"_s, u"VER_TIN"_s, u"VER_City"_s, u"SpeedButton26"_s, 11, u"SpeedButton5"_s, 2},
        {u"Subunternehmer"_s, u"SUB"_s, u"SUB_TIN"_s, u"SUB_City"_s, u"SpeedButton27"_s, 12, u"SpeedButton9"_s, 3},
    };
    return liste;
}

// Each party's tab has its own customer button; F9 in its address clicks it.
QString kundenKnopf(const Partei &p)
{
    // For the exporter this is "SpeedButton1EXP", the name under which AtlasHaken hangs on the
    // takeover of the customs flag.
    return u"SpeedButton1"_s + p.vorsilbe;
}

QString sachbearbeiterKnopf(const Partei &p)
{
    // No field names this button; it comes into the form through its binding in auswahlen(), and
    // AtlasHaken gives it its caption.
    return u"btnSachbearbeiter"_s + p.vorsilbe;
}

QString niederNr(const Partei &p)
{
    // The exporter's field is spelt "Exp_NiederNr" although its name and address fields begin with
    // "EXP_"; the other parties follow their prefix, as in "ANM_NiederNr".
    return p.vorsilbe == u"EXP"_s ? u"Exp_NiederNr"_s : p.vorsilbe + u"_NiederNr"_s;
}

QList<E> parteiFelder(const Partei &p)
{
    const QString &k = p.seite;
    // Changes the caption alone; field and button are the same for all parties.
    const bool zollnummer = p.vorsilbe == u"EMP"_s || p.vorsilbe == u"END"_s;
    // Given to the TIN, branch, name, street, postcode and town edits alike, so the customer
    // lookup opens from each of them. Identification kind and country have pickers of their own.
    const QString kunde = kundenKnopf(p);
    QList<E> f;
    f << mitKastentitel(beschriftet(u"lblIdent"_s + p.vorsilbe, k, u"Identifikationsart:"_s), QString());
    f << edit(u"ExDBEdit%1"_s.arg(p.identTag), p.vorsilbe + u"_Ident"_s, k, p.identKnopf, true);
    f << beschriftetesFeld(zollnummer ? u"TIN (Zollnummer):"_s : u"TIN:"_s, edit(dbedit(p.tin), p.tin, k, kunde));
    f << beschriftetesFeld(u"Niederlassungsnummer"_s, edit(dbedit(niederNr(p)), niederNr(p), k, kunde));
    f << beschriftetesFeld(u"Name:"_s, edit(dbedit(p.vorsilbe + u"_Name"_s), p.vorsilbe + u"_Name"_s, k, kunde));
    f << beschriftetesFeld(u"Str.:"_s, edit(dbedit(p.vorsilbe + u"_Street"_s), p.vorsilbe + u"_Street"_s, k, kunde));
    f << beschriftetesFeld(u"PLZ:"_s, edit(dbedit(p.vorsilbe + u"_PLZ"_s), p.vorsilbe + u"_PLZ"_s, k, kunde));
    f << beschriftetesFeld(u"Ort:"_s, edit(dbedit(p.ort), p.ort, k, kunde));
    f << beschriftetesFeld(u"Land:"_s, edit(dbedit(p.vorsilbe + u"_Land"_s), p.vorsilbe + u"_Land"_s, k, p.landKnopf));
    return f;
}

// The code-list picker for list n into the edit.
A codeliste(const QString &knopf, int liste, const QString &steuerelement)
{
    // The list number travels as the tag, and the chosen row's "Code" lands in the edit, which
    // then gets the focus. Several edits may share a list: 8 serves the three customs offices, 6
    // the identification kind of every party.
    return {.knopf = knopf, .auswahl = u"AtlasCodeliste"_s, .nebenSteuerelement = steuerelement, .tag = liste,
            .zuordnungen = {{steuerelement, {u"Code"_s}}}, .fokus = FokusDanach::Ziel, .fokusZiel = steuerelement};
}

A land(const QString &knopf, const QString &steuerelement)
{
    // The country code is both the index of the lookup and the column taken over.
    return {.knopf = knopf, .auswahl = u"AuswahlLand"_s, .nebenSteuerelement = steuerelement, .index = u"Lkz"_s,
            .zuordnungen = {{steuerelement, {u"Lkz"_s}}}};
}

A einfach(const QString &knopf, const QString &auswahl, const QString &spalte, const QString &steuerelement)
{
    // Sets neither index, tag nor focus; a caller needing them changes the returned binding, as is
    // done for the currency below.
    return {.knopf = knopf, .auswahl = auswahl, .nebenSteuerelement = steuerelement,
            .zuordnungen = {{steuerelement, {spalte}}}};
}

QList<A> auswahlen()
{
    // The fixed buttons of the header, each named as in the field that uses it. SpeedButton22
    // belongs to the seal kind, whose edit is added in AtlasAEMain(); its field is spelt
    // "VershlussArt" in both places.
    QList<A> a{
        codeliste(u"SpeedButton19"_s, 0, u"ExDBEdit4"_s),
        codeliste(u"SpeedButton33"_s, 7, u"ExDBEdit30"_s),
        codeliste(u"SpeedButton20"_s, 1, u"ExDBEdit6"_s),
        codeliste(u"SpeedButton21"_s, 2, u"ExDBEdit5"_s),
        codeliste(u"SpeedButton22"_s, 3, dbedit(u"VershlussArt"_s)),
        codeliste(u"SpeedButton23"_s, 4, dbedit(u"Bfm_Art"_s)),
        codeliste(u"SpeedButton11"_s, 8, u"DBEdit44"_s),
        codeliste(u"SpeedButton12"_s, 8, u"DBEdit45"_s),
        codeliste(u"SpeedButton13"_s, 8, u"DBEdit46"_s),
        land(u"SpeedButton10"_s, u"DBEdit9"_s),
        land(u"SpeedButton29"_s, u"ExDBEdit14"_s),
        land(u"SpeedButton8"_s, dbedit(u"Bfm_Staat"_s)),
        einfach(u"SpeedButton6"_s, u"AuswahlVerkehrszweig"_s, u"Vkzweig"_s, u"DBEdit31"_s),
        einfach(u"SpeedButton7"_s, u"AuswahlVerkehrszweig"_s, u"Vkzweig"_s, dbedit(u"Bfm_Grenze"_s)),
        einfach(u"SpeedButton18"_s, u"AuswahlLieferbedingung"_s, u"Lieferb"_s, dbedit(u"Liefer_Code"_s)),
    };
    // These two open without the field's value.
    A geschaeftsart = einfach(u"SpeedButton14"_s, u"AuswahlGeschaeftsart"_s, u"Geart"_s, dbedit(u"GeschArt"_s));
    // Naming the button itself as the start control is what keeps the edit's present value out of
    // the lookup.
    geschaeftsart.startSteuerelement = geschaeftsart.knopf;
    geschaeftsart.fokus = FokusDanach::Ziel;
    geschaeftsart.fokusZiel = dbedit(u"GeschArt"_s);
    // Currencies come from the country lookup, read by its column "Waehrung", which therefore has
    // to replace the country code as index as well.
    A waehrung = einfach(u"SpeedButton15"_s, u"AuswahlLand"_s, u"Waehrung"_s, dbedit(u"GeschWaehrung"_s));
    waehrung.index = u"Waehrung"_s;
    waehrung.startSteuerelement = waehrung.knopf;
    waehrung.fokus = FokusDanach::Ziel;
    waehrung.fokusZiel = dbedit(u"GeschWaehrung"_s);
    a << geschaeftsart << waehrung;
    // The presentation's begin and end: Tag 0 and 1 (their presets differ).
    for (const auto &[knopf, feld, tag] : {std::tuple{u"SpeedButton16"_s, u"Gest_Verp_Verl_Anfang"_s, 0},
                                           std::tuple{u"SpeedButton17"_s, u"Gest_Verp_Verl_Ende"_s, 1}}) {
        a << A{.knopf = knopf, .auswahl = u"AtlasGestellung"_s, .nebenSteuerelement = dbedit(feld), .tag = tag,
               .zuordnungen = {{dbedit(feld), {u"Wert"_s}}}};
    }
    // Recipient and end user get three bindings each, the other four parties a fourth for the
    // contact person: 22 in all.
    for (const Partei &p : parteien()) {
        const QString ident = u"ExDBEdit%1"_s.arg(p.identTag);
        a << codeliste(p.identKnopf, 6, ident);
        a << land(p.landKnopf, dbedit(p.vorsilbe + u"_Land"_s));
        // Columns and controls are paired by position, so both lists must keep the same length and
        // order: "City", the fifth, goes to the fifth control, which is DBEditEND_Ort for the end
        // user. The branch number is not among them and stays as typed. AtlasHaken adds what has
        // no control here, such as the customs flags.
        a << A{.knopf = kundenKnopf(p), .auswahl = u"AtlasKunde"_s, .nebenSteuerelement = dbedit(p.tin),
               .zuordnungen = zeilenweise({u"TIN"_s, u"Name"_s, u"Street"_s, u"PLZ"_s, u"City"_s, u"Land"_s},
                                          {dbedit(p.tin), dbedit(p.vorsilbe + u"_Name"_s),
                                           dbedit(p.vorsilbe + u"_Street"_s), dbedit(p.vorsilbe + u"_PLZ"_s),
                                           dbedit(p.ort), dbedit(p.vorsilbe + u"_Land"_s)}),
               .fokus = FokusDanach::Unveraendert,
               .hinweis = u"Kunden übernehmen"_s};
        // Has no column assignments, because the dialog works directly on the header's fields; the
        // tag tells it which party's.
        if (p.sachbearbeiter >= 0)
            a << A{.knopf = sachbearbeiterKnopf(p), .auswahl = u"AtlasSachbearbeiter"_s,
                   .nebenSteuerelement = dbedit(niederNr(p)), .tag = p.sachbearbeiter,
                   .fokus = FokusDanach::Unveraendert};
    }
    return a;
}

} // namespace

QList<Navigatorknopf> AtlasListenknoepfe(const QString &vorne, const QString &was)
{
    // The hints stand in the order first, previous, next, last, add, delete, edit. Only the first
    // four take up `was`: "Position" gives "Erste Position".
    return listenknoepfe(vorne, {u"Erste "_s + was, u"Vorherige "_s + was, u"Nächste "_s + was, u"Letzte "_s + was,
                                 u"Position hinzufügen"_s, u"Aktuelle Position löschen"_s,
                                 u"aktuelle Position bearbeiten"_s});
}

Belegart::Eingabe AtlasAEMain()
{
    QList<E> parteienFelder;
    QList<Seite> parteienSeiten;
    // Fields and pages come out of the same pass, so a party added to the table gets its tab and
    // its fields together.
    for (const Partei &p : parteien()) {
        parteienFelder << parteiFelder(p);
        parteienSeiten << Seite{p.seite, {p.seite}};
    }
    QList<E> felder = anmeldungFelder(parteienFelder);
    const QString route = u"Beförderungsroute"_s;
    const QString positionen = u"Positionen"_s;
    const QString verschluesse = u"Verschlüsse"_s;
    // Names no field, as it shows the goods items themselves; its columns are the
    // `positionsspalten` below.
    felder << E{.steuerelement = u"DBGrid2"_s, .kasten = positionen, .art = Feldart::Positionsliste,
                .quelle = Datenquelle::Positionen};
    // Kind and number of the seals are edits like those of the header, held once per declaration,
    // while the marks listed on the same tab are rows of AtlasVerschluss.
    felder << beschriftet(u"Label90"_s, verschluesse, u"Art:"_s);
    felder << edit(dbedit(u"VershlussArt"_s), u"VershlussArt"_s, verschluesse, u"SpeedButton22"_s, true);
    felder << beschriftetesFeld(u"Anzahl:"_s, edit(dbedit(u"VerschlussAnzahl"_s), u"VerschlussAnzahl"_s, verschluesse));

    // PageControl1 fills the band from 300 to 900 left open by the header boxes, PageControl2 the
    // one below 1900. Pages count from 0, so `erste = 1` opens "Positionen". The route and seal
    // lists reach their tabs through their `kasten`, and their table names must match
    // `weiterePositionen` in Atlas.cpp. Seals are typed into the grid with the position column
    // read-only; a route row gets its country from the lookup that AtlasHaken installs.
    return {
        .name = u"frmAtlasAEMain"_s,
        .titel = u"Atlas Ausfuhranmeldung"_s,
        .felder = felder,
        .auswahlen = auswahlen(),
        .positionsspalten = {Spalte{u"Pos"_s, u"Position"_s, 8}, Spalte{u"WarenNr"_s, u"Stat. Waren-Nr."_s, 14},
                             Spalte{u"WarenBez"_s, u"Waren Bezeichnung"_s, 55}},
        .positionsknoepfe = AtlasListenknoepfe(u"sbWaren"_s, u"Position"_s),
        .reitergruppen = {{.name = u"PageControl1"_s,
                           .titel = u"Adressen"_s,
                           .platz = {0, 300, 2000, 900},
                           .seiten = parteienSeiten},
                          {.name = u"PageControl2"_s,
                           .platz = {0, 1900, 2000, 2300},
                           .seiten = {{route, {route}}, {positionen, {positionen}}, {verschluesse, {verschluesse}}},
                           .erste = 1}},
        .hilfebreite = 400,
        .statushinweise = {AtlasFarbhinweis},
        .zeilengruppen = {{.tabelle = u"AtlasRoute"_s,
                           .steuerelement = u"DBGrid1"_s,
                           .kasten = route,
                           .spalten = {Spalte{u"Pos"_s, u"Position"_s, 8}, Spalte{u"LandName"_s, u"Land"_s, 30}},
                           .knoepfe = AtlasListenknoepfe(u"sbRoute"_s, u"Position"_s)},
                          {.tabelle = u"AtlasVerschluss"_s,
                           .steuerelement = u"DBGrid3"_s,
                           .kasten = verschluesse,
                           .spalten = {Spalte{.feld = u"Pos"_s, .titel = u"Position"_s, .breite = 8, .nurLesen = true}, Spalte{u"Zeichen"_s, u"Zeichen"_s, 22}},
                           .knoepfe = AtlasListenknoepfe(u"sbVerschluss"_s, u"Position"_s),
                           .bearbeitbar = true}},
    };
}
