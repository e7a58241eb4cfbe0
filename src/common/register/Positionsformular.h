#pragma once

#include "common/belegart/Belegart.h"
#include "common/eingabe/Eingabeformular.h"
#include "common/register/Zeilengruppen.h"

#include <QHash>

class TfrmRegie;

// The form of one line of a document, built from the family's declaration on
// the register's line table as the entry form has positioned it (a new line
// inserted or the current one in edit state): its boxes, "&Schließen", the
// entry form's status with the line's position ("BelegNr: 17 (2. Position)"),
// and the family's check of its required boxes before closing.
class Positionsformular : public Eingabeformular
{
    Q_OBJECT
public:
    // status: the entry form's panel 1.
    Positionsformular(TfrmRegie &regie, const QString &status, QWidget *parent = nullptr);
    // The line form of a further list of lines, on its table's current line.
    Positionsformular(TfrmRegie &regie, const QString &status, const Belegart::Zeilengruppe &gruppe,
                      QWidget *parent = nullptr);

    TfrmRegie &regie() { return regie_; }
    // The position of the line it shows.
    int position() const { return position_; }
    // Shown modally where the line form before it stood and at its size,
    // whatever the line shows (the first sizes itself); afterwards `lage`
    // holds where this one stood.
    int zeigenAn(QRect &lage);
    // The sub-lines of a list on the form (Belegart::positionsgruppen);
    // nullptr when it has none of that table.
    EingabePositionen *zeilen(const QString &tabelle) { return gruppen_.zeilen(tabelle); }
    // The carry-over of the line field (Belegart::Positionsform::uebertrag)
    // the form shows; 0 for a field it does not carry over.
    double uebertrag(const QString &feld) const;

    QAction *Schliessen1;

protected:
    bool closeQuery() override;

private:
    // The carry-over line: its sums over the lines before this one, shown.
    void uebertragZeigen(const QList<Belegart::Positionsform::Uebertrag> &uebertrag);

    Positionsformular(TfrmRegie &regie, const QString &status, const Belegart::Positionsform &form,
                      const QList<Belegart::Zeilengruppe> &gruppen, const QString &tabelle, QWidget *parent);

    TfrmRegie &regie_;
    int position_ = 0;
    Zeilengruppen gruppen_;
    // The lines of `positionen`: the family's check of the lines applies.
    bool positionen_ = true;
    QHash<QString, double> uebertrag_;
};
