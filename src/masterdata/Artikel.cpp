/*
 * Describes the article master twice, once as a form and once as a printed list, and adds what a
 * declaration cannot express: numbering, the choice of a goods number and the picking of an
 * article's text. The form is constructed from artikelDeklaration(), the print from
 * artikelListenlayout(). LetzteArtikelNr links typing and numbering: leaving the number field sets
 * it, and the next proposal counts on from it. The number proposal changes the table's order while
 * it searches, so code running around it must not rely on the order or the current record.
 */
#include "Artikel.h"
#include "DatenImport.h"
#include "Sortierwahl.h"
#include "Ware_e.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Guard.h"

#include <QAbstractButton>

namespace {

// The card, the printed list, the language texts and the picked text all use this count. Raising
// it requires the matching further bez columns in S_ARTIST.
constexpr int artikelZeilen = 6;

// The column prefixes of the five language buttons: German, English,
// French, Portuguese, Spanish.
const QStringList artikelSprachen = {QStringLiteral("bez"), QStringLiteral("e"), QStringLiteral("f"),
                                     QStringLiteral("p"), QStringLiteral("s")};

// The stored order is read under this key in the declaration, and the sort choice on the form is
// made with the same key; the two must stay equal.
const QString artikelSortSchluessel = QStringLiteral("Artikel");

// Pairs of caption and index name, where an empty index name stands for the primary key. The list
// is built at the first call and shared afterwards.
const QList<masterdata::Sortiereintrag> &artikelSortierung()
{
    static const QList<masterdata::Sortiereintrag> eintraege = {
        {QStringLiteral("Artikel-Nr."), QString()},   // the primary key, artikel
        {QStringLiteral("Bezeichnung"), QStringLiteral("iBez1")},
    };
    return eintraege;
}

// Built anew for each form, so a form opens in the order stored at that time.
masterdata::Stammdeklaration artikelDeklaration()
{
    masterdata::Stammdeklaration d;
    d.name = QStringLiteral("frmArtikel");
    d.titel = QStringLiteral("Artikelverwaltung");
    d.tabelle = QStringLiteral("S_ARTIST");
    d.ordnung = masterdata::Sortierwahl::gespeicherteOrdnung(artikelSortSchluessel, artikelSortierung());
    d.suche = {
        {QStringLiteral("Artikel-Nr."), QStringLiteral("Artikel"), true, 11},
        {QStringLiteral("Artikel"), QStringLiteral("Bez1"), true, 0},
    };
    d.ordnungNachSuche = QStringLiteral("iBez1");
    d.hinweise = {
        QStringLiteral("Erster Artikel"),
        QStringLiteral("Vorheriger Artikel"),
        QStringLiteral("Nächster Artikel"),
        QStringLiteral("Letzter Artikel"),
        QStringLiteral("Artikel hinzufügen"),
        QStringLiteral("Aktuellen Artikel löschen"),
        QStringLiteral("aktuellen Artikel bearbeiten"),
    };
    d.karte = {
        {.feld = QStringLiteral("artikel"), .beschriftung = QStringLiteral("Artikelnummer"), .spalte = QStringLiteral("Artikel-Nr.")},
        {.feld = QStringLiteral("waren"),
         .beschriftung = QStringLiteral("Warennummer"),
         .spalte = QStringLiteral("Waren-Nr."),
         .knopf = QStringLiteral("btnWarenNr")},
    };
    // All six description lines are on the card, but the condition lets only bez1 to bez4 into the
    // list; bez5 and bez6 are seen on the card alone.
    for (int zeile = 1; zeile <= artikelZeilen; ++zeile)
        d.karte.append({.feld = QStringLiteral("bez%1").arg(zeile),
                        .beschriftung = QStringLiteral("Bezeichnung %1").arg(zeile),
                        .imListe = zeile <= 4});
    d.karte.append({.feld = QStringLiteral("preis"), .beschriftung = QStringLiteral("Preis")});
    d.karte.append({.feld = QStringLiteral("netto"), .beschriftung = QStringLiteral("Nettogewicht")});
    // A copy of the country list, so switching off its letter search affects this form only.
    Auswahlliste land = masterdata::landNachKennzeichen();
    land.buchstabensuche = false;
    d.karte.append({.feld = QStringLiteral("urland"),
                    .beschriftung = QStringLiteral("Ursprungsland"),
                    .art = auswahl(land),
                    .spalte = QStringLiteral("urland")});
    d.karte.append({.feld = QStringLiteral("Praefberech"),
                    .beschriftung = QStringLiteral("Präferenzberechtigt"),
                    .art = kontrollkaestchen(QStringLiteral("Wahr"), QStringLiteral("Falsch"))});
    d.uebernahme = {QStringLiteral("SpeedButton9"), QStringLiteral("SpeedButton6"), QStringLiteral("Abbrechen"), true};
    d.nummern = {.feld = QStringLiteral("artikel"), .vorschlag = [](masterdata::Stammformular &form) -> qint64 {
                     // A proposal that fails (a locked table, say) adds nothing and says nothing.
                     try {
                         // The cast holds because this declaration is used by TfrmArtikel alone.
                         // Using it for another form class would make the cast invalid.
                         return static_cast<TfrmArtikel &>(form).ArtikelNrVorschlagen();
                     } catch (const std::exception &) {
                         throw db::Abort();
                     }
                 }};
    d.listendruck = masterdata::listendruck<TDruckArtikel>;
    return d;
}

// Positions, captions and field names of the printed list. Plain columns are named in felder,
// while price and net weight have a text function because they are formatted as German numbers
// first.
masterdata::Listenlayout artikelListenlayout()
{
    masterdata::Listenlayout l;
    l.name = QStringLiteral("DruckArtikel");
    l.titel = QStringLiteral("Artikelstammdaten");
    l.fortschritt = QStringLiteral("Die Artikel werden geduckt...");
    l.auftrag = QStringLiteral("Artikelstamm");
    l.ueberschrift = QStringLiteral("Artikel Stammdaten");
    l.ueberschriftX = 850;
    l.tabelle = QStringLiteral("S_ARTIST");
    l.proBlatt = 5;
    l.rahmenRechts = 2000;
    l.rahmenUnten = 2790;
    l.abstand = 530;
    l.trennlinie = 670;
    l.trennlinieAmBlattende = false;
    // These two captions also serve as the width text of their column. The rows beside each other
    // in a column name the same one, so they are measured alike although their own captions differ
    // in length.
    const QString links = QStringLiteral("Artikelnr.            : ");
    const QString rechts = QStringLiteral("Netto Gewicht : ");
    l.felder = {
        {links, 150, 200, links, {QStringLiteral("artikel")}},
        {QStringLiteral("Statistische Warennr. : "), 150, 242, links, {QStringLiteral("waren")}},
        {.beschriftung = QStringLiteral("Ursprungsland         : "),
         .x = 150,
         .y = 284,
         .breiteText = links,
         .felder = {QStringLiteral("Bez")},
         .nachgeschlagen = true},
        {.beschriftung = QStringLiteral("Preis         : "),
         .x = 1200,
         .y = 200,
         .breiteText = rechts,
         .text = [](db::Table &satz) {
             // Formatted with two decimals, the currency sign added behind.
             return sys::german::formatNumber(satz.fieldByName(QStringLiteral("preis")).asFloat(), 2, true)
                 + QStringLiteral(" €");
         }},
        {.beschriftung = rechts,
         .x = 1200,
         .y = 242,
         .breiteText = rechts,
         .text = [](db::Table &satz) {
             return sys::german::formatNumber(satz.fieldByName(QStringLiteral("netto")).asFloat(), 2, true);
         }},
    };
    // The description lines have no caption and lie 42 apart: bez1 at 342, bez2 at 384, down to
    // bez6 at 342 + 42 * 5 = 552. They have to be appended before the loop at the end, which goes
    // over all fields.
    for (int zeile = 1; zeile <= artikelZeilen; ++zeile)
        l.felder.append({.x = 150, .y = 342 + 42 * (zeile - 1), .felder = {QStringLiteral("bez%1").arg(zeile)}});
    // The country name is not in the article itself: urland is looked up in S_LANDBZ by Lkz, and
    // the field marked nachgeschlagen prints Bez from there.
    l.nachschlag = {QStringLiteral("S_LANDBZ"), QStringLiteral("urland"), QStringLiteral("Lkz")};
    // The article list alone prints its captions regular.
    for (masterdata::Listenfeld &feld : l.felder)
        feld.unterstrichen = false;
    return l;
}

} // namespace

// The base builds the controls from the declaration first; only then can the number edit and the
// goods number button be looked up and connected here.
TfrmArtikel::TfrmArtikel(QWidget *parent)
    : Textstammformular(artikelDeklaration(), artikelSprachen, artikelZeilen, parent)
{
    RadioGroup1 = new masterdata::Sortierwahl(*this, artikelSortSchluessel, artikelSortierung(), true);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    masterdata::datenImportMenue(*this, {QStringLiteral("S_Artist.DB"), QStringLiteral("Artikel"), 2,
                                        QStringLiteral("Stammdaten Import !          * Artikel *"),
                                        QStringLiteral("Artikel-Import")});

    auto *artikelNr = findChild<ui::DataEdit *>(QStringLiteral("DBEdit1"));
    // A number typed by the clerk becomes the new starting point: after 500 the next proposal
    // begins at 501. A number with letters in it fails toInt and leaves the last one as it was.
    connect(artikelNr, &ui::DataEdit::exited, this, [this, artikelNr] {
        bool zahl = false;
        const int nummer = artikelNr->text().trimmed().toInt(&zahl);
        if (zahl)
            LetzteArtikelNr = nummer;
    });

    btnWarenNr = kartenKnopf(QStringLiteral("btnWarenNr"));
    connect(btnWarenNr, &QAbstractButton::clicked, this, ui::guarded([this] { WarenNrWaehlen(); }));

    // Defaults, so that a new article the clerk leaves untouched is dropped.
    ereignisse_ << Table1->onNewRecord.add([](db::Table &artikel) {
        artikel.fieldByName(QStringLiteral("preis")).setValue(0.0);
        artikel.fieldByName(QStringLiteral("netto")).setValue(0.0);
    });
}

// The handlers are taken off the table here, while Table1, which belongs to the base class, still
// exists.
TfrmArtikel::~TfrmArtikel()
{
    for (db::Subscription &ereignis : ereignisse_)
        ereignis.remove();
}

// Finds the next free number by counting up from the last one used. With 100 as the last and 101
// and 102 taken, it answers 103. Gaps below the last number are not looked for.
int TfrmArtikel::ArtikelNrVorschlagen()
{
    Table1->checkBrowseMode();
    // findKey searches the order in force, so the primary key has to be set for the number to be
    // compared with the article column.
    masterdata::ordnungSetzen(*Table1, QString());
    int nummer = LetzteArtikelNr + 1;
    while (Table1->findKey({QString::number(nummer)}))
        ++nummer;
    masterdata::ordnungSetzen(*Table1, QStringLiteral("iBez1"));
    // Remembered as soon as it is proposed, not when the article is stored; a proposal that is
    // dropped is therefore not offered again next time.
    LetzteArtikelNr = nummer;
    return nummer;
}

// Lets the clerk pick a goods number in a dialog of its own and posts the article with it. An
// empty answer leaves the field as it was.
void TfrmArtikel::WarenNrWaehlen()
{
    // The field can only be set in a record being edited. An empty table has none to edit, so one
    // is appended; an edit already under way is simply continued.
    if (Table1->state() == db::DatasetState::Browse) {
        if (Table1->isEmpty())
            Table1->append();
        else
            Table1->edit();
    }
    ui::LookupHold kasten(this);
    TfrmWare_e auswahl(this);
    // Placed relative to this form's own position, so the dialog moves along with it.
    auswahl.move(pos() + QPoint(112, 176));
    const QString waren = auswahl.waehle(QStringLiteral("waren"));
    if (!waren.isEmpty())
        Table1->fieldByName(QStringLiteral("waren")).setAsString(waren);
    Table1->post();
    if (waren.isEmpty())
        kasten.stay();
}

// Runs a separate article form as a picker. Its caller gets the text through the reference; the
// first parameter is not used.
void TfrmArtikel::WaehleArtikelText(const QString &, QString &text)
{
    TfrmArtikel form;
    form.uebernahmeZeigen();
    // Cleared before the form is shown, so that cancelling or an empty table leaves the caller
    // with an empty text and not the old one.
    text.clear();
    if (form.showModal() != ui::ModalResult::Ok || form.Table1->isEmpty())
        return;
    QStringList zeilen;
    for (int zeile = 1; zeile <= artikelZeilen; ++zeile)
        zeilen << form.Table1->fieldByName(QStringLiteral("bez%1").arg(zeile)).asString();
    // All six lines are joined by single blanks, empty ones included, so the result always
    // contains at least five blanks.
    text = zeilen.join(QLatin1Char(' '));
}

// The layout passed to the base describes the whole list; this class adds only the window title,
// set once the base has been constructed.
TDruckArtikel::TDruckArtikel(QWidget *parent) : Listendruck(artikelListenlayout(), parent)
{
    setWindowTitle(QStringLiteral("Druck \"Artikelstammdaten\" keine "));
}
