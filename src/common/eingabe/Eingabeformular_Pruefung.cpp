/*
 * Works out from rules about empty boxes whether the form may go on, for instance to printing. A
 * check first looks for a gap. Only when there is one does it show the clerk the dialog with the
 * points to tick, move the focus to a box, and answer by the dialog's result. Printing posts the
 * pending records before it runs the check it was handed.
 */
#include "common/eingabe/Eingabeformular.h"

#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ModalResult.h"

bool Eingabeformular::regelTrifftZu(const Pruefregel &regel) const
{
    int leer = 0;
    for (const QString &feld : regel.felder) {
        if (feldText(feld).isEmpty())
            ++leer;
    }
    // With two of three boxes empty, Leer and EinesLeer hold and AlleLeer does not. A rule without
    // boxes holds only as AlleLeer, since 0 equals 0.
    switch (regel.art) {
    case Pruefart::Leer:
    case Pruefart::EinesLeer:
        return leer > 0;
    case Pruefart::AlleLeer:
        return leer == regel.felder.size();
    }
    return false;
}

bool Eingabeformular::pruefen(const Pruefung &pruefung, bool an,
                              const std::function<int(const QStringList &angekreuzt)> &dialog)
{
    if (!an)
        return true;
    const Pruefpunkt *ersteLuecke = nullptr;
    for (const Pruefpunkt &punkt : pruefung.punkte) {
        // A point's own luecke stands in for its regel here. A point with keineLuecke never opens
        // the dialog, yet it can still be ticked in it below.
        if (!punkt.keineLuecke && regelTrifftZu(punkt.luecke.value_or(punkt.regel))) {
            ersteLuecke = &punkt;
            break;
        }
    }
    if (!ersteLuecke)
        return true;
    QStringList angekreuzt;
    for (const Pruefpunkt &punkt : pruefung.punkte) {
        if (!punkt.beschriftung.isEmpty() && regelTrifftZu(punkt.regel))
            angekreuzt << punkt.beschriftung;
    }
    const int ergebnis = dialog(angekreuzt);
    std::optional<Pruefregel> fokus = ersteLuecke->luecke.value_or(ersteLuecke->regel);
    if (!pruefung.fokusfolge.isEmpty()) {
        // Given a focus order, the gap no longer picks the box: the first rule that holds does,
        // and if none holds the focus stays put.
        fokus.reset();
        for (const Pruefregel &regel : pruefung.fokusfolge) {
            if (regelTrifftZu(regel)) {
                fokus = regel;
                break;
            }
        }
    }
    if (!fokus)
        return ergebnis != ui::ModalResult::Correct;
    QString feld = fokus->felder.value(0);
    if (pruefung.fokusfolge.isEmpty() && !ersteLuecke->fokus.isEmpty())
        feld = ersteLuecke->fokus;
    else if (fokus->art == Pruefart::EinesLeer) {
        // EinesLeer may hold because of a later box: with the first filled and the second empty,
        // the second gets the focus.
        for (const QString &kandidat : fokus->felder) {
            if (feldText(kandidat).isEmpty()) {
                feld = kandidat;
                break;
            }
        }
    }
    if (QWidget *control = steuerelementFuer(feld))
        fokusAuf(control);
    return ergebnis != ui::ModalResult::Correct;
}

void Eingabeformular::druckenNachPruefung(const std::function<bool()> &pruefung,
                                          const std::function<void()> &drucken)
{
    if (!postPendingRecords())
        return;
    if (pruefung && !pruefung())
        return;
    drucken();
}
