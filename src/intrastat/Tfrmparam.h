#pragma once

#include "common/dienste/Arbeitskopie.h"
#include "platform/ui/Form.h"

class QLineEdit;

namespace db {
class Table;
}

// "Parameter Intrastat-Daten - Razazu": the names of the statistics
// office's files, without extension, for dispatches (Dateinamen) and
// arrivals (Dateinamen2) of S_PARAME. "OK" refuses a name that is empty or
// not made of letters, digits and underscores (a digit not first) with its
// message, its edit focused, and stays; both good, the names the clerk
// changed are stored and it closes (GezeigteFelder: a name another
// workstation changed meanwhile stays unless he changed it too; then it is
// said and his stays for him to confirm). "Abbrechen" closes without storing.
class Tfrmparam : public ui::Form
{
    Q_OBJECT
public:
    explicit Tfrmparam(db::Table &parameter, QWidget *parent = nullptr);

    // The names as stored now.
    QString versendung() const;
    QString eingang() const;

    QLineEdit *DBEdit1;   // "Datei Namen Versendung"
    QLineEdit *DBEdit2;   // "Datei Namen Eingang"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ok();

    db::Table &parameter_;
    GezeigteFelder gezeigt_;
};
