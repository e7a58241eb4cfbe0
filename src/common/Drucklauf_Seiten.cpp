// The run of a print whose sheet kinds are pages of their own, each chosen
// by a tick of the dialog (a certificate's front and back side).
#include "common/Drucklauf.h"

#include "common/TfrmBelegdruck.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>

bool Drucklauf::seitenweiseAusfuehren()
{
    // The ticks give way to the progress bar while the pages print.
    QList<QCheckBox *> verborgen;
    for (const Druckhaekchen &haekchen : druck_.haekchen) {
        if (QCheckBox *box = dialog_.haekchen(haekchen.name); box && box->isVisible()) {
            box->setVisible(false);
            verborgen << box;
        }
    }
    struct Zeigen
    {
        QList<QCheckBox *> &boxen;
        ~Zeigen()
        {
            for (QCheckBox *box : boxen)
                box->setVisible(true);
        }
    } zeigen{verborgen};

    Druckeinstellungen &einstellungen = dialog_.einstellungen();
    dialog_.auftraege().setLaufDrucker(einstellungen.drucker());
    for (int blatt = 1; blatt <= druck_.blattarten.size(); ++blatt) {
        const Blattart &art = dialog_.blattart(blatt);
        if (!art.haekchen.isEmpty() && !dialog_.haekchenGesetzt(art.haekchen).value_or(false))
            continue;
        const QString seite = seitenart(blatt);
        if (!einstellungen.hatZeile(seite))
            continue;
        if (!art.frage.isEmpty()
            && ui::messageDlg(art.frage, ui::MessageType::Information, ui::Buttons::OkCancel) != ui::ModalResult::Ok)
            continue;
        const int anzahl = art.einmal ? 1 : kopien(blatt);
        for (int kopie = 1; kopie <= anzahl; ++kopie) {
            if (dialog_.haken().vorBlatt(dialog_, blatt))
                blattDrucken(blatt, kopie);
        }
    }
    dialog_.auftraege().auftragBeenden();
    return true;
}
