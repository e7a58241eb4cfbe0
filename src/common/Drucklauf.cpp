#include "common/Drucklauf.h"

#include "common/Laufsummen.h"
#include "common/Linierung.h"
#include "common/RadioGroup.h"
#include "common/TfrmBelegdruck.h"
#include "platform/print/Canvas.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>

#include <utility>

Drucklauf::Drucklauf(TfrmBelegdruck &dialog)
    : dialog_(dialog)
    , druck_(dialog.art().druck)
    , gefragt_(druck_.aufforderungen.size(), false)
{
}

bool Drucklauf::ausfuehren()
{
    for (const Druckwahl &wahl : druck_.wahlen) {
        if (!wahl.ohneWahlMeldung.isEmpty() && dialog_.wahl(wahl.name)->itemIndex() < 0) {
            ui::showInformation(wahl.ohneWahlMeldung);
            return false;
        }
    }
    if (druck_.seitenweise)
        return seitenweiseAusfuehren();
    // A total that cannot be added up would stop the run halfway.
    if (db::Table *zeilen = dialog_.positionen()) {
        if (const QString meldung = laufsummenPruefen(druck_.summen, *zeilen); !meldung.isEmpty()) {
            ui::showError(meldung);
            return false;
        }
    }
    const std::optional<Blattbereich> blaetter = bereich();
    if (!blaetter)
        return false;
    // Without its row in the print settings there is nothing to print on.
    if (!dialog_.einstellungen().hatZeile(seitenart(blaetter->von)))
        return true;
    if (!fragen(blaetter->von))
        return schliessen_;
    if (!druck_.ohnePositionen.isEmpty() && dialog_.anzahlPositionen() == 0) {
        ui::showInformation(druck_.ohnePositionen);
        return true;
    }

    // The first sheet's prompts are asked already.
    bool gefragt = true;
    const auto vorBlatt = [this, &gefragt](int blatt) { return std::exchange(gefragt, false) || fragen(blatt); };
    const auto drucken = [this](int blatt, int kopie) {
        if (dialog_.haken().vorBlatt(dialog_, blatt))
            blattDrucken(blatt, kopie);
    };
    if (druck_.kopienfolge == Kopienfolge::JeBeleg) {
        const int anzahl = kopien(blaetter->von);
        for (int kopie = 1; kopie <= anzahl; ++kopie) {
            for (int blatt = blaetter->von; blatt <= blaetter->bis; ++blatt) {
                if (!vorBlatt(blatt))
                    return schliessen_;
                drucken(blatt, kopie);
            }
        }
    } else {
        for (int blatt = blaetter->von; blatt <= blaetter->bis; ++blatt) {
            if (!vorBlatt(blatt))
                return schliessen_;
            for (int kopie = 1, anzahl = kopien(blatt); kopie <= anzahl; ++kopie)
                drucken(blatt, kopie);
        }
    }
    dialog_.auftraege().auftragBeenden();
    return true;
}

std::optional<Blattbereich> Drucklauf::bereich()
{
    const int anzahl = dialog_.blaetter();
    const int wahl = dialog_.RadioGroup1->itemIndex();
    if (druck_.blattwahl == Blattwahl::Keine || wahl == TfrmBelegdruck::Alles)
        return Blattbereich{1, anzahl};
    const bool einzeln = wahl == TfrmBelegdruck::EineSeite;
    const QString von = (einzeln ? dialog_.Edit4 : dialog_.Edit2)->text();
    const QString bis = (einzeln ? dialog_.Edit4 : dialog_.Edit3)->text();
    QString meldung;
    std::optional<Blattbereich> blaetter = druck_.blattwahl == Blattwahl::Verweigern
                                               ? blattbereichLesen(von, bis, anzahl, &meldung)
                                               : blattbereichVonEinmal(von, bis, anzahl, &meldung);
    if (!blaetter)
        ui::showError(meldung);
    return blaetter;
}

bool Drucklauf::fragen(int blatt)
{
    using Blaetter = Aufforderung::Blaetter;
    for (int i = 0; i < druck_.aufforderungen.size(); ++i) {
        const Aufforderung &frage = druck_.aufforderungen[i];
        if (frage.medium >= 0 && frage.medium != dialog_.medium())
            continue;
        if ((frage.blaetter == Blaetter::Erstes && blatt != 1) || (frage.blaetter == Blaetter::Folgende && blatt == 1))
            continue;
        if (frage.wann == Aufforderung::Wann::EinmalJeLauf && gefragt_[i])
            continue;
        gefragt_[i] = true;
        if (ui::messageDlg(frage.text, ui::MessageType::Information, ui::Buttons::OkCancel) != ui::ModalResult::Ok) {
            schliessen_ = frage.abbruchSchliesst;
            return false;
        }
        if (frage.druckerWahl)
            dialog_.auftraege().druckerWaehlen(seitenart(blatt));
    }
    return true;
}

void Drucklauf::blattDrucken(int blatt, int kopie)
{
    const Blattart &art = dialog_.blattart(blatt);
    const TfrmBelegdruck::Blattfortschritt fortschritt(dialog_, art.fortschritt);
    print::JobOptions optionen;
    if (!druck_.ausrichtung.isEmpty() && dialog_.wahlIndex(druck_.ausrichtung) > 0)
        optionen.orientation = print::Orientation::Landscape;
    print::Canvas &canvas =
        dialog_.auftraege().auftragBeginnen(seitenart(blatt), art.auftrag.text(dialog_.belegNr()), optionen);
    canvas.setOffset(canvas.offset() + art.verschiebung);
    canvas.setBrushStyle(print::BrushStyle::Clear);
    canvas.setFontColor(Qt::black);
    dialog_.fortschrittSchritt();
    if (dialog_.weissesPapier() && art.formular)
        art.formular().zeichnen(canvas);
    dialog_.haken().zeichnen(dialog_, canvas, dialog_.kontext(blatt, kopie), Druckhaken::Teil::Formular);
    dialog_.fortschrittSchritt();
    dialog_.blattInhaltDrucken(canvas, blatt, kopie);
    dialog_.auftraege().auftragBeenden();
}

QString Drucklauf::seitenart(int blatt) const
{
    const QString eigene = dialog_.blattart(blatt).seitenart;
    if (!eigene.isEmpty() || druck_.seitenarten.isEmpty())
        return eigene;
    return druck_.seitenarten.first().name;
}

int Drucklauf::kopien(int blatt)
{
    const QString art = seitenart(blatt);
    return dialog_.einstellungen().hatZeile(art) ? dialog_.auftraege().kopien(art) : 0;
}
