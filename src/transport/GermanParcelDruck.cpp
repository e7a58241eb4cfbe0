#include "transport/GermanParcel.h"

#include "common/druck/Druckhaken.h"
#include "common/druck/Drucklauf.h"
#include "common/druck/Druckjob.h"
#include "platform/print/Canvas.h"
#include "transport/Kurierdienst.h"

using namespace Qt::StringLiterals;

namespace {

// A stored orientation below 0 chooses neither: the printer keeps its own
// and the label prints at the sheet's corner, without centring or the page
// kind's offsets.
class GermanParcelDruckhaken : public Druckhaken
{
public:
    void zeichnen(Drucklauf &lauf, print::Canvas &canvas, const Druckkontext &, Teil teil) override
    {
        if (teil == Teil::Formular && lauf.job().wahlen.value(kurierFormatWahl, -1) < 0)
            canvas.setOffset({0, 0});
    }
};

// Where the label takes its values, x and y in 0.1 mm, upright and across
// alike: the recipient (line 7 a line lower than the others), customer
// number and contents, packages, weight, the date, and the sender.
QList<Druckposition> germanParcelPositionen()
{
    QList<Druckposition> p;
    for (int zeile = 1; zeile <= 6; ++zeile)
        p << kurierFeld(u"GP1_%1"_s.arg(zeile), 750, 260 + 40 * zeile);
    p << kurierFeld(u"GP1_7"_s, 750, 560) << kurierFeld(u"GP2_1"_s, 750, 680) << kurierFeld(u"GP3_1"_s, 960, 680)
      << kurierFeld(u"GP4_1"_s, 750, 800) << kurierFeld(u"GP5_1"_s, 750, 880) << kurierFeld(u"Datum"_s, 730, 980, 3);
    for (int zeile = 1; zeile <= 6; ++zeile)
        p << kurierFeld(u"GP6_%1"_s.arg(zeile), 950, 730 + 40 * zeile, 4);
    return p;
}

} // namespace

// Onto the carrier's label, one job per copy after one prompt; a stored
// orientation above the last item prints across. A missing row "GERMAN
// PARCEL" is made, so the printer check never acts on another page kind's
// row.
Belegart::Druck GermanParcelDruck()
{
    Belegart::Druck druck = kurierDruck({.dialogName = u"frmGerman_d"_s,
                                         .seitenart = u"GERMAN PARCEL"_s,
                                         .einstellungen = u"GERMAN PARCEL*"_s,
                                         .formatSchluessel = u"German_DruckFormat"_s,
                                         .auftrag = u"German Parcel"_s,
                                         .aufforderung = u"Bitte Paketaufkleber German Parcel in Drucker einlegen !"_s,
                                         .positionen = germanParcelPositionen()});
    druck.zeilenAnlegen = true;
    druck.dialogTitel = u"EUR1 - DRUCK"_s;
    druck.wahlen[0].darueberLetzter = true;
    druck.haken = [] { return std::make_unique<GermanParcelDruckhaken>(); };
    return druck;
}
