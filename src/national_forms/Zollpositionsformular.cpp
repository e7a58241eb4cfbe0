#include "national_forms/Zollpositionsformular.h"

#include "common/register/Positionsformular.h"
#include "common/eingabe/Seitenwahl.h"
#include "national_forms/Zollabgaben.h"
#include "common/eingabe/NeueZeile.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace zollposition {

namespace {

QLabel *beschriftung(Positionsformular &formular, const QString &name)
{
    return formular.findChild<QLabel *>(name);
}

ui::DataEdit *edit(Positionsformular &formular, const QString &feld)
{
    return qobject_cast<ui::DataEdit *>(formular.steuerelement(u"DBEdit"_s + feld));
}

void fokusAuf(Positionsformular &formular, const QString &feld)
{
    if (QWidget *ziel = formular.steuerelementFuer(feld))
        formular.fokusAuf(ziel);
}

} // namespace

void einrichten(Positionsformular &formular, const QList<QString> &ueberschriften)
{
    // The captions of the computation block keep a line's height, empty or
    // not, so its columns' lines stay level whatever the headings say.
    for (QLabel *label : formular.findChildren<QLabel *>()) {
        if (label->objectName().startsWith(u"Label"_s) && !label->wordWrap())
            label->setMinimumHeight(label->fontMetrics().height());
    }
    // The headings belong to the sheet: typed on its first position (1, 5,
    // 9 ...), shown above the columns on every one.
    const QStringList felder{u"Hinzu_a"_s, u"Abzugs_a"_s, u"Hinzu_b"_s, u"Abzugs_b"_s};
    for (int i = 0; i < felder.size(); ++i) {
        QLabel *label = beschriftung(formular, u"Label"_s + felder[i]);
        if (!label)
            continue;
        label->setText(ueberschriften.value(i));
        if (ui::DataEdit *kopf = edit(formular, felder[i]))
            QObject::connect(kopf, &ui::DataEdit::exited, label, [label, kopf] { label->setText(kopf->text()); });
    }
    // Hidden on the sheet's other positions, the headings keep their room:
    // the form stands alike for every position.
    if (QFrame *kopf = formular.kastenVon(u"Spaltenüberschriften"_s)) {
        QSizePolicy platz = kopf->sizePolicy();
        platz.setRetainSizeWhenHidden(true);
        kopf->setSizePolicy(platz);
    }
    formular.setKastenSichtbar(u"Spaltenüberschriften"_s, (formular.position() - 1) % 4 == 0);

    if (ui::DataEdit *zollwert = edit(formular, u"ZollwertDM"_s)) {
        QObject::connect(zollwert, &ui::DataEdit::exited, &formular, [&formular, zollwert] {
            if (!zollwert->text().trimmed().isEmpty())
                return;
            ui::messageDlg(u"Feld 'Zollwert' enthält ungültige Daten!"_s, ui::MessageType::Error, ui::Buttons::Ok);
            QTimer::singleShot(0, zollwert, [&formular] { fokusAuf(formular, u"ZollwertDM"_s); });
        });
    }

    if (QHBoxLayout *zeile = formular.zeileVon(u"LabelSumme"_s)) {
        auto *knopf = new QPushButton(u"Berechnen"_s);
        knopf->setObjectName(u"btnBerechnen"_s);
        // A rate typed wrong is "Berechnen"'s to name: clicking the button
        // leaves the focus, and the text, in the rate's edit.
        knopf->setFocusPolicy(Qt::NoFocus);
        zeile->insertWidget(0, knopf);
        QObject::connect(knopf, &QPushButton::clicked, &formular, ui::guarded([&formular] { berechnen(formular); }));
    }
    if (Seitenwahl *seiten = formular.seiten())
        seiten->zeigen(0);
}

void berechnen(Positionsformular &formular)
{
    std::array<QString, 3> saetze;
    std::array<double, 3> uebertraege{};
    for (int k = 0; k < 3; ++k) {
        saetze[k] = formular.feldText(zollabgaben::satzFelder[k]);
        uebertraege[k] = formular.uebertrag(zollabgaben::betragsFelder[k]);
    }
    const zollabgaben::Abgaben abgaben =
        zollabgaben::berechnen(formular.feldText(u"ZollwertDM"_s), saetze, uebertraege);
    if (!abgaben.meldung.isEmpty()) {
        ui::messageDlg(abgaben.meldung, ui::MessageType::Error, ui::Buttons::Ok);
        fokusAuf(formular, abgaben.fokusFeld);
    }
    db::Table *position = formular.tabelle(Datenquelle::Positionen);
    if (!position)
        return;
    // Amounts that come out as stored write nothing.
    const bool offen = position->setWhereChanged([&] {
        for (int k = 0; k < 3; ++k) {
            db::Field &betrag = position->fieldByName(zollabgaben::betragsFelder[k]);
            if (abgaben.betraege[k])
                betrag.setAsFloat(*abgaben.betraege[k]);
            else
                betrag.clear();
        }
    });
    for (int k = 0; k < 3; ++k) {
        if (QLabel *summe = beschriftung(formular, u"LabelSumme%1"_s.arg(k + 1)))
            summe->setText(abgaben.summen[k]);
    }
    // A rate the clerk is to put right stays typed in its edit; the post
    // waits until it is.
    if (offen && abgaben.meldung.isEmpty())
        unterwegsBuchen(position);
}

} // namespace zollposition
