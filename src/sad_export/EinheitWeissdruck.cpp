// The export declaration on blank paper: each sheet of the form set drawn
// with the data written into it, the back pages, the test print.
#include "sad_export/EinheitDruck.h"

#include "common/Belegdruck.h"
#include "common/Programmzustand.h"
#include "common/TfrmBelegdruck.h"
#include "common/Util.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/print/Canvas.h"
#include "platform/print/PrintJob.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "sad_export/Ausfuhranmeldung.h"
#include "private/Einheit_dTabellen.h"

#include <QLineEdit>

namespace {

// The common title of these print jobs; formularDrucken appends the copy, so copy 3 ends in "
// Seite:3".
const QString auftragsTitel = print::jobTitle(QStringLiteral("Ausfuhrmeldung"));

// Gives a fresh page its starting state, for fronts and backs alike. The clear brush keeps
// rectangles from filling over what lies beneath them.
void blattBeginnen(print::Canvas &canvas)
{
    canvas.setBrushStyle(print::BrushStyle::Clear);
    canvas.setPen(1);
    canvas.setFontColor(Qt::black);
}

// Draws the stamp as a frame from 1450 to 2000 across and 30 to 270 down, split into three rows of
// 80. The middle row, 110 to 190, is left without text.
void zollstellenStempelZeichnen(print::Canvas &canvas)
{
    const Programmzustand &optionen = programmzustand();
    canvas.setPen(6);
    canvas.rectangle(1450, 30, 2000, 270);
    canvas.setPen(3);
    canvas.line(1450, 110, 2000, 110);
    canvas.line(1450, 190, 2000, 190);
    canvas.line(1575, 30, 1575, 110);
    canvas.line(1750, 110, 1750, 190);
    canvas.line(1845, 190, 1845, 270);
    canvas.setPen(1);
    canvas.setFont(QStringLiteral("Arial"), 5, print::FontStyle::Bold);
    // Centred on the first cell: 1450 to 1575 has its middle at about 1513, 30 to 110 at 70.
    canvas.textOut(1513 - canvas.textWidth(QStringLiteral("DE")) / 2, 70 - canvas.textHeight() / 2, QStringLiteral("DE"));
    // Centres a text between links and links + breite. In the cell 1575/425 a text 125 wide starts
    // at 1575 + 150 = 1725; one wider than the cell gets a negative margin and runs over both
    // edges.
    const auto mittig = [&canvas](int links, int breite, int y, const QString &text) {
        canvas.textOut(links + (breite - canvas.textWidth(text)) / 2, y, text);
    };
    canvas.setFont(QStringLiteral("Arial"), 2.5, print::FontStyle::Bold);
    // The left edges and widths repeat the ruling above: 1575 + 425 and 1845 + 155 both end at
    // 2000, 1450 + 395 at the divider 1845. Moving a line means changing these numbers too.
    mittig(1575, 425, 40, optionen.Zollamt1);
    mittig(1575, 425, 75, optionen.Zollamt2);
    mittig(1450, 395, 200, optionen.ZollamtAn1);
    mittig(1450, 395, 235, optionen.ZollamtAn2);
    canvas.setFont(QStringLiteral("Arial"), 3.5, print::FontStyle::Bold);
    mittig(1845, 155, 210, optionen.ZollamtNr);
}

// One empty option is enough to leave out the whole stamp, so it is never drawn half filled.
bool zollstellenStempelGesetzt()
{
    const Programmzustand &optionen = programmzustand();
    return !optionen.Zollamt1.isEmpty() && !optionen.Zollamt2.isEmpty() && !optionen.ZollamtAn1.isEmpty()
        && !optionen.ZollamtAn2.isEmpty() && !optionen.ZollamtNr.isEmpty();
}

} // namespace

// Every sheet of every copy of the set is a job of its own, sheet 1 in
// copies 1 to n, then sheet 2 in copies 1 to n, and so on; with a duplex
// printer the backs join the jobs of sheet 1 in copies 1 and 4.
void EinheitDruck::weissDrucken(TfrmBelegdruck &dialog, Druckauftraege &auftraege)
{
    const int saetze = aeSet();
    // The test print takes sheet 1 in each copy and leaves before the duplex question and before
    // the form number is stored.
    if (testdruck_) {
        for (int kopie = 1; kopie <= saetze; ++kopie)
            formularDrucken(dialog, auftraege, kopie);
        return;
    }
    // The answer is asked once per run and kept in einAuftrag_, which the sheet functions read for
    // the duplex setting and, on sheet 1, for the backs.
    einAuftrag_ = ui::messageDlg(QStringLiteral("Verfügt Ihr Drucker über eine Dupplex-Funktion?"),
                                 ui::MessageType::Confirmation, ui::Buttons::YesNo) == ui::ModalResult::Yes;
    // The master record prints sheet 1 only. With 2 sets and 4 copies the order is 1 2 3 4, 1 2 3
    // 4; without a count the loop does not run.
    if (dialog.istMaster()) {
        const std::optional<int> anzahl =
            anzahlAbfragen(ui::programTitle(), QStringLiteral("Bitte Anzahl Formularsätze eingeben!"));
        for (int satz = 0; anzahl && satz < *anzahl; ++satz)
            for (int kopie = 1; kopie <= saetze; ++kopie)
                formularDrucken(dialog, auftraege, kopie);
    } else {
        const int kopien = auftraege.kopien(seiteErste);
        // A round is one complete declaration. With 2 rounds, 3 sheets and 4 copies that makes 2 x
        // 3 x 4 = 24 calls, one job each.
        for (int runde = 0; runde < kopien; ++runde) {
            for (int blatt = 1; blatt <= dialog.blaetter(); ++blatt) {
                for (int kopie = 1; kopie <= saetze; ++kopie) {
                    // The check box concerns sheet 1 alone; the continuation sheets are still
                    // drawn with their ruling.
                    if (blatt == 1 && CheckBox1->isChecked())
                        ersteSeiteDrucken(dialog, auftraege);
                    else if (blatt == 1)
                        formularDrucken(dialog, auftraege, kopie);
                    else
                        ergaenzungsblattDrucken(dialog, auftraege, blatt, kopie);
                }
            }
        }
    }
    einAuftrag_ = false;
    aenrSpeichern(dialog);
}

void EinheitDruck::aenrSpeichern(TfrmBelegdruck &dialog)
{
    db::Table &kopf = dialog.kopf();
    // A record already being edited or inserted is left in that state; the post below then stores
    // its pending changes together with the form number.
    if (kopf.state() == db::DatasetState::Browse)
        kopf.edit();
    kopf.fieldByName(QStringLiteral("AENR")).setAsString(Edit1->text());
    kopf.post();
}

// Sheet 1 of copy j: the ruling, the customs office's stamp where the
// options name it, the data, and in one job with a duplex printer the back.
void EinheitDruck::formularDrucken(TfrmBelegdruck &dialog, Druckauftraege &auftraege, int kopie)
{
    const TfrmBelegdruck::Blattfortschritt fortschritt(dialog, 5);
    print::Canvas &canvas = auftraege.auftragBeginnen(seiteErste, auftragsTitel + QStringLiteral(" Seite:%1").arg(kopie),
                                                      {.duplex = einAuftrag_});
    blattBeginnen(canvas);
    // The ruling goes first so that the stamp and the data are drawn over it.
    ersteSeiteFormular(kopie).zeichnen(canvas);
    if (testdruck_) {
        // Same height as the "Nr" that ersteSeiteEigenes puts at 660, 50, so both parts stand to
        // its right on one line.
        canvas.setFont(QStringLiteral("Arial"), 3.7);
        canvas.textOutPitched(762, 50, QStringLiteral("AE"), 26);
        canvas.textOutPitched(889, 50, QStringLiteral("TEST123"), 26);
    }
    if (zollstellenStempelGesetzt())
        zollstellenStempelZeichnen(canvas);
    dialog.fortschrittSchritt();
    dialog.blattInhaltDrucken(canvas, 1, kopie);
    // Copy 1 gets the form's back and copy 4 the instructions; copies 2 and 3 have no second page.
    // The page must be added before the job is ended, or it would not be the reverse of this
    // sheet.
    if (!testdruck_ && einAuftrag_ && (kopie == 1 || kopie == 4)) {
        print::Canvas &rueckseite = auftraege.neueSeite(seiteErste, auftragsTitel);
        blattBeginnen(rueckseite);
        (kopie == 1 ? rueckseiteFormular() : anleitungFormular()).zeichnen(rueckseite);
    }
    dialog.fortschrittSchritt();
    auftraege.auftragBeenden();
}

void EinheitDruck::ergaenzungsblattDrucken(TfrmBelegdruck &dialog, Druckauftraege &auftraege, int blatt, int kopie)
{
    // Runs before the job is opened and before this sheet's contents are drawn.
    vorBlatt(dialog, blatt);
    const TfrmBelegdruck::Blattfortschritt fortschritt(dialog, 4);
    print::Canvas &canvas = auftraege.auftragBeginnen(seiteFolge, auftragsTitel, {.duplex = einAuftrag_});
    blattBeginnen(canvas);
    folgeseiteFormular(kopie).zeichnen(canvas);
    dialog.fortschrittSchritt();
    dialog.blattInhaltDrucken(canvas, blatt, kopie);
    auftraege.auftragBeenden();
}

// Sheet 1 onto a pre-stamped set: the form is on it already.
void EinheitDruck::ersteSeiteDrucken(TfrmBelegdruck &dialog, Druckauftraege &auftraege)
{
    const TfrmBelegdruck::Blattfortschritt fortschritt(dialog, 3);
    print::Canvas &canvas = auftraege.auftragBeginnen(seiteErste, auftragsTitel);
    // No ruling and no stamp are drawn here, and no copy number is passed, so each copy of the set
    // gets the same call.
    dialog.blattInhaltDrucken(canvas, 1);
    auftraege.auftragBeenden();
}

// Gives no value when the clerk declines the warning; otherwise the result of the count question
// is passed on as it is.
std::optional<int> EinheitDruck::rueckseiteAbfragen()
{
    if (!ui::confirm(QStringLiteral("Wenn Sie über einen Dupplex-Drucker verfügen, brauchen Sie die Rückseiten "
                                    "nicht mehr einzeln drucken!\r\nDennoch fortsetzen?")))
        return std::nullopt;
    return anzahlAbfragen(ui::programTitle(), QStringLiteral("Bitte geben Sie die Anzahl ein!"));
}

// Prints one back page by itself, with print jobs of its own rather than those of a running
// declaration.
void EinheitDruck::rueckseiteEinzeln(TfrmBelegdruck &dialog, const Linierung &seite, int anzahl)
{
    Druckauftraege auftraege(dialog.einstellungen());
    auftraege.druckerWaehlen(seiteErste);
    einAuftrag_ = false;
    // No copies, no page.
    if (anzahl < 1)
        return;
    // The count goes to the job as its number of copies, so the page is drawn only once.
    print::Canvas &canvas = auftraege.auftragBeginnen(seiteErste, auftragsTitel, {.copies = anzahl});
    blattBeginnen(canvas);
    seite.zeichnen(canvas);
    auftraege.auftragBeenden();
}

// One form set on blank paper on the printer the clerk chooses, with "AE"
// and "TEST123" after "Nr"; the dialog stays open on "Formular".
void EinheitDruck::testdruck(TfrmBelegdruck &dialog)
{
    Druckauftraege auftraege(dialog.einstellungen());
    // Leaving here changes nothing yet: the test flag and the medium are set only after a printer
    // has been chosen.
    if (!auftraege.druckerWaehlen(seiteErste))
        return;
    testdruck_ = true;
    dialog.setMedium(EinheitMedium::WeissesPapier);
    // Resets the flag and the medium in its destructor, so this also happens when printing ends in
    // an exception. Otherwise the next real print would still take the test path.
    struct Zurueck
    {
        EinheitDruck *haken;
        TfrmBelegdruck &dialog;
        ~Zurueck()
        {
            haken->testdruck_ = false;
            dialog.setMedium(EinheitMedium::Formular);
        }
    } zurueck{this, dialog};
    // With testdruck_ set this takes the short branch at the top of weissDrucken.
    weissDrucken(dialog, auftraege);
    auftraege.auftragBeenden();
}
