/*
 * Describes the ATLAS export declaration as one constant record: its tables, parameters, register
 * screen, forms and the factory of its hooks. AtlasAusfuhranmeldung() fetches the entry form,
 * goods form and goods lists from their own builders and hands out the finished record by
 * reference. Apart from the added register command, whose handler runs a picker and then the
 * export, everything here is plain description.
 */
#include "atlas/Atlas.h"

#include "atlas/AtlasAEMain.h"
#include "atlas/AtlasExport.h"
#include "atlas/AtlasHaken.h"
#include "atlas/ExportAuswahl.h"
#include "common/register/Belegregister.h"
#include "common/register/TfrmRegie.h"

const Belegart &AtlasAusfuhranmeldung()
{
    using Spalte = Belegart::Spalte;
    // Built once, on the first call, and shared by every caller afterwards, so the reference stays
    // valid until the program ends. The form builders run during this initialisation and must not
    // call AtlasAusfuhranmeldung() themselves. The hooks are different: each call of `haken` makes
    // a new AtlasHaken, owned by whoever called it.
    static const Belegart art{
        .tabellen = {
            .kopf = QStringLiteral("AtlasKopf"),
            .positionen = QStringLiteral("AtlasWare"),
            .weiterePositionen = {QStringLiteral("AtlasVerschluss"), QStringLiteral("AtlasRoute")},
            .unterpositionen = {{QStringLiteral("AtlasVorpapier")},
                                {QStringLiteral("AtlasPackst")},
                                {QStringLiteral("AtlasContainer")},
                                {QStringLiteral("AtlasUnterlage")}},
        },
        .parameter = {.vorschlag = QStringLiteral("Vorschlag_AtlasAE"),
                      .festeFelder = QStringLiteral("Memo_AtlasAE")},
        .regie = {
            .titel = QStringLiteral("Regiezentrum: Atlas AE"),
            .navigationsHinweise = {QStringLiteral("Erste Ausfuhrmeldung"), QStringLiteral("Vorherige Ausfuhrmeldung"),
                                    QStringLiteral("Nächste Ausfuhrmeldung"), QStringLiteral("Letzte Ausfuhrmeldung")},
            // "Empfänger" 380 pixels wide.
            .spalten = {Spalte{QStringLiteral("BelegNr")}, Spalte{QStringLiteral("Datum")},
                        Spalte{QStringLiteral("EMP_Name"), QStringLiteral("Empfänger"), 47}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .masterPosition = true,
            .neuOhneNummernfrage = true,
            .neuMitPositionen = true,
            .neufehler = QStringLiteral("Bei der Übernahme der Daten aus dem Master-Formular ist ein Fehleraufgetreten!"),
            .ohneDruck = true,
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("BelegNr"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("EMP_Name"), true}},
            .kopieGibtVorschlagZurueck = true,
            .kopierfehler = QStringLiteral("Beim kopieren der Daten ist ein Fehler aufgetreten!"),
            .neuwerte = {{QStringLiteral("Art3"), [](QWidget *) { return std::optional<QVariant>(QStringLiteral("AM")); }}},
            // The declarations the clerk picks, in one file of the older schema.
            .zusatzbefehle = {{QStringLiteral("SpeedButton14"), QStringLiteral("&Atlas Razazu"),
                               QStringLiteral("&Atlas Razazu"), Belegart::Zusatzbefehl::Platz::NachSuchen,
                               [](TfrmRegie &regie) {
                                   // Carries the clerk's choice from the picker to the export.
                                   QString bedingung;
                                   // Picker and export get the same database, so the condition is
                                   // applied to the data it was chosen from.
                                   db::Database &datenbank = regie.regie().datenbank();
                                   // The export runs only when the picker answers true; otherwise
                                   // the command ends here and nothing is exported.
                                   if (TfrmExportAuswahl::WaehleBelege(bedingung, datenbank, &regie))
                                       AtlasGewaehlteExportieren(datenbank, bedingung);
                               }}},
        },
        .eingabe = AtlasAEMain(),
        .position = AtlasAEWaren(),
        .positionsgruppen = AtlasAEWarenListen(),
        .haken = [] { return std::make_unique<AtlasHaken>(); },
    };
    return art;
}
