#pragma once

#include "common/Beleghaken.h"

#include <QObject>

class QLabel;

// The T5 forms draw their status panels themselves: in panel 0 the box text
// in black and the remark on how the box is filled in blue, in panel 1 the
// document number in blue between its black prefix and any item note. The
// panels keep their plain texts; only the drawing is the family's.
class T5Statusmaler : public QObject
{
public:
    explicit T5Statusmaler(QObject *eltern) : QObject(eltern) {}
    // Draws these two panels from now on.
    void malen(QLabel *hilfe, QLabel *beleg);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QLabel *hilfe_ = nullptr;
    QLabel *beleg_ = nullptr;
};

// The text of panel 1 in its three parts: before the number, the number,
// after it (" BelegNr.: 5 (3. Position)"); without a number all of it first.
struct T5Belegteile
{
    QString vorher;
    QString nummer;
    QString danach;
};
T5Belegteile t5BelegTeilen(const QString &text);

// The T5's hook: both forms' status panels drawn as the family has them.
class T5Haken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override;
    void positionsformularGebaut(Positionsformular &formular) override;
};
