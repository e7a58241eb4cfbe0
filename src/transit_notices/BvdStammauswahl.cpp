/*
 * Connects the master data pickers with the entry form: a picker's answer is turned into a row of
 * named texts from which fields can be filled. Customer, forwarder and goods pickers yield only a
 * key, and the row is then looked up in its table; the country picker's name is passed on
 * directly. An empty result means nothing was chosen or found.
 */
#include "transit_notices/BvdStammauswahl.h"

#include "masterdata/Kunden.h"
#include "masterdata/Lnder_e.h"
#include "masterdata/Spedit.h"
#include "masterdata/Ware.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace transit_notices {

namespace {

// The row the cursor stands on, every column by name.
QHash<QString, QString> zeile(db::Table &tabelle)
{
    QHash<QString, QString> werte;
    for (db::Field *feld : tabelle.fields())
        werte.insert(feld->name(), feld->value().toString());
    return werte;
}

Auswahlergebnis finden(db::Database &datenbank, const QString &tabelle, const QString &felder,
                       const QVariantList &werte)
{
    // Opened anew for each lookup and read-only, so a lookup cannot change the master data.
    db::Table stamm(datenbank, tabelle);
    stamm.setReadOnly(true);
    stamm.open();
    if (!stamm.locate(felder, werte))
        return std::nullopt;
    return zeile(stamm);
}

Auswahlergebnis nachNummer(db::Database &datenbank, const QString &tabelle, int nummer)
{
    // A negative number ends here without a table being opened; 0 is still looked up like any
    // other number.
    if (nummer < 0)
        return std::nullopt;
    return finden(datenbank, tabelle, u"nummer"_s, {nummer});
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
    // A country that is not found leaves out LandBez but still returns the customer.
    if (const Auswahlergebnis land = finden(datenbank, u"S_LANDBZ"_s, u"Land"_s, {spaltenwert(*kunde, u"land"_s)}))
        kunde->insert(u"LandBez"_s, spaltenwert(*land, u"Bez"_s));
    return kunde;
}

Auswahlergebnis spediteurNachNummer(db::Database &datenbank, int nummer)
{
    return nachNummer(datenbank, u"S_SPEDIT"_s, nummer);
}

Auswahlergebnis wareNachTeilen(db::Database &datenbank, const QString &teile)
{
    // Without this check an empty text would split into one empty part and search for a row with
    // four empty ones.
    if (teile.isEmpty())
        return std::nullopt;
    // Parts that are absent count as empty: "A;B" searches for A, B and two empty parts.
    const QStringList teil = teile.split(u';');
    // An empty part matches a null field as well: empty text is stored as null.
    return finden(datenbank, u"S_WARENN"_s, u"waren;Waren2;Waren3;Waren4"_s,
                  {teil.value(0), teil.value(1), teil.value(2), teil.value(3)});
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
        // Passed under the column name Bez, with no table read.
        return QHash<QString, QString>{{u"Bez"_s, name}};
    });
    auswahlRegistrieren(u"AuswahlWarenNrTeile"_s, [](const Auswahlanfrage &) {
        QString teile;
        TfrmWare::WaehleWarenNrText(teile);
        return wareNachTeilen(programmspeicher(), teile);
    });
}

} // namespace transit_notices
