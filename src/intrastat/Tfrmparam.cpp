#include "intrastat/Tfrmparam.h"

#include "common/dienste/Datensatzsperre.h"
#include "intrastat/IntrastatDatei.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Tfrmparam::Tfrmparam(db::Table &parameter, QWidget *parent) : ui::Form(parent), parameter_(parameter)
{
    setObjectName(u"frmparam"_s);
    setWindowTitle(u"Parameter Intrastat-Daten - Razazu"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    DBEdit1 = new QLineEdit(body());
    DBEdit1->setObjectName(u"DBEdit1"_s);
    DBEdit2 = new QLineEdit(body());
    DBEdit2->setObjectName(u"DBEdit2"_s);
    for (QLineEdit *edit : {DBEdit1, DBEdit2})
        edit->setMaxLength(8);
    auto *ok = new QPushButton(u"OK"_s, body());
    ok->setObjectName(u"BitBtn1"_s);
    ok->setDefault(true);
    auto *abbrechen = new QPushButton(u"Abbrechen"_s, body());
    abbrechen->setObjectName(u"BitBtn2"_s);
    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    setButtonResult(abbrechen, ui::ModalResult::Cancel);

    auto *felder = new QFormLayout;
    felder->addRow(u"Datei Namen Versendung"_s, DBEdit1);
    felder->addRow(u"Datei Namen Eingang"_s, DBEdit2);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto *aussen = new QVBoxLayout(body());
    aussen->addLayout(felder);
    aussen->addLayout(knoepfe);
}

QString Tfrmparam::versendung() const
{
    return parameter_.fieldByName(u"Dateinamen"_s).asString().trimmed();
}

QString Tfrmparam::eingang() const
{
    return parameter_.fieldByName(u"Dateinamen2"_s).asString().trimmed();
}

void Tfrmparam::showEvent(QShowEvent *event)
{
    parameter_.refresh();
    DBEdit1->setText(versendung());
    DBEdit2->setText(eingang());
    ui::Form::showEvent(event);
}

void Tfrmparam::ok()
{
    for (QLineEdit *edit : {DBEdit1, DBEdit2}) {
        if (!intrastatDateinameGueltig(edit->text())) {
            ui::showError(u"\" "_s + edit->text() + u" \" ist kein gültiger Dateiname !"_s);
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const bool gespeichert = DatensatzKurzAendern(parameter_, [this](db::Table &tabelle) {
        tabelle.fieldByName(u"Dateinamen"_s).setAsString(DBEdit1->text());
        tabelle.fieldByName(u"Dateinamen2"_s).setAsString(DBEdit2->text());
    });
    if (gespeichert)
        setModalResult(ui::ModalResult::Ok);
}
