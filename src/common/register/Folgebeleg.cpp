/*
 * Creates a follow-up document in a target register, or opens the one already stored under the
 * number. A caller may register the source document first; the creation takes it, settles the
 * number, asks about overwriting, and checks the source again inside the write before filling the
 * new document. The entry form opens last. The variant that takes a family name builds the target
 * window itself and then follows the same path.
 */
#include "common/register/Folgebeleg.h"

#include "common/register/BelegKopieren.h"
#include "common/belegart/Familien.h"
#include "common/dienste/Nachsehen.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"

#include <utility>

namespace {

// The source registered last and not yet taken, else null. It is not owned here: the object
// registers itself and must outlive the creation that takes it.
Folgebelegquelle *aktiveQuelle = nullptr;

} // namespace

// The number is fixed now, so moving the source register later does not change which document is
// checked. A source already active is kept in `vorher_`, which lets sources nest.
Folgebelegquelle::Folgebelegquelle(Belegregister &quelle)
    : quelle_(quelle), nummer_(quelle.aktuelleNummer()), vorher_(std::exchange(aktiveQuelle, this))
{
}

Folgebelegquelle::~Folgebelegquelle()
{
    // Puts the outer source back even if this one was taken; nested sources must therefore end in
    // reverse order.
    aktiveQuelle = vorher_;
}

Folgebelegquelle *Folgebelegquelle::nehmen()
{
    // Taking empties the slot, so one registration serves one creation.
    return std::exchange(aktiveQuelle, nullptr);
}

void Folgebelegquelle::nachsehen() const
{
    db::Database &datenbank = quelle_.datenbank();
    // Held before the look: the other way round, the source could be deleted between the look and
    // the write.
    datenbank.holdForWriting(quelle_.art().tabellen.kopf);
    if (!quelle_.vorhanden(nummer_))
        throw db::RecordGoneError();
}

Belegnummernwahl BelegnummerPruefen(Belegregister &ziel, int nummer, const Ueberschreibfrage &frage)
{
    if (!ziel.vorhanden(nummer))
        return Belegnummernwahl::Anlegen;
    // A question without a placeholder is shown as it stands.
    const QString text = frage.text.contains(QLatin1String("%1")) ? frage.text.arg(nummer) : frage.text;
    const int antwort = ui::messageDlg(text, ui::MessageType::Warning,
                                       frage.mitAbbrechen ? ui::Buttons::YesNoCancel : ui::Buttons::YesNo);
    if (antwort == ui::ModalResult::Yes)
        return Belegnummernwahl::Ueberschreiben;
    // With a cancel button, an answer that is neither yes nor no stops; without one, whatever is
    // not yes opens the stored document.
    if (frage.mitAbbrechen && antwort != ui::ModalResult::No)
        return Belegnummernwahl::Abbrechen;
    return Belegnummernwahl::Oeffnen;
}

bool FolgebelegErstellen(TfrmRegie &ziel, int nummer, const Folgebelegfuellung &fuellen, const Folgebelegart &art)
{
    // Taken before the first return, so a refused creation leaves no source behind for the next
    // one.
    const Folgebelegquelle *quelle = Folgebelegquelle::nehmen();
    Belegregister &regie = ziel.regie();
    qint64 zielnummer = nummer;
    if (art.nummer == Folgebelegnummer::ErsteFreieAb)
        zielnummer = regie.ersteFreieNummerAb(nummer);
    else if (art.nummer == Folgebelegnummer::NachDerHoechsten)
        zielnummer = regie.nummerNachDerHoechsten();
    // Under the master record's number the target's own master would be
    // replaced.
    if (zielnummer < 1 || (!regie.art().regie.ohneMaster && zielnummer >= Belegart::MasterFormularNr)) {
        // `ohneMaster` lifts only the upper limit; numbers below 1 are refused in any case.
        ui::showInformation(QStringLiteral("Aus dem Master-Formular wird kein Beleg angelegt."));
        return false;
    }
    if (art.nummer == Folgebelegnummer::Quelle) {
        switch (BelegnummerPruefen(regie, int(zielnummer), art.frage)) {
        case Belegnummernwahl::Abbrechen:
            return false;
        case Belegnummernwahl::Oeffnen:
            if (!nachgesehen([&] { return regie.kopf().findKey({zielnummer}); }))
                return false;
            // True here means an existing document was opened, not that one was created.
            ziel.Bearbeiten();
            return true;
        case Belegnummernwahl::Ueberschreiben:
        case Belegnummernwahl::Anlegen:
            break;
        }
    }
    // A number of the target's own is drawn again inside the write, where no
    // other workstation can take it meanwhile.
    const auto ziehen = [&]() -> qint64 {
        // If the first draw gave 7 and another workstation stores 7 meanwhile, this one gives 8,
        // if that is free.
        if (art.nummer == Folgebelegnummer::ErsteFreieAb)
            return regie.ersteFreieNummerAb(nummer);
        return regie.nummerNachDerHoechsten();
    };
    // The source as the write finds it, after every question asked.
    const auto mitQuelle = [&](Belegregister &neu) {
        // A source gone by now throws before `fuellen` has written anything.
        if (quelle)
            quelle->nachsehen();
        fuellen(neu);
    };
    const bool angelegt = mitMeldung(
        [&] {
            ui::WaitCursor warten;
            if (art.nummer == Folgebelegnummer::Quelle)
                regie.folgebelegAnlegen(zielnummer, mitQuelle, art.anfang);
            else
                zielnummer = regie.folgebelegUnterFreierNummer(ziehen, mitQuelle, art.anfang);
        },
        QStringLiteral("Der Beleg %1 wurde nicht angelegt. Es wurde nichts gespeichert.").arg(zielnummer));
    if (!angelegt)
        return false;
    if (!art.hinweis.isEmpty())
        ui::showInformation(art.hinweis);
    ziel.Bearbeiten();
    return true;
}

bool FolgebelegErstellen(const QString &familie, db::Database &datenbank, int nummer,
                         const Folgebelegfuellung &fuellen, const Folgebelegart &art)
{
    const Belegart *zielart = familieNamens(familie);
    if (!zielart) {
        ui::showError(QStringLiteral("Die Belegart \"%1\" ist nicht eingerichtet.").arg(familie));
        return false;
    }
    std::unique_ptr<TfrmRegie> ziel;
    try {
        ui::WaitCursor warten;
        // Only building the window is guarded here; a lock error from the creation itself does not
        // end in this handler.
        ziel = std::make_unique<TfrmRegie>(*zielart, datenbank);
    } catch (const db::LockError &fehler) {
        ui::showError(fehler.message());
        return false;
    }
    // The window lives until this call returns, so the entry form opened within it still has its
    // register.
    return FolgebelegErstellen(*ziel, nummer, fuellen, art);
}
