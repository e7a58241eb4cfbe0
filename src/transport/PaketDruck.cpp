#include "transport/Kurierdienst.h"
#include "transport/Paket.h"

#include "common/druck/Druckhaken.h"
#include "common/druck/TfrmBelegdruck.h"

using namespace Qt::StringLiterals;

namespace {

// What the card's print dialog does of its own: each copy adds its notice
// to the caption.
class PaketDruckhaken : public Druckhaken
{
public:
    void dialogGebaut(TfrmBelegdruck &dialog) override
    {
        dialog_ = &dialog;
    }
    bool vorBlatt(Drucklauf &, int) override
    {
        if (dialog_)
            dialog_->setWindowTitle(dialog_->windowTitle() + u"    Paketkarte - wird gedruckt !"_s);
        return true;
    }

private:
    // None where the card prints without its dialog.
    TfrmBelegdruck *dialog_ = nullptr;
};

// An amount ending at its right edge, "1.234,50"; where the card always
// shows one, an empty amount prints "0,00", elsewhere 0 and empty print
// nothing.
Druckposition paketBetrag(const QString &feld, int rechts, int y, bool immer)
{
    Druckposition position = kurierFeld(feld, rechts, y);
    position.ausrichtung = Ausrichtung::Rechts;
    position.format = Format::Betrag;
    position.leerAlsNull = immer;
    position.unterdrueckt = immer ? Unterdrueckt::Nichts : Unterdrueckt::Null;
    return position;
}

// The small "x" of a choice: where the field holds exactly that code. Any
// other value, none included, marks nothing.
Druckposition paketWahl(const QString &feld, const QString &code, int x, int y)
{
    Druckposition position = kurierKreuz(feld, x, y, code);
    position.feld = u"x"_s;
    return position;
}

Druckposition paketFlagge(const QString &feld, int x, int y)
{
    return kurierKreuz(feld, x, y, u"True"_s);
}

// Where the print writes the card, x and y in 0.1 mm from the sheet's
// top-left. BelegNr is not printed.
QList<Druckposition> paketPositionen()
{
    QList<Druckposition> p;
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"Von_%1"_s, 1, 4, 130, 150, 40);
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"An_%1"_s, 1, 4, 130, 400, 40);
    p << kurierFeld(u"Wert_11"_s, 1150, 390) << paketBetrag(u"Wert_21"_s, 1950, 390, true)
      << paketWahl(u"DMEUR1"_s, u"D"_s, 1980, 360) << paketWahl(u"DMEUR1"_s, u"E"_s, 1980, 400);
    p << kurierFeld(u"Nachname_1"_s, 1150, 510) << paketBetrag(u"Nachname_2"_s, 1950, 510, true)
      << paketWahl(u"DMEUR2"_s, u"D"_s, 1980, 470) << paketWahl(u"DMEUR2"_s, u"E"_s, 1980, 500);
    p << kurierFeld(u"Ktonr"_s, 1150, 610) << kurierFeld(u"Blz"_s, 1750, 610)
      << kurierFeld(u"Kontoin"_s, 1150, 690) << kurierFeld(u"Postbank"_s, 1750, 690);
    for (int zeile = 1; zeile <= 6; ++zeile) {
        const QString n = QString::number(zeile);
        const int y = 810 + 40 * (zeile - 1);
        p << kurierFeld(u"Bez_"_s + n, 130, y) << kurierFeld(u"Ur_"_s + n, 880, y)
          << kurierFeld(u"Zoll_"_s + n, 1300, y) << paketBetrag(u"Netto_"_s + n, 1840, y, false)
          << paketBetrag(u"Wert_"_s + n, 2080, y, false);
    }
    p << paketFlagge(u"W"_s, 130, 1070) << paketFlagge(u"Sc"_s, 470, 1070) << paketFlagge(u"G"_s, 770, 1070);
    p << paketFlagge(u"P"_s, 130, 1140) << paketFlagge(u"E"_s, 470, 1140) << paketFlagge(u"S"_s, 770, 1140);
    p << paketFlagge(u"1"_s, 130, 1230) << paketFlagge(u"2"_s, 770, 1230) << paketFlagge(u"3"_s, 130, 1300);
    // Returned at once, or after the days written beside the mark.
    Druckposition tage = kurierFeld(u"Nach"_s, 690, 1280);
    tage.bedingung = {.art = Bedingung::Art::Genau, .feld = u"4"_s, .wert = u"N"_s};
    p << paketWahl(u"4"_s, u"S"_s, 590, 1360) << paketWahl(u"4"_s, u"N"_s, 590, 1300) << tage;
    p << paketWahl(u"5"_s, u"P"_s, 180, 1360) << paketWahl(u"5"_s, u"L"_s, 820, 1360);
    p << paketFlagge(u"6"_s, 130, 1410);
    p << kurierFeld(u"Angabe"_s, 1360, 1070) << kurierFeld(u"Entspricht1"_s, 1410, 1130)
      << kurierFeld(u"Gewicht"_s, 1130, 1250) << kurierFeld(u"Ent"_s, 1350, 1250)
      << kurierFeld(u"Datum"_s, 1150, 1350);
    p << untereinander(Druckposition::keinTor, Quelle::Kopf, u"Ein%1"_s, 1, 3, 1650, 1150, 40);
    return p;
}

} // namespace

// Onto the pre-printed card, upright, no blank-paper variant; the first
// print of a user makes the row "PAKETKARTE" of the print settings, without
// a printer, so the printer set-up follows at once.
Belegart::Druck PaketDruck()
{
    Belegart::Druck druck = kurierDruck({.dialogName = u"frmpacket_d"_s,
                                         .seitenart = u"PAKETKARTE"_s,
                                         .einstellungen = u"PAKETKARTE*"_s,
                                         .formatSchluessel = {},
                                         .auftrag = u"Paketkarte"_s,
                                         .aufforderung = u"Bitte Paketkarte in den Drucker einlegen !"_s,
                                         .hoehe = 3,
                                         .positionen = paketPositionen()});
    druck.wahlen.clear();
    druck.ausrichtung.clear();
    druck.zeilenAnlegen = true;
    // The cancel button says "Abbruch".
    druck.abbruchText = u"Abbruch"_s;
    druck.haken = [] { return std::make_unique<PaketDruckhaken>(); };
    return druck;
}
