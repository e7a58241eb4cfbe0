/*
 * Builds the texts above the boxes as widgets once the entry form exists, and adjusts the column
 * line of box 4. Each text becomes a frame with one label per line, handed to the form under its
 * box title and paper rectangle.
 */
#include "sad_import_transit/AbmeldungHaken.h"

#include "common/Belegformular.h"
#include "common/Programmzustand.h"
#include "platform/ui/Appearance.h"
#include "sad_import_transit/Abmeldung.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A frameless part of the form: its lines in the form's label font.
QFrame *abmeldungText(const QString &name, const QStringList &zeilen)
{
    // The labels are children of the frame, which itself starts without a parent. The stretch
    // added last keeps the lines at the top when the box is taller than its text.
    auto *rahmen = new QFrame;
    rahmen->setObjectName(name);
    auto *spalte = new QVBoxLayout(rahmen);
    spalte->setContentsMargins(6, 2, 6, 2);
    spalte->setSpacing(0);
    for (const QString &zeile : zeilen) {
        auto *label = new QLabel(zeile, rahmen);
        label->setWordWrap(true);
        ui::applyUserFont(label, Erscheinungsbild().documentLabels);
        spalte->addWidget(label);
    }
    spalte->addStretch();
    return rahmen;
}

} // namespace

void AbmeldungHaken::eingabeformularGebaut(Belegformular &formular)
{
    formular.kastenSetzen(AbmeldungKopfzeile(), abmeldungText(u"lblKopfzeile"_s, {AbmeldungKopfzeile()}),
                          {170, 100, 2020, 150});
    QFrame *titel = abmeldungText(u"lblTitel"_s, AbmeldungTitel());
    // The title in larger type above the note.
    if (auto *ueberschrift = titel->findChild<QLabel *>()) {
        // findChild yields the label created first, which is the heading. Its size builds on the
        // user's label font set in abmeldungText, so 8 points become 12; this has to follow that
        // call.
        QFont schrift = ueberschrift->font();
        schrift.setPointSize(schrift.pointSize() + 4);
        schrift.setBold(true);
        ueberschrift->setFont(schrift);
    }
    titel->setFrameStyle(QFrame::Box | QFrame::Plain);
    formular.kastenSetzen(AbmeldungTitel().first(), titel, {170, 150, 980, 520});
    formular.kastenSetzen(u"Fußnoten"_s, abmeldungText(u"lblFussnoten"_s, AbmeldungFussnoten()),
                          {170, 520, 2020, 740});
    // The column line of box 4 whole, as the paper has it.
    if (auto *spalten = qobject_cast<QLabel *>(formular.steuerelement(u"lblSpalten"_s))) {
        spalten->setWordWrap(false);
        // With wrapping off, Minimum makes the full text width the least width, so a narrow layout
        // cannot squeeze the line.
        spalten->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
}
