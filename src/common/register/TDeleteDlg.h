#pragma once

#include "common/register/NummernDialog.h"

// "Löschen": first ("von") and last ("bis") number of a deletion. A number of
// the master record (above 1999999999) says "Masterformular kann nicht
// gelöscht werden !" however the dialog closes, and the answer is 2.
class TDeleteDlg : public NummernDialog
{
    Q_OBJECT
public:
    explicit TDeleteDlg(QWidget *parent = nullptr);

    int GetVon() const { return zahl(Edit1); }
    int GetBis() const { return zahl(Edit2); }
    void SetVon(int von) { setzeZahl(Edit1, von); }
    void SetBis(int bis) { setzeZahl(Edit2, bis); }

protected:
    int pruefen(qint64 von, qint64 bis) override;
    void formClose(int modalResult) override;

private:
    bool masterImBereich() const;
    bool gemeldet_ = false;
};
