/*
 * Maintains the countries in S_LANDBZ and prints them as a list. Two functions fill the structures
 * that the base classes work from. The upkeep form adds one thing of its own: two buttons on the
 * card lead to VerfahrenWaehlen, which has a procedure code chosen, writes it to the current
 * country and posts the record at once. The list looks up the language of each country in a second
 * table.
 */
#include "Lnder.h"
#include "Verfahrenscodes.h"

#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Guard.h"

#include <QAbstractButton>

namespace {

masterdata::Stammdeklaration lnderDeklaration()
{
    masterdata::Stammdeklaration d;
    d.name = QStringLiteral("frmLnder");
    d.titel = QStringLiteral("Länderverwaltung");
    d.tabelle = QStringLiteral("S_LANDBZ");
    d.ordnung = QStringLiteral("iBez");
    d.suche = {
        {QStringLiteral("Länder-Code"), QStringLiteral("Land"), true, 11},
        {QStringLiteral("ISO-Alpha-Code"), QStringLiteral("LKZ"), true, 0},
        {QStringLiteral("Länder-Name"), QStringLiteral("Bez"), true, 0},
    };
    d.ordnungNachSuche = QStringLiteral("iBez");
    d.hinweise = {
        QStringLiteral("Erstes Land"),
        QStringLiteral("Vorheriges Land"),
        QStringLiteral("Nächstes Land"),
        QStringLiteral("Letztes Land"),
        QStringLiteral("Land hinzufügen"),
        QStringLiteral("Aktuelles Land löschen"),
        QStringLiteral("Aktuelles Land bearbeiten"),
    };
    // The two knopf names are the ones the constructor asks kartenKnopf for, so a change here has
    // to be made there as well. Verfahren2 is also the name by which VerfahrenWaehlen finds the
    // next input.
    d.karte = {
        {.feld = QStringLiteral("Land"), .beschriftung = QStringLiteral("Land"), .spalte = QStringLiteral("Nummer")},
        {.feld = QStringLiteral("Bez"), .beschriftung = QStringLiteral("Bezeichnung"), .spalte = QStringLiteral("Bez")},
        {.feld = QStringLiteral("Landkbz"), .beschriftung = QStringLiteral("Land - Kbz."), .spalte = QStringLiteral("Kurzbezeichnung")},
        {.feld = QStringLiteral("Sprache"),
         .beschriftung = QStringLiteral("Sprache"),
         .art = auswahl({QStringLiteral("S_SPRACH"), QStringLiteral("Skz"), QStringLiteral("Sprache")})},
        {.feld = QStringLiteral("Lkz"), .beschriftung = QStringLiteral("Alpha-2-Code")},
        {.feld = QStringLiteral("Zug"), .beschriftung = QStringLiteral("Zugehörigkeit")},
        {.feld = QStringLiteral("Grenzkz"), .beschriftung = QStringLiteral("Zollstelle")},
        {.feld = QStringLiteral("Grenzort"), .beschriftung = QStringLiteral("Grenzort")},
        {.feld = QStringLiteral("Kurs"), .beschriftung = QStringLiteral("Umrechnungskurs"), .spalte = QStringLiteral("Kurs")},
        {.feld = QStringLiteral("Waehrung"), .beschriftung = QStringLiteral("Iso-Alpha-3-Code:"), .spalte = QStringLiteral("Waehrung")},
        {.feld = QStringLiteral("WaerBez"), .beschriftung = QStringLiteral("Bezeichnung:"), .spalte = QStringLiteral("WaerBez")},
        {.feld = QStringLiteral("Verfahren1"), .beschriftung = QStringLiteral("Verfahren"), .spalte = QStringLiteral("Verfahren1"),
         .knopf = QStringLiteral("SpeedButton1")},
        {.feld = QStringLiteral("Verfahren2"), .beschriftung = QStringLiteral("Verfahren"), .spalte = QStringLiteral("Verfahren2"),
         .knopf = QStringLiteral("SpeedButton2")},
        {.feld = QStringLiteral("EinzelMit"),
         .beschriftung = QStringLiteral("Einzelmitteilung"),
         .art = kontrollkaestchen(QStringLiteral("Wahr"), QStringLiteral("Falsch"))},
    };
    d.roteZeilen = QStringLiteral("EinzelMit");
    d.listendruck = masterdata::listendruck<TfrmLnder_d>;
    return d;
}

masterdata::Listenlayout lnderListenlayout()
{
    const QStringList land = {QStringLiteral("Land")};
    masterdata::Listenlayout l;
    l.name = QStringLiteral("frmLnder_d");
    l.titel = QStringLiteral("Länder");
    l.fortschritt = QStringLiteral("Die Länder werden gedruckt...");
    l.auftrag = QStringLiteral("Länder");
    l.ueberschrift = QStringLiteral("Länder");
    l.ueberschriftX = 950;
    l.tabelle = QStringLiteral("S_LANDBZ");
    l.ordnung = QStringLiteral("iBez");
    // The lowest text of a record is at 284. The seventeenth record is shifted by 16 * 150 = 2400,
    // so its text ends at 2684 + 40 = 2724, just inside the frame at 2730. An eighteenth would not
    // fit.
    l.proBlatt = 17;
    l.rahmenRechts = 2020;
    l.rahmenUnten = 2730;
    l.abstand = 150;
    // On the seventeenth record this line falls at 330 + 2400 = 2730, exactly on the lower edge of
    // the frame.
    l.trennlinie = 330;
    // The language in the country record is a key into S_SPRACH, searched by primary key as no
    // index is given.
    l.nachschlag = {QStringLiteral("S_SPRACH"), QStringLiteral("Sprache")};
    const QString links = QStringLiteral("Land-Nr. : ");
    const QString mitte = QStringLiteral("Land-KBZ : ");
    const QString rechts = QStringLiteral("Bezeichnung : ");
    // The right-hand column counts from 970 for the values and from 980 for the captions, which
    // moves the values 1 mm closer. Its Sprache is read from the S_SPRACH record, not from the
    // country.
    l.felder = {
        {QStringLiteral("Land-Nr. :"), 150, 200, links, {QStringLiteral("Land")}},
        {QStringLiteral("Zug      :"), 150, 284, links, {QStringLiteral("Zug")}},
        {QStringLiteral("Land-KBZ :"), 550, 200, mitte, {QStringLiteral("Landkbz")}},
        {QStringLiteral("LKZ      :"), 550, 242, mitte, {QStringLiteral("Lkz")}},
        {QStringLiteral("Grenzk   :"), 550, 284, mitte, {QStringLiteral("Grenzkz")}},
        {.beschriftung = QStringLiteral("Bezeichnung :"), .x = 980, .y = 200, .breiteText = rechts,
         .felder = {QStringLiteral("Bez")}, .wertX = 970},
        {.beschriftung = QStringLiteral("Sprache     :"), .x = 980, .y = 242, .breiteText = rechts,
         .felder = {QStringLiteral("Sprache")}, .wertX = 970, .nachgeschlagen = true},
        {.beschriftung = QStringLiteral("Grenzort    :"), .x = 980, .y = 284, .breiteText = rechts,
         .felder = {QStringLiteral("Grenzort")}, .wertX = 970},
    };
    return l;
}

} // namespace

TfrmLnder::TfrmLnder(QWidget *parent) : Stammformular(lnderDeklaration(), parent)
{
    // The base class has already been given the declaration with these names, so the buttons can
    // be fetched by now.
    SpeedButton1 = kartenKnopf(QStringLiteral("SpeedButton1"));
    SpeedButton2 = kartenKnopf(QStringLiteral("SpeedButton2"));
    connect(SpeedButton1, &QAbstractButton::clicked, this, ui::guarded([this] { VerfahrenWaehlen(1); }));
    connect(SpeedButton2, &QAbstractButton::clicked, this, ui::guarded([this] { VerfahrenWaehlen(2); }));
}

void TfrmLnder::VerfahrenWaehlen(int unterfeld)
{
    const QString feld = unterfeld == 1 ? QStringLiteral("Verfahren1") : QStringLiteral("Verfahren2");
    oeffnen();
    // Without a country there is nothing to give a code to.
    if (Table1->isEmpty() && Table1->state() == db::DatasetState::Browse)
        return;
    // A record already being edited or inserted keeps its state and the entries made so far; an
    // insert into an empty table gets this far too.
    if (Table1->state() == db::DatasetState::Browse)
        Table1->edit();
    ui::LookupHold kasten(this);
    QString code;
    // The code now in the field is passed along; the new one comes back in code, which is used
    // only when a choice was made.
    const bool gewaehlt = masterdata::VerfahrenscodeWaehlen(unterfeld, Table1->fieldByName(feld).asString(), code);
    if (gewaehlt)
        Table1->fieldByName(feld).setAsString(code);
    // Posts after a cancelled choice as well, and with it whatever had been entered into the
    // record before.
    Table1->post();
    // A code taken for the first box moves on to the second; cancelled, the
    // clerk types on where he was.
    if (!gewaehlt) {
        kasten.stay();
    } else if (unterfeld == 1) {
        if (QWidget *naechstes = eingabe(QStringLiteral("Verfahren2")))
            naechstes->setFocus();
    }
}

TfrmLnder_d::TfrmLnder_d(QWidget *parent) : Listendruck(lnderListenlayout(), parent)
{
}
