/*
 * Puts together the declaration of the IMO form: its table, parameters, list window, entry form,
 * check and print. The larger parts come from functions of their own, and two small helpers derive
 * control and field names, so that the irregular spellings are kept in one place.
 */
#include "transport/Imo.h"

// The comparison minds the case: "Bulk" gives "DBCheckBoxBulk", while "bulk" would give
// "DBEditbulk". A new flag has to be added to this list, or it gets the name of an entry field.
QString imoSteuerelement(const QString &feld)
{
    static const QStringList flaggen{QStringLiteral("Stueck"), QStringLiteral("Ladung"), QStringLiteral("Bulk"),
                                     QStringLiteral("Offen"), QStringLiteral("Zu")};
    return (flaggen.contains(feld) ? QStringLiteral("DBCheckBox") : QStringLiteral("DBEdit")) + feld;
}

// Rows 1, 3, 4 and 5 are spelt "verp", the others "Verp": row 2 gives "Verp2", row 3 "verp3". The
// row is not checked against imoGueterzeilen.
QString imoVerpackungsgruppe(int zeile)
{
    return (zeile == 1 || (zeile >= 3 && zeile <= 5) ? QStringLiteral("verp%1") : QStringLiteral("Verp%1")).arg(zeile);
}

const Belegart &ImoErklaerung()
{
    using Spalte = Belegart::Spalte;
    // Built once, on the first call; the form, check and print functions run only then. The goods
    // rows are numbered fields of the head record, so copying the head alone takes them along.
    static const Belegart art{
        .tabellen = {.kopf = QStringLiteral("B_GSEE")},
        .parameter = {.vorschlag = QStringLiteral("VorschlagNr_12"),
                      .plausi = QStringLiteral("Plausi_12"),
                      .festeFelder = QStringLiteral("Memo_12")},
        .druck = ImoDruck(),
        .regie = {
            .titel = QStringLiteral("Regiezentrum: IMO - Erklärung"),
            .navigationsHinweise = {QStringLiteral("Erster Antrag"), QStringLiteral("Vorheriger Antrag"),
                                    QStringLiteral("Nächster Antrag"), QStringLiteral("Letzter Antrag")},
            .spalten = {Spalte{QStringLiteral("belegnr"), QStringLiteral("BelegNr")},
                        Spalte{QStringLiteral("datum"), QStringLiteral("Datum")},
                        Spalte{QStringLiteral("em1"), QStringLiteral("Name")}},
            // Opened on no document of its own, it stands on the master record.
            .ohneAktuelleAufMaster = true,
            .suchkriterien = {{QStringLiteral("BelegNr."), QStringLiteral("BelegNr"), false, 11},
                              {QStringLiteral("Empfänger"), QStringLiteral("em1"), true}},
            .kopie = Belegart::Kopie::NurKopf,
            .druckTitel = QStringLiteral("Druck IMO-ERKLÄRUNG - Belegnummer: "),
            .druckTitelEingabe = QStringLiteral("Druck IMO - Belegnummer: "),
        },
        .eingabe = {
            .name = QStringLiteral("frmimo"),
            .titel = QStringLiteral("IMO-Erklärung für gefährliche Güter"),
            .felder = ImoFelder(),
            .auswahlen = ImoAuswahlen(),
            .radUeberall = true,
            .schmuck = ImoSchmuck(),
        },
        .pruefdialog = {.name = QStringLiteral("frmimo_Pl"), .titel = QStringLiteral("Genehmigungsprüfung")},
        .pruefung = ImoPruefung(),
    };
    return art;
}
