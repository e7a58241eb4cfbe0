/*
 * Assembles the packing list as one document description: its tables, parameters, overview window,
 * header form, position form and print. The forms, selections and print come from the Packliste
 * functions defined beside it, and this code ties them to the columns of B_PALI and B_PALI2.
 * Nothing is opened or read here; the result is data, plus a factory that makes a new
 * Packlistenhaken when it is called.
 */
#include "orders/Packliste.h"

#include "common/register/Einheitspapier.h"
#include "orders/Packlistenhaken.h"

// Column names are plain text and have to agree with those in the forms and the print: `auftrnr`
// numbers the positions here, is shown in the position list and is printed under "No.". The
// position list shows eight columns; date, package code, tare, contents and remark appear in the
// position form alone. The five recipient columns of the overview share one heading.
const Belegart &Packliste()
{
    using Spalte = Belegart::Spalte;
    // Needed while the static below is initialised, which happens on the first call. The
    // description takes its text then, so nothing in it may refer to this local string later; the
    // factory at its end captures nothing for that reason.
    const QString empfaenger = QStringLiteral("Empfänger");
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("B_PALI"),
                     .positionen = QStringLiteral("B_PALI2"),
                     .positionstext = QStringLiteral("auftrnr"),
                     .nurPositionstext = true,
                     .positionsdatum = QStringLiteral("datu")},
        // Plausi_16 shows in the parameter dialog; the family has no check of
        // required boxes that reads it.
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_16"),
                      .plausi = QStringLiteral("Plausi_16"),
                      .festeFelder = QStringLiteral("Memo_16")},
        .druck = PacklisteDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: Packliste"),
            .navigationsHinweise = {QStringLiteral("Erste Packliste"), QStringLiteral("Vorherige Packliste"),
                                    QStringLiteral("Nächste Packliste"), QStringLiteral("Letzte Packliste")},
            .spalten = {Spalte{QStringLiteral("belegnr"), QStringLiteral("Belegnr")},
                        Spalte{QStringLiteral("Datum"), {}},
                        Spalte{QStringLiteral("kunde1"), empfaenger}, Spalte{QStringLiteral("kunde2"), empfaenger},
                        Spalte{QStringLiteral("kunde3"), empfaenger}, Spalte{QStringLiteral("kunde4"), empfaenger},
                        Spalte{QStringLiteral("kunde5"), empfaenger}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            // The master keeps its position "1"; new positions start empty.
            .masterPosition = true,
            .masterPositionVorlage = false,
            .aktuelleBelegNr = Belegart::AktuelleNummer::LesenUndSchreiben,
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("belegnr"), false, 11},
                              {empfaenger, QStringLiteral("kunde1"), true}},
            .kopie = Belegart::Kopie::MitPositionen,
            .druckTitel = QStringLiteral("Druck Packliste - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmpali"),
            .titel = QStringLiteral("Packliste"),
            .felder = PacklisteFelder(),
            .auswahlen = PacklisteAuswahlen(),
            .positionsspalten = {Spalte{QStringLiteral("auftrnr"), QStringLiteral("Nr. :")},
                                 Spalte{QStringLiteral("packstnr"), QStringLiteral("Packst-Nr. :"), 8},
                                 Spalte{QStringLiteral("bez"), QStringLiteral("Bezeichnung :")},
                                 Spalte{QStringLiteral("brutto"), QStringLiteral("Brutto - Gewicht :"), 12},
                                 Spalte{QStringLiteral("netto"), QStringLiteral("Netto - Gewicht :"), 12},
                                 Spalte{QStringLiteral("laenge"), QStringLiteral("Länge :"), 6},
                                 Spalte{QStringLiteral("breite"), QStringLiteral("Breite :"), 6},
                                 Spalte{QStringLiteral("hoehe"), QStringLiteral("Höhe :"), 6}},
            .positionsknoepfe = positionsknoepfe(QStringLiteral("Aktuelle Position bearbeiten")),
        },
        .position = {.name = QStringLiteral("frmpaliex"),
                     .titel = QStringLiteral("Packliste Positionen"),
                     .felder = PacklistePositionFelder(),
                     .auswahlen = PacklistePositionAuswahlen()},
        .haken = [] { return std::make_unique<Packlistenhaken>(); },
    };
    // The same object is returned on each call, so callers may keep the reference.
    return art;
}
