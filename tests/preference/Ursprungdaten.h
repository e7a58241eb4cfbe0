#pragma once

// The certificate of origin's tables in a temporary data store (see
// Praeferenzdaten): URSPRUNG numbered through VorschlagNr_5, and the
// back-page texts.

#include "Praeferenzdaten.h"

#include "masterdata/Tabelle_S_URZEUG.h"
#include "preference/Tabelle_URSPRUNG.h"

struct Ursprungdaten : Praeferenzdaten
{
    explicit Ursprungdaten(Speicher speicher)
        : Praeferenzdaten(speicher, Tabelle_URSPRUNG(), QStringLiteral("VorschlagNr_5"))
    {
        datenbank.createTable(Tabelle_S_URZEUG());
    }
    // A certificate with its consignor, consignee and country, goods lines 1
    // and 4, and the back page's text.
    void zeugnis(int nummer, const QString &empfaenger, const QString &rueckseite = {})
    {
        datenbank.execute(QStringLiteral("INSERT INTO \"URSPRUNG\" (\"Belegnr\", \"Datum\", \"We1_1\", \"We2_1\", "
                                         "\"We3\", \"Eintrag1_1\", \"Eintrag4_1\", \"Eintrag4_2\", \"Nummer\", \"We9\") "
                                         "VALUES (?, ?, 'Absender', ?, 'Deutschland', 'versteckt', '1 Kiste Schrauben', "
                                         "'120 kg', 'A 123456', ?)"),
                          {nummer, QDate(2024, 3, 1), empfaenger, rueckseite.isEmpty() ? QVariant() : rueckseite});
    }
    // One back-page text: its number and its twenty lines (missing ones empty).
    void klausel(const QString &nummer, const QStringList &zeilen)
    {
        QStringList spalten{QStringLiteral("\"uzklaus\"")};
        QStringList platz{QStringLiteral("?")};
        QVariantList werte{nummer};
        for (int i = 0; i < zeilen.size(); ++i) {
            spalten << QStringLiteral("\"klausel%1\"").arg(i + 1);
            platz << QStringLiteral("?");
            werte << zeilen[i];
        }
        datenbank.execute(QStringLiteral("INSERT INTO \"S_URZEUG\" (%1) VALUES (%2)")
                              .arg(spalten.join(u','), platz.join(u',')),
                          werte);
    }
    void setzen(const QString &sql, const QVariantList &werte = {}) { datenbank.execute(sql, werte); }
};

using UrsprungTest = SpeicherTest<Ursprungdaten>;
