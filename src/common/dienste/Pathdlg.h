#pragma once

#include <QString>

// The folder chooser. With FileName set, OK is possible only in a folder
// that holds that file; a name ending in ".DB" is a table of the folder's
// data store. The chooser asks at every key and never waits for a server:
// a folder whose store is on a server, or cannot be used now, may hold the
// table, and OK is possible there too.
class TPathDialog
{
public:
    QString Title;
    QString FileName;
    // The start folder before Execute, the text of the path box after it
    // (after OK and after cancel alike), so the next call starts there.
    QString Path;

    // True when the chooser was closed with OK.
    bool Execute();

    // Whether the folder holds the file (or, for "X.DB", the table X). A
    // store that cannot be used is no answer: db::StoreUnavailableError.
    static bool OrdnerEnthaelt(const QString &ordner, const QString &dateiName);
    // The same without a logon: a server's store may hold the table.
    static bool OrdnerKannEnthalten(const QString &ordner, const QString &dateiName);
};
