/*
 * Shows which required boxes were found empty, as groups of ticked captions, and returns the
 * clerk's choice. PruefdialogZeigen derives the groups from the family's declaration, builds the
 * dialog, ticks and hides parts of it and runs it modally. Check boxes of all groups share one
 * flat list and are found by caption text alone, whereas groups are addressed by their index in
 * the order given.
 */
#include "common/register/Pruefdialog.h"

#include "common/belegart/Belegart.h"

#include "common/dienste/Programmzustand.h"
#include "platform/ui/SpeedButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

Pruefdialog::Pruefdialog(const QString &titel, const QList<Gruppe> &gruppen, QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(titel);
    auto *layout = new QVBoxLayout(body());
    auto *reihe = new QHBoxLayout;
    layout->addLayout(reihe);
    for (const Gruppe &g : gruppen) {
        auto *rahmen = new QGroupBox(g.titel, body());
        auto *spalte = new QVBoxLayout(rahmen);
        for (const QString &beschriftung : g.beschriftungen) {
            auto *kaestchen = new QCheckBox(beschriftung, rahmen);
            // Read at full contrast, yet the ticks only show what the check
            // found: no focus, no mouse.
            kaestchen->setFocusPolicy(Qt::NoFocus);
            kaestchen->setAttribute(Qt::WA_TransparentForMouseEvents);
            spalte->addWidget(kaestchen);
            kaestchen_ << kaestchen;
        }
        reihe->addWidget(rahmen);
        // Appended in step with the input, so index 0 is the first group passed in; the visibility
        // calls in PruefdialogZeigen rely on that.
        gruppen_ << rahmen;
    }
    const bool gerahmt = Erscheinungsbild().framedSpeedButtons;
    auto *schliessen = new ui::SpeedButton(QStringLiteral("Schliessen"), QStringLiteral("Schließen"), body());
    auto *korrigieren = new ui::SpeedButton(QStringLiteral("Korrigieren"), QStringLiteral("Korrigieren"), body());
    schliessen->setFlat(!gerahmt);
    korrigieren->setFlat(!gerahmt);
    Schliessen = schliessen;
    Korrigieren = korrigieren;
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    knoepfe->addWidget(korrigieren);
    layout->addLayout(knoepfe);
    setButtonResult(Schliessen, ui::ModalResult::Cancel);
    setButtonResult(Korrigieren, ui::ModalResult::Correct);
    setEscapeCloses(true);
}

void Pruefdialog::ankreuzen(const QStringList &beschriftungen)
{
    // Every box is set, not just the named ones, so ticks of an earlier call vanish. A caption
    // present in two groups is ticked in both, and one without a box is ignored.
    for (QCheckBox *kaestchen : std::as_const(kaestchen_))
        kaestchen->setChecked(beschriftungen.contains(kaestchen->text()));
}

void Pruefdialog::setGruppeSichtbar(int gruppe, bool sichtbar)
{
    // value() yields null for an index out of range, so a caller may address group 1 even when the
    // family has no check of its lines.
    if (QGroupBox *rahmen = gruppen_.value(gruppe))
        rahmen->setVisible(sichtbar);
}

void Pruefdialog::setBeschriftungSichtbar(const QString &beschriftung, bool sichtbar)
{
    if (QCheckBox *box = kaestchen(beschriftung))
        box->setVisible(sichtbar);
}

QCheckBox *Pruefdialog::kaestchen(const QString &beschriftung) const
{
    // The first match wins: of a caption standing in two groups, only the box in the earlier group
    // is found, and so hidden.
    for (QCheckBox *box : kaestchen_) {
        if (box->text() == beschriftung)
            return box;
    }
    return nullptr;
}

QStringList Pruefdialog::angekreuzt() const
{
    QStringList ergebnis;
    for (QCheckBox *kaestchen : kaestchen_) {
        // Visibility plays no part: a ticked box that was hidden is still reported.
        if (kaestchen->isChecked())
            ergebnis << kaestchen->text();
    }
    return ergebnis;
}

namespace {

QStringList beschriftungen(const Pruefung &pruefung)
{
    QStringList liste;
    for (const Pruefpunkt &punkt : pruefung.punkte) {
        // A point without a caption gets no check box, as there would be no text to show or find
        // it by.
        if (!punkt.beschriftung.isEmpty())
            liste << punkt.beschriftung;
    }
    return liste;
}

} // namespace

int PruefdialogZeigen(const Belegart &art, const QStringList &angekreuzt, bool position, QWidget *parent)
{
    const QStringList eigene = art.pruefdialog.beschriftungen;
    // The dialog's own captions, where declared, replace those of the entry form's check only; the
    // lines' group is derived from its points in either case.
    QList<Pruefdialog::Gruppe> gruppen{
        {art.pruefung.gruppe, eigene.isEmpty() ? beschriftungen(art.pruefung) : eigene}};
    if (!art.positionsPruefung.leer())
        gruppen << Pruefdialog::Gruppe{art.positionsPruefung.gruppe, beschriftungen(art.positionsPruefung)};
    Pruefdialog dialog(art.pruefdialog.titel, gruppen, parent);
    dialog.setObjectName(art.pruefdialog.name);
    dialog.ankreuzen(angekreuzt);
    // For the entry form (position false) group 0 shows alone. For a line form group 1 shows, with
    // group 0 beside it unless gruppenEinzeln is set.
    dialog.setGruppeSichtbar(0, !position || !art.pruefdialog.gruppenEinzeln);
    dialog.setGruppeSichtbar(1, position);
    for (const QString &beschriftung : art.pruefdialog.verborgen)
        dialog.setBeschriftungSichtbar(beschriftung, false);
    return dialog.showModal();
}
