/*
 * Sets up the store the collective declaration tests start from and gives them short ways to write
 * and read single rows. Construction creates three tables and the S_PARAME record but no header,
 * not even the master's. Tests then add rows through kopf and position, which put the key columns
 * in front and pass the list to zeile, and read single fields back as text.
 */
#pragma once

// The collective customs declarations' tables in a temporary data store
// (see Zollzeilen): headers in H_0415, items in P_0415, and S_PARAME's
// one record.

#include "Zollzeilen.h"

#include "common/dienste/Tabelle_S_PARAME.h"
#include "national_forms/Tabelle_H_0415.h"
#include "national_forms/Tabelle_P_0415.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <QVariant>

struct Sammelzolldaten : Zollzeilen
{
    static constexpr int master = 2000000000;

    explicit Sammelzolldaten(Speicher speicher) : Zollzeilen(speicher)
    {
        datenbank.createTable(Tabelle_H_0415());
        datenbank.createTable(Tabelle_P_0415());
        datenbank.createTable(Tabelle_S_PARAME());
        // Tests that need another number UPDATE this row, so it has to exist beforehand.
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_7\") VALUES (1, 1)"));
    }
    // Declaration `nummer` with these header fields.
    void kopf(int nummer, QList<std::pair<QString, QVariant>> felder = {})
    {
        // The list is a copy, so the caller's stays unchanged. Callers leave Belegnr out, or the
        // INSERT would name it twice.
        felder.prepend({QStringLiteral("Belegnr"), nummer});
        zeile(QStringLiteral("H_0415"), felder);
    }
    // Item `pos` of declaration `nummer`.
    void position(int nummer, int pos, QList<std::pair<QString, QVariant>> felder = {})
    {
        felder.prepend({QStringLiteral("Pos"), pos});
        felder.prepend({QStringLiteral("BelegNr"), nummer});
        zeile(QStringLiteral("P_0415"), felder);
    }
    QString kopffeld(int nummer, const QString &feld)
    {
        // A column name cannot be bound like the number, so it is quoted into the statement.
        return wert(QStringLiteral("SELECT %1 FROM \"H_0415\" WHERE \"Belegnr\" = ?").arg(datenbank.quote(feld)),
                    {nummer})
            .toString();
    }
    QString positionsfeld(int nummer, int pos, const QString &feld)
    {
        return wert(QStringLiteral("SELECT %1 FROM \"P_0415\" WHERE \"BelegNr\" = ? AND \"Pos\" = ?")
                        .arg(datenbank.quote(feld)),
                    {nummer, pos})
            .toString();
    }
};

using SammelzollTest = SpeicherTest<Sammelzolldaten>;
