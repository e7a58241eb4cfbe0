// A master card built from the field kinds the entry forms use: the same
// declarations, the names of the master forms, the same behaviours.

#include "Formhilfen.h"
#include "Stammdatenbestand.h"

#include "common/eingabe/JaNeinPaar.h"
#include "masterdata/Stammformular.h"

#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// Money and weight columns are Alpha, so the card stores the formatted text itself: the sum comes
// back from the table as "102,50", comma and both decimals included. The Alpha length bounds what
// a field has to hold, one letter for the coded choices and twelve characters for the amounts.
db::TableDef Tabelle_S_KARTE()
{
    using enum db::FieldType;
    return {.name = QStringLiteral("S_KARTE"),
            .fields = {{QStringLiteral("Nummer"), Long},
                       {QStringLiteral("Art"), Alpha, 1},
                       {QStringLiteral("Einheit"), Alpha, 5},
                       {QStringLiteral("Pflicht"), Alpha, 1},
                       {QStringLiteral("Bar"), Alpha, 1},
                       {QStringLiteral("Andere"), Alpha, 1},
                       {QStringLiteral("AndereText"), Alpha, 20},
                       {QStringLiteral("Netto"), Alpha, 12},
                       {QStringLiteral("Tara"), Alpha, 12},
                       {QStringLiteral("Brutto"), Alpha, 12}},
            .primaryKey = {QStringLiteral("Nummer")}};
}

masterdata::Stammdeklaration kartendeklaration()
{
    // Both boxes carry the same group name, which ties them together: on a card where Bar is
    // ticked, Andere cannot be used.
    Feldtyp bar = jaNein();
    bar.gruppe = QStringLiteral("Zahlung");
    Feldtyp andere = jaNein();
    andere.gruppe = QStringLiteral("Zahlung");
    // The dependent is named by its widget, not by its column. Plain edits are numbered in card
    // order: Nummer is DBEdit1, AndereText DBEdit2, Netto DBEdit3, Tara DBEdit4 and Brutto
    // DBEdit5. A plain field put in before AndereText would shift these numbers, and this name and
    // the test's edit indices would have to follow.
    andere.abhaengige = {QStringLiteral("DBEdit2")};
    masterdata::Stammdeklaration d;
    d.name = QStringLiteral("frmKarte");
    d.titel = QStringLiteral("Karte");
    d.tabelle = QStringLiteral("S_KARTE");
    d.hinweise = {QStringLiteral("Erste Karte")};
    d.karte = {
        {.feld = QStringLiteral("Nummer"), .beschriftung = QStringLiteral("Nummer")},
        {.feld = QStringLiteral("Art"),
         .beschriftung = QStringLiteral("Art"),
         .art = optionsgruppe({{QStringLiteral("Kunde"), QStringLiteral("K")}, {QStringLiteral("Lieferant"), QStringLiteral("L")}}, 2)},
        {.feld = QStringLiteral("Einheit"), .beschriftung = QStringLiteral("Einheit"),
         .art = festeListe({QStringLiteral("kg"), QStringLiteral("t")})},
        {.feld = QStringLiteral("Pflicht"), .beschriftung = QStringLiteral("Pflicht"), .art = jaNeinPaar()},
        {.feld = QStringLiteral("Bar"), .beschriftung = QStringLiteral("Bar"), .art = bar},
        {.feld = QStringLiteral("Andere"), .beschriftung = QStringLiteral("Andere"), .art = andere},
        {.feld = QStringLiteral("AndereText"), .beschriftung = QStringLiteral("Welche"), .nebenVorigem = true},
        {.feld = QStringLiteral("Netto"), .beschriftung = QStringLiteral("Netto")},
        {.feld = QStringLiteral("Tara"), .beschriftung = QStringLiteral("Tara")},
        {.feld = QStringLiteral("Brutto"), .beschriftung = QStringLiteral("Brutto"),
         .art = summe({QStringLiteral("Netto"), QStringLiteral("Tara")})},
    };
    return d;
}

class Stammkarte : public Stammdatenbestand
{
protected:
    void SetUp() override
    {
        Stammdatenbestand::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be asked
        // for here before the database is touched.
        if (IsSkipped())
            return;
        datenbank().createTable(Tabelle_S_KARTE());
        // Two cards differing in Bar: the test edits the first ("N") and moves on to the second
        // ("J") to see the group rule applied to stored data.
        anlegen(QStringLiteral("S_KARTE"), {QStringLiteral("Nummer"), QStringLiteral("Bar")},
                {{1, QStringLiteral("N")}, {2, QStringLiteral("J")}});
    }
};

TEST_P(Stammkarte, TheCardIsMadeOfTheSharedKindsWithTheMasterNames)
{
    masterdata::Stammformular form(kartendeklaration());
    zeigen(form);
    for (const char *name : {"DBEdit1", "DBRadioGroup1", "DBComboBox1", "JaNeinPaar1", "DBCheckBox1", "DBCheckBox2",
                             "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5"})
        EXPECT_NE(form.findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form.eingabe(QStringLiteral("Art")), form.findChild<QWidget *>(QStringLiteral("DBRadioGroup1")));
    EXPECT_EQ(form.SpeedButton13->toolTip(), QStringLiteral("Erste Karte"));

    form.SpeedButton19->click();
    form.findChild<ui::DataRadioGroup *>(QStringLiteral("DBRadioGroup1"))->button(1)->click();
    form.findChild<JaNeinPaar *>(QStringLiteral("JaNeinPaar1"))->ja()->click();
    // The field receives the code, not the caption: button 1 is "Lieferant", which stores "L".
    EXPECT_EQ(feld(form, QStringLiteral("Art")), "L");
    EXPECT_EQ(feld(form, QStringLiteral("Pflicht")), "J");

    auto *andere = form.findChild<QCheckBox *>(QStringLiteral("DBCheckBox2"));
    auto *welche = edit(form, 2);
    EXPECT_FALSE(welche->isEnabled());
    andere->click();
    EXPECT_TRUE(welche->isEnabled());
    // The sum follows the typing without a save in between: 100 plus 2,5 shows as "102,50", always
    // with two decimals.
    tippen(edit(form, 3), QStringLiteral("100"));
    tippen(edit(form, 4), QStringLiteral("2,5"));
    EXPECT_EQ(edit(form, 5)->text(), "102,50");

    // This click both writes card 1 and goes to card 2, so the next lines can check the stored sum
    // and the second card's boxes.
    form.SpeedButton15->click();
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Brutto\" FROM \"S_KARTE\" WHERE \"Nummer\" = 1")).toString(), "102,50");
    EXPECT_FALSE(andere->isEnabled()) << "Bar is ticked on the second card";
    EXPECT_FALSE(welche->isEnabled());
    form.setModalResult(ui::ModalResult::Cancel);
}

// Runs the test once on SQLite and once on PostgreSQL; speicherName supplies the suffix of the
// test name.
INSTANTIATE_TEST_SUITE_P(Speicher, Stammkarte, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

} // namespace
