/*
 * Checks the small widgets and helpers of platform/ui on real Qt objects: scrolling, wait cursor,
 * status bar, captions, fonts and colours, speed buttons and menus. Each test builds its own
 * widgets, acts on them by calls, clicks, wheel turns or an emitted signal, and reads the result
 * back from the widget. Two things outlive a single test, the application's override cursor and
 * the mouse position. The menu test also covers the path of a hint from an action through the form
 * into panel 0 of its status bar.
 */
#include "Interaction.h"

#include "platform/ui/Appearance.h"
#include "platform/ui/Captions.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

using namespace interaction;

namespace {

TEST(ScrollBox, ScrollDeltaKeepsWorkInTheUpperThreeQuarters)
{
    // The limit belongs to the upper part: with height 400 a top of 300 stays, 301 scrolls by 300.
    // Height 3 expects 3, since three quarters are 2.25 and dropping the fraction would give 2.
    // Zero and negative tops do not scroll.
    struct Case { int top; int height; int expected; };
    for (const Case &c : {Case{300, 400, 0}, {301, 400, 300}, {10, 3, 3}, {0, 0, 0}, {-5, 400, 0}})
        EXPECT_EQ(ui::ScrollBox::scrollDelta(c.top, c.height), c.expected) << c.top << "/" << c.height;
}

TEST(ScrollBox, TheWheelScrollsByItsDistanceAndAFieldLowDownScrollsUp)
{
    ui::ScrollBox box;
    box.resize(300, 400);
    // Much taller than the box, so neither end of the scroll range cuts off the positions expected
    // below.
    box.content()->setMinimumSize(280, 3000);
    auto *low = new QLineEdit(box.content());
    low->move(10, 700);
    showActive(box);

    // Wheel units map one to one to pixels: 500 - 120 = 380, then 380 + 360 = 740.
    box.setPosition(500);
    wheel(box.viewport(), 120);    // one notch away from the user: up
    EXPECT_EQ(box.position(), 380);
    wheel(box.viewport(), -360);
    EXPECT_EQ(box.position(), 740);

    // Starting from 0 makes the new position equal to the scroll distance. The field at 700 lies
    // below three quarters of a viewport at most 400 high, so it must move.
    box.setPosition(0);
    box.keepInUpperThreeQuarters(low);
    // The expected value uses the viewport's real height, which need not be the 400 given to the
    // box. The check above 0 keeps the test from passing when both sides are 0.
    EXPECT_EQ(box.position(), ui::ScrollBox::scrollDelta(700, box.viewport()->height()));
    EXPECT_GT(box.position(), 0);
}

TEST(WaitCursor, ComesBackAlsoAfterAnException)
{
    // The override cursor belongs to the whole application, so one left over from elsewhere would
    // spoil the check at the end.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    try {
        ui::WaitCursor outer;
        // Qt stacks override cursors. With two nested objects the exception has to undo both,
        // inner first; one restore too few would leave the outer cursor standing.
        ui::WaitCursor inner;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("Register kann nicht geöffnet werden");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(StatusBar, PanelsKeepTheirTexts)
{
    ui::StatusBar bar;
    bar.setPanels({450, 150});
    bar.setPanelText(1, QStringLiteral("Mittwoch den 10. Dezember 2025, 09:05:03"));
    // Writing to panel 3 of a bar with two panels makes the missing ones, hence a count of 4.
    bar.setPanelText(3, QStringLiteral("Drucker: PDF"));
    EXPECT_EQ(bar.panelCount(), 4);
    EXPECT_EQ(bar.panel(0)->width(), 450);
    // Setting the panels again cuts the bar back to two but keeps the text of a panel that
    // remains.
    bar.setPanels({450, 150});
    EXPECT_EQ(bar.panelCount(), 2);
    EXPECT_EQ(bar.panelText(1), QStringLiteral("Mittwoch den 10. Dezember 2025, 09:05:03"));
    // Without auto hint the bar refuses the hint: false comes back and panel 0 stays empty.
    EXPECT_FALSE(bar.autoHint());
    EXPECT_FALSE(bar.showHint(QStringLiteral("x")));
    EXPECT_EQ(bar.panelText(0), QString());
}

// A panel of a fixed width widens to show a text longer than it whole,
// and can be made ready for the longest of several texts at once; the
// panel that takes the rest stays as it is.
TEST(StatusBar, AFixedPanelShowsItsTextWhole)
{
    ui::StatusBar bar;
    // -1 marks the panel that takes the rest of the width; 100 is a fixed width, kept as long as
    // the text fits.
    bar.setPanels({100, -1});
    const QString lang = QStringLiteral("Statistische Warennummer - (hier besteht eine Übernahmemöglichkeit)");
    bar.setPanelText(0, QStringLiteral("Datum"));
    EXPECT_EQ(bar.panel(0)->width(), 100);
    bar.setPanelText(0, lang);
    EXPECT_GE(bar.panel(0)->width(), bar.panel(0)->fontMetrics().horizontalAdvance(lang));
    // The size hint covers more than the bare text width, so the text is not clipped by the
    // panel's own margins.
    EXPECT_GE(bar.panel(0)->width(), bar.panel(0)->sizeHint().width());

    bar.setPanels({100, -1});
    // With the text empty, the width can only come from the reservation. The doubled text needs
    // more than the widening above gave, and it stands second in the list, so taking just the
    // first entry would fail.
    bar.setPanelText(0, QString());
    bar.reserveWidth(0, {QStringLiteral("Datum"), lang + lang});
    EXPECT_GE(bar.panel(0)->width(), bar.panel(0)->fontMetrics().horizontalAdvance(lang + lang));
    EXPECT_EQ(bar.panelText(0), QString());
    bar.reserveWidth(1, {lang + lang + lang});
    // QWIDGETSIZE_MAX is Qt's value for no upper limit: the reservation has not turned the
    // stretching panel into a fixed one.
    EXPECT_EQ(bar.panel(1)->maximumWidth(), QWIDGETSIZE_MAX);
}

// Captions as messages name their boxes: a word broken over two lines at
// its hyphen whole again, a compound keeping its hyphen, a hyphen before
// "und" as written; as a label shows them: a broken word may break only
// there, the colon stays with its word.
TEST(Captions, BrokenWordsAreOneWordAndTheColonStaysWithItsWord)
{
    // U+00AD is a soft hyphen, visible only where the line breaks; U+00A0 is a blank that does not
    // break. After a hyphen and a blank, "kosten" is joined on, while "Nummer" with its capital
    // keeps the hyphen. A hyphen with blanks on both sides stays a dash. The caption drops "&" and
    // the colon, the layout keeps both.
    const struct
    {
        const char *label;
        const char *caption;
        const char *layout;
    } cases[] = {
        {"Beförderungs- kosten", "Beförderungskosten", "Beförderungs\u00ADkosten"},
        {"17. Bestimmungs-\nland", "17. Bestimmungsland", "17. Bestimmungs-\nland"},
        {"Tunnelbe- schränkungs- code", "Tunnelbeschränkungscode", "Tunnelbe\u00ADschränkungs\u00ADcode"},
        {"Falls vorhanden Kunden- Nummer des Empfängers", "Falls vorhanden Kunden-Nummer des Empfängers",
         "Falls vorhanden Kunden-Nummer des Empfängers"},
        {"28 Finanz- und Bankangaben", "28 Finanz- und Bankangaben", "28 Finanz- und Bankangaben"},
        {"EMPFANGS- bzw. AUSFUHRBESCHEINIGUNG", "EMPFANGS- bzw. AUSFUHRBESCHEINIGUNG",
         "EMPFANGS- bzw. AUSFUHRBESCHEINIGUNG"},
        {"Brutto - Gewicht :", "Brutto - Gewicht", "Brutto - Gewicht\u00A0:"},
        {"&Anzahl:", "Anzahl", "&Anzahl:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ui::captionFromLabel(QString::fromUtf8(c.label)), QString::fromUtf8(c.caption));
        EXPECT_EQ(ui::captionLayout(QString::fromUtf8(c.label)), QString::fromUtf8(c.layout));
        // A label already laid out must give the same caption, so soft hyphens and the fixed blank
        // have to be undone as well.
        EXPECT_EQ(ui::captionFromLabel(ui::captionLayout(QString::fromUtf8(c.label))), QString::fromUtf8(c.caption));
    }
}

TEST(Appearance, UserFontsGoToLabelsAndTheBackgroundToTheForm)
{
    ui::Form form;
    auto *label = new QLabel(QStringLiteral("Empfänger"), form.body());
    auto *plainEdit = new QLineEdit(form.body());
    auto *button = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Erste"), form.body());
    // Gives the bar a panel with text, which must not pick up the label font although it shows
    // words too.
    form.statusBar()->setPanelText(0, QStringLiteral("Hinweis"));

    ui::Appearance appearance;
    appearance.masterDataLabels.font = QFont(QStringLiteral("Liberation Serif"), 12);
    appearance.masterDataLabels.color = QColor(Qt::darkGreen);
    appearance.background = QColor(QStringLiteral("#FFEECC"));
    appearance.framedSpeedButtons = true;
    // Taken before the appearance is applied, as the edit field has to come out unchanged.
    const QFont editFont = plainEdit->font();
    ui::applyAppearance(&form, appearance, ui::LabelFont::MasterData);

    EXPECT_EQ(label->font().pointSize(), 12);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(QStringLiteral("#FFEECC")));
    EXPECT_EQ(plainEdit->font(), editFont);
    EXPECT_FALSE(button->isFlat());
    EXPECT_NE(form.statusBar()->panel(0)->font().pointSize(), 12);
}

TEST(SpeedButton, TakesNoFocusAndGroupedButtonsStayDownOneAtATime)
{
    // Declared before the buttons so that it is destroyed after them. The other way round the
    // panel would delete its children, which live on the stack.
    QWidget panel;
    ui::SpeedButton german(QStringLiteral("sbDeutsch"), QStringLiteral("&Deutsch"), &panel);
    ui::SpeedButton english(QStringLiteral("sbEnglisch"), QStringLiteral("&Englisch"), &panel);
    ui::SpeedButton loose(QStringLiteral("sbAndere"), QStringLiteral("Andere"), &panel);
    german.setGroupIndex(1);
    english.setGroupIndex(1);
    EXPECT_EQ(german.focusPolicy(), Qt::NoFocus);

    german.click();
    EXPECT_TRUE(german.isChecked());
    // A second click on the button that is down must not release it; only another button of the
    // same group does.
    german.click();
    EXPECT_TRUE(german.isChecked());   // the group keeps one down
    english.click();
    EXPECT_TRUE(english.isChecked());
    EXPECT_FALSE(german.isChecked());
    // Without a group index a button does not stay down after the click.
    loose.click();
    EXPECT_FALSE(loose.isChecked());
}

TEST(Menus, ItemsCarryNamesAndHintsAndPopUpAtTheMouse)
{
    ui::Form form;
    // Needed for the hints below, since a bar without auto hint turns them away.
    form.statusBar()->setAutoHint(true);
    QMenu *services = ui::addSubMenu(form.menuBar(), QStringLiteral("Dienste1"), QStringLiteral("&Dienste   "),
                                     QStringLiteral("Dienste "));
    QAction *options = ui::addMenuItem(services, QStringLiteral("Optionen1"), QStringLiteral("&Optionen"),
                                       QStringLiteral("Optionen bearbeiten"));
    EXPECT_EQ(form.findChild<QAction *>(QStringLiteral("Optionen1")), options);
    EXPECT_EQ(services->title(), QStringLiteral("&Dienste   "));
    // Sends the action's status text to the form as Qt does on hovering, without moving a mouse.
    options->showStatusText(&form);
    EXPECT_EQ(form.statusBar()->panelText(0), QStringLiteral("Optionen bearbeiten"));

    auto *popup = new QMenu(&form);
    QAction *domestic = ui::addMenuItem(popup, QStringLiteral("Inland1"), QStringLiteral("Inland"),
                                        QStringLiteral("Paketkarte Inland"));
    QCursor::setPos(QPoint(120, 80));
    ui::popupAtCursor(popup);
    EXPECT_TRUE(popup->isVisible());
    // Compared with the position read back, not with 120/80, because the platform decides where
    // the pointer really ends up.
    EXPECT_EQ(popup->geometry().topLeft(), QCursor::pos());
    // Emitted by hand in place of a real hover. Closing the menu must then clear the hint, or it
    // would stay in the panel.
    Q_EMIT popup->hovered(domestic);
    EXPECT_EQ(form.statusBar()->panelText(0), QStringLiteral("Paketkarte Inland"));
    popup->close();
    EXPECT_EQ(form.statusBar()->panelText(0), QString());
}

} // namespace
