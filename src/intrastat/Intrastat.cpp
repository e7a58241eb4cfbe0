/*
 * Describes arrivals and dispatches as data for the shared Belegart framework: register, entry
 * form, line form, checks, check dialog and print go into one object, and what differs by
 * direction goes into its list of directions. IntrastatFamilie builds that shared description,
 * IntrastatEingang and IntrastatVersendung each take one direction out of it by index, and
 * Intrastat chooses between these two. The three objects are function-local statics, built at the
 * first call and kept until the program ends, so a caller may hold on to the references.
 */
#include "intrastat/Intrastat.h"

#include "common/register/TfrmRegie.h"
#include "intrastat/Tfrmexpodis.h"

using namespace Qt::StringLiterals;

namespace {

QList<Navigatorknopf> intraPositionsknoepfe()
{
    return {
        {u"sbPosErste"_s, u"|<"_s, u"Ertse Position"_s},
        {u"sbPosVorherige"_s, u"<"_s, u"Vorherige Position"_s},
        {u"sbPosNaechste"_s, u">"_s, u"Nächste Position"_s},
        {u"sbPosLetzte"_s, u">|"_s, u"Letzte Position"_s},
        {u"sbPosHinzufuegen"_s, u"+"_s, u"Position hinzufügen"_s},
        {u"sbPosLoeschen"_s, u"-"_s, u"Aktuelle Position löschen"_s},
        {u"sbPosBearbeiten"_s, u"..."_s, u"Aktuelle Position bearbeiten"_s},
    };
}

// The line table's name is derived from the head table's: INTRAE gives INTRAE_X, the pair that
// Tabelle_INTRAE and Tabelle_INTRAE_X define. A renamed table therefore has to change in both
// places.
Belegart::Richtung intraRichtung(Intrastatrichtung richtung)
{
    // A plain yes or no: whatever is not Eingang gets the texts and tables of a dispatch.
    const bool eingang = richtung == Intrastatrichtung::Eingang;
    const QString kopf = eingang ? u"INTRAE"_s : u"INTRAV"_s;
    return {
        .name = eingang ? u"Eingang"_s : u"Versendung"_s,
        .titel = eingang ? u"Regiezentrum: Intrastat - Eingang"_s : u"Regiezentrum: Intrastat - Versendung"_s,
        .tabellen = {.kopf = kopf, .positionen = kopf + u"_X"_s, .positionsanzahl = u"Positionen"_s},
        .vorschlag = eingang ? u"VorschlagNr_2_1"_s : u"VorschlagNr_2_2"_s,
        .plausi = eingang ? u"Plausi_2_1"_s : u"Plausi_2_2"_s,
        .seitenarten = {Seitenart{eingang ? u"INTRASTAT - EINGANG"_s : u"INTRASTAT - VERSAND"_s}},
        .positionsfelder = IntraAnlFelder(richtung),
        .schmuck = {IntraRichtungsmarke(richtung)},
        .druckTitel = eingang ? u"Intrastat Druck - Eingang "_s : u"Intrastat Druck - Versendung "_s,
    };
}

} // namespace

const Belegart &IntrastatFamilie()
{
    using Spalte = Belegart::Spalte;
    // Designated initializers have to follow the order in which the members are declared, so a new
    // entry cannot go just anywhere in this list.
    static const Belegart art{
        .parameter = {.festeFelder = u"Memo_2"_s},
        .druck = IntraDruck(),
        .regie = {
            .titel = u"Regiezentrum: Intrastat"_s,
            .navigationsHinweise = {u"Erste Intrastatmeldung"_s, u"Vorherige Intrastatmeldung"_s,
                                    u"Nächste Intrastatmeldung"_s, u"Letzte Intrastatmeldung"_s},
            .spalten = {Spalte{u"belegnr"_s, u"BelegNr."_s}, Spalte{u"Datum"_s}, Spalte{u"Positionen"_s},
                        Spalte{u"int2_1"_s, u"Monat"_s}, Spalte{u"int2_2"_s, u"Jahr"_s}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .masterPosition = true,
            .anzahlenBeimOeffnen = true,
            .statusBeleg = u"BelegNr. : "_s,
            .statusMaster = u"BelegNr. : Master-Formular"_s,
            .aktuelleBelegNr = Belegart::AktuelleNummer::Lesen,
            .suchkriterien = {{u"BelegNr."_s, u"belegnr"_s, false, 11}, {u"Monat"_s, u"int2_1"_s, false}},
            .kopie = Belegart::Kopie::MitPositionen,
            .zusatzbefehle = {{.name = u"SpeedButton1"_s,
                               .titel = u"&Diskette"_s,
                               .aktion = [](TfrmRegie &regie) {
                                   // The dialog is a local object and is destroyed when the action
                                   // returns, so nothing may keep a pointer to it.
                                   Tfrmexpodis dialog(regie.regie(), &regie);
                                   dialog.showModal();
                               }}},
        },
        .eingabe = {
            .name = u"frmIntra"_s,
            .titel = u"Intrastat"_s,
            .felder = IntraFelder(),
            .auswahlen = IntraAuswahlen(),
            .positionsspalten = {Spalte{u"Pos"_s, u"Pos"_s, 4}, Spalte{u"int13_1"_s, u"Warennummer"_s},
                                 Spalte{u"int6_1"_s, u"Bezeichnung 1"_s}, Spalte{u"int6_2"_s, u"Bezeichnung 2"_s}},
            .positionsknoepfe = intraPositionsknoepfe(),
            .schmuck = IntraSchmuck(),
        },
        .position = {.name = u"frmIntraAnl"_s,
                     .titel = u"Intrastat - Positionen"_s,
                     .auswahlen = IntraAnlAuswahlen(),
                     .schmuck = IntraAnlSchmuck()},
        .pruefdialog = {.name = u"frmIntra_Plausi"_s,
                        .titel = u"Genehmigungsprüfung Intrastat"_s,
                        .gruppenEinzeln = true},
        .pruefung = IntraPruefung(),
        .positionsPruefung = IntraAnlPruefung(),
        .richtungen = {intraRichtung(Intrastatrichtung::Eingang), intraRichtung(Intrastatrichtung::Versendung)},
    };
    return art;
}

const Belegart &IntrastatEingang()
{
    // The index is a place in the family's list of directions; swapping the two entries there
    // would make this function hand out INTRAV.
    static const Belegart art = IntrastatFamilie().inRichtung(0);
    return art;
}

const Belegart &IntrastatVersendung()
{
    // Index 1 is the second entry of that list, the one built for Versendung.
    static const Belegart art = IntrastatFamilie().inRichtung(1);
    return art;
}

const Belegart &Intrastat(Intrastatrichtung richtung)
{
    return richtung == Intrastatrichtung::Eingang ? IntrastatEingang() : IntrastatVersendung();
}

Intrastatrichtung intrastatRichtung(const Belegart &art)
{
    // Compares the richtung values and not the addresses, so a copy of a declaration is recognised
    // as well. Whatever differs from the arrivals' value comes back as Versendung, without an
    // error.
    return art.richtung == IntrastatEingang().richtung ? Intrastatrichtung::Eingang : Intrastatrichtung::Versendung;
}
