/*
 * Lets the user edit the five language names of the parameter record and copies them into the
 * language table. The form binds its edits directly to the record through the data source, so the
 * typed names travel by way of the record's fields and not through the form. SprachenBearbeiten
 * runs the dialog, hooks the copying into the storing of the record and clears up whatever is
 * still pending afterwards.
 */
#include "Tfrmsprachen.h"

#include "common/dienste/Programmzustand.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Tfrmsprachen::Tfrmsprachen(db::DataSource *parameter, QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmsprachen"));
    setWindowTitle(QStringLiteral("Parameter - Sprachen"));
    auto *felder = new QGridLayout;
    // The number i links label, edit and field, while grid rows count from 0: i = 3 puts "Sprache
    // 3" and the field Sprache3 into row 2.
    for (int i = 1; i <= 5; ++i) {
        auto *label = new QLabel(QStringLiteral("Sprache %1").arg(i), body());
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        auto *edit = new ui::DataEdit(QStringLiteral("DBEdit%1").arg(i), parameter, QStringLiteral("Sprache%1").arg(i),
                                      body());
        label->setBuddy(edit);
        Labels << label;
        Edits << edit;
        felder->addWidget(label, i - 1, 0);
        felder->addWidget(edit, i - 1, 1);
    }
    SpeedButton1 = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("OK"), body());
    SpeedButton2 = new ui::SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Abbruch"), body());
    for (ui::SpeedButton *button : {SpeedButton1, SpeedButton2})
        button->setFlat(!Erscheinungsbild().framedSpeedButtons);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(SpeedButton1);
    knoepfe->addWidget(SpeedButton2);
    auto *layout = new QVBoxLayout(body());
    layout->addLayout(felder);
    layout->addLayout(knoepfe);

    setButtonResult(SpeedButton1, ui::ModalResult::Ok);
    setButtonResult(SpeedButton2, ui::ModalResult::Cancel);
    setCancelButton(SpeedButton2);
}

bool Tfrmsprachen::SprachenBearbeiten(db::Table &parameter, db::DataSource &quelle, db::Table &sprachen,
                                      QWidget *parent)
{
    Tfrmsprachen dialog(&quelle, parent);
    dialog.postOnClose(&parameter);
    dialog.setStoresOnCancel(false);
    // The names go into the language table in the write that stores them.
    dialog.onPendingPosted = [&parameter, &sprachen] {
        // All five names are collected before the language table is touched. They come from the
        // record's fields, not from the edits.
        QStringList namen;
        for (int i = 1; i <= 5; ++i)
            namen << parameter.fieldByName(QStringLiteral("Sprache%1").arg(i)).asString();
        sprachen.first();
        for (const QString &name : std::as_const(namen)) {
            // With fewer than five rows the surplus names are left out: three rows take Sprache1
            // to Sprache3. Rows are matched by position alone, and an empty name overwrites the
            // old one as well.
            if (sprachen.eof())
                break;
            sprachen.edit();
            sprachen.fieldByName(QStringLiteral("Sprache")).setAsString(name);
            sprachen.post();
            sprachen.next();
        }
        sprachen.first();
    };
    // The hook above holds references to both tables, which is sound because the dialog lives only
    // within this call. After a successful OK the record is no longer being edited, so the cancel
    // below does not apply.
    const bool bestaetigt = dialog.showModal() == ui::ModalResult::Ok;
    // Cancelled, or refused for good: what was typed goes.
    if (parameter.state() != db::DatasetState::Browse)
        parameter.cancel();
    return bestaetigt;
}
