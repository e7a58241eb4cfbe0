#pragma once

// A preference family's header table in a temporary data store (see
// Testspeicher), numbered by its first field and dated by its second, and
// S_PARAME's one record with the family's proposal at 1.

#include "common/dienste/Tabelle_S_PARAME.h"
#include "platform/db/Query.h"
#include "platform/db/TableDef.h"
#include "support/Registerhilfen.h"
#include "support/Testspeicher.h"

#include <QDate>

inline constexpr int masterNr = 2000000000;

struct Praeferenzdaten : Testspeicher
{
    static constexpr int master = masterNr;

    // empfaengerFeld: the field of the consignee's first line.
    Praeferenzdaten(Speicher speicher, const db::TableDef &tabelle, const QString &vorschlagFeld,
                    const QString &empfaengerFeld = {})
        : Testspeicher(speicher), name(tabelle.name), schluessel(tabelle.fields.first().name),
          datum(tabelle.fields.at(1).name), vorschlagsfeld(vorschlagFeld), empfaengerfeld(empfaengerFeld)
    {
        datenbank.createTable(tabelle);
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", %1) VALUES (1, 1)")
                              .arg(datenbank.quote(vorschlagsfeld)));
    }
    // Document `nummer` dated 2.5.2024 (unless `undatiert`) with these fields.
    template<typename Wert = QString>
    void beleg(int nummer, const QList<std::pair<QString, Wert>> &felder = {})
    {
        QStringList spalten{datenbank.quote(schluessel)};
        QStringList platz{QStringLiteral("?")};
        QVariantList werte{nummer};
        if (!undatiert) {
            spalten << datenbank.quote(datum);
            platz << QStringLiteral("?");
            werte << QDate(2024, 5, 2);
        }
        for (const auto &[feld, wert] : felder) {
            spalten << datenbank.quote(feld);
            platz << QStringLiteral("?");
            werte << QVariant(wert);
        }
        datenbank.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(datenbank.quote(name), spalten.join(u','), platz.join(u',')),
                          werte);
    }
    // Document `nummer` to consignee `empfaenger` (empty: none), with the
    // given fields besides.
    void belegAn(int nummer, const QString &empfaenger, QList<std::pair<QString, QString>> felder = {})
    {
        if (!empfaenger.isEmpty())
            felder.prepend({empfaengerfeld, empfaenger});
        beleg(nummer, felder);
    }
    // What "&Neu" starts from: documents 3 and 4, the master with "Vorlage"
    // in `vorlagefeld`, and the proposal at `vorschlag`.
    void neuVorbereiten(const QString &vorlagefeld, int vorschlag)
    {
        datenbank.execute(QStringLiteral("DELETE FROM %1").arg(datenbank.quote(name)));
        belegAn(3, QStringLiteral("Drei"));
        belegAn(4, QStringLiteral("Vier"));
        beleg(master, QList<std::pair<QString, QString>>{{vorlagefeld, QStringLiteral("Vorlage")}});
        parameter(vorschlagsfeld, vorschlag);
    }
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(datenbank, sql, werte);
    }
    // One field of document `nummer` as the store holds it.
    QVariant inhalt(int nummer, const QString &feldname)
    {
        return wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                        .arg(datenbank.quote(feldname), datenbank.quote(name), datenbank.quote(schluessel)),
                    {nummer});
    }
    QString feld(int nummer, const QString &feldname) { return inhalt(nummer, feldname).toString(); }
    QDate datumVon(int nummer) { return inhalt(nummer, datum).toDate(); }
    void parameter(const QString &feldname, const QVariant &neu)
    {
        datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET %1 = ?").arg(datenbank.quote(feldname)), {neu});
    }
    int vorschlag()
    {
        return wert(QStringLiteral("SELECT %1 FROM \"S_PARAME\"").arg(datenbank.quote(vorschlagsfeld))).toInt();
    }
    QList<int> belege()
    {
        QList<int> nummern;
        db::Query abfrage(datenbank, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                                         .arg(datenbank.quote(schluessel), datenbank.quote(name)));
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            nummern << abfrage.value(0).toInt();
        return nummern;
    }

    QString name;
    QString schluessel;
    QString datum;
    QString vorschlagsfeld;
    QString empfaengerfeld;
    // New documents get no date of their own (a date kept as text).
    bool undatiert = false;
};

// "&Neu" from documents 3 and 4 (see neuVorbereiten): a proposal of 0
// counts as 1, the numbers taken are passed, an existing number is refused.
inline const NeuFall neuFaelle[] = {
    {"proposal 0", 0, QString(), 1, nullptr, 2},
    {"past the numbers taken", 3, QString(), 5, nullptr, 6},
    {"an existing number", 3, QStringLiteral("4"), 0, "Belegnummer existiert bereits !", 6},
};
