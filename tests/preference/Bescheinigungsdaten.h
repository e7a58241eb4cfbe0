#pragma once

// A movement certificate's table (A.TR., EUR.1, EUR-MED) in a temporary
// data store (see Praeferenzdaten).

#include "Praeferenzdaten.h"

struct Bescheinigungsdaten : Praeferenzdaten
{
    // empfaengerFeld: the first line of the consignee's box.
    Bescheinigungsdaten(Speicher speicher, const db::TableDef &tabelle, const QString &vorschlagsfeld,
                        const QString &empfaengerFeld = QStringLiteral("we3_1"))
        : Praeferenzdaten(speicher, tabelle, vorschlagsfeld, empfaengerFeld)
    {
    }
    // A certificate to consignee `empfaenger`, with the given fields besides.
    void bescheinigung(int nummer, const QString &empfaenger, QList<std::pair<QString, QString>> felder = {})
    {
        belegAn(nummer, empfaenger, felder);
    }
    // One field of certificate `nummer` (a tick as a bool).
    void setzen(int nummer, const QString &feld, const QVariant &neu)
    {
        datenbank.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                              .arg(datenbank.quote(name), datenbank.quote(feld), datenbank.quote(schluessel)),
                          {neu, nummer});
    }
    // A tick as the store holds it.
    bool angekreuzt(int nummer, const QString &feld) { return inhalt(nummer, feld).toBool(); }
};
