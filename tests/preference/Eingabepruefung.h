#pragma once

// The check of required boxes as the entry form runs it on closing: the
// dialog answered as the clerk does, and a form it kept open closed again.

#include "Praeferenzdaten.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"

#include "common/register/Belegformular.h"
#include "common/register/Pruefdialog.h"
#include "platform/db/Table.h"

#include <QCheckBox>

// The boxes to fill, but those in `leer`, `blank` holding a blank only.
inline QList<std::pair<QString, QString>> felderOhne(const QList<std::pair<QString, QString>> &alle,
                                                     const QStringList &leer, const QString &blank = {})
{
    QList<std::pair<QString, QString>> felder;
    for (const auto &[feld, wert] : alle) {
        if (!leer.contains(feld))
            felder << std::pair{feld, feld == blank ? QStringLiteral(" ") : wert};
    }
    return felder;
}

// What the check's dialog showed before the clerk answered it.
struct PruefdialogGezeigt
{
    QString name;            // its component name
    QString titel;
    QStringList haekchen;    // every tick's caption, in order
    QList<bool> sichtbar;    // whether each of them shows
    QStringList angekreuzt;

    QStringList sichtbareHaekchen() const
    {
        QStringList gezeigt;
        for (int i = 0; i < haekchen.size(); ++i) {
            if (sichtbar.value(i))
                gezeigt << haekchen[i];
        }
        return gezeigt;
    }
};

// Closes the form; the check's dialog is answered with `antwort`
// (ModalResult Cancel: "Schließen", Correct: "Korrigieren"), or must not
// come at all when `antwort` is 0.
inline PruefdialogGezeigt schliessenMitPruefung(Belegformular &form, int antwort)
{
    PruefdialogGezeigt gezeigt;
    ModalForms formulare;
    if (antwort) {
        formulare.whenShown<Pruefdialog>([&](Pruefdialog &dialog) {
            gezeigt.name = dialog.objectName();
            gezeigt.titel = dialog.windowTitle();
            for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
                gezeigt.haekchen << box->text();
                gezeigt.sichtbar << box->isVisibleTo(&dialog);
            }
            gezeigt.angekreuzt = dialog.angekreuzt();
            (antwort == ui::ModalResult::Correct ? dialog.Korrigieren : dialog.Schliessen)->click();
        });
    } else {
        formulare.failIfShown<Pruefdialog>();
    }
    form.setModalResult(ui::ModalResult::Cancel);
    EXPECT_TRUE(formulare.allShown());
    return gezeigt;
}

// Closes a form the check kept open, the family's switch `schalter` turned
// off first.
inline void ohnePruefungSchliessen(Belegformular &form, Praeferenzdaten &daten, const QString &schalter)
{
    if (!form.isVisible())
        return;
    daten.parameter(schalter, false);
    form.regie().regie().parameter().refresh();
    form.setModalResult(ui::ModalResult::Cancel);
}
