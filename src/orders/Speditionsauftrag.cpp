/*
 * Describes the forwarding order as data: one constant record naming its tables, parameters,
 * overview window, entry form, position form and print. The field lists, selections and print
 * layout come from functions called while the record is built.
 */
#include "orders/Speditionsauftrag.h"

#include "common/register/Einheitspapier.h"

const Belegart &Speditionsauftrag()
{
    using Spalte = Belegart::Spalte;
    // Built once, on the first call. The functions called in here must not call
    // Speditionsauftrag() themselves, since re-entering the initialisation of a static is
    // undefined. The named members have to stand in the order Belegart declares them. Each pair in
    // positionssummen sets a position field beside a header field: S19, S23 and S24 with S25_1,
    // S27_1 and S28_1, the same pairs the print aligns as column and total. A renamed field
    // therefore has to change here and in the print's lists.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("VERSAN"),
                     .positionen = QStringLiteral("VPOS"),
                     .positionssummen = {{QStringLiteral("S19"), QStringLiteral("S25_1")},
                                         {QStringLiteral("S23"), QStringLiteral("S27_1")},
                                         {QStringLiteral("S24"), QStringLiteral("S28_1")}}},
        // Plausi_9 shows in the parameter dialog; the family has no check of
        // required boxes that reads it.
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_9"),
                      .plausi = QStringLiteral("Plausi_9"),
                      .festeFelder = QStringLiteral("Memo_9")},
        .druck = SpeditionsauftragDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum Speditionsauftrag"),
            .navigationsHinweise = {QStringLiteral("Erster Speditionsauftrag"),
                                    QStringLiteral("Vorheriger Speditionsauftrag"),
                                    QStringLiteral("Nächster Speditionsauftrag"),
                                    QStringLiteral("Letzter Speditionsauftrag")},
            .spalten = {Spalte{QStringLiteral("BELEGNR"), QStringLiteral("BelegNr.")},
                        Spalte{QStringLiteral("DATUM"), QStringLiteral("Datum")},
                        Spalte{QStringLiteral("S11_1"), QStringLiteral("Name")}},
            .masterAusblenden = Belegart::MasterAusblenden::Nie,
            .masterPosition = true,
            .aktuelleBelegNr = Belegart::AktuelleNummer::Lesen,
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("BELEGNR"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("S11_1"), true}},
            .kopie = Belegart::Kopie::MitPositionen,
            .druckTitel = QStringLiteral("Druck Versand-/Speditionsauftrag - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmVers"),
            .titel = QStringLiteral("Speditions-/Versandauftrag"),
            .felder = SpeditionsauftragFelder(),
            .auswahlen = SpeditionsauftragAuswahlen(),
            .positionsspalten = {Spalte{QStringLiteral("POS"), QStringLiteral("Pos."), 4},
                                 Spalte{QStringLiteral("S18"), QStringLiteral("Zeichen/Nummer")},
                                 Spalte{QStringLiteral("S20"), QStringLiteral("Verpackung")},
                                 Spalte{QStringLiteral("S21"), QStringLiteral("SF")},
                                 Spalte{QStringLiteral("S22"), QStringLiteral("Inhalt")}},
            .positionsknoepfe = positionsknoepfe(QStringLiteral("Aktuelle Position bearbeiten")),
            .tippuebernahmen = SpeditionsauftragTippuebernahmen(),
        },
        .position = {.name = QStringLiteral("frmverspos"),
                     .titel = QStringLiteral("Positionen"),
                     .felder = SpeditionsauftragPositionFelder(),
                     .auswahlen = SpeditionsauftragPositionAuswahlen()},
    };
    // The object is static, so the reference may be kept beyond the call.
    return art;
}
