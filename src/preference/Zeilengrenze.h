#pragma once

#include <QObject>
#include <QString>

namespace ui {
class DataMemo;
}

// Keeps a memo to at most so many lines of the clerk's making. A change that
// would take it beyond them (typing, pasting, lines appended by a picker)
// loses its own last lines, from the end of what it brought in, until the
// memo is back at the limit; the clerk's earlier lines stay, wherever the
// caret is. Each such change gets the message. A text shown from the store
// with more lines stays as it is, and may then only not grow.
class Zeilengrenze : public QObject
{
    Q_OBJECT
public:
    Zeilengrenze(ui::DataMemo &memo, int zeilen, const QString &meldung);

private:
    void geaendert();

    ui::DataMemo &memo_;
    int zeilen_;
    QString meldung_;
    int zeilenVorher_ = 0;
    int anfang_ = -1;     // the last change's range in the document; -1: none
    int ende_ = -1;
    bool kuerzt_ = false;
};
