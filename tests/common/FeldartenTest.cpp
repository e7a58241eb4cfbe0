// The field kinds of the entry forms, each once on a form declared here,
// used as a clerk uses them: typing, clicking, F6, Tab from page to page,
// records shown one after the other; on SQLite and on PostgreSQL.

#include "support/Eingabehilfen.h"
#include "support/FalscheAuswahl.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "common/eingabe/Datensatznavigator.h"
#include "common/eingabe/Eingabeauswahl.h"
#include "common/eingabe/Eingabeformular.h"
#include "common/eingabe/Feldverhalten.h"
#include "common/eingabe/Formhelfer.h"
#include "common/eingabe/JaNeinPaar.h"
#include "common/eingabe/Seitenwahl.h"
#include "common/eingabe/TMyHtmlLabel.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QWheelEvent>

namespace {

// The document number for which formular opens the form with the second argument of
// festeFelderEinrichten set to true; F6 on that form decides which controls are fixed on the
// others.
constexpr qint64 masterNr = 2000000000;

// A header with a field for every kind, its lines, a country list and the
// parameter record with the fixed-field list.
struct Feldartendaten : Testspeicher
{
    // Tables are created and filled before the datasets are opened, so the first read already
    // finds the rows. Document 1 has empty fields and three lines, document 2 has values chosen
    // for the awkward cases, and masterNr is empty.
    explicit Feldartendaten(Speicher speicher) : Testspeicher(speicher)
    {
        using enum db::FieldType;
        db::TableDef kopf;
        kopf.name = QStringLiteral("FKOPF");
        // Versichert is the one logical field, so its box reads back as True and False, while the
        // other boxes store letters in text fields.
        kopf.fields = {{QStringLiteral("BelegNr"), Long},     {QStringLiteral("Name"), Alpha, 30},
                       {QStringLiteral("Notiz"), Memo},       {QStringLiteral("Gefahr"), Alpha, 1},
                       {QStringLiteral("Versichert"), Logical}, {QStringLiteral("Muster"), Alpha, 1},
                       {QStringLiteral("Waehrung"), Alpha, 1}, {QStringLiteral("IdentArt"), Alpha, 1},
                       {QStringLiteral("Einheit"), Alpha, 5},  {QStringLiteral("Land"), Alpha, 3},
                       {QStringLiteral("Verbunden"), Alpha, 1}, {QStringLiteral("Bar"), Alpha, 1},
                       {QStringLiteral("Scheck"), Alpha, 1},  {QStringLiteral("Andere"), Alpha, 1},
                       {QStringLiteral("AndereText"), Alpha, 20}, {QStringLiteral("Betrag1"), Alpha, 15},
                       {QStringLiteral("Betrag2"), Alpha, 15}, {QStringLiteral("Summe"), Alpha, 15},
                       {QStringLiteral("Ort"), Alpha, 20},    {QStringLiteral("Dauer"), Alpha, 1},
                       {QStringLiteral("Langtext"), Alpha, 40}};
        kopf.primaryKey = {QStringLiteral("BelegNr")};
        datenbank.createTable(kopf);
        db::TableDef pos;
        pos.name = QStringLiteral("FPOS");
        pos.fields = {{QStringLiteral("BelegNr"), Long}, {QStringLiteral("Pos"), Long}, {QStringLiteral("Text"), Alpha, 20}};
        // Pos counts within one document, so only the pair with BelegNr is unique.
        pos.primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")};
        datenbank.createTable(pos);
        db::TableDef land;
        land.name = QStringLiteral("FLAND");
        land.fields = {{QStringLiteral("Land"), Alpha, 3}, {QStringLiteral("Bez"), Alpha, 30}};
        land.primaryKey = {QStringLiteral("Land")};
        datenbank.createTable(land);
        db::TableDef parameter;
        parameter.name = QStringLiteral("FPARAM");
        parameter.fields = {{QStringLiteral("ID"), Long}, {QStringLiteral("Memo_9"), Memo}};
        parameter.primaryKey = {QStringLiteral("ID")};
        datenbank.createTable(parameter);

        // The single parameter row starts with a null list, so no control is fixed until a test
        // presses F6.
        datenbank.execute(QStringLiteral("INSERT INTO \"FPARAM\" VALUES (1, NULL)"));
        // Inserted against key order, 004 before 001; a test that needs a country looks it up by
        // its text and not by its place.
        for (const auto &[nummer, name] : {std::pair{QStringLiteral("004"), QStringLiteral("Deutschland")},
                                           std::pair{QStringLiteral("001"), QStringLiteral("Frankreich")}})
            datenbank.execute(QStringLiteral("INSERT INTO \"FLAND\" VALUES (?, ?)"), {nummer, name});
        beleg(1, {});
        // Bar ticked, Andere not but its text left over, an unknown currency,
        // the answer stored in lower case, the long-term page.
        beleg(2, {{QStringLiteral("Bar"), QStringLiteral("J")},
                  {QStringLiteral("AndereText"), QStringLiteral("Rest")},
                  {QStringLiteral("Waehrung"), QStringLiteral("X")},
                  {QStringLiteral("Verbunden"), QStringLiteral("n")},
                  {QStringLiteral("Betrag1"), QStringLiteral("3")},
                  {QStringLiteral("Betrag2"), QStringLiteral("4,25")},
                  {QStringLiteral("Dauer"), QStringLiteral("J")}});
        beleg(masterNr, {});
        // Only document 1 gets lines. The navigator test relies on three of them here and on
        // document 2 having none.
        for (int zeile = 1; zeile <= 3; ++zeile)
            datenbank.execute(QStringLiteral("INSERT INTO \"FPOS\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, ?, ?)"),
                              {zeile, QStringLiteral("Zeile %1").arg(zeile)});

        // The header is opened and given its source first, because the lines take that source as
        // their master. From then on the lines table shows only the rows whose BelegNr is that of
        // the current header.
        kopfTabelle = std::make_unique<db::Table>(datenbank, QStringLiteral("FKOPF"));
        kopfTabelle->open();
        kopf_ = std::make_unique<db::DataSource>(kopfTabelle.get());
        zeilen = std::make_unique<db::Table>(datenbank, QStringLiteral("FPOS"));
        zeilen->setMasterSource(kopf_.get(), QStringLiteral("BelegNr"), QStringLiteral("BelegNr"));
        zeilen->open();
        zeilenQuelle = std::make_unique<db::DataSource>(zeilen.get());
        parameterTabelle = std::make_unique<db::Table>(datenbank, QStringLiteral("FPARAM"));
        parameterTabelle->open();
        parameterQuelle = std::make_unique<db::DataSource>(parameterTabelle.get());
    }
    // Takes down the dependent objects first: each source before the table it points to, and the
    // lines before the header source that is their master.
    ~Feldartendaten()
    {
        parameterQuelle.reset();
        parameterTabelle.reset();
        zeilenQuelle.reset();
        zeilen.reset();
        kopf_.reset();
        kopfTabelle.reset();
    }

    // Builds columns, question marks and values side by side, so the three lists stay equal in
    // length. beleg(2, {{Bar, J}}) gives the columns BelegNr and Bar, two question marks and the
    // data 2 and J. Fields not named stay null.
    void beleg(qint64 nummer, const QList<std::pair<QString, QString>> &werte)
    {
        QStringList spalten{QStringLiteral("\"BelegNr\"")};
        QStringList fragen{QStringLiteral("?")};
        QVariantList daten{nummer};
        for (const auto &[feld, wert] : werte) {
            spalten << datenbank.quote(feld);
            fragen << QStringLiteral("?");
            daten << wert;
        }
        datenbank.execute(QStringLiteral("INSERT INTO \"FKOPF\" (%1) VALUES (%2)")
                              .arg(spalten.join(u','), fragen.join(u',')),
                          daten);
    }
    // Asks the database with its own query, so it sees what has been posted and not an edit still
    // open in kopfTabelle. A null value comes back as an empty string. Without a number it reads
    // document 1, whichever record the form shows.
    QString gespeichert(const QString &feld, qint64 nummer = 1)
    {
        return db::Query::scalar(datenbank,
                                 QStringLiteral("SELECT %1 FROM \"FKOPF\" WHERE \"BelegNr\" = ?").arg(datenbank.quote(feld)),
                                 {nummer})
            .toString();
    }
    // Reads the current record through the open table, so unlike gespeichert it also sees values
    // that are not posted yet.
    QString feld(const QString &name) { return kopfTabelle->fieldByName(name).asString(); }
    // An open edit is settled before the move: after a change to document 1 and a call of gehe(2),
    // gespeichert finds the change in document 1. ASSERT_TRUE leaves only this method when the
    // number is missing; the calling test runs on.
    void gehe(qint64 nummer)
    {
        kopfTabelle->checkBrowseMode();
        ASSERT_TRUE(kopfTabelle->findKey({nummer}));
    }

    // Each source is built with the bare pointer of the table declared before it, so a table must
    // not be replaced while its source exists.
    std::unique_ptr<db::Table> kopfTabelle;
    std::unique_ptr<db::DataSource> kopf_;
    std::unique_ptr<db::Table> zeilen;
    std::unique_ptr<db::DataSource> zeilenQuelle;
    std::unique_ptr<db::Table> parameterTabelle;
    std::unique_ptr<db::DataSource> parameterQuelle;
};

// The titles also serve as keys: a field names its box by this text and testseiten lists the same
// text under a page, so both must use the same constant.
const QString k1 = QStringLiteral("1 Name");
const QString k2 = QStringLiteral("2 Notiz");
const QString k3 = QStringLiteral("3 Kennzeichen");
const QString k4 = QStringLiteral("4 Währung");
const QString k5 = QStringLiteral("5 Ident-Art, Einheit und Land");
const QString k8 = QStringLiteral("8 Käufer und Verkäufer verbunden?");
const QString k9 = QStringLiteral("9 Zahlung");
const QString k10 = QStringLiteral("10 Beträge");
const QString k11 = QStringLiteral("11 Hinweis");
const QString k12 = QStringLiteral("12 Positionen");
const QString r1 = QStringLiteral("R1 Name und Ort");
const QString l1 = QStringLiteral("L1 Langzeit");

// One field of each kind, on three pages; the name shown through a second
// control on the back page.
QList<Eingabefeld> testfelder()
{
    using E = Eingabefeld;
    // The three payment boxes carry the same group name, which makes them exclude one another.
    // Each has one more trait to test: scheck marks its focus together with Label2, andere
    // controls the text field DBEdit2.
    Feldtyp bar = jaNein();
    bar.gruppe = QStringLiteral("Zahlung");
    Feldtyp scheck = jaNein();
    scheck.gruppe = QStringLiteral("Zahlung");
    scheck.fokusMarke = true;
    scheck.partner = {QStringLiteral("Label2")};
    Feldtyp andere = jaNein();
    andere.gruppe = QStringLiteral("Zahlung");
    andere.abhaengige = {QStringLiteral("DBEdit2")};
    // Each item has its text, the code it stores and, for EUR, an extra code that is only
    // recognised on reading: a stored "€" shows EUR, while choosing EUR stores "E".
    Feldtyp waehrung = optionsgruppe({{QStringLiteral("DEM"), QStringLiteral("D")},
                                      {QStringLiteral("EUR"), QStringLiteral("E"), {QStringLiteral("€")}}},
                                     2);
    waehrung.abhaengige = {QStringLiteral("DBEdit13")};
    // The code D switches DBEdit13 off. Because abhaengigeLeeren is false the field keeps its
    // text, whereas the field that depends on andere is emptied.
    waehrung.sperrtBei = {QStringLiteral("D")};
    waehrung.abhaengigeLeeren = false;
    // The order of the entries is the order in which Tab and Enter go through the controls.
    // DBEdit4 is the last stop on the front page, although the total, the markup label and the
    // grid follow it. Name appears twice, as DBEdit1 in front and DBEdit11 on the back. DBMemo9 is
    // hidden and its box "x" belongs to no page; it binds the parameter record's list.
    return {
        E{.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Name"), .kasten = k1, .hilfe = k1},
        E{.steuerelement = QStringLiteral("DBMemo1"), .feld = QStringLiteral("Notiz"), .kasten = k2, .hilfe = k2,
          .art = Feldart::Memo},
        E{.steuerelement = QStringLiteral("DBCheckBox1"), .feld = QStringLiteral("Gefahr"), .kasten = k3,
          .hilfe = QStringLiteral("3 Gefahrgut"), .art = jaNein(), .beschriftung = QStringLiteral("Gefahrgut")},
        E{.steuerelement = QStringLiteral("DBCheckBox2"), .feld = QStringLiteral("Versichert"), .kasten = k3,
          .art = Feldart::Kontrollkaestchen, .nebenVorigem = true, .beschriftung = QStringLiteral("Versichert")},
        E{.steuerelement = QStringLiteral("DBCheckBox3"), .feld = QStringLiteral("Muster"), .kasten = k3,
          .art = kontrollkaestchen(QStringLiteral("j"), QStringLiteral("n")), .nebenVorigem = true,
          .beschriftung = QStringLiteral("Warenmuster")},
        E{.steuerelement = QStringLiteral("DBRadioGroup1"), .feld = QStringLiteral("Waehrung"), .kasten = k4,
          .hilfe = k4, .art = waehrung, .beschriftung = QStringLiteral("Währung")},
        E{.steuerelement = QStringLiteral("DBComboBox1"), .feld = QStringLiteral("IdentArt"), .kasten = k5,
          .art = werteliste({{QStringLiteral("Adressdaten"), QStringLiteral("0")},
                             {QStringLiteral("Zollnummer"), QStringLiteral("1"), {QStringLiteral("J")}}})},
        E{.steuerelement = QStringLiteral("DBComboBox2"), .feld = QStringLiteral("Einheit"), .kasten = k5,
          .art = festeListe({QStringLiteral("kg"), QStringLiteral("t"), QStringLiteral("l")}), .nebenVorigem = true},
        E{.steuerelement = QStringLiteral("DBLookupComboBox1"), .feld = QStringLiteral("Land"), .kasten = k5,
          .art = auswahl({QStringLiteral("FLAND"), QStringLiteral("Land"), QStringLiteral("Bez")}), .nebenVorigem = true},
        E{.steuerelement = QStringLiteral("JaNein1"), .feld = QStringLiteral("Verbunden"), .kasten = k8,
          .art = jaNeinPaar()},
        E{.steuerelement = QStringLiteral("DBCheckBox4"), .feld = QStringLiteral("Bar"), .kasten = k9, .art = bar},
        E{.steuerelement = QStringLiteral("Label1"), .kasten = k9, .art = beschriftung(QStringLiteral("DBCheckBox4")),
          .nebenVorigem = true, .beschriftung = QStringLiteral("Barzahlung")},
        E{.steuerelement = QStringLiteral("DBCheckBox5"), .feld = QStringLiteral("Scheck"), .kasten = k9,
          .art = scheck, .beschriftung = QStringLiteral("Scheck")},
        E{.steuerelement = QStringLiteral("Label2"), .kasten = k9, .art = Feldart::Beschriftung, .nebenVorigem = true,
          .beschriftung = QStringLiteral("Bitte ankreuzen")},
        E{.steuerelement = QStringLiteral("DBCheckBox6"), .feld = QStringLiteral("Andere"), .kasten = k9,
          .hilfe = QStringLiteral("9 Andere - "), .hilfeMitTextVon = QStringLiteral("DBEdit2"), .art = andere,
          .beschriftung = QStringLiteral("Andere")},
        E{.steuerelement = QStringLiteral("DBEdit2"), .feld = QStringLiteral("AndereText"), .kasten = k9,
          .nebenVorigem = true},
        E{.steuerelement = QStringLiteral("DBEdit3"), .feld = QStringLiteral("Betrag1"), .kasten = k10},
        E{.steuerelement = QStringLiteral("DBEdit4"), .feld = QStringLiteral("Betrag2"), .kasten = k10,
          .nebenVorigem = true},
        E{.steuerelement = QStringLiteral("DBEdit5"), .feld = QStringLiteral("Summe"), .kasten = k10,
          .art = summe({QStringLiteral("Betrag1"), QStringLiteral("Betrag2")}), .nurLesen = true, .nebenVorigem = true,
          .klickFokus = QStringLiteral("DBEdit3")},
        E{.steuerelement = QStringLiteral("HtmlLabel1"), .kasten = k11, .art = markup(),
          .beschriftung = QStringLiteral("<b>Zutreffendes</b> ankreuzen<br>und <i>unterschreiben</i>")},
        E{.steuerelement = QStringLiteral("DBGrid1"), .kasten = k12, .hilfe = QStringLiteral("12 Positionen"),
          .art = Feldart::Positionsliste, .quelle = Datenquelle::Positionen},
        E{.steuerelement = QStringLiteral("DBEdit11"), .feld = QStringLiteral("Name"), .kasten = r1,
          .hilfe = QStringLiteral("R1 Name")},
        E{.steuerelement = QStringLiteral("DBEdit12"), .feld = QStringLiteral("Ort"), .kasten = r1,
          .hilfe = QStringLiteral("R1 Ort"), .blaettern = Blaettern::BetretenAuf, .blaetternAuf = 25},
        E{.steuerelement = QStringLiteral("DBEdit13"), .feld = QStringLiteral("Langtext"), .kasten = l1},
        E{.steuerelement = QStringLiteral("DBMemo9"), .feld = QStringLiteral("Memo_9"), .kasten = QStringLiteral("x"),
          .art = Feldart::Memo, .quelle = Datenquelle::Parameter, .verborgen = true},
    };
}

// The third page names a field and the values for which it is shown: its tab appears when Dauer
// holds J, as in document 2, and stays away for document 1, where the field is null.
QList<Seite> testseiten()
{
    return {{QStringLiteral("Vorderseite"), {k1, k2, k3, k4, k5, k8, k9, k10, k11, k12}},
            {QStringLiteral("Rückseite"), {r1}},
            {QStringLiteral("Langzeit"), {l1}, QStringLiteral("Dauer"), {QStringLiteral("J")}}};
}

// Each test runs once per storage and works through daten. The usual course is to open a form with
// formular, act on its controls, and compare the control, the record buffer (feld) and the
// database (gespeichert).
class Feldarten : public SpeicherTest<Feldartendaten>
{
protected:
    // The record is chosen before the form is built, so the form opens on it. Pages and fixed
    // fields are set up before show, and the window is activated and its events processed last,
    // because focusWidget only reports a control of the active window. The form works on the
    // sources held by daten and must be gone before they are.
    std::unique_ptr<Eingabeformular> formular(qint64 nummer = 1, const QList<Auswahlbindung> &auswahlen = {})
    {
        daten->gehe(nummer);
        auto form = std::make_unique<Eingabeformular>(
            QStringLiteral("frmFeldarten"), testfelder(), auswahlen,
            Eingabeformular::Quellen{daten->kopf_.get(), daten->zeilenQuelle.get(), daten->parameterQuelle.get()});
        form->seitenEinrichten(testseiten());
        form->festeFelderEinrichten(QStringLiteral("Memo_9"), nummer == masterNr);
        form->show();
        QApplication::setActiveWindow(form.get());
        form->activateWindow();
        QApplication::processEvents();
        return form;
    }

    template<typename T = QWidget>
    static T *control(const Eingabeformular &form, const QString &name)
    {
        // The cast gives null both for an unknown name and for a control of another type. EXPECT
        // is used since ASSERT cannot stand in a function that returns a value.
        auto *gefunden = qobject_cast<T *>(form.steuerelement(name));
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }

    // Sends one key press per character, with key code 0 and only the text set, so the character
    // is inserted without counting as a special key. A plain line edit does not select its text
    // for OtherFocusReason as it does for Tab, so what it holds is not typed over.
    static void tippen(QWidget *ziel, const QString &text)
    {
        ziel->setFocus(Qt::OtherFocusReason);
        for (QChar zeichen : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(ziel, &druck);
        }
    }
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand to make this count as the clerk's choice.
    static void waehlen(QComboBox *liste, int eintrag)
    {
        liste->setCurrentIndex(eintrag);
        emit liste->activated(eintrag);
    }
};

// Check boxes store the pair of values declared for them; a text field
// storing them in another case still shows ticked.
TEST_P(Feldarten, CheckBoxesStoreTheirOwnPairOfValues)
{
    auto form = formular();
    struct Fall
    {
        const char *name;
        const char *feld;
        const char *angekreuzt;
        const char *leer;
    };
    // One box per way of storing: J and N as jaNein declares them, the logical field without a
    // declared pair, and a pair of its own in lower case.
    for (const Fall &fall : {Fall{"DBCheckBox1", "Gefahr", "J", "N"}, Fall{"DBCheckBox2", "Versichert", "True", "False"},
                             Fall{"DBCheckBox3", "Muster", "j", "n"}}) {
        SCOPED_TRACE(fall.name);
        auto *box = control<QCheckBox>(*form, QString::fromLatin1(fall.name));
        // The field is null at first, which shows unticked, so the first click ticks the box and
        // the second stores the value for "no" instead of null.
        box->click();
        EXPECT_EQ(daten->feld(QString::fromLatin1(fall.feld)), QString::fromLatin1(fall.angekreuzt));
        EXPECT_EQ(form->feldText(QString::fromLatin1(fall.feld)), QString::fromLatin1(fall.angekreuzt));
        box->click();
        EXPECT_EQ(daten->feld(QString::fromLatin1(fall.feld)), QString::fromLatin1(fall.leer));
    }
    // Written past the control, straight into the field: the box declared with J must take "j" as
    // ticked too.
    daten->kopfTabelle->fieldByName(QStringLiteral("Gefahr")).setAsString(QStringLiteral("j"));
    EXPECT_TRUE(control<QCheckBox>(*form, QStringLiteral("DBCheckBox1"))->isChecked());
    form->setModalResult(ui::ModalResult::Cancel);
}

// Radio groups and lists store a code and show its text; a code of no item
// shows none and stays as it is; a code earlier versions stored shows its item.
TEST_P(Feldarten, ListsStoreTheCodeOfTheItemChosen)
{
    auto form = formular();
    auto *waehrung = control<ui::DataRadioGroup>(*form, QStringLiteral("DBRadioGroup1"));
    // Index 1 is the second item, EUR, whose code is E.
    waehrung->button(1)->click();
    EXPECT_EQ(daten->feld(QStringLiteral("Waehrung")), "E");
    EXPECT_TRUE(waehrung->button(1)->isChecked());
    EXPECT_FALSE(waehrung->button(0)->isChecked());
    waehrung->button(1)->click();
    EXPECT_TRUE(waehrung->button(1)->isChecked()) << "a click on the chosen item keeps it";
    // "DEM" switches the long text off, keeping what it holds.
    auto *langtext = control<ui::DataEdit>(*form, QStringLiteral("DBEdit13"));
    const QString text = langtext->text();
    EXPECT_TRUE(langtext->isEnabled());
    // Item 0 stores D, the code listed in sperrtBei, so DBEdit13 goes off here and comes back with
    // the E chosen below.
    waehrung->button(0)->click();
    EXPECT_FALSE(langtext->isEnabled());
    EXPECT_EQ(langtext->text(), text);
    waehrung->button(1)->click();
    EXPECT_TRUE(langtext->isEnabled());

    auto *ident = control<QComboBox>(*form, QStringLiteral("DBComboBox1"));
    waehlen(ident, 1);
    EXPECT_EQ(daten->feld(QStringLiteral("IdentArt")), "1");
    auto *einheit = control<QComboBox>(*form, QStringLiteral("DBComboBox2"));
    waehlen(einheit, 1);
    EXPECT_EQ(daten->feld(QStringLiteral("Einheit")), "t");
    // J is the extra code of the item that stores 1, so the list shows Zollnummer while the field
    // keeps J.
    daten->kopfTabelle->fieldByName(QStringLiteral("IdentArt")).setAsString(QStringLiteral("J"));
    EXPECT_EQ(ident->currentText(), "Zollnummer");
    daten->kopfTabelle->fieldByName(QStringLiteral("Waehrung")).setAsString(QStringLiteral("€"));
    EXPECT_EQ(waehrung->itemIndex(), 1);

    auto *land = control<ui::DataLookupComboBox>(*form, QStringLiteral("DBLookupComboBox1"));
    // The place of an entry depends on how the list is sorted, so it is found by its text. Without
    // the check, -1 would be passed on as the choice.
    const int frankreich = land->findText(QStringLiteral("Frankreich"));
    ASSERT_GE(frankreich, 0);
    waehlen(land, frankreich);
    EXPECT_EQ(daten->feld(QStringLiteral("Land")), "001");
    EXPECT_EQ(form->feldText(QStringLiteral("Land")), "001");

    // Moving on posts document 1, which is why its values can be read from the database below. X
    // is the code of no item in document 2: the group shows index -1 and the field still holds X.
    daten->gehe(2);
    EXPECT_EQ(waehrung->itemIndex(), -1);
    EXPECT_EQ(daten->feld(QStringLiteral("Waehrung")), "X");
    EXPECT_EQ(daten->gespeichert(QStringLiteral("Waehrung")), "€") << "an old value stays until another is chosen";
    EXPECT_EQ(daten->gespeichert(QStringLiteral("Land")), "001");
    form->setModalResult(ui::ModalResult::Cancel);
}

// A yes/no pair: J, N or V for no answer, the other box off while one is
// ticked, every click posted; a stored answer in lower case shows too.
TEST_P(Feldarten, YesNoPairsStoreJNOrV)
{
    auto form = formular();
    auto *paar = control<JaNeinPaar>(*form, QStringLiteral("JaNein1"));
    EXPECT_FALSE(paar->ja()->isChecked());
    EXPECT_FALSE(paar->nein()->isChecked());
    paar->ja()->click();
    EXPECT_EQ(daten->gespeichert(QStringLiteral("Verbunden")), "J");
    // Browse right after the click shows that the pair posted the record itself; the other
    // controls leave the edit open.
    EXPECT_EQ(daten->kopfTabelle->state(), db::DatasetState::Browse);
    EXPECT_FALSE(paar->nein()->isEnabled());
    // Unticking stores V, so a question left open after an answer differs from one never touched,
    // which is null. It also lets the other box be used again.
    paar->ja()->click();
    EXPECT_EQ(daten->gespeichert(QStringLiteral("Verbunden")), "V") << "unticked is no answer, not empty";
    EXPECT_TRUE(paar->nein()->isEnabled());
    paar->nein()->click();
    EXPECT_EQ(daten->gespeichert(QStringLiteral("Verbunden")), "N");
    EXPECT_FALSE(paar->ja()->isEnabled());

    // Document 2 holds "n" in lower case. It must tick the second box and lock the first just as a
    // click would have done.
    daten->gehe(2);
    EXPECT_TRUE(paar->nein()->isChecked());
    EXPECT_FALSE(paar->ja()->isChecked());
    EXPECT_FALSE(paar->ja()->isEnabled());
    form->setModalResult(ui::ModalResult::Cancel);
}

// One box of a group at a time; a box's dependent field is usable only
// while it is ticked and is emptied when it is not, also for a record as it
// is shown; a click on the caption beside a box ticks it.
TEST_P(Feldarten, ExclusiveBoxesSwitchTheOthersAndTheirDependents)
{
    auto form = formular();
    auto *bar = control<QCheckBox>(*form, QStringLiteral("DBCheckBox4"));
    auto *scheck = control<QCheckBox>(*form, QStringLiteral("DBCheckBox5"));
    auto *andere = control<QCheckBox>(*form, QStringLiteral("DBCheckBox6"));
    auto *text = control<ui::DataEdit>(*form, QStringLiteral("DBEdit2"));
    EXPECT_FALSE(text->isEnabled());

    // A release at (2, 2) inside the label is enough to count as a click on it. The set of held
    // buttons is empty because the left one has just been let go.
    QMouseEvent klick(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(control<QLabel>(*form, QStringLiteral("Label1")), &klick);
    EXPECT_TRUE(bar->isChecked());
    EXPECT_EQ(daten->feld(QStringLiteral("Bar")), "J");
    // While one box of the group is ticked the others are locked, and the ticked one stays usable,
    // since unticking it is the way to free them.
    EXPECT_FALSE(scheck->isEnabled());
    EXPECT_FALSE(andere->isEnabled());
    EXPECT_TRUE(bar->isEnabled());
    bar->click();
    EXPECT_TRUE(scheck->isEnabled());
    EXPECT_TRUE(andere->isEnabled());

    andere->click();
    EXPECT_TRUE(text->isEnabled());
    EXPECT_FALSE(bar->isEnabled());
    // Typing only works now that andere is ticked; before that the edit is disabled and takes
    // neither focus nor keys.
    tippen(text, QStringLiteral("Wechsel"));
    EXPECT_EQ(daten->feld(QStringLiteral("AndereText")), "Wechsel");
    // Unticking must empty the record's field along with the control, or the old text would be
    // saved without its box.
    andere->click();
    EXPECT_FALSE(text->isEnabled());
    EXPECT_EQ(text->text(), QString());
    EXPECT_EQ(daten->feld(QStringLiteral("AndereText")), QString());

    // Document 2 was stored with "Rest" in AndereText though Andere is not ticked. Showing the
    // record is enough to empty the field, without a click.
    daten->gehe(2);
    EXPECT_TRUE(bar->isChecked());
    EXPECT_FALSE(scheck->isEnabled());
    EXPECT_FALSE(andere->isEnabled());
    EXPECT_FALSE(text->isEnabled());
    EXPECT_EQ(daten->feld(QStringLiteral("AndereText")), QString()) << "left over without its box";
    // So far only the record buffer has changed; post writes it, and the query after it proves
    // that "Rest" is gone from the database.
    daten->kopfTabelle->post();
    EXPECT_EQ(daten->gespeichert(QStringLiteral("AndereText"), 2), QString());
    form->setModalResult(ui::ModalResult::Cancel);
}

// The sum follows its sources as they are typed and as a record is shown;
// a source that is no number leaves it as it was, and with every source
// emptied the sum is empty.
TEST_P(Feldarten, ComputedFieldsFollowTheirSources)
{
    auto form = formular();
    auto *summe = control<ui::DataEdit>(*form, QStringLiteral("DBEdit5"));
    // The other amount is still empty and counts as nothing, so 10,5 alone gives 10,50 with two
    // decimals.
    tippen(control(*form, QStringLiteral("DBEdit3")), QStringLiteral("10,5"));
    EXPECT_EQ(summe->text(), "10,50");
    // 10,5 + 2 = 12,50, shown in the control and held in the field.
    tippen(control(*form, QStringLiteral("DBEdit4")), QStringLiteral("2"));
    EXPECT_EQ(summe->text(), "12,50");
    EXPECT_EQ(daten->feld(QStringLiteral("Summe")), "12,50");
    // The second amount is no longer a number. The total stays at 12,50 and does not fall back to
    // the 10,50 of the first amount alone.
    tippen(control(*form, QStringLiteral("DBEdit4")), QStringLiteral("x"));
    EXPECT_EQ(summe->text(), "12,50");

    // Document 2 was stored with 3 and 4,25 and without a total, so 7,25 can only come from the
    // calculation made when the record is shown.
    daten->gehe(2);
    EXPECT_EQ(summe->text(), "7,25");
    // The rows build on each other: with 3 removed 4,25 is left, and with the second amount gone
    // as well the total is empty, not 0,00.
    for (const auto &[betrag, rest] : {std::pair{"DBEdit3", "4,25"}, std::pair{"DBEdit4", ""}}) {
        auto *edit = control<QLineEdit>(*form, QString::fromLatin1(betrag));
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        // Delete is sent as a key, as a clerk would empty the field; setText would not emit
        // textEdited.
        QKeyEvent entfernen(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(edit, &entfernen);
        EXPECT_EQ(summe->text(), QString::fromLatin1(rest)) << betrag;
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// A box's help ends in the text beside it as it stands when the box is
// entered; a click on the read-only total puts the focus into the first
// amount.
TEST_P(Feldarten, HelpWithTheTextBesideAndAClickThatMovesTheFocus)
{
    auto form = formular();
    auto *andere = control<QCheckBox>(*form, QStringLiteral("DBCheckBox6"));
    andere->setFocus(Qt::TabFocusReason);
    // DBEdit2 is still empty, so the help ends after the dash.
    EXPECT_EQ(form->statusBar()->panelText(0), "9 Andere - ");
    andere->click();
    tippen(control(*form, QStringLiteral("DBEdit2")), QStringLiteral("Wechsel"));
    // The help text is put together on entry, so the box has to be entered again to pick up the
    // typed word.
    andere->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->statusBar()->panelText(0), "9 Andere - Wechsel");

    QMouseEvent klick(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    // DBEdit5 is read-only and names DBEdit3 as its klickFokus, so the click hands the focus on.
    QApplication::sendEvent(control(*form, QStringLiteral("DBEdit5")), &klick);
    EXPECT_EQ(QApplication::focusWidget(), control(*form, QStringLiteral("DBEdit3")));
    form->setModalResult(ui::ModalResult::Cancel);
}

// A total declared as always derived takes its value back when the clerk
// leaves it after typing over it; a lookup asks with the form's own start
// value where the form gives one, else with its box's text.
TEST_P(Feldarten, ADerivedTotalAndTheFormsOwnStartValue)
{
    // Works on a copy of the field list and changes only the total: it becomes writable, so that
    // it can be typed over, and is marked to be calculated again when it is left. rechnung is
    // filled for this field because its kind comes from summe.
    QList<Eingabefeld> felder = testfelder();
    for (Eingabefeld &feld : felder) {
        if (feld.steuerelement != QStringLiteral("DBEdit5"))
            continue;
        feld.nurLesen = false;
        feld.art.rechnung->festNachVerlassen = true;
    }
    // This test builds its form itself and not through formular, so it has to go to the record
    // first.
    daten->gehe(2);
    // The button sbSumme is tied to DBEdit5, whose text is the default start value of the lookup.
    const QList<Auswahlbindung> auswahlen{
        {.knopf = QStringLiteral("sbSumme"), .auswahl = QStringLiteral("AuswahlProbe"),
         .nebenSteuerelement = QStringLiteral("DBEdit5")}};
    Eingabeformular form(QStringLiteral("frmFeldarten"), felder, auswahlen,
                         {daten->kopf_.get(), daten->zeilenQuelle.get(), daten->parameterQuelle.get()});
    eingabeZeigen(form);
    auto *summe = control<ui::DataEdit>(form, QStringLiteral("DBEdit5"));
    EXPECT_EQ(summe->text(), "7,25");
    // 99 stands in the total until the focus goes to DBEdit3; then 3 + 4,25 is worked out again
    // and 7,25 replaces it in control and field.
    eintippen(summe, QStringLiteral("99"));
    control(form, QStringLiteral("DBEdit3"))->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(summe->text(), "7,25");
    EXPECT_EQ(daten->feld(QStringLiteral("Summe")), "7,25");

    // Stands in for the lookup window: it keeps each request it receives and answers with no
    // choice, so the field is unchanged between the two calls and both start values can be
    // compared.
    FalscheAuswahl probe(QStringLiteral("AuswahlProbe"), [](const Auswahlanfrage &) { return Auswahlergebnis(); });
    form.auswahlAusfuehren(QStringLiteral("sbSumme"));
    form.startwertSetzen(QStringLiteral("sbSumme"), [] { return QStringLiteral("e"); });
    form.auswahlAusfuehren(QStringLiteral("sbSumme"));
    ASSERT_EQ(probe.anfragen.size(), 2u);
    EXPECT_EQ(probe.anfragen[0].start, QStringLiteral("7,25"));
    EXPECT_EQ(probe.anfragen[1].start, QStringLiteral("e"));
    form.setModalResult(ui::ModalResult::Cancel);
}

// Tab from the last field of a page shows the next page with the focus in
// its first field; a page for some documents only shows its tab for them.
TEST_P(Feldarten, PagesFollowTheTabAndTheDocumentKind)
{
    auto form = formular();
    Seitenwahl *seiten = form->seiten();
    ASSERT_NE(seiten, nullptr);
    EXPECT_EQ(seiten->aktuelleSeite(), 0);
    // Dauer is null in document 1, so the third page has no tab.
    EXPECT_FALSE(seiten->seiteSichtbar(2));
    EXPECT_TRUE(control(*form, QStringLiteral("DBEdit1"))->isVisible());
    EXPECT_FALSE(control(*form, QStringLiteral("DBEdit11"))->isVisible());

    // DBEdit4 is the last stop of the front page; the read-only total after it is passed over.
    control(*form, QStringLiteral("DBEdit4"))->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_Tab);
    EXPECT_EQ(seiten->aktuelleSeite(), 1);
    EXPECT_EQ(QApplication::focusWidget(), control(*form, QStringLiteral("DBEdit11")));
    EXPECT_FALSE(control(*form, QStringLiteral("DBEdit1"))->isVisible());
    tasteDruecken(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control(*form, QStringLiteral("DBEdit12")));
    // The next page in order would be the third, but it is hidden for this document, so the way
    // leads round to the first field of the front page.
    tasteDruecken(Qt::Key_Return);
    EXPECT_EQ(seiten->aktuelleSeite(), 0) << "the long-term page is not this document's";
    EXPECT_EQ(QApplication::focusWidget(), control(*form, QStringLiteral("DBEdit1")));
    // The first form is ended before the record changes, as both forms work on the same header
    // table.
    form->setModalResult(ui::ModalResult::Cancel);

    auto lang = formular(2);
    EXPECT_TRUE(lang->seiten()->seiteSichtbar(2));
    lang->seiten()->reiter()->setCurrentIndex(2);
    EXPECT_TRUE(control(*lang, QStringLiteral("DBEdit13"))->isVisible());
    EXPECT_FALSE(control(*lang, QStringLiteral("DBEdit1"))->isVisible());
    lang->setModalResult(ui::ModalResult::Cancel);
}

// The name on the back page is the front page's field: what is typed in one
// shows in the other, and F6 fixes each control on its own.
TEST_P(Feldarten, OneFieldThroughSeveralControlsEachFixedOnItsOwn)
{
    {
        // The inner block destroys the master form before the second form is built, so the second
        // one reads the list of fixed controls that the first has written.
        auto master = formular(masterNr);
        tippen(control(*master, QStringLiteral("DBEdit1")), QStringLiteral("Vorgabe"));
        EXPECT_EQ(control<QLineEdit>(*master, QStringLiteral("DBEdit11"))->text(), "Vorgabe");
        // F6 acts on the control that has the focus, so the edit is entered again first.
        control(*master, QStringLiteral("DBEdit1"))->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F6);
        EXPECT_TRUE(master->istFestesFeld(QStringLiteral("DBEdit1")));
        EXPECT_FALSE(master->istFestesFeld(QStringLiteral("DBEdit11")));
        master->setModalResult(ui::ModalResult::Cancel);
    }
    // The list names controls and not fields. Had it held Name, DBEdit11 would be fixed too, since
    // it shows the same field.
    EXPECT_EQ(db::Query::scalar(daten->datenbank, QStringLiteral("SELECT \"Memo_9\" FROM \"FPARAM\"")).toString(),
              "DBEdit1");
    auto form = formular();
    // On an ordinary document a fixed control is disabled. Its field can still change through
    // DBEdit11, and the disabled control must show the new text.
    EXPECT_FALSE(control(*form, QStringLiteral("DBEdit1"))->isEnabled());
    EXPECT_TRUE(control(*form, QStringLiteral("DBEdit11"))->isEnabled());
    tippen(control(*form, QStringLiteral("DBEdit11")), QStringLiteral("Hinten"));
    EXPECT_EQ(control<QLineEdit>(*form, QStringLiteral("DBEdit1"))->text(), "Hinten");
    // Ending with Cancel does not throw the entry away: the typed name is in the database
    // afterwards.
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->gespeichert(QStringLiteral("Name")), "Hinten");
}

// A marked box turns white on navy with its partner caption while it has
// the focus, and gets its colours back when it is left; Enter starts a new
// line in the memo and moves on from an edit; entering a field with a fixed
// position scrolls the form there; the help shows in panel 0 unless the
// form has no status bar.
TEST_P(Feldarten, FocusMarksMemoEnterScrollPositionsAndStatusBar)
{
    auto form = formular();
    // A low window leaves the pages taller than what is shown, so that they have something to
    // scroll.
    form->resize(700, 300);
    QApplication::processEvents();
    auto *scheck = control(*form, QStringLiteral("DBCheckBox5"));
    auto *partner = control(*form, QStringLiteral("Label2"));
    // Taken before the box is entered, to prove that leaving restores this very colour and not
    // some default.
    const QColor vorher = partner->palette().color(QPalette::WindowText);
    scheck->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(scheck->palette().color(QPalette::Window), QColor(Qt::darkBlue));
    // What the box fills its background from: a button's own role.
    EXPECT_EQ(scheck->palette().color(scheck->backgroundRole()), QColor(Qt::darkBlue));
    EXPECT_EQ(partner->palette().color(QPalette::Window), QColor(Qt::darkBlue));
    EXPECT_EQ(partner->palette().color(QPalette::WindowText), QColor(Qt::white));
    control(*form, QStringLiteral("DBEdit1"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(partner->palette().color(QPalette::WindowText), vorher);
    EXPECT_FALSE(partner->autoFillBackground());
    EXPECT_EQ(form->statusBar()->panelText(0), k1);

    auto *memo = control<QPlainTextEdit>(*form, QStringLiteral("DBMemo1"));
    // Return goes to the focused memo and splits the text there. The field stores the break as
    // carriage return and line feed, so typing a, Return, b gives "a\r\nb".
    tippen(memo, QStringLiteral("a"));
    tasteDruecken(Qt::Key_Return);
    tippen(memo, QStringLiteral("b"));
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(daten->feld(QStringLiteral("Notiz")), "a\r\nb");
    // In a single-line edit Return means the next control, and DBMemo1 follows DBEdit1 in the
    // field list.
    control(*form, QStringLiteral("DBEdit1"))->setFocus(Qt::OtherFocusReason);
    tasteDruecken(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), memo);

    form->seiten()->reiter()->setCurrentIndex(1);
    ui::ScrollBox *rueckseite = form->seiten()->scrollBox(1);
    ASSERT_NE(rueckseite, form->ScrollBox1) << "each page scrolls on its own";
    // The back page holds only two fields. Without this height it would have no scroll range and
    // could not reach 25; the events are processed so that the range is updated before the field
    // is entered.
    rueckseite->content()->setMinimumHeight(1200);
    QApplication::processEvents();
    control(*form, QStringLiteral("DBEdit12"))->setFocus(Qt::OtherFocusReason);
    // blaetternAuf of DBEdit12 is 25. The front page has its own scroll box and must stay at 0.
    EXPECT_EQ(rueckseite->position(), 25);
    EXPECT_EQ(form->ScrollBox1->position(), 0);

    form->setStatusleiste(false);
    EXPECT_FALSE(form->statusBar()->isVisible());
    form->setModalResult(ui::ModalResult::Cancel);
}

// On a form that marks every check box, each turns white on navy while it
// has the focus and an edit does not; a box named as partner lights its
// title up with it; a click on a caption ticks its box and clears it again.
TEST_P(Feldarten, EveryCheckBoxMarkedAndBoxTitlesAsPartners)
{
    daten->gehe(1);
    using E = Eingabefeld;
    // Only DBCheckBox1 declares a mark of its own, with the title of its box as partner.
    // DBCheckBox3 has none, so its colours below come from mitFokusmarken.
    const QList<Eingabefeld> felder = mitFokusmarken({
        E{.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Name"), .kasten = k1},
        E{.steuerelement = QStringLiteral("DBCheckBox1"), .feld = QStringLiteral("Gefahr"), .kasten = k3,
          .art = fokusmarke(jaNein(), {k3})},
        E{.steuerelement = QStringLiteral("DBCheckBox3"), .feld = QStringLiteral("Muster"), .kasten = k3,
          .art = jaNein(), .nebenVorigem = true},
        E{.steuerelement = QStringLiteral("Label3"), .kasten = k3, .art = beschriftung(QStringLiteral("DBCheckBox3")),
          .nebenVorigem = true, .beschriftung = QStringLiteral("Warenmuster")},
    });
    // No field here belongs to the lines, so their source may be null. The form also gets no
    // pages, and its controls are visible without them.
    Eingabeformular form(QStringLiteral("frmMarken"), felder, {},
                         {daten->kopf_.get(), nullptr, daten->parameterQuelle.get()});
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    const QColor navy(Qt::darkBlue);
    auto *gefahr = control(form, QStringLiteral("DBCheckBox1"));
    auto *muster = control(form, QStringLiteral("DBCheckBox3"));
    auto *edit = control(form, QStringLiteral("DBEdit1"));
    // An empty name matches any label, so the search is kept to direct children: the title sits
    // directly in the box, and labels nested deeper are not taken for it.
    auto *titel = form.kastenVon(k3)->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(titel, nullptr);
    const QColor titelVorher = titel->palette().color(QPalette::WindowText);

    muster->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(muster->palette().color(QPalette::Window), navy);
    EXPECT_EQ(muster->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_NE(titel->palette().color(QPalette::Window), navy) << "no partner of this box";
    // Moving from one marked box to the next must clear the first and light up the second with its
    // title, without passing through an unmarked control.
    gefahr->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(muster->autoFillBackground());
    EXPECT_EQ(gefahr->palette().color(QPalette::Window), navy);
    EXPECT_EQ(titel->palette().color(QPalette::Window), navy);
    EXPECT_EQ(titel->palette().color(QPalette::WindowText), QColor(Qt::white));
    edit->setFocus(Qt::TabFocusReason);
    // Both conditions are needed for a visible mark: a navy role in the palette shows nothing
    // unless the widget fills its background.
    EXPECT_FALSE(edit->autoFillBackground() && edit->palette().color(QPalette::Window) == navy);
    EXPECT_EQ(titel->palette().color(QPalette::WindowText), titelVorher);
    EXPECT_FALSE(gefahr->autoFillBackground());

    QMouseEvent klick(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    // The same click is sent twice: the null field becomes J, then N.
    for (const char *erwartet : {"J", "N"}) {
        QApplication::sendEvent(control(form, QStringLiteral("Label3")), &klick);
        EXPECT_EQ(daten->feld(QStringLiteral("Muster")), QString::fromLatin1(erwartet));
    }
    form.setModalResult(ui::ModalResult::Cancel);
}

// A picker asked to stand beside its button gets the form's left edge plus
// the offset and the button's top, and stands above the button where there
// is room, else below it. One placed against the form stands at the form's
// top-left corner moved by its offset, the button's top on the form added
// where it says so.
TEST_P(Feldarten, PickersStandNearTheirButtonOrAgainstTheForm)
{
    struct Fall
    {
        const char *name;
        // The third case sets both of these. The position against the form then wins, and the
        // request must not carry nebenKnopf at all.
        std::optional<int> nebenKnopf;
        std::optional<Pickerversatz> vomFormular;
    };
    const Fall faelle[] = {
        {"beside the button", 350, std::nullopt},
        {"against the form", std::nullopt, Pickerversatz{.x = 250, .y = 250}},
        {"below the button", 350, Pickerversatz{.x = 350, .y = 75, .abKnopf = true}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::optional<Auswahlanfrage> gefragt;
        // Keeps the request for the checks and returns no choice, so the form writes nothing into
        // the field.
        auswahlRegistrieren(QStringLiteral("FeldartenLand"), [&](const Auswahlanfrage &anfrage) -> Auswahlergebnis {
            gefragt = anfrage;
            return std::nullopt;
        });
        auto form = formular(1, {{.knopf = QStringLiteral("sbLand"), .auswahl = QStringLiteral("FeldartenLand"),
                                  .nebenSteuerelement = QStringLiteral("DBEdit1"), .nebenKnopf = fall.nebenKnopf,
                                  .vomFormular = fall.vomFormular}});
        form->auswahlAusfuehren(QStringLiteral("sbLand"));
        ASSERT_TRUE(gefragt.has_value());
        QWidget *knopf = form->steuerelement(QStringLiteral("sbLand"));
        if (fall.vomFormular) {
            // The button's top in form coordinates counts only with abKnopf. With the button 200
            // below the form's top and an offset of (350, 75), the picker is asked to stand 350 to
            // the right and 275 down; without abKnopf the 75 alone would count.
            const int unter = fall.vomFormular->abKnopf ? knopf->mapTo(form.get(), QPoint(0, 0)).y() : 0;
            EXPECT_EQ(gefragt->platz, form->frameGeometry().topLeft()
                                          + QPoint(fall.vomFormular->x, fall.vomFormular->y + unter));
            EXPECT_FALSE(gefragt->nebenKnopf.has_value());
        } else {
            ASSERT_TRUE(gefragt->nebenKnopf.has_value());
            EXPECT_EQ(gefragt->nebenKnopf->links, form->frameGeometry().left() + 350);
            EXPECT_EQ(gefragt->nebenKnopf->knopfOben, knopf->mapToGlobal(QPoint(0, 0)).y());
            EXPECT_FALSE(gefragt->platz.has_value());
        }
        // The registration outlasts this pass of the loop, and the lambda writes to the local
        // gefragt, so it is replaced by an empty function before that variable goes.
        auswahlRegistrieren(QStringLiteral("FeldartenLand"), {});
        form->setModalResult(ui::ModalResult::Cancel);
    }

    QDialog picker;
    picker.resize(300, 200);
    // Beside a button at 300 the picker, 200 high, goes to 144, which is 156 higher. From a button
    // at 100 the same step would end at -56, above the screen, so it goes to 175, that is 75 lower
    // than the button's top.
    for (const auto &[knopfOben, oben] : {std::pair{300, 144}, std::pair{100, 175}}) {
        Auswahlanfrage anfrage;
        anfrage.nebenKnopf = Knopfplatz{40, knopfOben};
        auswahlPlatzieren(picker, anfrage);
        EXPECT_EQ(picker.pos(), QPoint(40, oben));
    }
    Auswahlanfrage anfrage;
    anfrage.nebenKnopf = Knopfplatz{40, 300};
    // With both places given, the fixed one wins over the place beside the button.
    anfrage.platz = QPoint(77, 88);
    auswahlPlatzieren(picker, anfrage);
    EXPECT_EQ(picker.pos(), QPoint(77, 88));
}

// The wheel over the status bar scrolls the form only where the form says
// so; over the scroll box it always does.
TEST_P(Feldarten, TheWheelOverTheStatusBarScrollsWhereTheFormSaysSo)
{
    // Sends one wheel event to the middle of the widget. 120 is one notch of a usual wheel; a
    // positive value turns it away from the user and scrolls up.
    const auto rad = [](QWidget *ueber, int distanz) {
        const QPointF mitte(ueber->width() / 2.0, ueber->height() / 2.0);
        QWheelEvent ereignis(mitte, ueber->mapToGlobal(mitte), QPoint(), QPoint(0, distanz), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ueber, &ereignis);
    };
    for (bool ueberall : {false, true}) {
        SCOPED_TRACE(ueberall);
        auto form = formular();
        form->setRadUeberall(ueberall);
        ui::ScrollBox *box = form->ScrollBox1;
        // Makes the range long enough for each position used below, up to 620; otherwise
        // setPosition and the wheel would stop at the end.
        box->content()->setMinimumHeight(3000);
        QApplication::processEvents();
        box->setPosition(500);
        // One notch up moves the page by 120: from 500 to 380 where the form lets the status bar
        // scroll it, and not at all where it does not.
        rad(form->statusBar(), 120);
        EXPECT_EQ(box->position(), ueberall ? 380 : 500);
        // One notch down over the box itself works in both cases, from 380 back to 500 or from 500
        // to 620.
        rad(box->viewport(), -120);
        EXPECT_EQ(box->position(), ueberall ? 500 : 620);
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// The navigator over the lines: the moves by the shared rule, add, delete
// and edit as the form gives them.
TEST_P(Feldarten, TheNavigatorMovesAndSwitchesByTheSharedRule)
{
    auto form = formular();
    // The descriptions stand in the order of the navigator's button numbers, from Erster to
    // Bearbeiten, and each is an object name, a caption and optionally a tool tip. Moves act
    // directly on the lines table; the last three buttons call the functions set below.
    Datensatznavigator navigator({{QStringLiteral("nbFirst"), QStringLiteral("|<"), QStringLiteral("Erste Position")},
                                  {QStringLiteral("nbPrior"), QStringLiteral("<")},
                                  {QStringLiteral("nbNext"), QStringLiteral(">")},
                                  {QStringLiteral("nbLast"), QStringLiteral(">|")},
                                  {QStringLiteral("nbInsert"), QStringLiteral("+")},
                                  {QStringLiteral("nbDelete"), QStringLiteral("-")},
                                  {QStringLiteral("nbEdit"), QStringLiteral("...")}},
                                 *daten->zeilen, form->positionsliste()->parentWidget(), form->positionsKnoepfe());
    QStringList getan;
    navigator.hinzufuegen = [&] { getan << QStringLiteral("+"); };
    navigator.loeschen = [&] { getan << QStringLiteral("-"); };
    navigator.bearbeiten = [&] { getan << QStringLiteral("..."); };
    // Writes the four move buttons as digits in the order first, previous, next, last: 0011 on the
    // first line, 1111 in between, 1100 on the last.
    auto an = [&] {
        QString zustand;
        for (int i = Datensatznavigator::Erster; i <= Datensatznavigator::Letzter; ++i)
            zustand += navigator.knopf(Datensatznavigator::Knopf(i))->isEnabled() ? u'1' : u'0';
        return zustand;
    };
    auto zeile = [&] { return daten->zeilen->fieldByName(QStringLiteral("Pos")).asInteger(); };
    EXPECT_EQ(an(), "0011");
    navigator.knopf(Datensatznavigator::Naechster)->click();
    EXPECT_EQ(zeile(), 2);
    EXPECT_EQ(an(), "1111");
    navigator.knopf(Datensatznavigator::Letzter)->click();
    EXPECT_EQ(an(), "1100");
    // The button is off on the last line and click does nothing on a disabled button, so the
    // position stays at 3.
    navigator.knopf(Datensatznavigator::Naechster)->click();
    EXPECT_EQ(zeile(), 3);
    navigator.knopf(Datensatznavigator::Vorheriger)->click();
    EXPECT_EQ(zeile(), 2);
    navigator.knopf(Datensatznavigator::Erster)->click();
    EXPECT_EQ(zeile(), 1);
    EXPECT_EQ(navigator.knopf(Datensatznavigator::Erster)->objectName(), "nbFirst");
    EXPECT_EQ(navigator.knopf(Datensatznavigator::Erster)->toolTip(), "Erste Position");
    // The functions only note a sign, so the order and number of calls can be compared and the
    // lines stay as they are.
    for (auto knopf : {Datensatznavigator::Hinzufuegen, Datensatznavigator::Loeschen, Datensatznavigator::Bearbeiten})
        navigator.knopf(knopf)->click();
    EXPECT_EQ(getan, QStringList({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("...")}));

    // A document without lines offers the way back, as the rule puts the end first.
    daten->gehe(2);
    EXPECT_EQ(an(), "1100");
    form->setModalResult(ui::ModalResult::Cancel);
}

// What a form switches off for a right or a mode stays off through every
// new reading of the list; given back, the moves follow the position again.
TEST_P(Feldarten, TheNavigatorKeepsOffWhatTheFormSwitchedOff)
{
    auto form = formular();
    Datensatznavigator navigator(listenknoepfe(QStringLiteral("nb"),
                                               {QStringLiteral("Erste"), QStringLiteral("Vorige"),
                                                QStringLiteral("Naechste"), QStringLiteral("Letzte"),
                                                QStringLiteral("Neu"), QStringLiteral("Weg"), QStringLiteral("Bearbeiten")}),
                                 *daten->zeilen, form->positionsliste()->parentWidget(), form->positionsKnoepfe());
    // Unlike the test before, this covers all seven buttons, in the order in which knoepfe returns
    // them.
    const auto an = [&] {
        QString zustand;
        for (ui::SpeedButton *knopf : navigator.knoepfe())
            zustand += knopf->isEnabled() ? u'1' : u'0';
        return zustand;
    };
    db::Table &zeilen = *daten->zeilen;
    // From the second of three lines each move is possible, so a 0 below can only come from
    // abschalten.
    zeilen.next();
    ASSERT_EQ(an(), "1111111");
    navigator.abschalten({Datensatznavigator::Erster, Datensatznavigator::Naechster, Datensatznavigator::Loeschen});
    // Positions 1, 3 and 6 are off: first, next and delete.
    EXPECT_EQ(an(), "0101101");
    EXPECT_TRUE(navigator.abgeschaltet(Datensatznavigator::Loeschen));

    struct Lesung
    {
        const char *name;
        std::function<void()> lesen;
    };
    // The steps run in this order on the same table and build on one another: the change needs the
    // edit before it, the post ends both. Each makes the navigator look at its buttons anew, and
    // that must not switch an excluded one on again.
    const Lesung lesungen[] = {
        {"an edit", [&] { zeilen.edit(); }},
        {"a change", [&] { zeilen.fieldByName(QStringLiteral("Text")).setAsString(QStringLiteral("neu")); }},
        {"a post", [&] { zeilen.post(); }},
        {"a cancelled edit", [&] {
             zeilen.edit();
             zeilen.cancel();
         }},
        {"a refresh", [&] { zeilen.refresh(); }},
        {"a move", [&] { zeilen.first(); }},
        {"the rule asked", [&] { navigator.anpassen(); }},
        {"a new order", [&] {
             zeilen.close();
             zeilen.open();
         }},
        {"the controls given back", [&] {
             zeilen.disableControls();
             zeilen.next();
             zeilen.enableControls();
         }},
    };
    for (const Lesung &lesung : lesungen) {
        lesung.lesen();
        for (auto knopf : {Datensatznavigator::Erster, Datensatznavigator::Naechster, Datensatznavigator::Loeschen})
            EXPECT_FALSE(navigator.knopf(knopf)->isEnabled()) << lesung.name << " " << knopf;
        // The add button was not excluded. That it stays on shows that only the named buttons are
        // held off, not the navigator as a whole.
        EXPECT_TRUE(navigator.knopf(Datensatznavigator::Hinzufuegen)->isEnabled()) << lesung.name;
    }

    // With false the same call lifts the exclusion. Now the rule decides alone: on the last line
    // next and last are off, the other five on, which gives 1100111.
    navigator.abschalten({Datensatznavigator::Erster, Datensatznavigator::Naechster, Datensatznavigator::Loeschen},
                         false);
    zeilen.last();
    EXPECT_EQ(an(), "1100111");
    form->setModalResult(ui::ModalResult::Cancel);
}

// Every kind on screen whole and legible: each control of the shown page
// visible and at least as large as it needs; the picture goes to
// RAZAZU_SCREENS_DIR when that is set.
TEST_P(Feldarten, EveryKindIsLegibleOnScreen)
{
    if (GetParam() == Speicher::PostgreSQL)
        GTEST_SKIP() << "one picture is enough";
    // Document 2 is the one with values, so the boxes, amounts and total show something in the
    // picture.
    auto form = formular(2);
    form->resize(900, 1100);
    QApplication::processEvents();
    for (const Eingabefeld &feld : form->felder()) {
        // Controls of the other pages are not visible at this moment, and the hidden memo never
        // is, so only boxes listed under the first page are checked.
        if (feld.verborgen || !testseiten().front().kaesten.contains(feld.kasten))
            continue;
        QWidget *control = form->steuerelement(feld.steuerelement);
        SCOPED_TRACE(feld.steuerelement.toStdString());
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisible());
        // A widget that has no minimum hint reports -1 and passes; for the others a smaller width
        // would cut the text off.
        EXPECT_GE(control->width(), control->minimumSizeHint().width());
        EXPECT_GE(control->height(), control->minimumSizeHint().height());
    }
    auto *markup = control<TMyHtmlLabel>(*form, QStringLiteral("HtmlLabel1"));
    // The label draws its markup line by line, so the longest line sets the width it needs.
    EXPECT_GE(markup->width(), markup->breitesteZeile());
    // An unset and an empty variable are treated alike: no picture is written and the test still
    // checks the sizes.
    if (const QString ordner = qEnvironmentVariable("RAZAZU_SCREENS_DIR"); !ordner.isEmpty()) {
        form->grab().save(ordner + QStringLiteral("/Feldarten.png"));
        // grab draws what is shown at the moment, so the back page is brought to the front and
        // laid out before the second picture.
        form->seiten()->reiter()->setCurrentIndex(1);
        QApplication::processEvents();
        form->grab().save(ordner + QStringLiteral("/Feldarten_Rueckseite.png"));
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// A TEST_P suite has no cases to run until it is instantiated; this line supplies the storages
// that GetParam returns.
SPEICHER_TESTS(Feldarten);

} // namespace
