/*
 * Describes the customer master and its print, and lets other code pick a customer or look one up
 * by TIN. The form is built from a declaration, then gets its sort choice and import menu in the
 * constructor. Both ways to an address end in kundenAdresseFuellen, which cuts the fields and
 * resolves the country; they differ in how they read a field and in what ZollNrDE then holds. The
 * static pickers run a local form modally and read its current row before it is destroyed.
 */
#include "Kunden.h"
#include "DatenImport.h"
#include "Sortierwahl.h"
#include "Stammdatenbank.h"
#include "common/eingabe/Feldart.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Characters.h"

#include <QLabel>

namespace {

// The declaration reads the saved order under this key and the sort choice works with the same
// one, so both must use this constant.
const QString kundenSortSchluessel = QStringLiteral("Kunden");

// Shared by the declaration and the sort choice, so a saved order is looked up in the list the
// clerk chose from. The static list lives on, which makes returning a reference valid.
const QList<masterdata::Sortiereintrag> &kundenSortierung()
{
    static const QList<masterdata::Sortiereintrag> eintraege = {
        {QStringLiteral("Kunden-Nr."), QString()},   // the primary key, nummer
        {QStringLiteral("Firma"), QStringLiteral("iName1")},
    };
    return eintraege;
}

// The order matters: ZollNrDEKennzeichen tests for position 1, the customs number. An entry
// inserted before it would move the flag to another kind. The customs number also lists "J" as a
// further value.
const QList<Werteintrag> &identArten()
{
    static const QList<Werteintrag> arten = {
        {QStringLiteral("Adressdaten"), Identifikationsart::Adressdaten},
        {QStringLiteral("Zollnummer"), Identifikationsart::Zollnummer, {QStringLiteral("J")}},
        {QStringLiteral("EORI-TIN"), Identifikationsart::EoriTin},
        {QStringLiteral("Adressdaten und TIN"), Identifikationsart::AdressdatenUndTin},
    };
    return arten;
}

// A box whose choices come from another table: the customer's field holds the key, the clerk sees
// the display field. For the country, land holds the Land key of S_LANDBZ while the box shows Bez.
masterdata::Kartenfeld kundenAuswahl(const QString &feld, const QString &beschriftung, const QString &tabelle,
                                     const QString &schluessel, const QString &anzeige)
{
    return {.feld = feld,
            .beschriftung = beschriftung,
            .art = auswahl({tabelle, schluessel, anzeige, QString(), QString(), false})};
}

masterdata::Stammdeklaration kundenDeklaration()
{
    masterdata::Stammdeklaration d;
    d.name = QStringLiteral("frmKunden");
    d.titel = QStringLiteral("Kundenverwaltung");
    d.tabelle = QStringLiteral("S_KUNDEN");
    // Read while the declaration is built, before the form and its sort choice exist, so the list
    // starts in the saved order.
    d.ordnung = masterdata::Sortierwahl::gespeicherteOrdnung(kundenSortSchluessel, kundenSortierung());
    // The number matches whole: "12" finds 12, not 120.
    d.suche = {
        {QStringLiteral("Kunden-Nr."), QStringLiteral("nummer"), false, 11},
        {QStringLiteral("Kunde"), QStringLiteral("name1"), true, 0},
    };
    d.ordnungNachSuche = QStringLiteral("iName1");
    d.hinweise = {
        QStringLiteral("Erster Kunde"),
        QStringLiteral("Vorheriger Kunde"),
        QStringLiteral("Nächster Kunde"),
        QStringLiteral("Letzter Kunde"),
        QStringLiteral("Kunde hinzufügen"),
        QStringLiteral("Aktuellen Kunden löschen"),
        QStringLiteral("Aktuellen Kunden bearbeiten"),
    };
    d.karte = {
        {.feld = QStringLiteral("nummer"), .beschriftung = QStringLiteral("Kd-Nr.")},
        {.feld = QStringLiteral("TIN"), .beschriftung = QStringLiteral("TIN:")},
        {.feld = QStringLiteral("name1"), .beschriftung = QStringLiteral("Name:")},
        {.feld = QStringLiteral("name2"), .beschriftung = QStringLiteral("1. Zusatz:")},
        {.feld = QStringLiteral("name3"), .beschriftung = QStringLiteral("2. Zusatz:")},
        {.feld = QStringLiteral("strasse"), .beschriftung = QStringLiteral("Strasse:")},
        {.feld = QStringLiteral("PLZ"), .beschriftung = QStringLiteral("Postleitzahl:")},
        {.feld = QStringLiteral("ort"), .beschriftung = QStringLiteral("Ort:")},
        {.feld = QStringLiteral("ustnr"), .beschriftung = QStringLiteral("UST-Id.")},
        {.feld = QStringLiteral("telefon"), .beschriftung = QStringLiteral("Telefon")},
        {.feld = QStringLiteral("telefax"), .beschriftung = QStringLiteral("Telefax")},
        kundenAuswahl(QStringLiteral("land"), QStringLiteral("Land"), QStringLiteral("S_LANDBZ"), QStringLiteral("Land"),
                      QStringLiteral("Bez")),
        kundenAuswahl(QStringLiteral("sprache"), QStringLiteral("Sprache"), QStringLiteral("S_SPRACH"),
                      QStringLiteral("Skz"), QStringLiteral("Sprache")),
        kundenAuswahl(QStringLiteral("franka"), QStringLiteral("Frankatur"), QStringLiteral("S_LIEFER"),
                      QStringLiteral("Lieferb"), QStringLiteral("Bedeutung;Lieferb")),
        {.feld = QStringLiteral("IsDeuZoll"),
         .beschriftung = QStringLiteral("Ident-Art"),
         .art = werteliste(identArten())},
    };
    // The list: nummer to franka in the table's order.
    d.liste = {
        {QStringLiteral("nummer"), QStringLiteral("Kd-Nr.")},
        {QStringLiteral("name1"), QStringLiteral("Name")},
        {QStringLiteral("name2"), QStringLiteral("1. Zusatz")},
        {QStringLiteral("name3"), QStringLiteral("2. Zusatz")},
        {QStringLiteral("strasse"), QStringLiteral("Strasse")},
        {QStringLiteral("ort"), QStringLiteral("Ort")},
        {QStringLiteral("land"), QStringLiteral("Land")},
        {QStringLiteral("telefon"), QStringLiteral("Telefon")},
        {QStringLiteral("telefax"), QStringLiteral("Telefax")},
        {QStringLiteral("telex"), QStringLiteral("Telex")},
        {QStringLiteral("sprache"), QStringLiteral("Sprache")},
        {QStringLiteral("ustnr"), QStringLiteral("UST-Id.")},
        {QStringLiteral("franka"), QStringLiteral("Frankatur")},
    };
    d.nummern = {QStringLiteral("nummer"), true};
    d.uebernahme = {QStringLiteral("BitBtn1"), QStringLiteral("bbtAbbruch"), QStringLiteral("Abbruch"), true};
    d.schliessenMenue = QStringLiteral("&Schließen");
    d.listendruck = masterdata::listendruck<TfrmKunden_d>;
    d.groesse = {640, 600};
    return d;
}

// The address from a customer's fields, each cut to what the record holds.
// ZollNrDE is the flag ("1" for a German customs number) or, for the TIN
// search, the identification letter as stored.
enum class ZollNrDEAls { Kennzeichen, GespeicherterBuchstabe };

// The caller passes a function that returns a field's text by name, so one set of length limits
// serves both an open form's table and a separate lookup. Every address member named here is
// overwritten, with an empty text where the customer has none.
template<typename Feld>
void kundenAdresseFuellen(TKundenAdresse &adresse, Feld feld, ZollNrDEAls zollNrDE)
{
    adresse.TIN = sys::leftCharacters(feld(QStringLiteral("TIN")), 17);
    const QString art = feld(QStringLiteral("IsDeuZoll"));
    // The two modes are not interchangeable: a stored "J" stays "J" for the TIN search, while the
    // flag mode turns the kind into "1" or "0". An empty field stays empty in the letter mode.
    adresse.ZollNrDE = zollNrDE == ZollNrDEAls::Kennzeichen ? ZollNrDEKennzeichen(art) : art.left(1);
    adresse.Name = sys::leftCharacters(feld(QStringLiteral("name1")), 105);
    adresse.Street = sys::leftCharacters(feld(QStringLiteral("strasse")), 70);
    adresse.PLZ = sys::leftCharacters(feld(QStringLiteral("PLZ")), 5);
    adresse.City = sys::leftCharacters(feld(QStringLiteral("ort")), 35);
    const QString land = feld(QStringLiteral("land"));
    // Cleared first because the caller may reuse an address: a customer without a country, or with
    // one missing from S_LANDBZ, must not keep the previous customer's.
    adresse.Land.clear();
    if (!land.isEmpty()) {
        // A table object of its own, so the search does not move the row of a table that a form is
        // showing. The customer stores the Land key, but the address carries the Lkz of that row.
        db::Table laender(masterdata::datenbank(), QStringLiteral("S_LANDBZ"));
        laender.setReadOnly(true);
        laender.open();
        // Without a hit the table stands on no matching row, and reading Lkz would give a wrong
        // country.
        if (laender.locate(QStringLiteral("Land"), {land}))
            adresse.Land = sys::leftCharacters(laender.fieldByName(QStringLiteral("Lkz")).asString(), 3);
    }
}

// Reads the row the table stands on, so the caller must first make sure that there is one.
void ausFormularFuellen(TKundenAdresse &adresse, db::Table &kunden)
{
    kundenAdresseFuellen(
        adresse, [&kunden](const QString &name) { return kunden.fieldByName(name).asString(); },
        ZollNrDEAls::Kennzeichen);
}

masterdata::Listenlayout kundenListenlayout()
{
    masterdata::Listenlayout l;
    l.name = QStringLiteral("frmKunden_d");
    l.titel = QStringLiteral("Kundenstammdaten");
    l.fortschritt = QStringLiteral("Kundenstamm wird gedruckt...");
    l.auftrag = QStringLiteral("Kundenstamm");
    l.ueberschrift = QStringLiteral("Kunden Stammdaten");
    l.ueberschriftX = 800;
    l.tabelle = QStringLiteral("S_KUNDEN");
    l.ordnung = QStringLiteral("iName1");
    // Five customers per sheet, 530 apart: the first block runs from y 200 to 626, the rule
    // follows at 680 and the next block starts at 730. The fifth block's lowest line is at 626 + 4
    // * 530 = 2746. A further line in the block has to fit above the rule.
    l.proBlatt = 5;
    l.abstand = 530;
    l.trennlinie = 680;
    // One width text for all entries, so the values under each x line up; entries without a
    // caption continue the address in the same column.
    const QString w = QStringLiteral("Firma      : ");
    l.felder = {
        {QStringLiteral("Kunden-Nr. :"), 900, 200, w, {QStringLiteral("nummer")}},
        {QStringLiteral("Firma      :"), 150, 242, w, {QStringLiteral("name1")}},
        {QStringLiteral("Anschrift  :"), 150, 284},
        {{}, 150, 326, w, {QStringLiteral("name2")}},
        {{}, 150, 368, w, {QStringLiteral("name3")}},
        {{}, 150, 410, w, {QStringLiteral("strasse")}},
        {{}, 150, 452, w, {QStringLiteral("ort")}},
        {QStringLiteral("Telefon    :"), 150, 500, w, {QStringLiteral("telefon")}},
        {QStringLiteral("Telefax    :"), 150, 542, w, {QStringLiteral("telefax")}},
        {.beschriftung = QStringLiteral("Land       :"),
         .x = 150,
         .y = 626,
         .breiteText = w,
         .felder = {QStringLiteral("Bez")},
         .nachschlagTabelle = QStringLiteral("S_LANDBZ")},
        {.beschriftung = QStringLiteral("Sprache    :"),
         .x = 900,
         .y = 500,
         .breiteText = w,
         .felder = {QStringLiteral("Sprache")},
         .nachschlagTabelle = QStringLiteral("S_SPRACH")},
        {QStringLiteral("Frankatur  :"), 900, 542, w, {QStringLiteral("franka")}},
        {QStringLiteral("UST-ID     :"), 900, 584, w, {QStringLiteral("ustnr")}},
    };
    // Links each lookup table to the customer field holding its key. The country and language
    // entries above rely on this to print a name instead of the key.
    l.nachschlaege = {{QStringLiteral("S_LANDBZ"), QStringLiteral("land")},
                      {QStringLiteral("S_SPRACH"), QStringLiteral("sprache")}};
    l.fortschrittJeSatz = 10;
    return l;
}

} // namespace

QString ZollNrDEKennzeichen(const QString &isDeuZoll)
{
    // Position 1 in identArten() is the customs number, so that kind gives "1"; address data at 0,
    // EORI-TIN at 2 and the combined kind at 3 give "0".
    return eintragZu(identArten(), isDeuZoll) == 1 ? QStringLiteral("1")
                                                                                : QStringLiteral("0");
}

TfrmKunden::TfrmKunden(QWidget *parent) : Stammformular(kundenDeklaration(), parent)
{
    // Needs the finished base form, hence in the body; key and list are the ones the declaration
    // used for the saved order.
    RadioGroup1 = new masterdata::Sortierwahl(*this, kundenSortSchluessel, kundenSortierung());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Tag 1 makes the import match on the first field alone, the customer number.
    masterdata::datenImportMenue(*this, {QStringLiteral("S_KUNDEN.DB"), QStringLiteral("Nummer"), 1,
                                         QStringLiteral("Stammdaten Import !          * Kunden *"),
                                         QStringLiteral("KundenImport")});
}

bool TfrmKunden::KundeNachTIN(const QString &tin, TKundenAdresse &adresse)
{
    // An empty search text would match the first customer without a TIN.
    if (tin.isEmpty())
        return false;
    // The lowest customer number with that TIN, case aside.
    db::Table kunde(masterdata::datenbank(), QStringLiteral("S_KUNDEN"));
    kunde.setReadOnly(true);
    kunde.open();
    // A miss returns before the address is touched, so the caller keeps what it had.
    if (!kunde.locate(QStringLiteral("TIN"), {tin}, {.caseInsensitive = true}))
        return false;
    kundenAdresseFuellen(
        adresse, [&kunde](const QString &name) { return kunde.fieldByName(name).value().toString(); },
        ZollNrDEAls::GespeicherterBuchstabe);
    return true;
}

bool TfrmKunden::WaehleKundenAdresse(TKundenAdresse &adresse, QWidget *parent)
{
    TfrmKunden form(parent);
    form.uebernahmeZeigen();
    // Confirming an empty list is treated like cancelling, as there is no row to read; the address
    // then stays unchanged.
    if (form.showModal() != ui::ModalResult::Ok || form.Table1->isEmpty())
        return false;
    ausFormularFuellen(adresse, *form.Table1);
    return true;
}

int TfrmKunden::WaehleKundenNr(QWidget *parent)
{
    TfrmKunden form(parent);
    form.uebernahmeZeigen();
    if (form.showModal() != ui::ModalResult::Ok || form.Table1->isEmpty())
        return -1;
    // Read while the form still exists. The -1 above stands for both a cancelled dialog and an
    // empty list, so callers must test for it before using the number.
    return form.Table1->fieldByName(QStringLiteral("nummer")).asInteger();
}

TfrmKunden_d::TfrmKunden_d(QWidget *parent) : Listendruck(kundenListenlayout(), parent)
{
    // Label1 comes from the base class, so it can be renamed only after that is constructed; a
    // search by object name finds it as Label4.
    Label1->setObjectName(QStringLiteral("Label4"));
}
