/*
 * Joins the table and parameter names written out here, the register from kurierRegister and the
 * form, lookups and print from the functions in Dhl.h into one description, in which the
 * register's D2_1 and D5_2 to D5_4 are fields that the form and the print name too.
 */
#include "transport/Dhl.h"

#include "transport/Kurierdienst.h"

const Belegart &DhlFrachtbrief()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. The functions called in here must not call DhlFrachtbrief themselves, as the static is
    // still being initialised.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("B_DHL")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_23"),
                      .plausi = QStringLiteral("Plausi_23"),
                      .festeFelder = QStringLiteral("Memo_23")},
        .druck = DhlDruck(),
        // Box 7's date as day, month and two-digit year; a copy keeps its
        // source's.
        .regie = kurierRegister({.titel = QStringLiteral("Regiezentrum: DHL - Frachtbrief"),
                                 .empfaenger = QStringLiteral("D2_1"),
                                 .druckTitel = QStringLiteral("Druck DHL - Frachtbrief - Belegnummer: "),
                                 .druckTitelEingabe = QStringLiteral("DHL - Frachtbrief - Belegnummer: "),
                                 .navigationsWort = QStringLiteral("DHL - Frachtbrief"),
                                 .neuwerte = {heuteNeu(QStringLiteral("D5_2"), QStringLiteral("dd")),
                                              heuteNeu(QStringLiteral("D5_3"), QStringLiteral("MM")),
                                              heuteNeu(QStringLiteral("D5_4"), QStringLiteral("yy"))}}),
        .eingabe = {
            .name = QStringLiteral("frmdhl"),
            .titel = QStringLiteral("DHL - Frachtbrief"),
            .felder = DhlFelder(),
            .auswahlen = DhlAuswahlen(),
        },
    };
    return art;
}
