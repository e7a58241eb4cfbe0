#pragma once

#include "platform/ui/DataGrid.h"

#include <QList>
#include <QObject>

namespace db {
class DataSource;
class Table;
}

// The data module: one shared, always open copy of six master tables,
// through which entry forms complete a typed key into a master record
// (Typuebernahme). Each table filters without regard to case, keeps its
// natural order, and answers a refused write with the store's message and
// "Daten konnten nicht gespeichert werden!".
class TfrmData1 : public QObject
{
    Q_OBJECT
public:
    // The six tables, not yet open.
    explicit TfrmData1(QObject *parent = nullptr);
    ~TfrmData1() override;

    // Opens the tables not yet open in the order tbKunden, tbPackst, tbWare,
    // tbSpedit, tbVersand, tbLand. A table the store refuses stays closed
    // (its lookup opens it when first needed, Typuebernahme) and the others
    // open; the first refusal goes on to the caller.
    void oeffnen();

    db::Table *tbKunden;
    db::Table *tbPackst;
    db::Table *tbWare;
    db::Table *tbSpedit;
    db::Table *tbVersand;
    db::Table *tbLand;
    db::DataSource *dsKunden;
    db::DataSource *dsPackst;
    db::DataSource *dsWare;
    db::DataSource *dsSpedit;
    db::DataSource *dsVersand;
    db::DataSource *dsLand;

    // The columns the chooser shows for one of the six tables.
    static QList<ui::GridColumn> sichtbareFelder(const db::Table &tabelle);
};

namespace masterdata {

// The program's data module, or nullptr while there is none (before
// start-up, during a reorganisation run).
TfrmData1 *frmData1();
// Creates it (freshly opened tables, no filter); an existing one is freed
// first. A table that cannot be opened is reported to the caller, the module
// stays with the tables that opened. It never outlives the application: the
// application's end frees it, at the latest, before the store closes.
void datenmodulErzeugen();
void datenmodulFreigeben();

} // namespace masterdata
