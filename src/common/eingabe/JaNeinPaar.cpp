/*
 * Ties two check boxes to one database field. Data changes come in through the link and end in
 * anzeigen, which sets both boxes from the stored value; clicks go out through geklickt, which
 * writes the value and then posts the record.
 */
#include "common/eingabe/JaNeinPaar.h"

#include "common/eingabe/NeueZeile.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/CompositeFocus.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QHBoxLayout>

JaNeinPaar::JaNeinPaar(const QString &objectName, db::DataSource *quelle, const QString &feld, const Antwort &ja,
                       const Antwort &nein, const QString &ohneWahl, QWidget *parent)
    : QWidget(parent), jaAntwort_(ja), neinAntwort_(nein), ohneWahl_(ohneWahl)
{
    setObjectName(objectName);
    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    ja_ = new QCheckBox(ja.beschriftung, this);
    ja_->setObjectName(objectName + QStringLiteral("Ja"));
    nein_ = new QCheckBox(nein.beschriftung, this);
    nein_->setObjectName(objectName + QStringLiteral("Nein"));
    auto *fokus = new ui::CompositeFocus(this, [this] { emit entered(); }, [this] { emit exited(); });
    for (QCheckBox *box : {ja_, nein_}) {
        zeile->addWidget(box);
        fokus->watch(box);
        // The clicked signal comes from the user's action and not from setChecked, so anzeigen can
        // set the boxes without writing back to the field.
        connect(box, &QCheckBox::clicked, this, ui::guarded([this, box] { geklickt(box); }));
    }
    zeile->addStretch();
    connect(&link_, &ui::DataLink::dataChanged, this, &JaNeinPaar::anzeigen);
    setDataSource(quelle);
    setDataField(feld);
    anzeigen();
}

void JaNeinPaar::anzeigen()
{
    db::Field *eigenes = link_.field();
    const QString wert = eigenes ? eigenes->asString().toUpper() : QString();
    // The test for an empty value keeps both boxes unticked without a field or a value, even if an
    // answer's own value were empty.
    const bool jaAn = !wert.isEmpty() && wert == jaAntwort_.wert.toUpper();
    const bool neinAn = !wert.isEmpty() && wert == neinAntwort_.wert.toUpper();
    ja_->setChecked(jaAn);
    nein_->setChecked(neinAn);
    ja_->setEnabled(!neinAn);
    nein_->setEnabled(!jaAn);
}

void JaNeinPaar::geklickt(QCheckBox *box)
{
    QCheckBox *andere = box == ja_ ? nein_ : ja_;
    // With the values J, N and V, ticking the yes box writes J, ticking the no box N, and
    // unticking either one V.
    const QString wert = !box->isChecked() ? ohneWahl_ : box == ja_ ? jaAntwort_.wert : neinAntwort_.wert;
    const ui::DataLink::WriteResult ergebnis = link_.write([&](db::Field &feld) { feld.setAsString(wert); });
    if (ergebnis == ui::DataLink::WriteResult::Invalid)
        ui::showError(link_.lastError());
    if (ergebnis == ui::DataLink::WriteResult::Written) {
        andere->setChecked(false);
        andere->setEnabled(!box->isChecked());
        unterwegsBuchen(link_.table());
    } else {
        // The click has already changed the box, so when nothing was written both boxes are set
        // back to the field's value.
        anzeigen();
    }
}
