#pragma once

#include "common/eingabe/Eingabedeklaration.h"

#include <QObject>
#include <QString>

namespace ui {
class DataMemo;
}

// Keeps a memo within its limits (Memogrenze): at most so many lines of the
// clerk's making, and so many characters a line. A change that would take it
// beyond them (typing, pasting, lines appended by a picker) loses what it
// brought in past the limit: its own last lines, from the end of what it
// brought in, until the memo is back at the line limit (the clerk's earlier
// lines stay, wherever the caret is), and the end of its piece of a line
// that grew too long. Each such change gets the message. A text shown from
// the store beyond the limits stays as it is, and may then only not grow.
// A limit of characters in all (Memogrenze::zeichen) acts on the keys typed.
class Zeilengrenze : public QObject
{
    Q_OBJECT
public:
    Zeilengrenze(ui::DataMemo &memo, const Memogrenze &grenze);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void geaendert();
    // The change's range [anfang, ende) kept to the characters a line;
    // answers how many characters went.
    int zeilenKuerzen(int anfang, int ende);
    void zeilenZaehlen(int anfang, int ende);

    ui::DataMemo &memo_;
    Memogrenze grenze_;
    int zeilenVorher_ = 0;
    int anfang_ = -1;     // the last change's range in the document; -1: none
    int ende_ = -1;
    bool kuerzt_ = false;
    bool gekuerzt_ = false;
};
