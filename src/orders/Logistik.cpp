/*
 * Puts together the description of the logistics family: tables, parameter names, the register's
 * columns, search and extra command, and the two entry forms. Fields and selections come from
 * functions declared beside it, and what data cannot express is left to a LogistikHaken object.
 * Table fields are written here as the tables name them, with the clerk's heading given
 * separately, such as BELEGNR under "BelegNr". No print layout is given, in keeping with
 * ohneDruck.
 */
#include "orders/Logistik.h"

#include "common/register/Einheitspapier.h"
#include "orders/LogistikHaken.h"

// Answers the same object at each call, so a reference to it stays good and comparing addresses is
// enough to tell the family.
const Belegart &Logistik()
{
    using Spalte = Belegart::Spalte;
    // Built once, at the first call, its entries in the order Belegart declares them. The haken
    // entry is a factory: each call makes a new LogistikHaken that belongs to the caller, so state
    // kept in one is not shared through this description. The bbtImport entry holds a name and a
    // caption but no action; whoever renames it must follow the name to the code that answers to
    // it.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("Logistik"), .positionen = QStringLiteral("LogPos")},
        // Plausi_24 shows in the parameter dialog; the family has no check of
        // required boxes that reads it.
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_24"),
                      .plausi = QStringLiteral("Plausi_24"),
                      .festeFelder = QStringLiteral("Memo_24")},
        .regie = {
            .titel = QStringLiteral("Regiezentrum: Logistik"),
            .navigationsHinweise = {QStringLiteral("Erster Antrag"), QStringLiteral("Vorheriger Antrag"),
                                    QStringLiteral("Nächster Antrag"), QStringLiteral("Letzter Antrag")},
            .spalten = {Spalte{QStringLiteral("BELEGNR"), QStringLiteral("BelegNr")},
                        Spalte{QStringLiteral("DATUM"), QStringLiteral("Datum")},
                        Spalte{QStringLiteral("F8_1"), QStringLiteral("Empfänger")}},
            .ohneMaster = true,
            .aktuelleBelegNr = Belegart::AktuelleNummer::LesenUndSchreiben,
            .ohneDruck = true,
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("BELEGNR"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("F8_1"), true}},
            // Every header field but the lock mark, and every position.
            .kopie = Belegart::Kopie::MitPositionen,
            .zusatzbefehle = {{.name = QStringLiteral("bbtImport"), .titel = QStringLiteral("&Daten-Import")}},
        },
        .eingabe = {
            .name = QStringLiteral("frmLogistik"),
            .titel = QStringLiteral("Logistik Kopf-Daten"),
            .felder = LogistikFelder(),
            .auswahlen = LogistikAuswahlen(),
            .positionsspalten = {Spalte{QStringLiteral("POS"), QStringLiteral("Pos."), 4},
                                 Spalte{QStringLiteral("F33_1"), QStringLiteral("Stat. Waren-Nr."), 10},
                                 Spalte{QStringLiteral("F31_2"), QStringLiteral("Bezechnung")}},
            .positionsknoepfe = positionsknoepfe(QStringLiteral("Aktuelle Position bearbeiten")),
            .schmuck = {{.name = QStringLiteral("lblLogistik"),
                         .platz = {220, 20, 1145, 95},
                         .zeilen = {{QStringLiteral("Logistik - Daten"), kopfschrift(14)}}}},
        },
        .position = {.name = QStringLiteral("frmlogpos"),
                     .titel = QStringLiteral("Logistik Positions-Daten"),
                     .felder = LogistikPositionFelder(),
                     .auswahlen = LogistikPositionAuswahlen(),
                     .ohneErstePosition = LogistikPosition44Kasten()},
        .haken = [] { return std::make_unique<LogistikHaken>(); },
    };
    return art;
}
