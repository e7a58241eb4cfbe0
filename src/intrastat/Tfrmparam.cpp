/*
 * Edits the two stored file names and writes them back without overwriting what another
 * workstation changed in the meantime. Showing the dialog reloads the table, records the values in
 * gezeigt_ and fills the edits; OK checks both names and then lets gezeigt_ decide what is stored.
 * Three lists go by position, dispatches first and arrivals second: the fields of gezeigt_, the
 * edits and the values handed over.
 */
#include "intrastat/Tfrmparam.h"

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

// The table is borrowed from the caller and has to outlive the dialog.
Tfrmparam::Tfrmparam(db::Table &parameter, QWidget *parent)
    : ui::Form(parent),
      parameter_(parameter),
      gezeigt_({{u"Dateinamen"_s, u"Datei Namen Versendung"_s}, {u"Dateinamen2"_s, u"Datei Namen Eingang"_s}})
{
    setObjectName(u"frmparam"_s);
    setWindowTitle(u"Parameter Intrastat-Daten - Razazu"_s);
    // CustomizeWindowHint with only the title hint gives a title bar without Qt's usual buttons.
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
    // OK is not given a fixed result, since ok() may refuse and keep the dialog open.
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

// The order matters: refresh first, then gezeigt_ notes the fresh values, then the edits show
// them. Noting them before the refresh would make a colleague's earlier change look like one made
// while the dialog was open.
void Tfrmparam::showEvent(QShowEvent *event)
{
    parameter_.refresh();
    gezeigt_.zeigen(parameter_);
    DBEdit1->setText(versendung());
    DBEdit2->setText(eingang());
    ui::Form::showEvent(event);
}

void Tfrmparam::ok()
{
    // Both names are checked before either is stored, so one bad name keeps the other from being
    // written too.
    for (QLineEdit *edit : {DBEdit1, DBEdit2}) {
        if (!intrastatDateinameGueltig(edit->text())) {
            ui::showError(u"\" "_s + edit->text() + u" \" ist kein gültiger Dateiname !"_s);
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const QList<QLineEdit *> edits{DBEdit1, DBEdit2};
    QVariantList eingabe{DBEdit1->text(), DBEdit2->text()};
    // eingabe is a variable of its own because the call can change it; in the case Bleiben it is
    // read back into the edits.
    switch (gezeigt_.zurueckschreiben(parameter_, eingabe)) {
    case GezeigteFelder::Ausgang::Geschrieben:
        setModalResult(ui::ModalResult::Ok);
        return;
    case GezeigteFelder::Ausgang::Verlassen:
        setModalResult(ui::ModalResult::Cancel);
        return;
    case GezeigteFelder::Ausgang::Bleiben:
        // A name he left shows what another workstation stored meanwhile.
        for (qsizetype i = 0; i < edits.size(); ++i) {
            const QString text = eingabe[i].toString().trimmed();
            // Only a differing text is set, since setText moves the cursor and clears the undo
            // history.
            if (edits[i]->text() != text)
                edits[i]->setText(text);
        }
        return;
    }
}
