/*
 * Exercises the country table through a name lookup, a modal country picker, the country form's
 * default codes and the colouring of list rows. The fixture stores three countries and swaps the
 * code picker for a function that logs what it was asked and answers from a member, so a test
 * steers the form by setting that member before a click. Modal pickers are driven by handlers
 * registered before the call that opens them. The colour test needs no database; it paints one
 * cell into an image and looks at the pixels.
 */
#include "Stammdatenbestand.h"

#include "masterdata/AuswahlCodes.h"
#include "masterdata/Lnder.h"
#include "masterdata/Lnder_e.h"
#include "masterdata/Verfahrenscodes.h"

#include "common/dienste/TSR_dbGrid.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/SpeedButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

class Laender : public Stammdatenbestand
{
protected:
    // The base fixture has to run first, because the rows below go into the store it prepares.
    void SetUp() override
    {
        Stammdatenbestand::SetUp();
        // A GoogleTest skip ends only the function it is raised in, so a skip in the base comes
        // back here; without this return the fixture would go on creating rows for a skipped test.
        if (IsSkipped())
            return;
        // The rows sort differently by field: the names give Deutschland, Frankreich, Schweiz, the
        // currencies put CHF before the two EUR rows. Only Deutschland has a first default code,
        // and Verfahren2 is left unset throughout.
        anlegen(QStringLiteral("S_LANDBZ"),
                {QStringLiteral("Land"), QStringLiteral("Bez"), QStringLiteral("Lkz"), QStringLiteral("Waehrung"),
                 QStringLiteral("Verfahren1"), QStringLiteral("EinzelMit")},
                {{QStringLiteral("004"), QStringLiteral("Deutschland"), QStringLiteral("DE"), QStringLiteral("EUR"),
                  QStringLiteral("1000"), false},
                 {QStringLiteral("039"), QStringLiteral("Schweiz"), QStringLiteral("CH"), QStringLiteral("CHF"),
                  QString(), true},
                 {QStringLiteral("001"), QStringLiteral("Frankreich"), QStringLiteral("FR"), QStringLiteral("EUR"),
                  QString(), false}});
        // An empty antwort stands for a cancelled pick, since the function then returns false.
        // Each request is logged as sub-field and start value, for example 1:1000.
        vorher = masterdata::setVerfahrenscodeAuswahl([this](int unterfeld, const QString &start, QString &code) {
            gefragt << QStringLiteral("%1:%2").arg(unterfeld).arg(start);
            code = antwort;
            return !antwort.isEmpty();
        });
    }
    void TearDown() override
    {
        // The installed function holds this fixture's pointer, so the previous one must be back
        // before the fixture is destroyed.
        masterdata::setVerfahrenscodeAuswahl(vorher);
        Stammdatenbestand::TearDown();
    }

    masterdata::VerfahrenscodeAuswahl vorher;
    QStringList gefragt;
    QString antwort;
};

TEST_P(Laender, LandBezeichnungNamesAKnownCodeAndNothingForAnUnknownOne)
{
    // An empty expected name means nothing was found. LKZ and Lkz both have to reach the same
    // column, and the key with an apostrophe must be looked up as plain data without breaking the
    // query.
    const struct
    {
        const char *feld;
        const char *schluessel;
        const char *name;
    } faelle[] = {
        {"LKZ", "FR", "Frankreich"},
        {"Lkz", "DE", "Deutschland"},
        {"Land", "039", "Schweiz"},
        {"LKZ", "XY", ""},
        {"LKZ", "", ""},
        {"LKZ", "D'", ""},
    };
    for (const auto &fall : faelle) {
        // Starting from a non-empty text shows that a miss clears the result instead of leaving
        // the old value.
        QString text = QStringLiteral("alt");
        TfrmLnder_e::LandBezeichnung(QString::fromLatin1(fall.feld), QString::fromLatin1(fall.schluessel), text);
        EXPECT_EQ(text, QString::fromUtf8(fall.name)) << fall.feld << " " << fall.schluessel;
    }
}

// The picker starts on the country whose field equals the start value and
// hands back that field of the chosen country.
TEST_P(Laender, TheCountryLookupStartsOnTheGivenValueAndReturnsTheNamedField)
{
    QStringList gezeigt;
    // The handlers serve the two lookups in the order they are registered: the first steps one row
    // on and takes it, the second cancels.
    formulare.whenShown<TfrmLnder_e>([&](TfrmLnder_e &picker) {
        gezeigt << picker.Table1->fieldByName(QStringLiteral("Bez")).asString();
        picker.Table1->next();
        picker.SpeedButton2->click();
    });
    formulare.whenShown<TfrmLnder_e>([&](TfrmLnder_e &picker) {
        gezeigt << picker.Table1->fieldByName(QStringLiteral("Bez")).asString();
        picker.SpeedButton1->click();
    });
    QString wert;
    EXPECT_TRUE(AuswahlLand(QStringLiteral("Waehrung"), wert, QStringLiteral("CHF")));
    EXPECT_EQ(gezeigt.value(0), QStringLiteral("Schweiz"));
    // In currency order the next one after CHF.
    EXPECT_EQ(wert, QStringLiteral("EUR"));
    // The variable still holds EUR from the first lookup, so the empty value expected below shows
    // that a cancel clears it.
    EXPECT_FALSE(AuswahlLand(QStringLiteral("Lkz"), wert, QStringLiteral("FR")));
    EXPECT_EQ(gezeigt.value(1), QStringLiteral("Frankreich"));
    EXPECT_EQ(wert, QString());
}

// The default box-37 codes come from the code tables through the seam; the
// country is posted however the pick ends; a code taken for the first
// sub-field moves the focus on to the second, a cancel leaves it where it
// was.
TEST_P(Laender, PickingADefaultCodePostsTheCountryWhateverTheChoice)
{
    TfrmLnder form;
    form.show();
    QApplication::setActiveWindow(&form);
    form.Table1->findKey({QStringLiteral("Deutschland")});
    QWidget *vorher = QApplication::focusWidget();
    // antwort is still empty, so this pick is cancelled; the row must nevertheless be out of edit
    // mode and keep its 1000.
    form.SpeedButton1->click();
    EXPECT_EQ(form.Table1->state(), db::DatasetState::Browse);
    EXPECT_EQ(form.Table1->fieldByName(QStringLiteral("Verfahren1")).asString(), QStringLiteral("1000"));
    EXPECT_EQ(QApplication::focusWidget(), vorher) << "cancelled, the clerk stays";

    antwort = QStringLiteral("10");
    form.SpeedButton2->click();
    // This has to be compared before the third click, which logs a further request. The second
    // entry ends at the colon because Verfahren2 was unset.
    EXPECT_EQ(gefragt, (QStringList{QStringLiteral("1:1000"), QStringLiteral("2:")}));
    // Read with a query of its own, so the value must have reached the database and not just the
    // form's edit buffer.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Verfahren2\" FROM \"S_LANDBZ\" WHERE \"Land\" = '004'")).toString(),
              QStringLiteral("10"));
    form.SpeedButton1->click();
    EXPECT_EQ(QApplication::focusWidget(), form.eingabe(QStringLiteral("Verfahren2"))) << "a code taken moves on";
}

// Both country grids list a marked country red, the others blue, and the
// selected row in the highlight colours.
TEST(Laenderliste, MarkedCountriesAreRedOtherRowsBlueTheSelectedRowHighlighted)
{
    // Returns the set of colours found in one painted cell, so the checks do not depend on where
    // the glyphs fall.
    const auto farbe = [](bool markiert, bool aktuell) {
        QImage bild(60, 20, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        QFont schrift = maler.font();
        // Large bold letters give strokes wide enough for pixels of the pure text colour; thin
        // antialiased ones might leave only mixed shades.
        schrift.setPixelSize(16);
        schrift.setBold(true);
        maler.setFont(schrift);
        QStyleOptionViewItem option;
        option.rect = bild.rect();
        option.palette.setColor(QPalette::Base, Qt::white);
        option.palette.setColor(QPalette::Highlight, Qt::darkBlue);
        option.palette.setColor(QPalette::HighlightedText, Qt::yellow);
        ui::GridCell zelle;
        zelle.text = QStringLiteral("MMMM");
        zelle.current = aktuell;
        // The mark is the row's only field here, so the drawing code finds it at index 0.
        zelle.rowFields = {markiert};
        EXPECT_TRUE(masterdata::zeileRotOderBlauZeichnen(maler, option, zelle));
        maler.end();
        QSet<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x)
                farben.insert(bild.pixel(x, y));
        }
        return farben;
    };
    EXPECT_TRUE(farbe(true, false).contains(QColor(Qt::red).rgb()));
    EXPECT_FALSE(farbe(true, false).contains(QColor(Qt::blue).rgb()));
    EXPECT_TRUE(farbe(false, false).contains(QColor(Qt::blue).rgb()));
    // Selection outranks the mark: a marked, selected row shows the highlight's yellow text and no
    // red.
    EXPECT_TRUE(farbe(true, true).contains(QColor(Qt::yellow).rgb()));
    EXPECT_FALSE(farbe(true, true).contains(QColor(Qt::red).rgb()));
}

INSTANTIATE_TEST_SUITE_P(Speicher, Laender, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

} // namespace
