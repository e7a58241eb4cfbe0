/*
 * Keeps the statistical goods numbers: an upkeep form, a printed list and two ways to hand a
 * chosen row to a caller. The declaration reads the saved sort order before the form exists; the
 * constructor then adds the sort choice, built from the same key and entries. Both take-over
 * functions show a form of their own modally and, after "Übernehmen", read the row its Table1
 * stands on, one as a record, the other as joined text. Card, list and record share one count of
 * description lines.
 */
#include "Ware.h"
#include "DatenImport.h"
#include "Sortierwahl.h"

#include "common/dienste/TSR_dbGrid.h"

#include "platform/db/Table.h"
#include "platform/sys/Characters.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

namespace {

// Stands for the columns bez1 to bez9, which card, list and record run through from 1. Raising it
// needs the columns in the table and room on the list: a tenth line would fall at 260 + 42 * 9 =
// 638, only 14 above the unit at 652.
constexpr int warenZeilen = 9;

// Used for reading the saved order and for the sort choice on the form. With two different keys
// the form could open in an order the choice does not show.
const QString warenSortSchluessel = QStringLiteral("WarenNr");

// Pairs each caption with the index it sorts by. The list is built on the first call and lives
// until the program ends, so the returned reference stays valid.
const QList<masterdata::Sortiereintrag> &warenSortierung()
{
    static const QList<masterdata::Sortiereintrag> eintraege = {
        {QStringLiteral("St. Waren-Nr."), QStringLiteral("iware")},
        {QStringLiteral("Bezeichnung"), QStringLiteral("ibez")},
    };
    return eintraege;
}

masterdata::Stammdeklaration warenDeklaration()
{
    masterdata::Stammdeklaration d;
    d.name = QStringLiteral("frmWare");
    d.titel = QStringLiteral("Statistische Warennummern");
    d.tabelle = QStringLiteral("S_WARENN");
    d.ordnung = masterdata::Sortierwahl::gespeicherteOrdnung(warenSortSchluessel, warenSortierung());
    // The rows have no key of their own: the search comes back to the row
    // taken by the store's identity of it, which tells apart even rows that
    // agree in all seven fields of the index iFind.
    d.suche = {
        {QStringLiteral("Stat.-Waren-Nr."), QStringLiteral("Waren"), true, 11},
        {QStringLiteral("Bezeichnung"), QStringLiteral("Bez1"), true, 0},
    };
    d.ordnungNachSuche = QStringLiteral("ibez");
    d.hinweise = {
        QStringLiteral("Erste Stat.-Waren-Nr."),
        QStringLiteral("Vorherige Stat.-Waren-Nr."),
        QStringLiteral("Nächste Stat.-Waren-Nr."),
        QStringLiteral("Letzte Stat.-Waren-Nr."),
        QStringLiteral("Stat.-Waren-Nr. einfügen"),
        QStringLiteral("Stat.-Waren-Nr. löschen"),
        QStringLiteral("Stat.-Waren-Nr. bearbeiten"),
    };
    // The code parts stand beside the goods number, each with its label.
    d.karte = {{.feld = QStringLiteral("waren"), .beschriftung = QStringLiteral("Warennummer"), .zeichen = 8}};
    // The name serves as field and as column title. The lengths 2, 4, 4 and 4 are the ones
    // WarenNrRecAusSatz cuts to; change them together.
    const struct
    {
        const char *feld;
        QString beschriftung;
        int zeichen;
    } codeteile[] = {
        {"Waren2", QStringLiteral("TARIC-Code"), 2},
        {"Waren3", QStringLiteral("1. Zusatzcode"), 4},
        {"Waren4", QStringLiteral("2. Zusatzcode"), 4},
        {"Waren5", QStringLiteral("Nat. Zusatzcode"), 4},
    };
    // These must follow directly after the goods number, since nebenVorigem refers to the input
    // appended before.
    for (const auto &teil : codeteile)
        d.karte.append({.feld = QLatin1String(teil.feld),
                        .beschriftung = teil.beschriftung,
                        .spalte = QLatin1String(teil.feld),
                        .nebenVorigem = true,
                        .zeichen = teil.zeichen});
    for (int zeile = 1; zeile <= warenZeilen; ++zeile)
        d.karte.append({.feld = QStringLiteral("bez%1").arg(zeile), .beschriftung = QStringLiteral("Bezeichnung %1").arg(zeile)});
    // The constructor finds this yes/no input as DBCheckBox1 and ties the unit to it.
    d.karte.append({.feld = QStringLiteral("maseinheit"),
                    .beschriftung = QStringLiteral("Besondere Maßeinheit"),
                    .art = jaNein(),
                    .spalte = QStringLiteral("Bes. Maßeinheit")});
    // The flag is set on a local list before auswahl() receives it, so it concerns the country
    // choice of this form.
    Auswahlliste ursprungsland = masterdata::landNachKennzeichen();
    ursprungsland.namensIndexBeimBetreten = true;
    d.karte.append({.feld = QStringLiteral("Land"),
                    .beschriftung = QStringLiteral("Ursprungsland"),
                    .art = auswahl(ursprungsland),
                    .spalte = QStringLiteral("Land")});
    d.karte.append({.feld = QStringLiteral("Brutto"), .beschriftung = QStringLiteral("Brutto :"), .spalte = QStringLiteral("Brutto")});
    d.karte.append({.feld = QStringLiteral("Netto"), .beschriftung = QStringLiteral("Netto :"), .spalte = QStringLiteral("Netto")});
    d.uebernahme = {QStringLiteral("BitBtn1"), QStringLiteral("bbtAbbruch"), QStringLiteral("Abbrechen"), true};
    d.listendruck = masterdata::listendruck<TfrmWare_d>;
    d.groesse = {760, 720};
    return d;
}

masterdata::Listenlayout warenListenlayout()
{
    masterdata::Listenlayout l;
    l.name = QStringLiteral("frmWare_d");
    l.titel = QStringLiteral("Statistische Warennummer");
    l.fortschritt = QStringLiteral("Statistische Waren-Nr. wird gedruckt...");
    l.auftrag = QStringLiteral("Statistische Warennummer");
    l.ueberschrift = QStringLiteral("Statistische Warennummer");
    l.ueberschriftX = 750;
    l.tabelle = QStringLiteral("S_WARENN");
    // The list is fixed to number order, whatever sort order is saved for the form.
    l.ordnung = QStringLiteral("iware");
    // Four records fill the frame: the fourth separator falls at 830 + 3 * 670 = 2840, the lower
    // edge, and the last text row at 778 + 3 * 670 = 2788 stays above it.
    l.proBlatt = 4;
    l.rahmenRechts = 2000;
    l.rahmenUnten = 2840;
    l.abstand = 670;
    l.trennlinie = 830;
    l.fortschrittJeSatz = 11;
    // One entry holds all five parts of the number, so they share one caption and one position.
    l.felder = {{QStringLiteral("Warennummer   :"), 550, 200, QStringLiteral("Warennummer   : "),
                 {QStringLiteral("waren"), QStringLiteral("Waren2"), QStringLiteral("Waren3"), QStringLiteral("Waren4"),
                  QStringLiteral("Waren5")}}};
    for (int zeile = 1; zeile <= warenZeilen; ++zeile)
        l.felder.append({QStringLiteral("Bezeichnung %1        :").arg(zeile), 150, 260 + 42 * (zeile - 1),
                         QStringLiteral("Bezeichnung 1        : "), {QStringLiteral("bez%1").arg(zeile)}});
    const QString wertSpalte = QStringLiteral("Besondere Maßeinheit : ");
    l.felder.append({.beschriftung = QStringLiteral("Besondere Maßeinheit :"),
                     .x = 150,
                     .y = 652,
                     .breiteText = wertSpalte,
                     .felder = {QStringLiteral("Einheit")},
                     .nurWenn = [](db::Table &satz) {
                         // "J" and "j" let the unit print; an empty field or any other text leaves
                         // the entry out. The lambda captures nothing, so it can be called after
                         // this function has returned.
                         return satz.fieldByName(QStringLiteral("maseinheit")).asString().toUpper() == u"J";
                     }});
    l.felder.append({.beschriftung = QStringLiteral("Ursprungsland        :"),
                     .x = 150,
                     .y = 694,
                     .breiteText = wertSpalte,
                     .felder = {QStringLiteral("Bez")},
                     .nachgeschlagen = true});
    l.felder.append({QStringLiteral("Brutto Gewicht       :"), 150, 736, wertSpalte, {QStringLiteral("Brutto")}});
    l.felder.append({QStringLiteral("Netto Gewicht        :"), 150, 778, wertSpalte, {QStringLiteral("Netto")}});
    // The goods row's Land is matched with the column Lkz of S_LANDBZ, and the entry
    // "Ursprungsland" prints the Bez found there.
    l.nachschlag = {QStringLiteral("S_LANDBZ"), QStringLiteral("Land"), QStringLiteral("Lkz")};
    return l;
}

// A negative length, the default, returns the whole text. Zero is not special and goes to
// leftCharacters like any other length.
QString warenFeld(db::Table &waren, const QString &feld, int laenge = -1)
{
    const QString text = waren.fieldByName(feld).asString();
    return laenge < 0 ? text : sys::leftCharacters(text, laenge);
}

} // namespace

TWarenNrRec WarenNrRecAusSatz(db::Table &waren)
{
    TWarenNrRec satz;
    satz.WarenNr = warenFeld(waren, QStringLiteral("waren"), 8);
    satz.WarenNr_TARIC = warenFeld(waren, QStringLiteral("Waren2"), 2);
    satz.WarenNr_Zus1 = warenFeld(waren, QStringLiteral("Waren3"), 4);
    satz.WarenNr_Zus2 = warenFeld(waren, QStringLiteral("Waren4"), 4);
    satz.WarenNr_nat = warenFeld(waren, QStringLiteral("Waren5"), 4);
    QStringList zeilen;
    for (int zeile = 1; zeile <= warenZeilen; ++zeile)
        zeilen << warenFeld(waren, QStringLiteral("bez%1").arg(zeile));
    // Empty lines are joined too: with only bez1 filled as "A" the result is "A" followed by eight
    // blanks.
    satz.WarenBez = zeilen.join(QLatin1Char(' '));
    return satz;
}

// Takes the parts uncut, unlike the record. Empty parts keep their place: "12345678", "10" and two
// empty codes give "12345678;10;;".
QString WarenNrTextAusSatz(db::Table &waren)
{
    QStringList teile;
    for (const char *teil : {"waren", "Waren2", "Waren3", "Waren4"})
        teile << warenFeld(waren, QLatin1String(teil));
    return teile.join(QLatin1Char(';'));
}

TfrmWare::TfrmWare(QWidget *parent) : Stammformular(warenDeklaration(), parent)
{
    RadioGroup1 = new masterdata::Sortierwahl(*this, warenSortSchluessel, warenSortierung(), true);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The column list names bez1 to bez5, not all nine description lines.
    masterdata::datenImportMenue(
        *this, {QStringLiteral("S_WARENN.DB"), QStringLiteral("waren;bez1;bez2;bez3;bez4;bez5;Land"), 3,
                QStringLiteral("Stammdaten Import !          * Statistische Waren-Nr. und Artiekel-Stammdaten *"),
                QStringLiteral("WarenImport")});

    // The unit comes only with imported rows: every click on the box drops it.
    if (auto *masseinheit = findChild<ui::DataCheckBox *>(QStringLiteral("DBCheckBox1"))) {
        // clicked comes from the user's click and not from setChecked, so a box that merely
        // follows the current row does not clear the unit.
        connect(masseinheit, &QAbstractButton::clicked, this, [this] {
            // Only a row being edited or inserted is written; in any other state the unit stays as
            // stored.
            if (Table1->state() == db::DatasetState::Edit || Table1->state() == db::DatasetState::Insert)
                Table1->fieldByName(QStringLiteral("Einheit")).setAsString(QString());
        });
    }
    // Gives the focus back to the grid after a click. Qt runs slots in the order they were
    // connected, so this comes after those the base constructor may have connected. The grid is
    // the context object, which ends the connection with it.
    for (ui::SpeedButton *knopf : {SpeedButton13, SpeedButton14, SpeedButton15, SpeedButton16, SpeedButton18})
        connect(knopf, &QAbstractButton::clicked, dbgrBenutzer, [this] { dbgrBenutzer->setFocus(); });
}

bool TfrmWare::WaehleWarenNr(TWarenNrRec &satz)
{
    TfrmWare form;
    form.uebernahmeZeigen();
    // The result is tested first, then the table: "Übernehmen" on an empty table has no row to
    // read and counts as no choice.
    if (form.showModal() != ui::ModalResult::Ok || form.Table1->isEmpty())
        return false;
    // The values are copied out while the local form, and with it Table1, still exists.
    satz = WarenNrRecAusSatz(*form.Table1);
    return true;
}

void TfrmWare::WaehleWarenNrText(QString &text)
{
    TfrmWare form;
    form.uebernahmeZeigen();
    // The whole && condition is decided before the ?:, so a cancelled form or an empty table
    // overwrites the caller's old text with an empty one. WaehleWarenNr leaves its record alone in
    // that case.
    text = form.showModal() == ui::ModalResult::Ok && !form.Table1->isEmpty() ? WarenNrTextAusSatz(*form.Table1)
                                                                            : QString();
}

TfrmWare_d::TfrmWare_d(QWidget *parent) : Listendruck(warenListenlayout(), parent)
{
    Label1->setObjectName(QStringLiteral("Label4"));
}
