/*
 * Holds one declaration per code table and the small classes that pass it to the shared dialog. A
 * declaration names the table, the opening order, the type-ahead index, the columns and, where an
 * entry form is served, the boxes to fill for each Tag. The static lookups create a dialog, run it
 * to its end and hand back one field of the chosen row. Their result is overwritten in every case,
 * so a cancelled dialog leaves it empty.
 */
#include "Auswahldialoge.h"

#include "platform/db/Table.h"

namespace {

using masterdata::Auswahldeklaration;
using masterdata::TagZiel;
using masterdata::Tippsuche;

// The form names that the Tag targets below refer to. They must match the names of the entry
// forms, or a take-over has no form to write to.
const QString ausfuhr = QStringLiteral("frmEinheit");
const QString einfuhr = QStringLiteral("frmEinheit2");

// The Tag selects both form and box: 25 writes Vkzweig to F25 of the export form, 250 writes it to
// F25 of the import form. Import Tags are the box number times ten, which keeps them apart from
// the export ones. Boxes 18 and 21 take the short transport kind Bez2, boxes 25 and 26 the code.
Auswahldeklaration verzwAuswahl()
{
    // Designated initialisers must follow the member order of Auswahldeklaration. Members left out
    // keep their defaults; here tasten stays at letters and digits.
    return {
        .name = QStringLiteral("frmVerzw_e"),
        .titel = QStringLiteral("Auswahl: VerkehrszweigeTabelle"),
        .tabelle = QStringLiteral("S_VERKZG"),
        .ordnung = QStringLiteral("Bez1"),
        .suchIndex = QStringLiteral("iBez"),
        .spalten = {{QStringLiteral("Vkzweig"), QStringLiteral("Nummer")},
                    {QStringLiteral("Bez1"), QStringLiteral("Bezeichnung")},
                    {QStringLiteral("Bez2"), QStringLiteral("Transportart")}},
        .tagZiele = {
            TagZiel{21, ausfuhr, {{QStringLiteral("F21_1"), QStringLiteral("Bez2")}}},
            TagZiel{25, ausfuhr, {{QStringLiteral("F25"), QStringLiteral("Vkzweig")}}},
            TagZiel{26, ausfuhr, {{QStringLiteral("F26"), QStringLiteral("Vkzweig")}}},
            TagZiel{180, einfuhr, {{QStringLiteral("F18_1"), QStringLiteral("Bez2")}}},
            TagZiel{210, einfuhr, {{QStringLiteral("F21_1"), QStringLiteral("Bez2")}}},
            TagZiel{250, einfuhr, {{QStringLiteral("F25"), QStringLiteral("Vkzweig")}}},
            TagZiel{260, einfuhr, {{QStringLiteral("F26"), QStringLiteral("Vkzweig")}}},
        },
    };
}

// Opening order and type-ahead share iOrt, so typing moves the current row without re-sorting the
// list. Both Tags fill box 29 with the office's Zollst, 29 in the export form and 290 in the
// import form.
Auswahldeklaration zollAuswahl()
{
    return {
        .name = QStringLiteral("frmZoll_e"),
        .titel = QStringLiteral("Auswahl: Zolltabelle"),
        .tabelle = QStringLiteral("S_ZOLLST"),
        .ordnung = QStringLiteral("iOrt"),
        .suchIndex = QStringLiteral("iOrt"),
        .spalten = {{QStringLiteral("Zollst")}, {QStringLiteral("Art")}, {QStringLiteral("Ort")}, {QStringLiteral("TArt")}},
        .tagZiele = {
            TagZiel{29, ausfuhr, {{QStringLiteral("F29"), QStringLiteral("Zollst")}}},
            TagZiel{290, einfuhr, {{QStringLiteral("F29"), QStringLiteral("Zollst")}}},
        },
    };
}

Auswahldeklaration geschAuswahl()
{
    // The two-digit code goes into the two one-character boxes of box 24.
    const QList<masterdata::TagWert> box24 = {{QStringLiteral("F24_1"), QStringLiteral("Geart"), 0, 1},
                                              {QStringLiteral("F24_2"), QStringLiteral("Geart"), 1, 1}};
    return {
        .name = QStringLiteral("frmGesch_e"),
        .titel = QStringLiteral("Auswahl: Geschäftsart-Tabelle"),
        .tabelle = QStringLiteral("S_GESART"),
        .ordnung = QStringLiteral("Bez"),
        .suchIndex = QStringLiteral("iBez"),
        .spalten = {{QStringLiteral("Geart"), QStringLiteral("Art")}, {QStringLiteral("Bez"), QStringLiteral("Bezeichnung")}},
        .tagZiele = {TagZiel{24, ausfuhr, box24}, TagZiel{240, einfuhr, box24}},
    };
}

// No Tag targets: the choice leaves this dialog only through the caller, as WaehleLieferbedingung
// does with Lieferb.
Auswahldeklaration lieferAuswahl()
{
    return {
        .name = QStringLiteral("frmLiefer_e"),
        .titel = QStringLiteral("Auswahl: Lieferbedingung"),
        .tabelle = QStringLiteral("S_LIEFER"),
        .ordnung = QStringLiteral("Bedeutung"),
        .suchIndex = QStringLiteral("iBedeutung"),
        .spalten = {{QStringLiteral("Lieferb")}, {QStringLiteral("Bedeutung")}},
    };
}

// With JedeTaste, umlauts, blanks and punctuation search too, which the default setting would
// swallow.
Auswahldeklaration verfanAuswahl()
{
    return {
        .name = QStringLiteral("frmVerfan_e"),
        .titel = QStringLiteral("Auswahl: Verfahren"),
        .tabelle = QStringLiteral("S_VERFAH"),
        .ordnung = QStringLiteral("Bez"),
        .suchIndex = QStringLiteral("iBez"),
        .tasten = Tippsuche::JedeTaste,
        .spalten = {{QStringLiteral("Verfahr")}, {QStringLiteral("Bez")}},
    };
}

// The list is ordered by name while the lookup returns Ulandi, so WaehleBundesland has to locate
// its start code in a field the list is not sorted by.
Auswahldeklaration lnderbrdAuswahl()
{
    return {
        .name = QStringLiteral("frmLnderbrd_e"),
        .titel = QStringLiteral("Auswahl: Bundesländer"),
        .tabelle = QStringLiteral("S_INLAND"),
        .ordnung = QStringLiteral("Bez"),
        .suchIndex = QStringLiteral("iBez"),
        .tasten = Tippsuche::JedeTaste,
        .spalten = {{QStringLiteral("Ulandi"), QStringLiteral("Nr.")}, {QStringLiteral("Bez"), QStringLiteral("Bezeichnung")}},
    };
}

// Opens ordered by Nummer, but the type-ahead uses iHafen: the first typed character re-sorts the
// list, and it stays that way until the dialog closes.
Auswahldeklaration hafenAuswahl()
{
    return {
        .name = QStringLiteral("frmHafen_e"),
        .titel = QStringLiteral("Auswahl: Hafen - Tabelle"),
        .tabelle = QStringLiteral("S_HAFEN"),
        .ordnung = QStringLiteral("Nummer"),
        .suchIndex = QStringLiteral("iHafen"),
        .tasten = Tippsuche::JedeTaste,
        .spalten = {{QStringLiteral("Nummer")}, {QStringLiteral("Hafen")}},
    };
}

// The procedure code is split over Verfnr1 and Verfnr2; a caller that needs the whole code has to
// read both fields of the row.
Auswahldeklaration verfAuswahl()
{
    return {
        .name = QStringLiteral("frmVerf_e"),
        .titel = QStringLiteral("Auswahl: VerfahrenAuswahl"),
        .tabelle = QStringLiteral("S_EINH37"),
        .ordnung = QStringLiteral("Bedeutung"),
        .suchIndex = QStringLiteral("iBedeutung"),
        .tasten = Tippsuche::JedeTaste,
        .spalten = {{QStringLiteral("Verfnr1"), QStringLiteral("Nr1")},
                    {QStringLiteral("Verfnr2"), QStringLiteral("Nr2")},
                    {QStringLiteral("Bedeutung")}},
    };
}

// klausel1 takes the spare width. The size is not fixed, so the column grows when the clerk widens
// the window.
Auswahldeklaration urzeugAuswahl()
{
    return {
        .name = QStringLiteral("frmUrzeug_e"),
        .titel = QStringLiteral("Auswahl: Ursprung - Tabelle"),
        .tabelle = QStringLiteral("S_URZEUG"),
        .ordnung = QStringLiteral("iKlausel1"),
        .suchIndex = QStringLiteral("iKlausel1"),
        .tasten = Tippsuche::JedeTaste,
        .spalten = {{QStringLiteral("uzklaus"), QStringLiteral("Nr")},
                    {QStringLiteral("klausel1"), QStringLiteral("Klausel")}},
        .groesse = {560, 320},
        .raumSpalte = QStringLiteral("klausel1"),
    };
}

} // namespace

TfrmVerzw_e::TfrmVerzw_e(QWidget *parent) : Auswahldialog(verzwAuswahl(), parent) {}
TfrmUrzeug_e::TfrmUrzeug_e(QWidget *parent) : Auswahldialog(urzeugAuswahl(), parent) {}
TfrmZoll_e::TfrmZoll_e(QWidget *parent) : Auswahldialog(zollAuswahl(), parent) {}
TfrmGesch_e::TfrmGesch_e(QWidget *parent) : Auswahldialog(geschAuswahl(), parent) {}
TfrmLiefer_e::TfrmLiefer_e(QWidget *parent) : Auswahldialog(lieferAuswahl(), parent) {}
TfrmVerfan_e::TfrmVerfan_e(QWidget *parent) : Auswahldialog(verfanAuswahl(), parent) {}
TfrmLnderbrd_e::TfrmLnderbrd_e(QWidget *parent) : Auswahldialog(lnderbrdAuswahl(), parent) {}
TfrmHafen_e::TfrmHafen_e(QWidget *parent) : Auswahldialog(hafenAuswahl(), parent) {}
TfrmVerf_e::TfrmVerf_e(QWidget *parent) : Auswahldialog(verfAuswahl(), parent) {}

// The start code is left unnamed because it is not used. The argument keeps its place in the
// signature, and the list opens at its first row.
void TfrmVerzw_e::WaehleVerkehrszweig(const QString &, QString &code)
{
    code = masterdata::auswahlErgebnis(std::make_unique<TfrmVerzw_e>(), QStringLiteral("Vkzweig"));
}

// Ignores its start code as well; Geart comes back whole here, not split as for box 24.
void TfrmGesch_e::WaehleGeschaeftsart(const QString &, QString &code)
{
    code = masterdata::auswahlErgebnis(std::make_unique<TfrmGesch_e>(), QStringLiteral("Geart"));
}

void TfrmLiefer_e::WaehleLieferbedingung(const QString &, QString &code)
{
    code = masterdata::auswahlErgebnis(std::make_unique<TfrmLiefer_e>(), QStringLiteral("Lieferb"));
}

void TfrmLnderbrd_e::WaehleBundesland(const QString &startCode, QString &code)
{
    // The lambda runs before the dialog is shown and within this call, so capturing startCode by
    // reference holds. code is assigned only after the dialog has ended.
    code = masterdata::auswahlErgebnis(std::make_unique<TfrmLnderbrd_e>(), QStringLiteral("Ulandi"),
                                       [&](db::Table &tabelle) {
                                           // An empty start code skips the search and leaves the
                                           // table on its first row.
                                           if (!startCode.isEmpty())
                                               tabelle.locate(QStringLiteral("Ulandi"), {startCode}, {.caseInsensitive = true});
                                       });
}
