// The register the families share acts on the certificate the clerk
// highlighted, however he pointed at it: "&Löschen" proposes it and deletes
// it, "&Bearbeiten" and Enter open it, "&Drucken" prints it.
#include "Eur1daten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/Nummerndialog.h"
#include "support/PointingWays.h"

#include "common/druck/TfrmBelegdruck.h"
#include "common/register/Belegformular.h"
#include "common/dienste/TSR_dbGrid.h"
#include "preference/TfrmRegieEUR1.h"
#include "platform/ui/SpeedButton.h"

#include <QPushButton>

namespace {

class HervorgehobenerBeleg : public Eur1Test, public Druckumgebung
{
protected:
    HervorgehobenerBeleg() : Druckumgebung({QStringLiteral("EUR1"), QStringLiteral("EUR RÜCKSEITE")}) {}
};

// One row of the command table. The name goes into the trace, and tun runs the command and returns
// the number it acted on, which the test compares with 3.
struct Befehl
{
    const char *name;
    // Acts on the register; answers the certificate acted on.
    std::function<int(TfrmRegie &regie, Eur1daten &daten)> tun;
};

// Runs oeffnen and returns the number the register stood on while the entry form was open. The
// handler is registered first because the form is dealt with while oeffnen is still running; it
// notes the number and cancels. If no form appears the result stays 0, which matches no
// certificate from 1 to 5.
int geoeffnet(TfrmRegie &regie, const std::function<void()> &oeffnen)
{
    int nummer = 0;
    ModalForms formulare;
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        nummer = regie.kopf().field(0).asInteger();
        form.setModalResult(ui::ModalResult::Cancel);
    });
    oeffnen();
    return nummer;
}

const Befehl befehle[] = {
    {"Löschen",
     [](TfrmRegie &regie, Eur1daten &daten) {
         ModalForms formulare;
         QString vorgeschlagen;
         nummernAntworten(formulare, {}, {}, &vorgeschlagen);
         regie.bbtLoeschen->click();
         const QList<int> belege = daten.belege();
         int geloescht = 0;
         // The deleted certificate is found by its absence: with 1, 2, 4 and 5 left the result is
         // 3. Nothing missing gives 0, and two or more missing give -1, so a command that deletes
         // too much also fails.
         for (int nummer = 1; nummer <= 5; ++nummer)
             if (!belege.contains(nummer))
                 geloescht = geloescht ? -1 : nummer;
         // arg() replaces both %1 markers, so deleting certificate 3 expects the proposal "3/3".
         EXPECT_EQ(vorgeschlagen, QStringLiteral("%1/%1").arg(geloescht));
         return geloescht;
     }},
    {"Bearbeiten",
     [](TfrmRegie &regie, Eur1daten &) { return geoeffnet(regie, [&] { regie.bbtAendern->click(); }); }},
    {"Enter",
     [](TfrmRegie &regie, Eur1daten &) {
         return geoeffnet(regie, [&] { windowsystem::key(regie.dbgrRegie, Qt::Key_Return); });
     }},
    {"Drucken",
     [](TfrmRegie &regie, Eur1daten &) {
         QString titel;
         ModalForms formulare;
         // The title is read while the dialog is up, and the dialog is then cancelled, so the
         // command is judged by the number in its title alone.
         formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
             titel = druck.windowTitle();
             druck.BtnAbbruch->click();
         });
         regie.bbtDrucken->click();
         const QString vorne = QStringLiteral("Druck Eur1 - Belegnummer: ");
         EXPECT_TRUE(titel.startsWith(vorne)) << titel.toStdString();
         return titel.mid(vorne.size()).toInt();
     }},
};

// Certificates 1 to 5, the list on certificate 1; each way of pointing at
// certificate 3, then each command: it acts on certificate 3.
TEST_P(HervorgehobenerBeleg, EveryCommandActsOnTheCertificateHighlightedHoweverItWasPointedAt)
{
    for (const pointing::Way &weg : pointing::ways()) {
        for (const Befehl &befehl : befehle) {
            SCOPED_TRACE(std::string(weg.name) + ", " + befehl.name);
            // Each round starts from the same five certificates, since "Löschen" takes one away.
            // The condition spares masterNr and anything above it.
            daten->datenbank.execute(QStringLiteral("DELETE FROM %1 WHERE %2 < ?")
                                         .arg(daten->datenbank.quote(daten->name), daten->datenbank.quote(daten->schluessel)),
                                     {masterNr});
            for (int nummer = 1; nummer <= 5; ++nummer)
                daten->bescheinigung(nummer, QStringLiteral("Empfänger %1").arg(nummer));
            TfrmRegieEUR1 regie(daten->datenbank);
            regie.resize(700, 500);
            regie.show();
            regie.kopf().first();
            QApplication::processEvents();
            ui::DataGrid &liste = *regie.dbgrRegie;
            liste.setFocus();
            const int von = liste.currentRecordRow();
            ASSERT_EQ(regie.kopf().field(0).asInteger(), 1);
            // The numbers run from 1 to 5 in list order, so two rows below certificate 1 is
            // certificate 3. The next line confirms the highlight before the command runs, which
            // separates a failed pointing from a failed command.
            weg.point(liste, von, von + 2, QStringLiteral("3"));
            EXPECT_EQ(liste.cellText(liste.currentIndex().row(), 0), QStringLiteral("3"));
            EXPECT_EQ(befehl.tun(regie, *daten), 3);
            regie.setModalResult(ui::ModalResult::Cancel);
        }
    }
}

} // namespace

SPEICHER_TESTS(HervorgehobenerBeleg);
