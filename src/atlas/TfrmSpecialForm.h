#pragma once

#include "atlas/Codelisten.h"
#include "platform/ui/Form.h"

class QPushButton;
class QTreeWidget;

// The ATLAS code-list picker: a borderless pop-up offering one code list
// (see Codeliste) as code and text, sized to its texts. Shown modally under
// the field it fills (PositionierePopup); result 1 with a row chosen.
class TfrmSpecialForm : public ui::Form
{
    Q_OBJECT
public:
    TfrmSpecialForm(db::Database &datenbank, QWidget *parent = nullptr);

    // Fills the list with list 0 .. 8 and sizes the form; any other number
    // changes nothing.
    void ZeigeListe(int nummer);
    // The chosen row's code; empty with none chosen.
    QString gewaehlterCode() const;

    QTreeWidget *ListView1;
    QPushButton *BitBtnAbbrechen;
    QPushButton *BitBtnUebernehmen;

private:
    void GroesseAnpassen();
    void uebernehmen();

    db::Database &datenbank_;
};

// Where a picker of that size goes for a field at that place on the screen
// (both in screen pixels): just below the field; just above it where it
// would pass the screen's bottom; moved left to end at the screen's right
// edge where it would pass it, never left of the screen.
QPoint PositionierePopup(const QRect &feld, const QSize &picker, const QSize &bildschirm);
