/*
 * Joins the order's parts into one constant Belegart: its four tables, the starting values of a
 * new record, the parameter fields, the hub window, the entry form, the position form and the
 * print. Most of the larger lists come from the Auftrag functions declared in the header; only the
 * starting values are put together here. The two count fields are named through the constants in
 * namespace auftrag, because the table description and the hub's columns have to mean the same
 * fields. Behaviour that data cannot express comes from Auftragshaken, and the monthly Intrastat
 * run hangs on a button of its own.
 */
#include "orders/Auftrag.h"

#include "orders/Auftragshaken.h"
#include "orders/IntrastatVersandlauf.h"

namespace {

// A new record's values, table by table, before anything else is written
// into it; the master record and its first lines are made with them.
QList<Belegart::Tabellen::Vorgabe> vorgaben()
{
    // Each entry is a table, a field and a value. The pro-forma mark starts as "N" and not empty,
    // because the print chooses the invoice title by "J" or "N" and an empty mark would match
    // neither.
    QList<Belegart::Tabellen::Vorgabe> liste{
        {QStringLiteral("RECHNUNG"), QStringLiteral("proforma"), QStringLiteral("N")},
        {QStringLiteral("RECHNUNG"), QStringLiteral("Waehrung"), QStringLiteral("EUR")},
        {QStringLiteral("ARTIKE"), QStringLiteral("anzahl"), 1},
        {QStringLiteral("ARTIKE"), QStringLiteral("BesMassEinheit"), false},
        {QStringLiteral("PACK"), QStringLiteral("Anzahl"), 1},
    };
    // Prices, sums and weights start at 0.0, a double; the literal's type decides the type the
    // value carries.
    for (const char *feld : {"einzpreis", "quersum", "netto", "brutto", "nettoges", "bruttoges"})
        liste << Belegart::Tabellen::Vorgabe{QStringLiteral("ARTIKE"), QLatin1String(feld), 0.0};
    // The dimensions start as the whole number 0, unlike the fractional fields around them.
    for (const char *feld : {"Laenge", "Breite", "Hoehe"})
        liste << Belegart::Tabellen::Vorgabe{QStringLiteral("PACK"), QLatin1String(feld), 0};
    // Volume and weights are fractional again, hence a loop of their own with 0.0.
    for (const char *feld : {"M3", "Brutto", "Netto"})
        liste << Belegart::Tabellen::Vorgabe{QStringLiteral("PACK"), QLatin1String(feld), 0.0};
    // The list now holds 17 entries: the five written out, then six, three and three from the
    // loops.
    return liste;
}

} // namespace

// All callers share one constant object, so nothing that belongs to a single order or window may
// be kept in it.
const Belegart &Auftragsdaten()
{
    using Spalte = Belegart::Spalte;
    // Built on the first call, which is also the one time vorgaben() runs. The members must stay
    // in the order Belegart declares them. For a new order the function for aufnr answers an
    // optional that holds an empty QVariant; this is not the same as std::nullopt, for it does
    // carry a value, and that value is empty. The hooks come from a lambda so that each call makes
    // a separate Auftragshaken.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("RECHNUNG"),
                     .positionen = QStringLiteral("ARTIKE"),
                     .positionsanzahl = auftrag::positionsanzahl,
                     .weiterePositionen = {QStringLiteral("TEXTE"), QStringLiteral("PACK")},
                     .weitereAnzahlen = {{QStringLiteral("PACK"), auftrag::packanzahl}},
                     .vorgaben = vorgaben()},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_8"),
                      .plausi = QStringLiteral("Plausi_8"),
                      .festeFelder = QStringLiteral("Memo_8")},
        .druck = AuftragDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: Rechnung"),
            .navigationsHinweise = {QStringLiteral("Erste Rechnung"), QStringLiteral("Vorherige Rechnung"),
                                    QStringLiteral("Nächste Rechnung"), QStringLiteral("Letzte Rechnung")},
            .spalten = {Spalte{QStringLiteral("Belegnr"), QStringLiteral("BelegNr.")},
                        Spalte{QStringLiteral("aufnr"), QStringLiteral("Auftrags-Nr.")},
                        Spalte{QStringLiteral("Redatum"), QStringLiteral("Datum")},
                        Spalte{auftrag::positionsanzahl, QStringLiteral("Positionen")},
                        Spalte{auftrag::packanzahl, QStringLiteral("Packdaten")},
                        Spalte{QStringLiteral("kunde1"), QStringLiteral("Name"), 40},
                        Spalte{QStringLiteral("Waehrung")}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .masterPosition = true,
            .masterPositionJeTabelle = true,
            .anzahlenBeimOeffnen = true,
            .statusBeleg = QStringLiteral("BelegNr.: "),
            .statusMaster = QStringLiteral("BelegNr.: Master-Formular"),
            .aktuelleBelegNr = Belegart::AktuelleNummer::LesenUndSchreiben,
            .suchkriterien = {{QStringLiteral("Beleg-Nr."), QStringLiteral("Belegnr"), false, 11},
                              {QStringLiteral("Auftrags-Nr.."), QStringLiteral("aufnr"), true},
                              {QStringLiteral("Empfänger"), QStringLiteral("kunde1"), true}},
            .kopie = Belegart::Kopie::MitPositionen,
            // The order number is the new order's own; it is sent on the day
            // it is made.
            .neuwerte = {{QStringLiteral("aufnr"), [](QWidget *) -> std::optional<QVariant> { return QVariant(); }},
                         heuteNeu(QStringLiteral("vedatum"))},
            .zusatzbefehle = {{QStringLiteral("SpeedButton13"), QStringLiteral("&Daten-Import"),
                               QStringLiteral("Daten-Import")},
                              {.name = QStringLiteral("SpeedButton14"),
                               .titel = QStringLiteral("&Intrastat"),
                               .aktion = IntrastatMonatslauf}},
            .druckTitel = QStringLiteral("Druck Auftrag - Belegnummer: "),
        },
        .eingabe = {.name = QStringLiteral("frmAuftrag"),
                    .titel = QStringLiteral("Auftragsdaten"),
                    .felder = AuftragFelder(),
                    .auswahlen = AuftragAuswahlen(),
                    .positionsspalten = AuftragPositionsspalten(),
                    .positionsknoepfe = AuftragPositionsknoepfe(),
                    .seiten = {{QStringLiteral("Rechnungskopf")},
                               {QStringLiteral("Artikelpositionen / Absummierung")},
                               {QStringLiteral("Packdaten / Markierung")},
                               {QStringLiteral("Rechnungsklauseln")},
                               {QStringLiteral("Zahlungsbedingungen / Präferenzklauseln")}},
                    .statusleisteOben = true,
                    .zeilengruppen = AuftragZeilengruppen()},
        .position = AuftragPositionsform(),
        .haken = [] { return std::make_unique<Auftragshaken>(); },
    };
    return art;
}
