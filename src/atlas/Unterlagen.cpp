/*
 * Describes the master form for the table S_Unterlagen as data and opens it in two ways. The
 * declaration goes to the base class Stammformular, and the constructor then hides two menu
 * entries. ZeigeUnterlagen just runs the form, while WaehleUnterlage also shows the take-over
 * controls and copies the current row into the caller's record.
 */
#include "atlas/Unterlagen.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Characters.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace {

masterdata::Stammdeklaration unterlagenDeklaration()
{
    masterdata::Stammdeklaration d;
    d.name = u"frmUnterlagen"_s;
    d.titel = u"Unterlagen"_s;
    d.tabelle = u"S_Unterlagen"_s;
    d.hinweise = {u"Erste Unterlage"_s,     u"Vorherige Unterlage"_s,  u"Nächste Unterlage"_s,
                  u"Letzte Unterlage"_s,    u"Unterlage hinzufügen"_s, u"Aktuelle Unterlage löschen"_s,
                  u"Aktuelle Unterlage bearbeiten"_s};
    d.karte = {
        {.feld = u"Code"_s, .beschriftung = u"Code"_s, .zeichen = 8},
        {.feld = u"Quali"_s, .beschriftung = u"Qualifikation"_s, .zeichen = 8},
        {.feld = u"Text"_s, .beschriftung = u"Text"_s, .art = Feldart::Memo},
    };
    d.uebernahme = {u"BitBtn2"_s, u"BitBtn1"_s, u"Abbruch"_s, true};
    d.schliessenMenue = u"Schließen"_s;
    // Wide enough for the take-over buttons beside the navigator.
    d.groesse = {520, 450};
    return d;
}

} // namespace

TfrmUnterlagen::TfrmUnterlagen(QWidget *parent) : Stammformular(unterlagenDeklaration(), parent)
{
    // The document codes have neither search nor list print.
    for (const char *name : {"mnuDrucken", "mnuSuche"}) {
        // findChild gives null when the form has no action of that name, which is then passed
        // over.
        if (auto *eintrag = findChild<QAction *>(QLatin1String(name)))
            eintrag->setVisible(false);
    }
}

bool TfrmUnterlagen::WaehleUnterlage(TUnterlageRec &unterlage, QWidget *parent)
{
    TfrmUnterlagen form(parent);
    form.uebernahmeZeigen();
    // Ok on an empty table has no row to read, so the record is left as it was.
    if (form.showModal() != ui::ModalResult::Ok || form.Table1->isEmpty())
        return false;
    // A code of seven characters loses its last two.
    unterlage.Code = sys::leftCharacters(form.Table1->fieldByName(u"Code"_s).asString(), 5);
    unterlage.Quali = sys::leftCharacters(form.Table1->fieldByName(u"Quali"_s).asString(), 5);
    return true;
}

void ZeigeUnterlagen(QWidget *parent)
{
    TfrmUnterlagen form(parent);
    form.showModal();
}
