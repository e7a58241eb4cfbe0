#pragma once

#include "platform/ui/Form.h"

class QPushButton;
namespace db {
class DataSource;
}
namespace ui {
class DataEdit;
}

// "AE_SachbearbeiterFrm": the contact person of one party of the current
// ATLAS declaration, typed straight into the header: kind 0 the declarant,
// 1 the exporter, 2 the representative, 3 the subcontractor.
class TAE_SachbearbeiterFrm : public ui::Form
{
    Q_OBJECT
public:
    TAE_SachbearbeiterFrm(int art, db::DataSource &kopf, QWidget *parent = nullptr);

    // "Stellung:", "Sachbearbeiter:", "eMail:", "Telefax:", "Telefon:".
    QList<ui::DataEdit *> felder;
    QPushButton *BitBtn1;
};

// The header fields of the party's contact person, in the order above.
QStringList SachbearbeiterFelder(int art);

// Shows the dialog modally for the party; what was typed stays in the
// header however it is closed. Answers 1.
int ZeigeSachbearbeiter(int art, db::DataSource &kopf, QWidget *parent = nullptr);
