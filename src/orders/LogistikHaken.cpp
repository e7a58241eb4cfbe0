/*
 * Adds the logistics behaviour to forms that are already built: the import on the register, the
 * follow-up menu on the entry form and the locking of lines in box 44 on the position form. The
 * locking is worked out anew from both check boxes each time, so one helper serves the first
 * display and every click.
 */
#include "orders/LogistikHaken.h"

#include "common/register/Belegformular.h"
#include "common/eingabe/Feldbau.h"
#include "common/register/Folgebelegmenue.h"
#include "common/register/Positionsformular.h"
#include "orders/LogistikImport.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"


using namespace Qt::StringLiterals;

void LogistikHaken::registerGebaut(TfrmRegie &regie)
{
    // The register may have no such button, and then only the offer below remains. With regie as
    // context the connection ends together with it, which keeps the captured reference valid.
    if (ui::SpeedButton *knopf = regie.zusatzbefehl(u"bbtImport"_s)) {
        knopf->setEnabled(true);
        QObject::connect(knopf, &QAbstractButton::clicked, &regie,
                         ui::guarded([&regie] { LogistikImportieren(regie, Importanlass::Knopf); }));
    }
    const QString frage =
        u"Sie haben die Möglichkeit Daten zu importieren !\n        Wollen Sie die Daten importieren?"_s;
    if (ui::messageDlg(frage, ui::MessageType::Confirmation, ui::Buttons::YesNo)
        == ui::ModalResult::Yes)
        LogistikImportieren(regie, Importanlass::Angebot);
}

// "&Wechseln": the documents a record becomes.
void LogistikHaken::eingabeformularGebaut(Belegformular &formular)
{
    FolgebelegmenueBauen(formular, LogistikFolgebelege(), formular.Schliessen1);
}

namespace {

// Box 44 of a position: as many declarations ticked, so many pairs of lines
// taken from the top; a pair taken by a click is emptied, a record shown
// keeps what it holds.
void zeilenpaareAnwenden(Positionsformular &formular, bool leeren)
{
    int angekreuzt = 0;
    for (const QString &name : {u"DBCheckBoxF44_10"_s, u"DBCheckBoxF44_11"_s}) {
        // A control that is absent or of another type counts as not ticked.
        if (auto *kaestchen = qobject_cast<ui::DataCheckBox *>(formular.steuerelement(name)))
            angekreuzt += kaestchen->fieldChecked() ? 1 : 0;
    }
    for (int paar = 0; paar < 2; ++paar) {
        const bool frei = angekreuzt <= paar;
        for (int zeile = 1; zeile <= 2; ++zeile) {
            QWidget *edit = formular.steuerelement(u"DBEditF44_%1"_s.arg(paar * 2 + zeile));
            if (!edit)
                continue;
            // The test for content avoids writing to a field that is already empty.
            if (!frei && leeren && !feldwert(edit).isEmpty())
                feldSchreiben(edit, QString());
            edit->setEnabled(frei);
        }
    }
}

} // namespace

// clicked comes from the user's action and not from setChecked, so showing a record does not empty
// its lines.
void LogistikHaken::positionsformularGebaut(Positionsformular &formular)
{
    for (const QString &name : {u"DBCheckBoxF44_10"_s, u"DBCheckBoxF44_11"_s}) {
        if (auto *kaestchen = qobject_cast<ui::DataCheckBox *>(formular.steuerelement(name)))
            QObject::connect(kaestchen, &QAbstractButton::clicked, &formular,
                             ui::guarded([&formular] { zeilenpaareAnwenden(formular, true); }));
    }
    zeilenpaareAnwenden(formular, false);
}
