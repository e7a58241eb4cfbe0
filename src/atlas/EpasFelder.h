#pragma once

#include "platform/ui/Form.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace db {
class Table;
}

// What the clerk gives the EPAS print beyond the declaration: fixed-length
// texts, each cut to its width when the dialog takes it.
struct TEpasDruckParameter
{
    QString afZst;              // office of export (10), shown only
    QString bewilligung;        // authorisation number (17), shown only
    QString ortDatum;           // box 54: place and date (35)
    QString ansprechpartner[4]; // box 54: the contact's position, name, telephone and a fourth line (35 each)
    QString notfallBeginn;      // emergency procedure begun, date and time (20)
    QString ticket;             // its ticket number (20)
    QString stempelzeile;       // the special stamp's line (20)
};

// The record for the declaration the header table stands on: office,
// authorisation, ", " and today's date, and the first party (declarant,
// exporter, representative, subcontractor) with a clerk: its position,
// clerk and telephone.
TEpasDruckParameter EpasDruckFelderVorbereiten(db::Table &kopf);

// "Druck EPAS-Ausfuhr/Sicherheit": box 54's contact, the ECS/AES emergency
// procedure and the special stamp with its preview.
class TEPAS_FelderFrm : public ui::Form
{
    Q_OBJECT
public:
    explicit TEPAS_FelderFrm(const TEpasDruckParameter &parameter, QWidget *parent = nullptr);

    // The edits' texts, each cut to its width.
    TEpasDruckParameter parameter() const;

    QLabel *Label7;    // office of export
    QLabel *Label9;    // authorisation number
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLineEdit *Edit5;
    QLineEdit *Edit6;
    QLineEdit *Edit7;
    QLineEdit *Edit8;

private:
    TEpasDruckParameter anfang_;
};

// The dialog on the record; "OK" writes the edits back (cut to their
// widths) and answers true, "Abbrechen" leaves it as it was.
bool ZeigeEpasFelder(TEpasDruckParameter &parameter, QWidget *parent = nullptr);
