#include "transport/Dpd.h"
#include "transport/Kurierdienst.h"

using namespace Qt::StringLiterals;

namespace {

// Where the print writes the label, x and y in 0.1 mm from the sheet's
// top-left, the same upright and across: the consignee and the shipment in
// 3.5 mm, the date in 3 mm, the sender in 4 mm (its first line beside the
// customer number). BelegNr is not printed.
QList<Druckposition> dpdPositionen()
{
    QList<Druckposition> p = untereinander(Druckposition::keinTor, Quelle::Kopf, u"D1_%1"_s, 1, 5, 720, 370, 40, 3.5);
    p << kurierFeld(u"D2_1"_s, 720, 670, 3.5) << kurierFeld(u"D3_1"_s, 1050, 670, 3.5)
      << kurierFeld(u"D4_1"_s, 720, 790, 3.5) << kurierFeld(u"D5_1"_s, 720, 890, 3.5)
      << kurierFeld(u"Datum"_s, 720, 990, 3);
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"D6_%1"_s, 1, 5, 950, 790, 40, 4);
    return p;
}

} // namespace

// Onto DPD's own label; the row "DPD" of the print settings is the user's
// own.
Belegart::Druck DpdDruck()
{
    Belegart::Druck druck = kurierDruck({.dialogName = u"frmDPD_D"_s,
                                         .seitenart = u"DPD"_s,
                                         .einstellungen = u"DPD*"_s,
                                         .formatSchluessel = u"DPD_DruckFormat"_s,
                                         .auftrag = u"DPD"_s,
                                         .aufforderung = u"Bitte Paketaufkleber DPD in Drucker einlegen !"_s,
                                         .positionen = dpdPositionen()});
    druck.dialogTitel = u"EUR1 - DRUCK"_s;
    return druck;
}
