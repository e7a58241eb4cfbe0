#pragma once

#include "platform/ui/Form.h"

#include <QDate>
#include <QString>

class QDateEdit;
class QFrame;
class QLabel;
class QTreeWidget;
namespace db {
class Database;
}
namespace ui {
class SpeedButton;
}

// "frmExportAuswahl": the declarations dated within a range, of which the
// clerk picks those the register's "&Atlas Razazu" writes into one file.
// The master record is never listed: it is a template, not a declaration.
class TfrmExportAuswahl : public ui::Form
{
    Q_OBJECT
public:
    TfrmExportAuswahl(db::Database &datenbank, QWidget *parent = nullptr);

    // Shows the dialog over the range ending today and beginning as many
    // days earlier as this month has. After "Übernehmen" with rows chosen:
    // Bedingung is "BelegNr = 12" or "BelegNr in (12, 15, 17)" (list order)
    // and the answer true; otherwise false and Bedingung stays as it was.
    static bool WaehleBelege(QString &Bedingung, db::Database &datenbank, QWidget *parent = nullptr);
    // The default range's first day for today.
    static QDate Vorgabebeginn(const QDate &heute);

    // The declarations whose date lies within the range, both days
    // included, in number order.
    void ListeLaden();
    QString bedingung() const { return bedingung_; }

    QFrame *Panel1;
    QLabel *Label1;
    QLabel *Label2;
    QDateEdit *DateVon;
    QLabel *Label3;
    QDateEdit *DateBis;
    ui::SpeedButton *SpeedButton3;   // "Auswahl Übernehmen"
    QTreeWidget *ListView1;
    ui::SpeedButton *SpeedButton1;   // "Abbrechen"
    ui::SpeedButton *SpeedButton2;   // "Übernehmen"

private:
    void SpeedButton2Click();

    db::Database &datenbank_;
    QString bedingung_;
};
