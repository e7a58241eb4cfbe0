#pragma once

// A trigger that makes the store refuse a write, for the tests of what a
// form does when its post fails.

#include "support/Testspeicher.h"

// The store refuses each write of that kind ("INSERT" or "UPDATE") to the
// table whose new row meets the condition on NEW, with the message given.
inline void schreibenAblehnen(Testspeicher &speicher, Speicher art, const QString &tabelle, const QString &schreiben,
                              const QString &bedingung, const QString &meldung)
{
    db::Database &datenbank = speicher.datenbank;
    const QString name = datenbank.quote(datenbank.storeTableName(tabelle));
    if (art == Speicher::SQLite) {
        datenbank.execute(QStringLiteral("CREATE TRIGGER nein BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, '%4'); "
                                         "END")
                              .arg(schreiben, name, bedingung, meldung));
        return;
    }
    const QString funktion = speicher.schema + QStringLiteral(".nein()");
    datenbank.execute(QStringLiteral("CREATE FUNCTION %1 RETURNS trigger AS $f$ BEGIN IF %2 THEN RAISE EXCEPTION '%3'; "
                                     "END IF; RETURN NEW; END $f$ LANGUAGE plpgsql")
                          .arg(funktion, bedingung, meldung));
    datenbank.execute(QStringLiteral("CREATE TRIGGER nein BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION %3")
                          .arg(schreiben, name, funktion));
}
