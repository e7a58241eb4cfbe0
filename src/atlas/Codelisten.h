#pragma once

#include <QList>
#include <QString>

namespace db {
class Database;
}

// One row of an ATLAS code list: the code the field takes and its text.
struct Codezeile
{
    QString code;
    QString text;
};

// The ATLAS code lists by number: 0 representation constellation, 1 kind of
// declaration, 2 type of declaration, 3 kind of seal, 4 means of transport
// at the border, 5 previous document, 6 identification kind, 7 addressee
// constellation, 8 the customs offices of S_ZOLLST by place. Any other
// number: none.
QList<Codezeile> Codeliste(int nummer, db::Database &datenbank);
