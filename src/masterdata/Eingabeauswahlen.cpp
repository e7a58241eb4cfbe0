#include "Eingabeauswahlen.h"

#include "Artikel.h"
#include "Artikel_e.h"
#include "Auswahldialoge.h"
#include "Kunden.h"
#include "Lnder_e.h"
#include "Packst.h"
#include "Pickdate.h"
#include "Packst_e.h"
#include "Praef.h"
#include "Sprachauswahlen.h"
#include "Spedit.h"
#include "Stammdatenbank.h"
#include "Stammformular.h"
#include "TfrmData1.h"
#include "Versand.h"
#include "Typuebernahme.h"
#include "Ware.h"
#include "Ware_e.h"

#include "common/eingabe/Eingabeauswahl.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/Tabellenordnung.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"

#include <QComboBox>

#include <memory>

namespace masterdata {

namespace {

// Every field of the row the table stands on, by the field's name.
QHash<QString, QString> eingabeZeile(db::Table &tabelle)
{
    QHash<QString, QString> werte;
    for (db::Field *feld : tabelle.fields())
        werte.insert(feld->name(), feld->asString());
    return werte;
}

// A picker as an entry form asks for it: its Tag (a picker with Tag targets
// writes into the form itself on "Übernehmen"), the box number in the
// caption, the start row found in one order (or by the texts of several
// boxes) and the list shown in another; the chosen row, or nullopt.
Auswahlergebnis pickerAusfuehren(Auswahldialog &dialog, const Auswahlanfrage &anfrage)
{
    dialog.Tag = anfrage.tag;
    if (!anfrage.titelZusatz.isEmpty())
        dialog.setWindowTitle(dialog.windowTitle() + anfrage.titelZusatz);
    // An empty box starts on the first row of the positioning order.
    if (!anfrage.index.isEmpty()) {
        ordnungSetzen(*dialog.Table1, anfrage.index);
        dialog.Table1->findNearest({anfrage.start});
    }
    if (!anfrage.listenordnung.isEmpty())
        ordnungSetzen(*dialog.Table1, anfrage.listenordnung);
    if (!anfrage.startZeile.isEmpty())
        aufGleicheZeileStellen(*dialog.Table1, anfrage.startZeile);
    auswahlPlatzieren(dialog, anfrage);
    if (dialog.showModal() != ui::ModalResult::Ok || dialog.Table1->isEmpty())
        return std::nullopt;
    return eingabeZeile(*dialog.Table1);
}

template<typename Dialog>
Auswahlergebnis pickerZeigen(const Auswahlanfrage &anfrage)
{
    Dialog dialog(anfrage.eltern);
    return pickerAusfuehren(dialog, anfrage);
}

// A master form in take-over mode; the chosen row, or nullopt.
Auswahlergebnis uebernahmeZeigen(Stammformular &form, const Auswahlanfrage &anfrage)
{
    form.uebernahmeZeigen();
    auswahlPlatzieren(form, anfrage);
    if (form.showModal() != ui::ModalResult::Ok || form.Table1->isEmpty())
        return std::nullopt;
    return eingabeZeile(*form.Table1);
}

template<typename Form>
Auswahlergebnis stammZeigen(const Auswahlanfrage &anfrage)
{
    Form form(anfrage.eltern);
    return uebernahmeZeigen(form, anfrage);
}

// The goods-number master without the columns of the further code parts.
// Besides the row's fields the choice carries the country as the form
// shows it, by name, under "dblcLand" (its country box).
Auswahlergebnis warennummerWaehlen(const Auswahlanfrage &anfrage)
{
    TfrmWare form(anfrage.eltern);
    form.oeffnen();
    QList<ui::GridColumn> spalten = form.dbgrBenutzer->columns();
    spalten.removeIf([](const ui::GridColumn &spalte) {
        for (const char *verborgen : {"Waren2", "Waren3", "Waren4", "Waren5"})
            if (spalte.fieldName.compare(QLatin1String(verborgen), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    });
    form.dbgrBenutzer->setColumns(spalten);
    Auswahlergebnis ergebnis = uebernahmeZeigen(form, anfrage);
    if (auto *land = qobject_cast<QComboBox *>(form.eingabe(QStringLiteral("Land"))); ergebnis && land)
        ergebnis->insert(QStringLiteral("dblcLand"), land->currentText());
    return ergebnis;
}

Auswahlergebnis packstueckWahl(const std::optional<Packstueckwahl> &wahl)
{
    if (!wahl)
        return std::nullopt;
    return QHash<QString, QString>{{QStringLiteral("Anzahl"), wahl->anzahl},
                                   {QStringLiteral("packart"), wahl->packart},
                                   {QStringLiteral("bez"), wahl->bez},
                                   {QStringLiteral("laenge"), QString::number(wahl->laenge)},
                                   {QStringLiteral("breite"), QString::number(wahl->breite)},
                                   {QStringLiteral("hoehe"), QString::number(wahl->hoehe)}};
}

Auswahlergebnis packstueckWaehlen(const Auswahlanfrage &anfrage)
{
    return packstueckWahl(TfrmPackst::Waehlen(anfrage.eltern));
}

// The count the box's line starts with goes to the picker ("Anzahl :").
Auswahlergebnis packstueckMitAnzahlWaehlen(const Auswahlanfrage &anfrage)
{
    return packstueckWahl(TfrmPackst::Waehlen(anfrage.eltern, AnzahlAusZeile(anfrage.start)));
}

// The calendar: the day chosen as "Datum" (dd.mm.yyyy) and its parts, "MM"
// and "YY" with two digits each (a reference month in two boxes).
Auswahlergebnis datumWaehlen(const Auswahlanfrage &anfrage)
{
    TBrDateForm dialog(anfrage.eltern);
    auswahlPlatzieren(dialog, anfrage);
    if (dialog.showModal() != ui::ModalResult::Ok)
        return std::nullopt;
    const QDate datum = dialog.datum();
    return QHash<QString, QString>{{QStringLiteral("Datum"), datum.toString(QStringLiteral("dd.MM.yyyy"))},
                                   {QStringLiteral("MM"), datum.toString(QStringLiteral("MM"))},
                                   {QStringLiteral("YY"), datum.toString(QStringLiteral("yy"))}};
}

// The federal states open at a fixed place beside the item form.
Auswahlergebnis bundeslandWaehlen(const Auswahlanfrage &anfrage)
{
    TfrmLnderbrd_e dialog(anfrage.eltern);
    dialog.move(234, 160);
    return pickerAusfuehren(dialog, anfrage);
}

// Type-ahead into a table of the data module: the typed key filters it
// (a prefix of a code, or a whole number), one record resolves, several
// offer the chooser, none the no-match message; the record's fields for the
// boxes.
Tippquelle tippquelle(db::Table *TfrmData1::*tabelle, Schluesselart art)
{
    return {
        .filtern =
            [tabelle, art](const QString &schluessel, const QString &text) {
                if (TfrmData1 *modul = frmData1())
                    Typuebernahme(*(modul->*tabelle), schluessel, art, {}).textGeaendert(text);
            },
        .aufloesen = [tabelle, art](const Tippanfrage &anfrage) -> Auswahlergebnis {
            TfrmData1 *modul = frmData1();
            if (!modul)
                return std::nullopt;
            Typuebernahme typ(*(modul->*tabelle), anfrage.schluessel, art, anfrage.keinTreffer);
            if (!typ.aufloesen(anfrage.text, anfrage.eltern, anfrage.neuFiltern))
                return std::nullopt;
            return eingabeZeile(*(modul->*tabelle));
        },
    };
}

} // namespace

void eingabeauswahlenAnmelden()
{
    auswahlRegistrieren(QStringLiteral("AuswahlLand"), pickerZeigen<TfrmLnder_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlVerkehrszweig"), pickerZeigen<TfrmVerzw_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlGeschaeftsart"), pickerZeigen<TfrmGesch_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlZollstelle"), pickerZeigen<TfrmZoll_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlVerfahren"), pickerZeigen<TfrmVerfan_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlLieferbedingung"), pickerZeigen<TfrmLiefer_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlHafen"), pickerZeigen<TfrmHafen_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlDatum"), datumWaehlen);
    auswahlRegistrieren(QStringLiteral("AuswahlBundesland"), bundeslandWaehlen);
    auswahlRegistrieren(QStringLiteral("AuswahlKunde"), stammZeigen<TfrmKunden>);
    auswahlRegistrieren(QStringLiteral("AuswahlSpediteur"), stammZeigen<TfrmSpedit>);
    auswahlRegistrieren(QStringLiteral("AuswahlWarennummer"), pickerZeigen<TfrmWare_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlWarenNr"), warennummerWaehlen);
    auswahlRegistrieren(QStringLiteral("AuswahlPackstueck"), packstueckWaehlen);
    auswahlRegistrieren(QStringLiteral("AuswahlPackstueckAnzahl"), packstueckMitAnzahlWaehlen);
    auswahlRegistrieren(QStringLiteral("AuswahlPackart"), pickerZeigen<TfrmPackst_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlUrsprungstext"), pickerZeigen<TfrmUrzeug_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlPraeferenz"), stammZeigen<TfrmPraef>);
    auswahlRegistrieren(QStringLiteral("AuswahlVerfahrenscode"), pickerZeigen<TfrmVerf_e>);
    auswahlRegistrieren(QStringLiteral("AuswahlVersandanschrift"), stammZeigen<TfrmVersand>);
    auswahlRegistrieren(QStringLiteral("AuswahlArtikel"), pickerZeigen<TfrmArtikel_e>);
    tippquelleRegistrieren(QStringLiteral("Land"), tippquelle(&TfrmData1::tbLand, Schluesselart::Praefix));
    tippquelleRegistrieren(QStringLiteral("Ware"), tippquelle(&TfrmData1::tbWare, Schluesselart::Praefix));
    tippquelleRegistrieren(QStringLiteral("Kunde"), tippquelle(&TfrmData1::tbKunden, Schluesselart::Zahl));
    tippquelleRegistrieren(QStringLiteral("Spediteur"), tippquelle(&TfrmData1::tbSpedit, Schluesselart::Zahl));
    tippquelleRegistrieren(QStringLiteral("Packart"), tippquelle(&TfrmData1::tbPackst, Schluesselart::Praefix));
    sprachauswahlenAnmelden();
}

} // namespace masterdata
