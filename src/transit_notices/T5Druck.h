#pragma once

#include "common/druck/Einheitspapierdruck.h"

class QLabel;

// The T5's sheet run: the number of the form set asked once before the
// first continuation sheet, the progress line per sheet, nothing on paper
// for the master record.
class T5Druckhaken : public EinheitspapierDruck
{
public:
    static inline const QString seiteErste = QStringLiteral("T5");
    static inline const QString seiteFolge = QStringLiteral("T5 - ERGÄNZUNGEN");

    T5Druckhaken();

    void dialogGebaut(TfrmBelegdruck &dialog) override;
    bool vorBlatt(Drucklauf &lauf, int blatt) override;

private:
    QLabel *lauftext_ = nullptr;
};
