#pragma once

#include "intrastat/Intrastat.h"
#include "platform/ui/Form.h"

#include <QString>
#include <memory>

class Belegregister;
class QLineEdit;
class QProgressBar;
class RadioGroup;
class Tfrmparam;

// The statistics office's upload page, opened by "&Online-Meldung".
extern const QString intrastatOnlineAdresse;

// "Intrastat-Razazu - Daten Razazu": writes the declarations of one month
// and year in the register's direction as the statistics office's file
// (IntrastatDatei.h) into a folder the clerk chooses ("anderes"; the drives
// A: and B: are never ready here), after checking the room there, and
// reports the records and totals. Month and year take digits only.
class Tfrmexpodis : public ui::Form
{
    Q_OBJECT
public:
    explicit Tfrmexpodis(Belegregister &regie, QWidget *parent = nullptr);
    ~Tfrmexpodis() override;

    Intrastatrichtung richtung() const;

    QLineEdit *Edit1;              // "Monat"
    QLineEdit *Edit2;              // "Jahr"
    RadioGroup *RadioGroup1;       // "Speicherort:"
    QProgressBar *ProgressBar1;
    Tfrmparam *frmparam() const { return param_.get(); }

    enum Speicherort { LaufwerkA, LaufwerkB, Anderes };

    // "Start": answers whether the file was written (the dialog then closes).
    bool Start();
    // Whether the target folder has room for the file; a folder that is not
    // there, or not ready, has none. The message names what it has and needs.
    bool PlatzPruefen(const QString &ordner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A month or year that is no whole number is refused with the message
    // and emptied; false then. An empty one passes only while typing.
    bool nurZiffern(QLineEdit *edit, bool leerErlaubt = false);
    void onlineMeldung();

    Belegregister &regie_;
    std::unique_ptr<Tfrmparam> param_;
};
