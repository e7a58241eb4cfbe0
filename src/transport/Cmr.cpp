/*
 * Describes the CMR consignment note as one constant Belegart that ties together its tables,
 * parameters, forms, check and print. Nothing here works on records: the fields, lookups and check
 * come from the functions declared in Cmr.h, the print from CmrDruck, and callers reach it all
 * through one reference. Field names such as C2_1 and C6 link the parts, because the lists, the
 * search and the print positions name the same columns. A renamed column therefore has to change
 * in each of those places.
 */
#include "transport/Cmr.h"

#include "transport/CmrDruck.h"

// The description is built on the first call, and later calls return the same object, so a caller
// may keep the reference. None of the functions called while it is built may call CmrFrachtbrief
// in turn, since entering the initialisation of a static again from within itself is undefined
// behaviour.
const Belegart &CmrFrachtbrief()
{
    using Spalte = Belegart::Spalte;
    // C++ requires the designated initialisers to follow the order in which the members are
    // declared, so a new entry cannot go just anywhere. The column and the search for the
    // consignee both use C2_1, the first of five lines, and so leave C2_2 to C2_5 out. The two
    // panels in .schmuck use the coordinates of the printed form: they meet at x 1540, fill the
    // strip from 1090 to 2020 right of box 1, and the ellipse ends at y 245, halfway between 120
    // and 370, which leaves the lower half to the number.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("CMR"),
                     .positionen = QStringLiteral("Cmrfolg"),
                     .positionsanzahl = QStringLiteral("Positionen")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_10"),
                      .plausi = QStringLiteral("Plausi_10"),
                      .festeFelder = QStringLiteral("Memo_10")},
        .druck = CmrDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum : CMR-Frachtbrief"),
            .navigationsHinweise = {QStringLiteral("Erster CMR - Frachtbrief"),
                                    QStringLiteral("Vorheriger CMR - Frachtbrief"),
                                    QStringLiteral("Nächster CMR - Frachtbrief"),
                                    QStringLiteral("Letzter CMR - Frachtbrief")},
            .spalten = {Spalte{QStringLiteral("BELEGNR"), QStringLiteral("BelegNr")},
                        Spalte{QStringLiteral("DATUM"), QStringLiteral("Datum")},
                        Spalte{QStringLiteral("Positionen"), QStringLiteral("Positionen")},
                        Spalte{QStringLiteral("C2_1"), QStringLiteral("Empfänger")},
                        Spalte{QStringLiteral("TUCode"), QStringLiteral("TUCode")}},
            .masterAusblenden = Belegart::MasterAusblenden::Filter,
            .anzahlenBeimOeffnen = true,
            .statusMaster = QStringLiteral("BelegNr: Master-Formular"),
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("BelegNr"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("C2_1"), true}},
            // The note is issued today unless the clerk says otherwise.
            .neuwerte = {heuteNeu(QStringLiteral("C21_2"))},
            .druckTitel = QStringLiteral("Druck Cmr - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmCmr"),
            .titel = QStringLiteral("CMR-Frachtbrief"),
            .felder = CmrFelder(),
            .auswahlen = CmrAuswahlen(),
            .positionsspalten = {Spalte{QStringLiteral("Pos"), QStringLiteral("Pos."), 4},
                                 Spalte{QStringLiteral("C6"), QStringLiteral("Bezeichnung")},
                                 Spalte{QStringLiteral("C10"), QStringLiteral("Stat.-Nr.")},
                                 Spalte{QStringLiteral("C11"), QStringLiteral("Brutto(kg)")},
                                 Spalte{QStringLiteral("C12"), QStringLiteral("Umfang m³")}},
            .positionsknoepfe = {{QStringLiteral("nbFirst"), QStringLiteral("|<"), QStringLiteral("Erster Datensatz")},
                                 {QStringLiteral("nbPrior"), QStringLiteral("<"), QStringLiteral("Vorheriger Datensatz")},
                                 {QStringLiteral("nbNext"), QStringLiteral(">"), QStringLiteral("Nächster Datensatz")},
                                 {QStringLiteral("nbLast"), QStringLiteral(">|"), QStringLiteral("Letzter Datensatz")},
                                 {QStringLiteral("nbInsert"), QStringLiteral("+"), QStringLiteral("Datensatz einfügen")},
                                 {QStringLiteral("nbDelete"), QStringLiteral("-"), QStringLiteral("Datensatz löschen")},
                                 {QStringLiteral("nbEdit"), QStringLiteral("..."), QStringLiteral("Datensatz bearbeiten")}},
            // The head of the paper form, top right: the four title lines,
            // and the "C M R" ellipse above the CMR number.
            .schmuck = {{.name = QStringLiteral("pnlTitel"),
                         .platz = {1090, 120, 1540, 370},
                         .zeilen = {{QStringLiteral("INTERNATIONALER"), kopfschrift(9)},
                                    {QStringLiteral("FRACHTBRIEF"), kopfschrift(9)},
                                    {QStringLiteral("LETTRE DE VOITURE"), kopfschrift(9)},
                                    {QStringLiteral("INTERNATIONAL"), kopfschrift(9)}}},
                        {.name = QStringLiteral("pnlCmr"),
                         .platz = {1540, 120, 2020, 245},
                         .zeilen = {{QStringLiteral("C M R"),
                                     {.schrift = QStringLiteral("Arial"),
                                      .punkte = 20,
                                      .fett = true,
                                      .farbe = Qt::black},
                                     QStringLiteral("lblCmr")}},
                         .art = Schmuckart::Ellipse}},
        },
        .position = {.name = QStringLiteral("frmCmrFolg"),
                     .titel = QStringLiteral("CMR - Frachtbrief Positionen"),
                     .felder = CmrPositionFelder(),
                     .auswahlen = CmrPositionAuswahlen()},
        .pruefdialog = {.name = QStringLiteral("frmCmr_Plausi"), .titel = QStringLiteral("Genehmigungsprüfung CMR")},
        .pruefung = CmrPruefung(),
    };
    return art;
}
