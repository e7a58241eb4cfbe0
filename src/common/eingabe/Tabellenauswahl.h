#pragma once

#include "common/eingabe/Feldart.h"

#include "platform/ui/DataControls.h"

namespace db {
class Table;
}

// A lookup combo over the rows of another table of the bound table's store,
// which it opens itself (Auswahlliste): ordered by name while its list is
// open (and, where declared, from entering it), back in the stored field's
// order once left, so that the box shows the chosen row's name; with the
// letter type-ahead a letter 'a' to 'z' or 'A' to 'Z' moves to the first
// name at or after it and stores that row's key.
class Tabellenauswahl : public ui::DataLookupComboBox
{
    Q_OBJECT
public:
    Tabellenauswahl(const QString &objectName, const Auswahlliste &liste, db::DataSource *quelle,
                    const QString &feld, QWidget *parent = nullptr);
    ~Tabellenauswahl() override;

    const Auswahlliste &art() const { return art_; }
    db::Table &liste() const { return *liste_; }
    // Opens the list unless it is open; showing the box does it too.
    void listeOeffnen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Auswahlliste art_;
    db::Table *liste_;
};
