/*
 * Makes the Intrastat dispatch declaration for one month out of the orders' invoices.
 * IntrastatMonatslauf asks for month and year until both are usable, then
 * IntrastatVersandErstellen has VersandmonatSammeln add up the positions and passes
 * VersandmonatEintragen on to fill the new document. Collecting is finished before the document is
 * begun, so a position that cannot be taken stops the run with nothing written.
 */
#include "orders/IntrastatVersandlauf.h"

#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/register/Folgebeleg.h"
#include "common/dienste/Programmzustand.h"
#include "common/register/Uebertragung.h"
#include "intrastat/Intrastat.h"
#include "intrastat/Mitgliedstaaten.h"
#include "intrastat/TfrmIntraSend.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>

#include <optional>

namespace {

bool ohneWarennummer(const QString &waren)
{
    return waren.trimmed().isEmpty() || waren == QLatin1String("99999999");
}

} // namespace

Versandvorgaben VersandvorgabenDesProgramms()
{
    // The values go in by place, so their order must stay that of the struct's members.
    const Programmzustand &zustand = programmzustand();
    return {zustand.IntraUebernahme, zustand.IntraVerfahren, zustand.IntraArtUebernahme, zustand.IntraArt};
}

Versandmonat VersandmonatSammeln(Belegregister &auftraege, int monat, int jahr)
{
    // The sums are built on the declaration's position table, not on the invoices'.
    Versandmonat summen(auftraege.datenbank().tableDef(IntrastatVersendung().tabellen.positionen));
    const QStringList felder = Positionsfelder(InvoicesToDispatchLines());
    const int waren = felder.indexOf(QStringLiteral("waren"));
    const int land = felder.indexOf(QStringLiteral("urland"));
    // A cursor of its own, so the register's list keeps its place; the
    // master record is a template, never an invoice.
    db::Table rechnungen(auftraege.datenbank(), auftraege.art().tabellen.kopf);
    rechnungen.setReadOnly(true);
    rechnungen.open();
    // Both ends belong to the range: it runs from 1 to the number just below the master's.
    rechnungen.setRange({1}, {Belegart::MasterFormularNr - 1});
    db::Field &nummer = rechnungen.field(0);
    db::Field &datum = rechnungen.fieldByName(QStringLiteral("Redatum"));
    db::Field &gutschrift = rechnungen.fieldByName(QStringLiteral("Reklau14"));
    for (rechnungen.first(); !rechnungen.eof(); rechnungen.next()) {
        const QDate redatum = datum.asDate();
        // An invalid date has month 0 in Qt, so an invoice without a date falls into no month from
        // 1 to 12.
        if (redatum.month() != monat || redatum.year() != jahr)
            continue;
        // Set before the positions are sifted: a month whose invoices have nothing to report still
        // gets its month and year in the header.
        summen.rechnungen = true;
        QList<Datensatzwerte> positionen =
            auftraege.zeilenwerte(auftraege.art().tabellen.positionen, nummer.asLargeInt(), felder);
        // Positions without a usable goods number go, and those whose urland was no member state
        // on the invoice's own date, so a change of membership counts from its day.
        positionen.removeIf([&](const Datensatzwerte &position) {
            return ohneWarennummer(position.text(waren)) || !istMitgliedstaat(position.text(land), redatum);
        });
        // An invoice with "1" in Reklau14 goes in with the sign -1, others with 1.
        summen.zeilen.dazu(positionen, gutschrift.asString() == QLatin1String("1") ? -1 : 1,
                           QStringLiteral("Rechnung %1").arg(nummer.asLargeInt()));
    }
    return summen;
}

void VersandmonatEintragen(Belegregister &ziel, const Versandmonat &summen, int monat, int jahr,
                           const Versandvorgaben &vorgaben)
{
    // Without an invoice in the month the header is left untouched.
    if (summen.rechnungen) {
        db::Table &kopf = ziel.kopf();
        kopf.edit();
        // Two digits each: March 2007 is written as "03" and "07".
        kopf.fieldByName(QStringLiteral("int2_1")).setValue(QStringLiteral("%1").arg(monat, 2, 10, QLatin1Char('0')));
        kopf.fieldByName(QStringLiteral("int2_2")).setValue(QStringLiteral("%1").arg(jahr % 100, 2, 10, QLatin1Char('0')));
        kopf.post();
    }
    // Worked on as a copy, since the collected sums are const and stay as they were.
    Warenzeilen zeilen = summen.zeilen;
    for (Warenzeile &zeile : zeilen.zeilen()) {
        // The two settings are independent; one switched off leaves that field as the collecting
        // made it. Both must be in place before the lines are written below.
        if (vorgaben.verfahrenUebernehmen)
            zeile.setzen(QStringLiteral("int15_1"), vorgaben.verfahren);
        if (vorgaben.artUebernehmen)
            zeile.setzen(QStringLiteral("int10_1"), vorgaben.art);
    }
    zeilen.schreiben(ziel);
}

bool IntrastatVersandErstellen(Belegregister &auftraege, int monat, int jahr, const Versandvorgaben &vorgaben)
{
    // Optional, because the sums come into being inside the try but are needed after it.
    std::optional<Versandmonat> summen;
    // A position no line can take is told before anything is written.
    try {
        summen = VersandmonatSammeln(auftraege, monat, jahr);
    } catch (const Uebertragungsfehler &fehler) {
        ui::showError(fehler.message() + QStringLiteral("\nDie Intrastat-Meldung wurde nicht angelegt. "
                                                        "Es wurde nichts gespeichert."));
        return false;
    }
    // Called for a month without invoices as well; the filling step then skips the header.
    return FolgebelegErstellen(
        QStringLiteral("IntrastatVersendung"), auftraege.datenbank(), 0,
        [&](Belegregister &regie) { VersandmonatEintragen(regie, *summen, monat, jahr, vorgaben); },
        {.nummer = Folgebelegnummer::NachDerHoechsten});
}

void IntrastatMonatslauf(TfrmRegie &auftraege)
{
    QString monatText;
    QString jahrText;
    int monat = 0;
    int jahr = 0;
    // Refused input comes back in the dialog as typed.
    for (;;) {
        // Each round builds a new dialog, so what was typed is kept in the two strings outside the
        // loop.
        TfrmIntraSend abfrage(&auftraege);
        abfrage.Edit1->setText(monatText);
        abfrage.Edit2->setText(jahrText);
        if (abfrage.showModal() != ui::ModalResult::Ok)
            return;
        monatText = abfrage.monat();
        jahrText = abfrage.jahr();
        bool monatZahl = false;
        bool jahrZahl = false;
        // toInt gives 0 for text that is no number, so the flag has to be asked along with the
        // range.
        monat = monatText.trimmed().toInt(&monatZahl);
        jahr = jahrText.trimmed().toInt(&jahrZahl);
        if (monatZahl && monat >= 1 && monat <= 12 && jahrZahl && jahr >= 0)
            break;
        // With both entries wrong the month is told first, the year in a later round.
        ui::showError(!monatZahl || monat < 1 || monat > 12
                          ? QStringLiteral("Bitte als Monat eine Zahl von 1 bis 12 eingeben.")
                          : QStringLiteral("Bitte als Jahr eine Zahl eingeben."));
    }
    // The program's settings are read only now, after the dialog was confirmed.
    IntrastatVersandErstellen(auftraege.regie(), monat, jahr, VersandvorgabenDesProgramms());
}
