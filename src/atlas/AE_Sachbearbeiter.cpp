/*
 * Shows a small dialog for the contact details of one of four parties, edited directly in the
 * record behind the given data source. The number art selects the field prefix,
 * SachbearbeiterFelder turns it into five field names, and the form builds one row per name.
 */
#include "atlas/AE_Sachbearbeiter.h"

#include "platform/ui/DataControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The order must match the titles in the constructor. For example, art 1 gives EXP_Stellung,
// EXP_Bearbeiter, EXP_EMail, EXP_Telefax and EXP_Telefon; a value outside 0 to 3 gives an empty
// list.
QStringList SachbearbeiterFelder(int art)
{
    static const QStringList vorsilben{u"ANM"_s, u"EXP"_s, u"VER"_s, u"SUB"_s};
    if (art < 0 || art >= vorsilben.size())
        return {};
    const QString &v = vorsilben[art];
    // The subcontractor's fax field is spelt so in the table.
    return {v + u"_Stellung"_s, v + u"_Bearbeiter"_s, v + u"_EMail"_s,
            art == 3 ? u"SUB_Felefax"_s : v + u"_Telefax"_s, v + u"_Telefon"_s};
}

TAE_SachbearbeiterFrm::TAE_SachbearbeiterFrm(int art, db::DataSource &kopf, QWidget *parent) : ui::Form(parent)
{
    setObjectName(u"AE_SachbearbeiterFrm"_s);
    setWindowTitle(u"AE_SachbearbeiterFrm"_s);
    setEnterMovesFocus(true);
    auto *raster = new QFormLayout;
    const QStringList titel{u"Stellung:"_s, u"Sachbearbeiter:"_s, u"eMail:"_s, u"Telefax:"_s, u"Telefon:"_s};
    const QStringList namen = SachbearbeiterFelder(art);
    // Counting by the names keeps an unknown art harmless: the list is empty, and the dialog shows
    // only its OK button.
    for (int i = 0; i < namen.size(); ++i) {
        auto *edit = new ui::DataEdit(u"DBEdit%1"_s.arg(i + 1), &kopf, namen[i], body());
        edit->setMaxLength(35);
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 36);
        felder << edit;
        raster->addRow(new QLabel(titel[i], body()), edit);
    }
    BitBtn1 = new QPushButton(u"OK"_s, body());
    BitBtn1->setObjectName(u"BitBtn1"_s);
    setButtonResult(BitBtn1, ui::ModalResult::Ok);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(body());
    layout->addLayout(raster);
    layout->addLayout(knoepfe);
}

// The result is 1 however the dialog was closed, so it tells the caller nothing about the user's
// choice.
int ZeigeSachbearbeiter(int art, db::DataSource &kopf, QWidget *parent)
{
    TAE_SachbearbeiterFrm dialog(art, kopf, parent);
    // Closed by its window's button too, what was typed stays.
    dialog.onClose = [&dialog](int) { ui::commitPendingInput(&dialog); };
    dialog.showModal();
    return 1;
}
