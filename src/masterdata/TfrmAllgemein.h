#pragma once

#include "platform/ui/Form.h"

#include <QHash>
#include <optional>

class TSR_dbGrid;

namespace db {
class Table;
}

namespace ui {
class SpeedButton;
}

// "Übernahme": the generic chooser among several records. The caller gives
// the grid a data source (and columns), shows it modally and on modal
// result 1 reads the dataset's current record. "Übernehmen", Enter and a
// double click close with 1, "Abbrechen" and Esc with 2.
class TfrmAllgemein : public ui::Form
{
    Q_OBJECT
public:
    explicit TfrmAllgemein(QWidget *parent = nullptr);

    // Shown modally over the table, in the columns the grid was given; the
    // chosen row's fields by name, none when cancelled or the table is empty.
    std::optional<QHash<QString, QString>> zeileWaehlen(db::Table &tabelle);

    TSR_dbGrid *DBGrid1;
    ui::SpeedButton *SpeedButton1;   // "Abbrechen"
    ui::SpeedButton *SpeedButton2;   // "Übernehmen"
};
