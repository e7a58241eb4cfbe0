#include "national_forms/Zollanmeldung0512Haken.h"

#include "common/register/Belegformular.h"
#include "common/register/Positionsformular.h"
#include "common/register/TfrmRegie.h"
#include "common/register/Zeilensummen.h"
#include "national_forms/TfrmFormular.h"
#include "national_forms/Zollformular.h"
#include "national_forms/Zollpositionsformular.h"
#include "national_forms/Zollsummen.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WaitCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// "Berechnen" writes the import VAT with two decimals from box 5's rate, and
// a plain 0 without one: the box shows what it wrote.
void einfuhrumsatzsteuerZeigen(Belegformular &formular)
{
    auto *eust = qobject_cast<ui::DataEdit *>(formular.steuerelement(u"DBEditAbgabenZus_6"_s));
    if (!eust)
        return;
    const bool satz = !formular.regie().regie().kopf().fieldByName(u"S5_1"_s).asString().trimmed().isEmpty();
    eust->setDisplayFormat(satz ? zollformular::zweiStellen : QString());
}

} // namespace

bool Zollanmeldung0512Haken::vorBearbeiten(TfrmRegie &regie)
{
    db::Table &kopf = regie.kopf();
    TfrmFormular auswahl(kopf.fieldByName(u"Formular"_s).asString(), &regie);
    if (auswahl.showModal() != ui::ModalResult::Ok)
        return false;
    formular_ = auswahl.formular();
    // The form chosen as stored writes nothing.
    if (kopf.setWhereChanged([&] { kopf.fieldByName(u"Formular"_s).setAsString(formular_); }))
        kopf.post();
    return true;
}

void Zollanmeldung0512Haken::eingabeformularGebaut(Belegformular &formular)
{
    // The procedure boxes belong to form 0514 alone; 0512 names its purpose
    // in the title line instead.
    const bool verfahren = formular_ == u"0514"_s;
    for (const QString &name : {u"DBCheckBoxS0_1"_s, u"DBCheckBoxS0_2"_s, u"LabelS0_3"_s, u"DBEditS0_3"_s}) {
        if (QWidget *steuerelement = formular.steuerelement(name))
            steuerelement->setVisible(verfahren);
    }
    formular.setKastenSichtbar(u"Verfahren"_s, verfahren);
    if (!verfahren) {
        if (auto *titel = formular.findChild<QLabel *>(u"Label9"_s))
            titel->setText(u"für die Überführung von Warem \nin den freien Verkehr"_s);
    }
    if (QHBoxLayout *zeile = formular.zeileVon(u"DBEditBetragInBuchstaben2"_s)) {
        auto *knopf = new QPushButton(u"Berechnen"_s);
        knopf->setObjectName(u"btnBerechnen"_s);
        zeile->addWidget(knopf);
        zeile->addStretch();
        QObject::connect(knopf, &QPushButton::clicked, &formular, [&formular] { berechnen(formular); });
    }
    einfuhrumsatzsteuerZeigen(formular);
}

void Zollanmeldung0512Haken::positionenGeaendert(Belegformular &formular)
{
    // Box 33 is declared; the list then stands on the first position.
    if (!zaehlerUndSummenSpeichern(formular))
        return;
    if (db::Table *positionen = formular.regie().regie().positionen())
        positionen->first();
}

void Zollanmeldung0512Haken::positionsformularGebaut(Positionsformular &formular)
{
    auto *eingabe = qobject_cast<Belegformular *>(formular.parent());
    Belegregister &regie = formular.regie().regie();
    db::Table &positionen = *regie.positionen();
    const int position = formular.position();
    const bool neu = eingabe && eingabe->positionen().neu();
    // A new position takes the headings of the last sheet so far; it may
    // start a sheet of its own, where the clerk changes them.
    const QList<QString> ueberschriften = zollsummen::ueberschriften(regie, neu ? position - 1 : position);
    if (neu && position > 1) {
        const bool gebucht = positionen.state() == db::DatasetState::Browse;
        if (gebucht)
            positionen.edit();
        const QStringList felder{u"Hinzu_a"_s, u"Abzugs_a"_s, u"Hinzu_b"_s, u"Abzugs_b"_s};
        for (int i = 0; i < felder.size(); ++i)
            positionen.fieldByName(felder[i]).setAsString(ueberschriften[i]);
        if (gebucht)
            positionen.post();
    }
    zollposition::einrichten(formular, ueberschriften);
}

void Zollanmeldung0512Haken::berechnen(Belegformular &formular)
{
    ui::WaitCursor warten;
    Belegregister &regie = formular.regie().regie();
    if (const std::optional<Zeilenfehler> fehler = zollsummen::berechnen(regie))
        zeilenfehlerZeigen(formular, regie, *fehler);
    einfuhrumsatzsteuerZeigen(formular);
    if (db::Table *positionen = regie.positionen())
        positionen->first();
}
