/*
 * Drives the packing list's line form through sixteen rounds, one for each combination of opening
 * button, refused text, committed or uncommitted box, and way of closing. A round rebuilds list 4
 * with a single line, opens its entry form through TfrmRegiePackliste and clicks the button that
 * brings up the modal line form. A callback registered beforehand operates that form and records
 * what happened on closing. The checks on the form and on the stored rows follow after the click
 * has returned.
 */
#include "Packlistendaten.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/RecordingDialogs.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "orders/TfrmRegiePackliste.h"
#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace packlistenzeilenschluss {

using Zeilenschluss = PacklistenTest;

// Finds a box by the database field it is bound to, ignoring case, so the test needs no widget
// names. Boxes without a field are passed over. The result is null when none matches, so the
// caller has to check it.
ui::DataEdit *boxVon(QWidget &form, const QString &feld)
{
    for (ui::DataEdit *edit : form.findChildren<ui::DataEdit *>())
        if (edit->field() && edit->field()->name().compare(feld, Qt::CaseInsensitive) == 0)
            return edit;
    return nullptr;
}

// The packing list's line form as its entry form opens it ("bearbeiten" or
// a new line): a refused date or weight, left or still in its box, then the
// window's close button or "Schließen". The form closes at once, saying
// nothing more; the refused text alone goes: the line keeps its date and
// weight, a new line is stored without it.
TEST_P(Zeilenschluss, TheLineFormClosesAtOnceAndDropsOnlyTheRefusedText)
{
    for (const char *knopf : {"sbPosBearbeiten", "sbPosHinzufuegen"})
        for (const auto &[feld, text] : {std::pair{u"datu"_s, u"31.02.2026"_s}, std::pair{u"brutto"_s, u"abc"_s}})
            for (const bool verlassen : {true, false})
                for (const bool fensterknopf : {true, false}) {
                    SCOPED_TRACE(std::string(knopf) + ", " + text.toStdString() + (verlassen ? ", left" : ", in its box")
                                 + (fensterknopf ? ", window's close button" : ", Schließen"));
                    // The line added in one round would otherwise still be there in the next and
                    // spoil the lists compared below.
                    daten->datenbank.execute(u"DELETE FROM \"B_PALI\" WHERE \"belegnr\" = 4"_s);
                    daten->datenbank.execute(u"DELETE FROM \"B_PALI2\" WHERE \"belegnr\" = 4"_s);
                    daten->packliste(4, u"03.04.2024"_s);
                    daten->position(4, u"1"_s, u"KISTE"_s, u"Schrauben"_s, 12.5, 10.0);
                    const QStringList datum = daten->positionen(4, u"datu"_s);
                    TfrmRegiePackliste regie(daten->datenbank);
                    auto form = eingabeOeffnen(regie, 4, u"BelegNr: 4"_s);
                    ModalForms formulare;
                    // Starts as true, so a line form that never appeared fails the check below
                    // instead of passing unnoticed.
                    bool blieb = true;
                    QStringList beimSchluss;
                    // Has to be registered before the click further down, because the form is
                    // modal and is operated from within that click.
                    formulare.whenShown<Positionsformular>([&](Positionsformular &zeile) {
                        ui::DataEdit *box = boxVon(zeile, feld);
                        ASSERT_NE(box, nullptr);
                        {
                            // Catches the dialogs raised while typing and leaving the box. Its
                            // scope ends before the second recorder starts, which keeps them out
                            // of beimSchluss.
                            RecordingDialogs beimTippen;
                            zeile.fokusAuf(box);
                            QApplication::processEvents();
                            eintippen(box, text);
                            if (verlassen)
                                box->commit();
                            QApplication::processEvents();
                        }
                        RecordingDialogs dialoge;
                        if (fensterknopf)
                            zeile.close();
                        else
                            zeile.Schliessen1->trigger();
                        QApplication::processEvents();
                        beimSchluss = dialoge.messages;
                        blieb = zeile.isVisible();
                        // A form that stayed open is ended here so that the click can return and
                        // the failure be reported.
                        if (blieb)
                            zeile.setModalResult(ui::ModalResult::Cancel);
                    });
                    namens<ui::SpeedButton>(*form, QString::fromLatin1(knopf))->click();
                    EXPECT_FALSE(blieb) << "the line form keeps the clerk";
                    EXPECT_EQ(beimSchluss, QStringList());
                    // knopf is a plain character pointer; the string_view makes the comparison one
                    // of text, not of addresses.
                    const bool neu = std::string_view(knopf) == "sbPosHinzufuegen";
                    EXPECT_EQ(daten->positionen(4, u"auftrnr"_s), neu ? (QStringList{u"1"_s, u"2"_s}) : QStringList{u"1"_s});
                    EXPECT_EQ(daten->positionen(4, u"datu"_s).value(0), datum.value(0));
                    EXPECT_EQ(daten->positionen(4, u"brutto"_s).value(0), u"12.5"_s);
                    if (neu) {
                        // The header's date, as a new line takes it; no weight.
                        EXPECT_EQ(daten->positionen(4, u"datu"_s).value(1).left(10), u"2024-04-03"_s);
                        EXPECT_EQ(daten->positionen(4, u"brutto"_s).value(1), QString());
                    }
                    form->setModalResult(ui::ModalResult::Cancel);
                }
}

SPEICHER_TESTS(Zeilenschluss);

} // namespace packlistenzeilenschluss
