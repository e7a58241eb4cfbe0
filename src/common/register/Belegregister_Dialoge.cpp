// The register service's steps around the shared copy and delete dialogs.
#include "common/register/Belegregister.h"

#include "common/register/BelegKopieren.h"
#include "common/dienste/Datensatzsperre.h"
#include "common/dienste/Nachsehen.h"
#include "common/register/TCopyDlg.h"
#include "common/register/TDeleteDlg.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

#include <QList>

#include <algorithm>
#include <optional>

// Returns the number of the new copy, or 0 when the clerk cancels, a check refuses or the copy
// fails. The checks run after the dialog has closed, since both numbers can be changed in it and
// other workstations keep working meanwhile.
int Belegregister::kopierenMitDialog(QWidget *parent)
{
    const qint64 gewaehlt = aktuelleNummer();
    int von = 0;
    int nach = 0;
    int vorgeschlagen = 0;
    {
        TCopyDlg dialog(parent);
        dialog.SetVon(int(gewaehlt));
        // Without a free number there is nothing to propose, so the copy ends before the dialog is
        // shown.
        const std::optional<int> frei = naechsteFreieKopienummer();
        if (!frei)
            return 0;
        vorgeschlagen = *frei;
        dialog.SetNach(vorgeschlagen);
        if (dialog.showModal() != ui::ModalResult::Ok)
            return 0;
        von = dialog.GetVon();
        nach = dialog.GetNach();
    }
    if (!nummerErlaubt(nach))
        return 0;
    // The document the clerk chose, deleted while the dialog stood open.
    if (von == gewaehlt && !nachgesehen([&] { return vorhanden(von); }))
        return 0;
    if (!vorhanden(von)) {
        ui::showInformation(QStringLiteral("Quelle - Belegnummer existiert nicht !"));
        return 0;
    }
    if (vorhanden(nach)) {
        ui::showInformation(QStringLiteral("Ziel - Belegnummer existiert bereits !"));
        return 0;
    }
    if (IstDatensatzGesperrt(kopf_->tableName(), QString::number(von)))
        return 0;
    // The proposal goes back to the number proposed, so the next "&Neu"
    // probes from there again; only while it still stands where the copy
    // left it: a number another workstation drew meanwhile may be in its
    // input box and must not be offered twice.
    if (art_.regie.kopieGibtVorschlagZurueck
        && !DatensatzKurzAendern(*parameter_, [&](db::Table &parameter) {
               db::Field &vorschlag = parameter.fieldByName(art_.parameter.vorschlag);
               // If 120 was proposed and the field holds 121, it goes back to 120; if it already
               // holds 122, it stays. When this short change fails, the copy is given up before
               // anything is copied.
               if (vorschlag.asLargeInt() == vorgeschlagen + 1)
                   vorschlag.setAsInteger(vorgeschlagen);
           }))
        return 0;
    const QString &eigene = art_.regie.kopierfehler;
    const bool kopiert = mitMeldung([&] { kopieren(von, nach); },
                                    !eigene.isEmpty() ? eigene
                                                      : QStringLiteral("Der Beleg %1 konnte nicht nach %2 kopiert "
                                                                       "werden. Es wurde nichts gespeichert.")
                                                            .arg(von)
                                                            .arg(nach));
    return kopiert ? nach : 0;
}

// Returns how many documents were deleted; 0 also stands for cancelled, refused and failed.
int Belegregister::loeschenMitDialog(bool nurErsten, QWidget *parent)
{
    const qint64 gewaehlt = aktuelleNummer();
    int von = 0;
    int bis = 0;
    {
        TDeleteDlg dialog(parent);
        dialog.SetVon(int(gewaehlt));
        dialog.SetBis(int(gewaehlt));
        if (dialog.showModal() != ui::ModalResult::Ok)
            return 0;
        von = dialog.GetVon();
        bis = dialog.GetBis();
    }
    // The document the clerk chose, deleted by another workstation while
    // the dialog stood open.
    if (von == gewaehlt && bis == gewaehlt && !nachgesehen([&] { return vorhanden(von); }))
        return 0;
    if (von > bis) {
        ui::showWarning(art_.regie.loeschfehler.isEmpty() ? QStringLiteral("Belegnummern bitte richtig eingeben !")
                                                          : art_.regie.loeschfehler);
        return 0;
    }
    int geloescht = 0;
    QString verweigert;
    const bool gelungen = mitMeldung(
        [&] {
            // Caught inside the work, the refusal never reaches mitMeldung, so its general save
            // message does not appear. The work then counts as done, which is why verweigert is
            // tested before gelungen.
            try {
                geloescht = bereichLoeschen(von, bis, nurErsten);
            } catch (const db::LockError &sperre) {
                // Another workstation holds a document of the range: the
                // reason is all there is to say.
                verweigert = sperre.message();
            }
        },
        QStringLiteral("Daten konnten nicht gespeichert werden!"));
    if (!verweigert.isEmpty()) {
        ui::showError(verweigert);
        return 0;
    }
    return gelungen ? geloescht : 0;
}

// Deletes the documents from von to bis, or with nurErsten just the lowest one not locked, and
// returns the count. Documents already locked are passed over; a lock met during the delete itself
// is thrown as db::LockError.
int Belegregister::bereichLoeschen(int von, int bis, bool nurErsten)
{
    for (db::Table *tabelle : alleTabellen())
        tabelle->checkBrowseMode();
    // The master record is never part of a range.
    const qint64 oberhalb = art_.regie.ohneMaster ? qint64(bis) + 1 : Belegart::MasterFormularNr;
    const qint64 letzte = std::min<qint64>(bis, oberhalb - 1);
    QList<qint64> nummern;
    {
        db::Query abfrage(datenbank_, QStringLiteral("SELECT %2 FROM %1 WHERE %2 >= ? AND %2 <= ? ORDER BY %2")
                                          .arg(datenbank_.quote(datenbank_.storeTableName(art_.tabellen.kopf)),
                                               datenbank_.quote(kopf_->field(0).name())));
        abfrage.bind(0, von);
        abfrage.bind(1, letzte);
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toLongLong();
    }
    QList<qint64> gesperrt;
    std::optional<qint64> erster;
    // With 10, 11 and 12 stored and 10 locked, erster becomes 11: nurErsten stops there, while a
    // full run goes on to collect every locked number for the exclusion list.
    for (const qint64 nummer : std::as_const(nummern)) {
        if (IstDatensatzGesperrt(kopf_->tableName(), QString::number(nummer))) {
            gesperrt << nummer;
            continue;
        }
        erster = erster.value_or(nummer);
        if (nurErsten)
            break;
    }
    // Nothing stored in the range, or everything in it locked: no write is started.
    if (!erster)
        return 0;
    int geloescht = 0;
    try {
        // The full run deletes by the bounds minus the locked numbers, not by the list read above.
        geloescht = nurErsten ? belegeEntfernen(*erster, *erster) : belegeEntfernen(von, letzte, gesperrt);
    } catch (...) {
        // The open tables are reset before the error goes on to the caller, which words it for the
        // clerk.
        nachFehlschlagZuruecksetzen(alleTabellen());
        throw;
    }
    kopf_->refresh();
    zeilenAktualisieren();
    return geloescht;
}
