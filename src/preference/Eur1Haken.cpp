#include "preference/Eur1Haken.h"

#include "common/Belegformular.h"
#include "common/Programmzustand.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/StatusBar.h"

#include <QLabel>
#include <QVBoxLayout>

// The head of the front, top right as on the paper form: "EUR. 1" in
// Arial, 10 points, black and bold, the note below it in the form's labels.
void Eur1Haken::eingabeformularGebaut(Belegformular &formular)
{
    auto *kopf = new QWidget;
    auto *zeilen = new QVBoxLayout(kopf);
    auto *titel = new QLabel(QStringLiteral("EUR. 1"), kopf);
    titel->setObjectName(QStringLiteral("lblEur1"));
    titel->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    titel->setStyleSheet(QStringLiteral("color: black"));
    zeilen->addWidget(titel);
    auto *hinweis = new QLabel(QStringLiteral("Vor dem Ausfüllen Anmerkung auf der Rückseite beachten"), kopf);
    hinweis->setObjectName(QStringLiteral("lblHinweis"));
    ui::applyUserFont(hinweis, Erscheinungsbild().documentLabels);
    zeilen->addWidget(hinweis);
    zeilen->addStretch();
    formular.aufPapierSetzen(kopf, {1150, 200, 2000, 380});
    // The help texts of the back page are long.
    formular.statusBar()->setPanels({600, -1});
}
