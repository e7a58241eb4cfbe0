/*
 * Connects the lookup names used by input fields with functions that open a dialog and return the
 * chosen record as a hash of named texts. sprachauswahlenAnmelden() enters the functions in the
 * registry; from then on a request brings its start value and parent window, and the answer is the
 * filled hash, or nullopt when nothing was taken over. Clauses, payment terms and articles share
 * the "Zeile" keys made by zeilen(), and articles add their fields and goods texts.
 */
#include "masterdata/Sprachauswahlen.h"

#include "masterdata/Artikel.h"
#include "masterdata/Klausel.h"
#include "masterdata/Sprachwahl.h"
#include "masterdata/Stammdatenbank.h"
#include "masterdata/TfrmAllgemein.h"
#include "masterdata/TfrmData1.h"
#include "masterdata/Zahlung.h"

#include "common/eingabe/Eingabeauswahl.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/Tabellenordnung.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

namespace masterdata {

namespace {

// The lines shown as "Zeile1", "Zeile2", ...
QHash<QString, QString> zeilen(const QStringList &texte)
{
    // Keys count from 1 while the list counts from 0: texts {"a", "b"} give Zeile1 = "a" and
    // Zeile2 = "b". An empty list gives an empty hash, which is still a result and not a cancelled
    // lookup.
    QHash<QString, QString> werte;
    for (int i = 0; i < texte.size(); ++i)
        werte.insert(QStringLiteral("Zeile%1").arg(i + 1), texte[i]);
    return werte;
}

Auswahlergebnis klauselWaehlen(const Auswahlanfrage &anfrage)
{
    const std::optional<QStringList> texte = TfrmKlausel::KlauselUebernehmen(anfrage.start, anfrage.eltern);
    // The explicit Auswahlergebnis gives both branches of the conditional a common type; a bare
    // hash and std::nullopt have none.
    return texte ? Auswahlergebnis(zeilen(*texte)) : std::nullopt;
}

Auswahlergebnis zahlungWaehlen(const Auswahlanfrage &anfrage)
{
    const std::optional<QStringList> texte = TfrmZahlung::ZahlungUebernehmen(anfrage.start, anfrage.eltern);
    return texte ? Auswahlergebnis(zeilen(*texte)) : std::nullopt;
}

// The article's six lines as shown, its own fields by name, and where its
// goods number is in the goods-number master, that number's texts as
// "Warenbez1" .. "Warenbez8".
Auswahlergebnis artikelWaehlen(const Auswahlanfrage &anfrage)
{
    // The form is kept in this function because its current record is read after the dialog has
    // closed; its destructor cancels and closes Table1.
    TfrmArtikel form(anfrage.eltern);
    const std::optional<QStringList> texte = uebernehmenInSprache(form, *form.sprachwahl(), anfrage.start);
    if (!texte || form.Table1->isEmpty())
        return std::nullopt;
    // The lines go in first and the fields after them, so a column with the same name as a line
    // key would replace that line's text.
    QHash<QString, QString> werte = zeilen(*texte);
    for (db::Field *feld : form.Table1->fields())
        werte.insert(feld->name(), feld->asString());
    // Without a goods number, or with one the master does not hold, the result simply lacks the
    // Warenbez keys; the article is taken over all the same.
    const QString ware = form.Table1->fieldByName(QStringLiteral("waren")).asString();
    if (ware.isEmpty())
        return werte;
    db::Table waren(datenbank(), QStringLiteral("S_WARENN"));
    waren.setReadOnly(true);
    // findKey() below is given just a value; this order says that it is looked up in the column
    // "waren".
    ordnungSetzen(waren, QStringLiteral("waren"));
    waren.open();
    if (waren.findKey({ware})) {
        for (int n = 1; n <= 8; ++n)
            werte.insert(QStringLiteral("Warenbez%1").arg(n), waren.fieldByName(QStringLiteral("bez%1").arg(n)).asString());
    }
    return werte;
}

// "Übernahme" over the languages.
Auswahlergebnis spracheWaehlen(const Auswahlanfrage &anfrage)
{
    // Declared before the dialog and so destroyed after it: the dialog never outlives the table it
    // shows. It is also opened first, because the columns are derived from it.
    db::Table sprachen(datenbank(), QStringLiteral("S_SPRACH"));
    sprachen.setReadOnly(true);
    sprachen.open();
    TfrmAllgemein auswahl(anfrage.eltern);
    auswahl.DBGrid1->setColumns(TfrmData1::sichtbareFelder(sprachen));
    const std::optional<QHash<QString, QString>> zeile = auswahl.zeileWaehlen(sprachen);
    if (!zeile)
        return std::nullopt;
    return QHash<QString, QString>{{QStringLiteral("Skz"), zeile->value(QStringLiteral("Skz"))},
                                   {QStringLiteral("Sprache"), zeile->value(QStringLiteral("Sprache"))}};
}

} // namespace

void sprachauswahlenAnmelden()
{
    // The functions have no linkage outside this unit, so these names are the way to reach them.
    // Renaming one means changing each field that asks for it.
    auswahlRegistrieren(QStringLiteral("AuswahlKlausel"), klauselWaehlen);
    auswahlRegistrieren(QStringLiteral("AuswahlZahlung"), zahlungWaehlen);
    auswahlRegistrieren(QStringLiteral("AuswahlArtikelInSprache"), artikelWaehlen);
    auswahlRegistrieren(QStringLiteral("AuswahlSprache"), spracheWaehlen);
}

} // namespace masterdata
