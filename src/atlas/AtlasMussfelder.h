#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Database;
}

// What a declaration needs before the ATLAS program can take it: its
// client, both parts of its kind that are asked for and its reference. The
// entry form asks before it closes without them; the files refuse a
// declaration without them.
inline const QStringList AtlasMussfelder{QStringLiteral("IdMandantenNr"), QStringLiteral("Art1"),
                                         QStringLiteral("Art2"), QStringLiteral("Bezugsnummer")};

// Whether each of the required fields holds more than blanks, its text read
// by `text` (the form's as typed, a stored declaration's).
bool AtlasVollstaendig(const std::function<QString(const QString &feld)> &text);

// Of the declarations `belegNr`, those a required field of which is empty,
// as stored.
QList<qint64> AtlasUnvollstaendige(db::Database &datenbank, const QList<qint64> &belegNr);

// Why such a declaration does not go to ATLAS, and the entry form's question
// with it before it closes.
inline const QString AtlasMussfelderMeldung = QStringLiteral(
    "Sie haben nicht alle Mussfelder ausgefüllt!\r\nEin Datenimport in Atlas ist daher nicht möglich!");
inline const QString AtlasMussfelderFrage = AtlasMussfelderMeldung + QStringLiteral("\r\nDennoch fortsetzen?");
