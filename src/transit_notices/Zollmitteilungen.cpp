/*
 * Describes the four customs notices as constant Belegart values, each built on the first call of
 * its function and then returned by reference. Two helpers supply what the registers share, so a
 * function adds only its table, titles, columns and forms. Field lists, decorations and print
 * layouts come from functions defined elsewhere. Three of the notices use one parameter set, while
 * the Gestellung has its own. The last three functions build selections that fill several
 * neighbouring controls from a chosen row.
 */
#include "transit_notices/Zollmitteilungen.h"

#include "common/eingabe/Feldreihen.h"

using namespace Qt::StringLiterals;

namespace {

using Spalte = Belegart::Spalte;

// What the registers of the notices have alike: the master record an
// ordinary row, the number shown as "BelegNr. : ", the search by number
// alone, copies of the record.
Belegart::Regie mitteilungsregister(const QString &titel, const QStringList &hinweise, const QList<Spalte> &spalten,
                                    const QString &druckTitel)
{
    // A change here reaches the registers of all four notices. The print title is passed on as it
    // is, even when empty, which the Gestellung uses.
    return {
        .titel = titel,
        .navigationsHinweise = hinweise,
        .spalten = spalten,
        .masterAusblenden = Belegart::MasterAusblenden::Nie,
        .statusBeleg = u"BelegNr. : "_s,
        .statusMaster = u"BelegNr. : Master-Formular"_s,
        .suche = Belegart::Suche::Schrittweise,
        .kopie = Belegart::Kopie::NurKopf,
        .druckTitel = druckTitel,
    };
}

// The EUR.1's proposal, plausibility switch and fixed-field list.
const Belegart::Parameter eur1Parameter{
    .vorschlag = u"VorschlagNr_3"_s, .plausi = u"Plausi_3"_s, .festeFelder = u"Memo_3"_s};

// Builds the register's columns: the number and the date first, then one column for each given
// field, all under the same title. With Person1 to Person3 and the title "Anmelder" that makes
// five columns, the last three headed "Anmelder". Without a nummerTitel the number's column gets
// an empty title.
QList<Spalte> spaltenMit(const QString &titel, const QStringList &felder, const QString &nummerTitel = {})
{
    QList<Spalte> spalten{Spalte{u"BelegNr"_s, nummerTitel}, Spalte{u"Datum"_s}};
    for (const QString &feld : felder)
        spalten << Spalte{feld, titel};
    return spalten;
}

} // namespace

const Belegart &SummarischeAnmeldung()
{
    // The only one of the four notices whose form is split into pages, front and back. Its
    // parameter set is shared with the next two notices, so a change to that set affects all
    // three.
    static const Belegart art{
        .tabellen = {.kopf = u"SummarAnmeldung"_s},
        .parameter = eur1Parameter,
        .druck = SummarischeAnmeldungDruck(),
        .regie = mitteilungsregister(u"Regiezentrum: Summarische Anmeldung"_s,
                                     {u"Erste Summarische Anmeldung"_s, u"Vorherige Summarische Anmeldung"_s,
                                      u"Nächte Summarische Anmeldung"_s, u"Letzte Summarische Anmeldung"_s},
                                     spaltenMit(u"Anmelder"_s, {u"Person1"_s, u"Person2"_s, u"Person3"_s}),
                                     u"Druck Summarische Anmeldung - Belegnummer: "_s),
        .eingabe = {
            .name = u"frmSumAnmeld"_s,
            .titel = u"Summarische Anmeldung"_s,
            .felder = SummarischeAnmeldungFelder(),
            .auswahlen = SummarischeAnmeldungAuswahlen(),
            .seiten = {Seite{u"Vorderseite"_s}, Seite{u"Rückseite"_s}},
            .reiter = {.knoepfe = true},
            .schmuck = SummarischeAnmeldungSchmuck(),
        },
    };
    return art;
}

const Belegart &NachweisRueckwareneigenschaft()
{
    // The register shows a single exporter line, NaRue1, beside number and date, so it has three
    // columns where the other notices have five.
    static const Belegart art{
        .tabellen = {.kopf = u"NachwRueckEig"_s},
        .parameter = eur1Parameter,
        .druck = NachweisRueckwareneigenschaftDruck(),
        .regie = mitteilungsregister(
            u"Regiezentrum: Angaben zum Nachweis der Rückwareneigenschaft"_s,
            {u"Erster Nachweis der Rückwareneigenschaft"_s, u"Vorheriger Nachweis der Rückwareneigenschaft"_s,
             u"Nächter Nachweis der Rückwareneigenschaft"_s, u"Letzter Nachweis der Rückwareneigenschaft"_s},
            spaltenMit(u"Ausführer"_s, {u"NaRue1"_s}),
            u"Druck Angaben zum Nachweis der Rückwareneigenschaft - Belegnummer: "_s),
        .eingabe = {
            .name = u"frmNachwRueck"_s,
            .titel = u"Angaben zum Nachweis der Rückwareneigenschaft"_s,
            .felder = NachweisRueckwareneigenschaftFelder(),
            .auswahlen = NachweisRueckwareneigenschaftAuswahlen(),
            .radUeberall = true,
            .schmuck = NachweisRueckwareneigenschaftSchmuck(),
        },
    };
    return art;
}

const Belegart &Anschreibungsmitteilung()
{
    // The applicant shown in the register comes from box 2, whose three lines AnschMit2_1 to
    // AnschMit2_3 each take a column.
    static const Belegart art{
        .tabellen = {.kopf = u"AnschreibMit"_s},
        .parameter = eur1Parameter,
        .druck = AnschreibungsmitteilungDruck(),
        .regie = mitteilungsregister(u"Regiezentrum: Anschreibungsmitteilung beim Anschreibeverfahren"_s,
                                     {u"Erstes Anschreibungsmittilung beim Anschreibeverfahren "_s,
                                      u"Vorheriges Anschreibungsmitteilung beim Anschreibeverfahren"_s,
                                      u"Nächtes Anschreibungsmitteilung beim Anschreibeverfahren"_s,
                                      u"Letztes Anschreibungsmitteilung beim Anschreibeverfahren"_s},
                                     spaltenMit(u"Anmelder"_s, {u"AnschMit2_1"_s, u"AnschMit2_2"_s, u"AnschMit2_3"_s}),
                                     u"Druck Anschreibungsmitteilung - Belegnummer: "_s),
        .eingabe = {
            .name = u"frmAnschreibMit"_s,
            .titel = u"Anschreibungsmitteilung beim Anschreibeverfahren"_s,
            .felder = AnschreibungsmitteilungFelder(),
            .auswahlen = AnschreibungsmitteilungAuswahlen(),
            .radUeberall = true,
            .schmuck = AnschreibungsmitteilungSchmuck(),
        },
    };
    return art;
}

// Its own counter and fixed fields; its print keeps the dialog's caption,
// and a refused write of S_PARAME goes to the error dialog.
const Belegart &GestellungAusfuhrsendung()
{
    // The lambda is called on the spot, so the value can still be altered after the shared
    // register helper has filled it and is constant from then on. As the initialiser of a static
    // it runs once, on the first call.
    static const Belegart art = [] {
        Belegart gestellung{
            .tabellen = {.kopf = u"GestAusfuhr"_s},
            .parameter = {.vorschlag = u"VorschlagNr_29"_s, .plausi = u"Plausi_29"_s, .festeFelder = u"Memo_29"_s},
            .druck = GestellungAusfuhrsendungDruck(),
            .regie = mitteilungsregister(u"Regiezentrum: Gestellung Ausfuhrsendung"_s,
                                         {u"Erste Gestellung Ausfuhrsendung"_s, u"Vorherige Gestellung Ausfuhrsendung"_s,
                                          u"Nächste Gestellung Ausfuhrsendung"_s, u"Letzte Gestellung Ausfuhrsendung"_s},
                                         spaltenMit(u"Ort, Straße, Hausnummer, Gebäudeteil"_s,
                                                    {u"F3"_s, u"F4"_s, u"F5"_s}, u"Beleg-Nr."_s),
                                         {}),
            .eingabe = {
                .name = u"frmGestAusfuhr"_s,
                .titel = u"Gestellung Ausfuhrsendung"_s,
                .felder = GestellungAusfuhrsendungFelder(),
                .radUeberall = true,
                .schmuck = GestellungAusfuhrsendungSchmuck(),
            },
        };
        // This has to follow the construction: the register part comes whole from
        // mitteilungsregister, which has no argument for this switch. Setting it in the helper
        // would change the other three notices as well.
        gestellung.regie.parameterSchreibfehler = false;
        return gestellung;
    }();
    return art;
}

// Puts the three name columns into one control, for forms with a single line for the name. Each
// column has its separator at the same index, and the last is empty so that nothing follows Name3:
// "A", "B" and "C" give "A, B, C". The two lists must keep the same length.
Zuordnung namenszeile(const QString &steuerelement)
{
    return {.steuerelement = steuerelement,
            .spalten = {u"Name1"_s, u"Name2"_s, u"Name3"_s},
            .nachGefuelltem = {u", "_s, u", "_s, QString()}};
}

// Fills two neighbouring controls from the chosen customs office, the town in number erstes and
// the office in the next. With erstes 8 these are controls 8 and 9, and the focus then moves on to
// 10; after a cancelled choice it returns to 8. The form must therefore number the three controls
// consecutively.
Auswahlbindung zollstellenAuswahl(const QString &knopf, int erstes)
{
    using feldreihen::edit;
    return {.knopf = knopf, .auswahl = u"AuswahlZollstelle"_s, .nebenSteuerelement = edit(erstes),
            .zuordnungen = {Zuordnung{edit(erstes), {u"Ort"_s}}, Zuordnung{edit(erstes + 1), {u"Zollst"_s}}},
            .fokus = FokusDanach::Ziel, .fokusZiel = edit(erstes + 2), .fokusNachAbbruch = edit(erstes)};
}

// Fills three consecutive controls from the chosen customer: the joined names in erstes, the
// street in erstes + 1 and the town in erstes + 2. The control that gets the focus afterwards is
// passed as danach because it need not be the next number on every form. A cancelled choice puts
// the focus back on erstes.
Auswahlbindung kundenAuswahl(const QString &knopf, int erstes, int danach)
{
    using feldreihen::edit;
    return {.knopf = knopf, .auswahl = u"AuswahlKunde"_s, .nebenSteuerelement = edit(erstes),
            .zuordnungen = {namenszeile(edit(erstes)), Zuordnung{edit(erstes + 1), {u"Strasse"_s}},
                            Zuordnung{edit(erstes + 2), {u"Ort"_s}}},
            .fokus = FokusDanach::Ziel, .fokusZiel = edit(danach), .fokusNachAbbruch = edit(erstes)};
}
