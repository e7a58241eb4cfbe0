#pragma once

#include "platform/ui/Form.h"

class QButtonGroup;
class QListWidget;

// "Anmeldung": the declaration code of the customs-form items, a kind
// ("COM", "EU", "IM") and a sub-kind ("0" ... "9"), each list on its first
// entry at the start; Enter anywhere takes the pair.
class Tfrmanmeld : public ui::Form
{
    Q_OBJECT
public:
    explicit Tfrmanmeld(QWidget *parent = nullptr);

    // "COM 0", "IM 4", ...
    QString anmeldung() const;

    QListWidget *ListBox1;
    QListWidget *ListBox2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The container indicator: "0" not carried in containers, "1" carried in
// containers; nothing while no item is chosen.
class Tfrmcont : public ui::Form
{
    Q_OBJECT
public:
    explicit Tfrmcont(QWidget *parent = nullptr);

    // "0", "1", or empty while nothing is chosen.
    QString container() const;
    void waehlen(int item);

private:
    QButtonGroup *gruppe_;
};

namespace national_forms {

// Registers the two pickers as the lookups "AuswahlAnmeldung" (column
// "Anmeldung") and "AuswahlContainer" (column "Container") for the item forms
// of forms 0415 and 0512; OK on the container picker without a choice counts
// as cancelled, so nothing is written.
void auswahlenAnmelden();

} // namespace national_forms
