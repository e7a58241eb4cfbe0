// What a clerk sees: every form and dialog the main window opens, with the
// registers' commands, entry and item forms and lookups, shown at their
// default size and looked at (Bildschirmgang.h). The pictures go into the
// build folder ("screens") or RAZAZU_SCREENS_DIR.

#include "Bestand.h"
#include "Bildschirmgang.h"
#include "Hauptfenster.h"

#include "atlas/EpasDruck.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ProgramStyle.h"

#include <QMenuBar>
#include <QTranslator>

namespace {

using Bildschirm = Hauptfenster;

// Entries that leave the program or start another one.
const QStringList nichtAusloesen{
    QStringLiteral("mnuEnde"),           QStringLiteral("pmBeenden"),     QStringLiteral("mnuReorganisation"),
    QStringLiteral("mnuOnlineUpdate"),   QStringLiteral("mnuHandbuch"),   QStringLiteral("mnuInhalt"),
    QStringLiteral("mnuZahlungsauftrag"),
};

TEST_F(Bildschirm, JedesFormularZeigtSeineFelderUndKnoepfeLesbar)
{
    bestandAnlegen(daten());
    // The program's look and its German Qt texts (the file dialog's, the
    // standard buttons'), and the real dialogs, so that they are looked at too.
    ui::installProgramStyle();
    QTranslator *qtTexte = ui::installGermanQtTranslations();
    ui::DialogService *skript = ui::setDialogService(nullptr);

    QString ausgabe = qEnvironmentVariable("RAZAZU_SCREENS_DIR");
    if (ausgabe.isEmpty())
        ausgabe = QStringLiteral(RAZAZU_SCREENS_DEFAULT_DIR);
    Bildschirmgang gang(ausgabe);

    auto main = gezeigt();
    gang.ansehen(main.get(), QStringLiteral("Hauptfenster"));
    for (QAction *eintrag : Bildschirmgang::eintraege(main->menuBar())) {
        if (!eintrag->isEnabled() || nichtAusloesen.contains(eintrag->objectName()))
            continue;
        gang.ausloesen(bildschirm::ohneKuerzel(eintrag->text()).trimmed(), [eintrag] { eintrag->trigger(); });
    }
    // The parcel card's choice pops up rather than opening a submenu.
    for (QAction *eintrag : Bildschirmgang::eintraege(main->pmPaketkarte)) {
        if (eintrag->isEnabled())
            gang.ausloesen(bildschirm::ohneKuerzel(eintrag->text()).trimmed(), [eintrag] { eintrag->trigger(); });
    }
    for (auto *knopf : main->findChildren<ui::SpeedButton *>()) {
        if (!knopf->isEnabled() || !knopf->isVisibleTo(main.get()) || nichtAusloesen.contains(knopf->objectName()))
            continue;
        gang.ausloesen(bildschirm::ohneKuerzel(knopf->text()).trimmed(), [knopf] { knopf->click(); });
    }
    // The EPAS print, which the ATLAS entry form opens: its print-fields
    // dialog and its print form on the master record the register made.
    gang.ausloesen(QStringLiteral("EPAS-Drucken"), [] {
        TEpasDruckParameter felder;
        ZeigeEpasFelder(felder);
    });
    gang.ausloesen(QStringLiteral("EPAS-Drucken > Druck EPAS"), [] {
        EpasDruckformZeigen(int(Belegart::MasterFormularNr), {}, db::Database::alias(QStringLiteral("Z_Tavero")));
    });
    ui::setDialogService(skript);
    if (qtTexte) {
        QCoreApplication::removeTranslator(qtTexte);
        delete qtTexte;
    }

    for (const auto &[form, befund] : gang.fehler)
        ADD_FAILURE() << form.toStdString() << ":\n  " << befund.join(QStringLiteral("\n  ")).toStdString();
    // The walk reached the entry forms of the families built.
    erreicht(gang.gesehen, {QStringLiteral("> Ausfuhranmeldung"), QStringLiteral("> Versandanmeldung"),
                            QStringLiteral("> CMR-Frachtbrief"), QStringLiteral("> EUR. 1"), QStringLiteral("> EUR. Med"),
                            QStringLiteral("> Einfuhranmeldung"), QStringLiteral("> Deutscher Paket Dienst DPD"),
                            QStringLiteral("> TNT Express - Worldwide"), QStringLiteral("> TNT-Express Inland"),
                            QStringLiteral("> Paketkarte"), QStringLiteral("> Einheitspapier T2L"),
                            QStringLiteral("> Einheitspapier T5 (Zusatzblatt)"),
                            QStringLiteral("> A. T. A. Carnet"),
                            QStringLiteral("> IMO-Erklärung für gefährliche Güter"),
                            QStringLiteral("> Shipper`s Declaration for Dangerous Goods"),
                            QStringLiteral("> D.V. 1"),
                            QStringLiteral("> Summarische Anmeldung"),
                            QStringLiteral("> Angaben zum Nachweis der Rückwareneigenschaft"),
                            QStringLiteral("> Anschreibungsmitteilung beim Anschreibeverfahren"),
                            QStringLiteral("> Gestellung Ausfuhrsendung"),
                            QStringLiteral("> Sammel Zoll-Anmeldung (0415 / 0416)"),
                            QStringLiteral("> Ergänzende Zollanmeldung > Ergänzende Zollanmeldung"),
                            QStringLiteral("> Speditions-/Versandauftrag > Positionen"),
                            QStringLiteral("> Lieferschein > Packstücke und Warenbezeichnung"),
                            QStringLiteral("> Logistik Kopf-Daten > Logistik Positions-Daten"),
                            QStringLiteral("> Auftragsdaten > Artikelpositionen"),
                            QStringLiteral("> Auftragsdaten > Packstücke"),
                            QStringLiteral("> Auftragsdaten > Eingabe für Summen-Berechnung"),
                            QStringLiteral("> Atlas Ausfuhranmeldung"),
                            QStringLiteral("> Atlas Ausfuhranmeldung > Packstücke und Warenbezeichnung"),
                            QStringLiteral("> frmExportAuswahl"),
                            QStringLiteral("> Packstücke und Warenbezeichnung > Unterlagen"),
                            QStringLiteral("> Packliste > Packliste Positionen")});
    beenden(*main);
}

} // namespace
