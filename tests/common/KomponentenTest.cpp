/*
 * Checks helpers and controls one by one: scroll and dialog positions, button shadows, marks on
 * edits, record locks, the data grid and an edit with a hot key. The helpers are called directly
 * and judged by return value, widget state or painted pixels. The grid tests share a fixture that
 * creates five records and shows a grid without a data source, so a test has to link one before
 * the grid has anything to move or show. Wheel and key events are built by hand and sent
 * synchronously, so their effect can be read straight after.
 */
#include "RegisterTestbasis.h"

#include "common/dienste/Datensatzsperre.h"
#include "common/eingabe/Formhelfer.h"
#include "common/dienste/Programmzustand.h"
#include "common/eingabe/TExDBEdit.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/SpeedButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

TEST(Formhelfer, ScrollDelta)
{
    struct Fall
    {
        int oben, hoehe, ergebnis;
    };
    // The result is 0 or three quarters of the height, rounded up, and it is given only when the
    // top lies beyond that mark. For height 400 the mark is 300, so 300 stays and 301 scrolls by
    // 300; for 101 it is 75.75, rounded up to 76, so 76 stays and 77 scrolls by 76.
    for (const Fall &fall : {Fall{300, 400, 0}, Fall{301, 400, 300}, Fall{10, 3, 3}, Fall{0, 0, 0}, Fall{76, 101, 0}, Fall{77, 101, 76}}) {
        SCOPED_TRACE(testing::Message() << fall.oben << ", " << fall.hoehe);
        EXPECT_EQ(ScrollDelta(fall.oben, fall.hoehe), fall.ergebnis);
    }
}

TEST(Formhelfer, DialogTopNearButton)
{
    struct Fall
    {
        int knopf, dialog, ergebnis;
    };
    // The dialog goes above the button at button - height + 44 while there is room, otherwise
    // below it at button + 75. The last two rows sit on either side of the switch: 205 - 200 + 44
    // = 49, but 204 + 75 = 279.
    for (const Fall &fall : {Fall{300, 200, 144}, Fall{100, 200, 175}, Fall{205, 200, 49}, Fall{204, 200, 279}}) {
        SCOPED_TRACE(testing::Message() << fall.knopf << ", " << fall.dialog);
        EXPECT_EQ(DialogTopNearButton(fall.knopf, fall.dialog), fall.ergebnis);
    }
}

// The registers' speed buttons cast a black shadow 3 pixels right and
// down; other controls and hidden buttons cast none.
TEST(Formhelfer, KnopfSchattenBehindSpeedButtonsOnly)
{
    QWidget flaeche;
    flaeche.resize(200, 100);
    QPalette hell = flaeche.palette();
    // On a white, filled surface a black pixel outside the controls can only come from a shadow.
    hell.setColor(QPalette::Window, Qt::white);
    flaeche.setPalette(hell);
    flaeche.setAutoFillBackground(true);
    auto *knopf = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Neu"), &flaeche);
    knopf->setGeometry(10, 10, 40, 20);
    auto *versteckt = new ui::SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("&Löschen"), &flaeche);
    versteckt->setGeometry(60, 10, 40, 20);
    versteckt->hide();
    auto *text = new QLabel(QStringLiteral("Beleg"), &flaeche);
    text->setGeometry(110, 10, 40, 20);
    KnopfSchattenZeigen(&flaeche);
    // The second call is deliberate: asking twice for the same surface must leave the shadow as it
    // is after one call.
    KnopfSchattenZeigen(&flaeche);
    flaeche.show();

    const QImage bild = flaeche.grab().toImage();
    const auto farbe = [&](int x, int y) { return bild.pixelColor(x, y); };
    // The button covers x 10 to 49 and y 10 to 29, so a shadow moved by 3 ends at (52, 32), and
    // (53, 33) is the first pixel outside. The points for the hidden button and the label lie just
    // as far from their own corners.
    EXPECT_EQ(farbe(51, 31), QColor(Qt::black)) << "below and right of the button";
    EXPECT_EQ(farbe(52, 32), QColor(Qt::black));
    EXPECT_NE(farbe(53, 33), QColor(Qt::black)) << "three pixels, no more";
    EXPECT_NE(farbe(101, 31), QColor(Qt::black)) << "a hidden button";
    EXPECT_NE(farbe(151, 31), QColor(Qt::black)) << "a label";

    QImage leer(20, 20, QImage::Format_RGB32);
    leer.fill(Qt::white);
    QPainter canvas(&leer);
    ButtonSchatten(canvas, text, Qt::black, 3);
    canvas.end();
    EXPECT_EQ(leer.pixelColor(10, 10), QColor(Qt::white));
}

TEST(Formhelfer, FeldgruppeMarkierenSkipsMissingEdits)
{
    // programmzustand() hands out the shared state itself, so a copy is kept and put back at the
    // end; otherwise later tests would run with this font.
    const Programmzustand vorher = programmzustand();
    programmzustand().EingabeFelderFont.Color = sys::fromQColor(Qt::darkBlue);
    programmzustand().EingabeFelderFont.Italic = true;

    QLineEdit dritte;
    FeldgruppeMarkieren(nullptr, nullptr, &dritte, 1);
    EXPECT_EQ(dritte.palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(dritte.font().bold());
    FeldgruppeMarkieren(nullptr, nullptr, &dritte, 2);
    EXPECT_TRUE(dritte.font().bold()) << "another mark changes nothing";
    // Mark 0 takes colour and style from EingabeFelderFont, which is why the test gave that font a
    // colour and a slant that mark 1 does not produce.
    FeldgruppeMarkieren(nullptr, nullptr, &dritte, 0);
    EXPECT_EQ(dritte.palette().color(QPalette::Text), QColor(Qt::darkBlue));
    EXPECT_FALSE(dritte.font().bold());
    EXPECT_TRUE(dritte.font().italic());
    programmzustand() = vorher;
}

TEST(Datensatzsperre, NoDocumentIsEverLocked)
{
    DatensatzSperren(QStringLiteral("EINHEIT"), QStringLiteral("5"));
    DatensatzSperren(QStringLiteral("EINHEIT"), QStringLiteral("5"));
    EXPECT_FALSE(IstDatensatzGesperrt(QStringLiteral("EINHEIT"), QStringLiteral("5")));
    DatensatzFreigeben(QStringLiteral("EINHEIT"), QStringLiteral("5"));
    // This record was never locked; releasing it must do no harm.
    DatensatzFreigeben(QStringLiteral("EINHEIT"), QStringLiteral("6"));
    EXPECT_FALSE(IstDatensatzGesperrt(QStringLiteral("EINHEIT"), QStringLiteral("6")));
}

// One wheel message moves the grid's dataset one record, however far the
// wheel went; towards the user (negative) to the next one.
class GridTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 5; ++i)
            familie.kopfAnlegen(i, QStringLiteral("Kunde %1").arg(i));
        familie.oeffnen();
        gitter.resize(400, 300);
        gitter.show();
    }

    // The wheel way is given in Qt's unit, where 120 is one notch of a common mouse. The event
    // goes to the viewport, since that is where a scroll area receives its wheel events.
    void rad(int weite)
    {
        const QPointF mitte(gitter.width() / 2.0, gitter.height() / 2.0);
        QWheelEvent ereignis(mitte, gitter.mapToGlobal(mitte), QPoint(), QPoint(0, weite), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(gitter.viewport(), &ereignis);
    }
    // Reads the number from the dataset, not from the grid, so the tests see whether the record
    // itself moved.
    int beleg() { return familie.kopf->field(0).asInteger(); }

    // Declared before the grid and therefore destroyed after it: the grid never outlives the
    // family's data source.
    Testfamilie familie;
    TSR_dbGrid gitter;
};

TEST_F(GridTest, WheelMovesOneRecordPerMessage)
{
    rad(120);
    EXPECT_EQ(beleg(), 1) << "without a data source nothing moves";
    gitter.setDataSource(familie.kopfQuelle.get());
    rad(-120);
    EXPECT_EQ(beleg(), 2);
    rad(-360);
    EXPECT_EQ(beleg(), 3) << "three notches in one message move one record";
    rad(120);
    EXPECT_EQ(beleg(), 2);
    familie.kopf->last();
    rad(-120);
    EXPECT_EQ(beleg(), 5) << "the last record stays";
}

// A clerk reads every list alike: amounts with their two decimals (more
// where the value has them), yes/no as the German word (a value never set
// as "Falsch", as its check box shows it), and never the lock mark, even
// where the columns name it.
TEST_F(GridTest, NumbersYesNoAndNoLockMark)
{
    gitter.setDataSource(familie.kopfQuelle.get());
    const auto spalten = [this] {
        QStringList namen;
        for (const ui::GridColumn &spalte : gitter.columns())
            namen << spalte.fieldName;
        return namen;
    };
    // No columns were set here, so this checks the ones the grid makes up from the dataset.
    EXPECT_FALSE(spalten().contains(QStringLiteral("IsLockedByUser"))) << spalten().join(u',').toStdString();
    gitter.setColumns({{QStringLiteral("BelegNr")}, {QStringLiteral("IsLockedByUser")}});
    EXPECT_EQ(spalten(), QStringList{QStringLiteral("BelegNr")});

    db::TableDef werte{.name = QStringLiteral("WERTE"),
                       .fields = {{QStringLiteral("Nr"), db::FieldType::Long},
                                  {QStringLiteral("Betrag"), db::FieldType::Number},
                                  {QStringLiteral("Ja"), db::FieldType::Logical}},
                       .primaryKey = {QStringLiteral("Nr")}};
    familie.datenbank.createTable(werte);
    struct Fall
    {
        QVariant betrag;
        QVariant ja;
        const char *betragText;
        const char *jaText;
    };
    // The rows cover the filling up to two decimals, the thousands point, a value that keeps its
    // four decimals, a negative amount, and null, which is empty text for an amount but "Falsch"
    // for a yes/no field.
    const QList<Fall> faelle{{125.5, true, "125,50", "Wahr"},
                             {1255.0, false, "1.255,00", "Falsch"},
                             {0.0125, QVariant(), "0,0125", "Falsch"},
                             {-3.0, true, "-3,00", "Wahr"},
                             {QVariant(), true, "", "Wahr"}};
    for (int i = 0; i < faelle.size(); ++i)
        familie.datenbank.execute(QStringLiteral("INSERT INTO \"WERTE\" VALUES (?, ?, ?)"),
                                  {i + 1, faelle[i].betrag, faelle[i].ja});
    db::Table tabelle(familie.datenbank, QStringLiteral("WERTE"));
    tabelle.open();
    db::DataSource quelle(&tabelle);
    // An empty list drops the columns set above, so the grid takes them from the new table: 0 is
    // Nr, 1 is Betrag, 2 is Ja.
    gitter.setColumns({});
    gitter.setDataSource(&quelle);
    gitter.refresh();
    ASSERT_EQ(gitter.rowCount(), faelle.size());
    for (int i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(gitter.cellText(i, 1), QString::fromUtf8(faelle[i].betragText)) << i;
        EXPECT_EQ(gitter.cellText(i, 2), QString::fromUtf8(faelle[i].jaText)) << i;
    }
    // A column's own pattern stays.
    gitter.setColumns({{.fieldName = QStringLiteral("Betrag"), .format = QStringLiteral("0.0")}});
    EXPECT_EQ(gitter.cellText(1, 0), QStringLiteral("1255,0"));
    // The source and the table are locals and end before the fixture's grid, so the grid must let
    // go of them here.
    gitter.setDataSource(nullptr);
}

// The hot key clicks the linked button on release.
TEST(TExDBEdit, HotKeyClicksTheLinkedButtonOnRelease)
{
    ui::Form form;
    auto *edit = new TExDBEdit(form.body());
    auto *knopf = new ui::SpeedButton(QStringLiteral("sbLand"), QStringLiteral("..."), form.body());
    auto *beschriftung = new QLabel(QStringLiteral("Land"), form.body());
    // The link is made by name, so the label needs an object name to be found at all; only then
    // does the last step test its kind.
    beschriftung->setObjectName(QStringLiteral("lblLand"));
    auto *layout = new QVBoxLayout(form.body());
    layout->addWidget(edit);
    layout->addWidget(knopf);
    layout->addWidget(beschriftung);
    int klicks = 0;
    QObject::connect(knopf, &QAbstractButton::clicked, [&] { ++klicks; });
    QList<int> losgelassen;
    edit->OnKeyUp = [&](TExDBEdit &, int taste, Qt::KeyboardModifiers) { losgelassen << taste; };

    form.show();
    // A widget gets the keyboard focus only in an active window, and the events for it must be
    // processed first.
    QApplication::setActiveWindow(&form);
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    auto taste = [&](QEvent::Type art, bool wiederholt = false) {
        QKeyEvent ereignis(art, Qt::Key_F9, Qt::NoModifier, QString(), wiederholt);
        QApplication::sendEvent(edit, &ereignis);
    };

    taste(QEvent::KeyPress);
    taste(QEvent::KeyRelease);
    EXPECT_EQ(klicks, 0) << "no hot key set";
    EXPECT_EQ(losgelassen, QList<int>({Qt::Key_F9}));

    // 120 is the Windows virtual key code of F9, while the events carry Qt::Key_F9, so the edit
    // has to match the two.
    edit->setHotKey(120);
    edit->setLinkedComponent(QStringLiteral("sbLand"));
    EXPECT_EQ(edit->HotKey(), 120);
    taste(QEvent::KeyPress);
    EXPECT_EQ(klicks, 0) << "pressing does nothing";
    taste(QEvent::KeyRelease, true);
    EXPECT_EQ(klicks, 0) << "holding the key clicks once, on release";
    taste(QEvent::KeyRelease);
    EXPECT_EQ(klicks, 1);

    edit->setLinkedComponent(QStringLiteral("lblLand"));
    taste(QEvent::KeyRelease);
    EXPECT_EQ(klicks, 1) << "a label is no button";
    // OnKeyUp ran for every release: without a hot key, the auto-repeated one, the one that
    // clicked, and the one linked to the label.
    EXPECT_EQ(losgelassen.size(), 4);
}

} // namespace
