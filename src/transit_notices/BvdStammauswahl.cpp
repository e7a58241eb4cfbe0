#include "transit_notices/BvdStammauswahl.h"

#include "masterdata/Kunden.h"
#include "masterdata/Lnder_e.h"
#include "masterdata/Spedit.h"
#include "masterdata/Ware.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

using namespace Qt::StringLiterals;

namespace transit_notices {

namespace {

// The first row of the statement, every column by name; none: nullopt.
Auswahlergebnis ersteZeile(db::Query &abfrage)
{
    abfrage.open();
    if (abfrage.eof())
        return std::nullopt;
    QHash<QString, QString> werte;
    const QStringList spalten = abfrage.columnNames();
    for (int i = 0; i < spalten.size(); ++i)
        werte.insert(spalten[i], abfrage.value(i).toString());
    return werte;
}

Auswahlergebnis nachNummer(db::Database &datenbank, const QString &tabelle, int nummer)
{
    if (nummer < 0)
        return std::nullopt;
    db::Query abfrage(datenbank, u"SELECT * FROM %1 WHERE %2 = ?"_s.arg(
                                     datenbank.quote(datenbank.storeTableName(tabelle)), datenbank.quote(u"nummer"_s)));
    abfrage.bind(0, nummer);
    return ersteZeile(abfrage);
}

db::Database &programmspeicher()
{
    return db::Database::alias(u"Z_Tavero"_s);
}

} // namespace

Auswahlergebnis kundeNachNummer(db::Database &datenbank, int nummer)
{
    Auswahlergebnis kunde = nachNummer(datenbank, u"S_KUNDEN"_s, nummer);
    if (!kunde)
        return kunde;
    db::Query land(datenbank, u"SELECT %1 FROM %2 WHERE %3 = ?"_s.arg(
                                  datenbank.quote(u"Bez"_s), datenbank.quote(datenbank.storeTableName(u"S_LANDBZ"_s)),
                                  datenbank.quote(u"Land"_s)));
    land.bind(0, spaltenwert(*kunde, u"land"_s));
    if (const Auswahlergebnis name = ersteZeile(land))
        kunde->insert(u"LandBez"_s, spaltenwert(*name, u"Bez"_s));
    return kunde;
}

Auswahlergebnis spediteurNachNummer(db::Database &datenbank, int nummer)
{
    return nachNummer(datenbank, u"S_SPEDIT"_s, nummer);
}

Auswahlergebnis wareNachTeilen(db::Database &datenbank, const QString &teile)
{
    if (teile.isEmpty())
        return std::nullopt;
    const QStringList teil = teile.split(u';');
    // An empty alpha value is stored as null: compared as empty text.
    QStringList bedingungen;
    for (const char *feld : {"waren", "Waren2", "Waren3", "Waren4"})
        bedingungen << u"COALESCE(%1, '') = ?"_s.arg(datenbank.quote(QLatin1String(feld)));
    db::Query abfrage(datenbank, u"SELECT * FROM %1 WHERE %2"_s.arg(
                                     datenbank.quote(datenbank.storeTableName(u"S_WARENN"_s)),
                                     bedingungen.join(u" AND "_s)));
    for (int i = 0; i < 4; ++i)
        abfrage.bind(i, teil.value(i));
    return ersteZeile(abfrage);
}

void bvdAuswahlenAnmelden()
{
    auswahlRegistrieren(u"AuswahlKundeNr"_s, [](const Auswahlanfrage &anfrage) {
        return kundeNachNummer(programmspeicher(), TfrmKunden::WaehleKundenNr(anfrage.eltern));
    });
    auswahlRegistrieren(u"AuswahlSpediteurNr"_s, [](const Auswahlanfrage &anfrage) {
        return spediteurNachNummer(programmspeicher(), TfrmSpedit::WaehleSpediteurNr(anfrage.eltern));
    });
    auswahlRegistrieren(u"AuswahlLandBezeichnung"_s, [](const Auswahlanfrage &) -> Auswahlergebnis {
        QString name;
        TfrmLnder_e::WaehleLandBezeichnung(name);
        if (name.isEmpty())
            return std::nullopt;
        return QHash<QString, QString>{{u"Bez"_s, name}};
    });
    auswahlRegistrieren(u"AuswahlWarenNrTeile"_s, [](const Auswahlanfrage &) {
        QString teile;
        TfrmWare::WaehleWarenNrText(teile);
        return wareNachTeilen(programmspeicher(), teile);
    });
}

} // namespace transit_notices
