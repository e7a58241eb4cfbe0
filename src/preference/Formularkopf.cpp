/*
 * Stacks the head's lines as labels in a widget without a parent and hands it to the form's paper
 * page.
 */
#include "preference/Formularkopf.h"

#include "common/Belegformular.h"
#include "common/Programmzustand.h"
#include "platform/ui/Appearance.h"

#include <QLabel>
#include <QVBoxLayout>

void formularkopfSetzen(Belegformular &formular, const QList<Kopfzeile> &zeilen, const Papierplatz &platz)
{
    auto *kopf = new QWidget;
    auto *spalte = new QVBoxLayout(kopf);
    for (const Kopfzeile &zeile : zeilen) {
        auto *label = new QLabel(zeile.text, kopf);
        label->setObjectName(zeile.name);
        // A title keeps its black Arial whatever label font the user has set.
        if (zeile.titel) {
            label->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
            label->setStyleSheet(QStringLiteral("color: black"));
        } else {
            ui::applyUserFont(label, Erscheinungsbild().documentLabels);
        }
        spalte->addWidget(label);
    }
    // The stretch takes the spare height, so the labels stay together at the top.
    spalte->addStretch();
    formular.aufPapierSetzen(kopf, platz);
}
