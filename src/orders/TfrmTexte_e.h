#pragma once

#include "platform/ui/Form.h"

#include <functional>

class QLabel;
class QPushButton;
namespace db {
class DataSource;
}
namespace ui {
class DataEdit;
class DataRadioGroup;
}

// "Eingabe für Summen-Berechnung": one calculation line of the order, which
// the caller has put into insert or edit and posts or cancels after. The
// kind decides what is typed: a surcharge or discount its text and amount,
// a subtotal, VAT line or total its text alone (the amount is computed),
// a rule nothing (its amount is the rule's characters). Enter is "OK"
// (result 1), Esc "Abbruch" (result 2).
class TfrmTexte_e : public ui::Form
{
    Q_OBJECT
public:
    explicit TfrmTexte_e(db::DataSource &texte, QWidget *parent = nullptr);

    ui::DataRadioGroup *RadioGroup1;   // "Kenzeichen-Typ (Bezeichnung , Betrag)", bound to ken
    QLabel *Label1;                    // "Text :"
    ui::DataEdit *DBEdit1;             // bez1
    QLabel *Label2;                    // "Betrag :"
    ui::DataEdit *DBEdit2;             // quersum
    QPushButton *BitBtn1;              // "OK"
    QPushButton *BitBtn2;              // "Abbruch"

    // The kinds in the order of the group's items.
    static const QStringList &kennzeichen();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    // The edits the kind asks for; `waehlen`: the kind was just chosen, so
    // what it computes or fixes is written.
    void artAnwenden(const QString &ken, bool waehlen);

    db::DataSource &texte_;
};

// Shows the dialog on the current line of the data source, which the
// caller has put into insert or edit; answers its result. "OK" stores the
// line in one write with `vorher` (room made for a new line, run in the
// write that stores it) and `mitSchliessen` (the writes that go with it): a
// write refused for the moment is said once and keeps the clerk in the
// dialog with what he typed, one refused for good drops the line. "Abbruch"
// stores nothing; the caller drops the line.
int TexteBearbeiten(db::DataSource &texte, const std::function<void()> &vorher,
                    const std::function<void()> &mitSchliessen, QWidget *parent = nullptr);
