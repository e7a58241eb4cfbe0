/*
 * Works the notices' entry forms as a user would, by clicks, focus changes and pasted text, and
 * checks the controls as well as the stored rows. SetUp gives each of the three notice tables a
 * document 3; a test makes a control centre on the same store, opens the form on that row through
 * formular() and ends it with a modal result. Lookups are answered by an Auswahlantwort set up
 * before the button is clicked. The control centre is declared before its form, so the form goes
 * first when the scope ends.
 */
#include "Zollmitteilungsdaten.h"
#include "support/Auswahlantwort.h"
#include "support/Eingabehilfen.h"
#include "support/Namens.h"

#include "common/register/Belegformular.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Colors.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"
#include "transit_notices/TfrmRegieZollmitteilungen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace mitteilungeingabe {

class MitteilungEingabeTest : public ZollmitteilungTest
{
protected:
    void SetUp() override
    {
        ZollmitteilungTest::SetUp();
        // A skip in the base class only leaves the base's SetUp, so this one has to stop by itself
        // before it uses `daten`.
        if (IsSkipped())
            return;
        // feld() and formular() use the same number 3, so a change here has to be made in both of
        // them too.
        for (const char *tabelle : {"NachwRueckEig", "AnschreibMit", "GestAusfuhr"})
            daten->notiz(QString::fromLatin1(tabelle), 3);
    }
    QString feld(const char *tabelle, const char *name)
    {
        return daten->feld(QString::fromLatin1(tabelle), 3, QString::fromLatin1(name));
    }
    std::unique_ptr<Belegformular> formular(TfrmRegie &regie)
    {
        return eingabeOeffnen(regie, 3, QStringLiteral("BelegNr. : 3"));
    }
};

// An empty argument still puts its key into the answer, with an empty text. That differs from an
// answer lacking the key, which the long-name case of the next test covers by giving Name1 alone.
QHash<QString, QString> kunde(const char *name1, const char *name2, const char *name3, const char *strasse,
                              const char *ort)
{
    return {{QStringLiteral("Name1"), QString::fromUtf8(name1)}, {QStringLiteral("Name2"), QString::fromUtf8(name2)},
            {QStringLiteral("Name3"), QString::fromUtf8(name3)}, {QStringLiteral("Strasse"), QString::fromUtf8(strasse)},
            {QStringLiteral("Ort"), QString::fromUtf8(ort)}};
}

// The returned-goods proof takes the customer as one line of the parts it
// has, each with its separator; a line longer than the box is stored cut to
// its 73 characters. The focus goes on to the next box.
TEST_P(MitteilungEingabeTest, TheProofTakesOneAddressLine)
{
    // Longer than the box's 73 characters by itself, so the cut falls inside the name and the
    // separator after it is lost as well.
    const QString lang(80, u'x');
    struct Fall
    {
        QHash<QString, QString> kunde;
        QString zeile;
    };
    // Each name part brings ", " after it and the street brings a space, whether or not anything
    // follows. "Meier" alone therefore becomes "Meier, " and a street without a town ends in a
    // blank; the comparison includes these trailing characters.
    const Fall faelle[] = {
        {kunde("Meier", "Handel", "GmbH", "Hafenstr. 1", "Bremen"), QStringLiteral("Meier, Handel, GmbH, Hafenstr. 1 Bremen")},
        {kunde("Meier", "", "", "", ""), QStringLiteral("Meier, ")},
        {kunde("", "", "GmbH", "", "Bremen"), QStringLiteral("GmbH, Bremen")},
        {kunde("Meier", "", "", "Hafenstr. 1", ""), QStringLiteral("Meier, Hafenstr. 1 ")},
        {kunde("", "", "", "", ""), QString()},
        {{{QStringLiteral("Name1"), lang}}, lang.left(73)},
    };
    TfrmRegieNachwRueckwEig regie(daten->datenbank);
    for (const Fall &fall : faelle) {
        // Button, column filled and the control that gets the focus next. Both buttons ask the
        // same lookup, so only the column and the focus tell them apart.
        for (const auto &[knopf, name, danach] : {std::tuple{"SpeedButton2", "NaRue1", "DBEdit9"},
                                                  std::tuple{"SpeedButton3", "NaRue2", "DBEdit10"}}) {
            SCOPED_TRACE(fall.zeile.toStdString() + " " + name);
            // Lives for one round only, so each customer is answered by its own object and none is
            // left over for the next form.
            Auswahlantwort antwort(QStringLiteral("AuswahlKunde"), fall.kunde);
            auto form = formular(regie);
            namens<ui::SpeedButton>(*form, QString::fromLatin1(knopf))->click();
            // Read while the form is still open, so the click itself has to store the line. The
            // row is not cleared between rounds: the empty customer comes after "Meier, Hafenstr.
            // 1 " and so also shows that an empty line overwrites an older one.
            EXPECT_EQ(feld("NachwRueckEig", name), fall.zeile);
            EXPECT_EQ(QApplication::focusWidget(), steuerelementVon(*form, danach));
            form->setModalResult(ui::ModalResult::Cancel);
        }
    }
}

// The notification takes the name line, street and town into box 2 or 3,
// each cut to the box's width: 40 characters in box 2, 34 in box 3.
TEST_P(MitteilungEingabeTest, TheNotificationCutsTheLinesToItsBoxes)
{
    // Name and street are both longer than the wider box, so the cut shows in either box. With ",
    // GmbH" the name line has 56 characters, of which 40 or 34 remain, all of them "n"; "Bremen"
    // fits and stays whole.
    const QString name(50, u'n');
    const QString strasse(45, u's');
    struct Fall
    {
        const char *knopf;
        const char *felder[3];
        int breite;
    };
    TfrmRegieAnschreibMit regie(daten->datenbank);
    for (const Fall &fall : {Fall{"SpeedButton1", {"AnschMit2_1", "AnschMit2_2", "AnschMit2_3"}, 40},
                             Fall{"SpeedButton2", {"AnschMit3_1", "AnschMit3_2", "AnschMit3_3"}, 34}}) {
        SCOPED_TRACE(fall.knopf);
        // Name2 is left out of the answer altogether, so the name line is expected to join Name1
        // and Name3 directly.
        Auswahlantwort antwort(QStringLiteral("AuswahlKunde"),
                               QHash<QString, QString>{{QStringLiteral("Name1"), name},
                                                       {QStringLiteral("Name3"), QStringLiteral("GmbH")},
                                                       {QStringLiteral("Strasse"), strasse},
                                                       {QStringLiteral("Ort"), QStringLiteral("Bremen")}});
        auto form = formular(regie);
        namens<ui::SpeedButton>(*form, QString::fromLatin1(fall.knopf))->click();
        EXPECT_EQ(feld("AnschreibMit", fall.felder[0]), (name + QStringLiteral(", GmbH")).left(fall.breite));
        EXPECT_EQ(feld("AnschreibMit", fall.felder[1]), strasse.left(fall.breite));
        EXPECT_EQ(feld("AnschreibMit", fall.felder[2]), "Bremen");
        form->setModalResult(ui::ModalResult::Cancel);
    }
}

// A click on the text beside a caption-less check box toggles it, a second
// click back; the text beside box 5 of the proof does nothing.
TEST_P(MitteilungEingabeTest, CaptionClicksToggleTheirBoxes)
{
    // `schaltet` tells whether the text is expected to act on its box; the box beside it must
    // exist in either case.
    struct Fall
    {
        const char *beschriftung;
        const char *kaestchen;
        bool schaltet;
    };
    const auto pruefen = [](Belegformular &form, const Fall &fall) {
        SCOPED_TRACE(fall.beschriftung);
        auto *box = steuerelementVon<QCheckBox>(form, fall.kaestchen);
        QWidget *text = form.steuerelement(QString::fromLatin1(fall.beschriftung));
        // A failed ASSERT leaves only this lambda, so the remaining cases still run. It also keeps
        // a missing control from being dereferenced below.
        ASSERT_TRUE(box && text);
        EXPECT_TRUE(box->text().isEmpty());
        beschriftungKlicken(text);
        // The boxes start clear, so after one click the state equals `schaltet`. For lblNaRue5
        // both this check and the one after the second click expect a clear box.
        EXPECT_EQ(box->isChecked(), fall.schaltet);
        beschriftungKlicken(text);
        EXPECT_FALSE(box->isChecked());
    };
    {
        TfrmRegieNachwRueckwEig regie(daten->datenbank);
        auto form = formular(regie);
        for (const Fall &fall : {Fall{"lblNaRue9", "DBCheckBox9", true}, Fall{"lblNaRue17", "DBCheckBox17", true},
                                 Fall{"lblNaRue5", "DBCheckBox5", false}})
            pruefen(*form, fall);
        form->setModalResult(ui::ModalResult::Cancel);
    }
    TfrmRegieAnschreibMit regie(daten->datenbank);
    auto form = formular(regie);
    pruefen(*form, {"lblVerfahren4", "DBCheckBox5", true});
    form->setModalResult(ui::ModalResult::Cancel);
}

// A check box left stands in the border colour, but box 13's of the proof;
// the notification's box-5 boxes alike.
TEST_P(MitteilungEingabeTest, LeftCheckBoxesStandInTheBorderColour)
{
    const QColor rahmen = sys::toQColor(sys::colors::activeBorder);
    // Gives the box the focus, takes it away again and returns the background it is left with. A
    // box that paints no background of its own yields an invalid colour, which differs from the
    // border colour, so an untouched box cannot pass as a coloured one.
    const auto verlassen = [](Belegformular &form, const char *kaestchen) {
        QWidget *box = form.steuerelement(QString::fromLatin1(kaestchen));
        box->setFocus(Qt::OtherFocusReason);
        steuerelementVon(form, "DBEdit1")->setFocus(Qt::OtherFocusReason);
        return box->autoFillBackground() ? box->palette().color(QPalette::Window) : QColor();
    };
    {
        TfrmRegieNachwRueckwEig regie(daten->datenbank);
        auto form = formular(regie);
        for (const char *kaestchen : {"DBCheckBox1", "DBCheckBox9", "DBCheckBox16"})
            EXPECT_EQ(verlassen(*form, kaestchen), rahmen) << kaestchen;
        // Control numbers and box numbers differ here: DBCheckBox15 belongs to box 13. The check
        // holds whether the box has no background of its own or one in another colour.
        EXPECT_NE(verlassen(*form, "DBCheckBox15"), rahmen) << "box 13";
        form->setModalResult(ui::ModalResult::Cancel);
    }
    TfrmRegieAnschreibMit regie(daten->datenbank);
    auto form = formular(regie);
    EXPECT_EQ(verlassen(*form, "DBCheckBox5"), rahmen);
    form->setModalResult(ui::ModalResult::Cancel);
}

// Each of the 33 edits of box 4 shows the help text of its column.
TEST_P(MitteilungEingabeTest, TheGoodsLinesShowTheirColumnsHelp)
{
    const QStringList hilfen{QStringLiteral("4. Angeschriebene Waren - Pos."),
                             QStringLiteral("4. Angeschriebene Waren - Anschreibung (Datum, Nr.)"),
                             QStringLiteral("4. Angeschriebene Waren - Waren (allgemeine Bezeichnung), Warenmenge "
                                            "(Maßeinheit)")};
    TfrmRegieAnschreibMit regie(daten->datenbank);
    auto form = formular(regie);
    for (int zeile = 1; zeile <= 11; ++zeile) {
        for (int spalte = 0; spalte < 3; ++spalte) {
            // The edits are numbered row by row, three to a row, from 14 on: row 1 has 14, 15 and
            // 16, row 11 has 44, 45 and 46. A control put in between would shift the columns and
            // so the help texts expected.
            const int nummer = 14 + 3 * (zeile - 1) + spalte;
            SCOPED_TRACE(nummer);
            QWidget *edit = form->steuerelement(QStringLiteral("DBEdit%1").arg(nummer));
            // Ends the test at a gap in the numbering, before the pointer is used.
            ASSERT_NE(edit, nullptr);
            edit->setFocus(Qt::OtherFocusReason);
            EXPECT_EQ(form->statusBar()->panelText(0), hilfen[spalte]);
        }
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// The boxes under column heads go by their heads: the presentation's day
// and times, the notification's goods columns, first line and last; a
// paste too long for one is refused, the box and the store keeping what
// they held.
TEST_P(MitteilungEingabeTest, BoxesUnderColumnHeadsGoByTheirHeads)
{
    // Edit, its column head, the head's text, the column stored and the most characters the edit
    // takes.
    struct Fall
    {
        const char *box;
        const char *kopf;
        const char *name;
        const char *feld;
        int zeichen;
    };
    // Uses a document 4 of its own with every text filled, since document 3 is bare and a refused
    // paste could not be told from an empty box there.
    auto pruefen = [this](TfrmRegie &regie, const char *tabelle, std::initializer_list<Fall> faelle) {
        SCOPED_TRACE(tabelle);
        daten->vollerBeleg(QString::fromLatin1(tabelle), 4);
        auto form = eingabeOeffnen(regie, 4, QStringLiteral("BelegNr. : 4"));
        for (const Fall &fall : faelle) {
            const QString name = QString::fromUtf8(fall.name);
            stehtUnterKopf(*form, QString::fromLatin1(fall.box), fall.kopf, name);
            zuLangesEinfuegenVerweigert(steuerelementVon(*form, fall.box), name, fall.zeichen);
        }
        form->setModalResult(ui::ModalResult::Cancel);
        // Checked after the form has closed, so a paste that got through would show in the row.
        // The filled document holds each column's own name cut to its width: AnschMit4_1Pos with 4
        // characters is "Ansc", while F6 with 20 stays whole.
        for (const Fall &fall : faelle) {
            const QString feldname = QString::fromLatin1(fall.feld);
            EXPECT_EQ(daten->feld(QString::fromLatin1(tabelle), 4, feldname), feldname.left(fall.zeichen));
        }
    };
    TfrmRegieGestAusfuhr gestellung(daten->datenbank);
    pruefen(gestellung, "GestAusfuhr",
            {{"DBEdit4", "lblAm", "am (Datum)", "F6", 20},
             {"DBEdit5", "lblVom", "vom (Uhrzeit)", "F7", 20},
             {"DBEdit6", "lblBis", "bis (Uhrzeit)", "F8", 20}});
    TfrmRegieAnschreibMit mitteilung(daten->datenbank);
    // DBEdit14 and DBEdit15 are in the first goods line, DBEdit46 is the last edit of the
    // eleventh, so the heads are checked against both ends of the table.
    pruefen(mitteilung, "AnschreibMit",
            {{"DBEdit14", "lblSpalte1", "Pos.", "AnschMit4_1Pos", 4},
             {"DBEdit15", "lblSpalte2", "Anschreibung (Datum, Nr.)", "AnschMit4_1Ans", 16},
             {"DBEdit46", "lblSpalte3", "Waren (allgemeine Bezeichnung), Warenmenge (Maßeinheit)", "AnschMit4_11Waren",
              54}});
}

// Entering the signature line scrolls the presentation to 210, also from
// further down; entering the first box to the top. Both places may be ticked.
TEST_P(MitteilungEingabeTest, ThePresentationScrollsToItsFixedPlaces)
{
    TfrmRegieGestAusfuhr regie(daten->datenbank);
    auto form = formular(regie);
    // A low window makes the content overflow. The events have to be processed before the scroll
    // bar's range can be relied on.
    form->resize(form->width(), 300);
    QApplication::processEvents();
    QScrollBar *leiste = form->ScrollBox1->verticalScrollBar();
    // A scroll bar limits its value to its maximum, so with a shorter range 210 could not be
    // reached and the check below would say nothing about the form.
    ASSERT_GT(leiste->maximum(), 210);
    // Starting at the very bottom means 210 can only be reached by scrolling up.
    leiste->setValue(leiste->maximum());
    steuerelementVon(*form, "DBEdit12")->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(leiste->value(), 210);
    steuerelementVon<QCheckBox>(*form, "DBCheckBox1")->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(leiste->value(), 0);

    steuerelementVon<QCheckBox>(*form, "DBCheckBox1")->click();
    steuerelementVon<QCheckBox>(*form, "DBCheckBox2")->click();
    // Ends the edit begun by the two clicks before the table is read again, so that the checks
    // below see stored values. The key is then sought anew, so they do not depend on the row the
    // refresh leaves current.
    regie.kopf().checkBrowseMode();
    regie.kopf().refresh();
    ASSERT_TRUE(regie.kopf().findKey({3}));
    EXPECT_TRUE(regie.kopf().fieldByName(QStringLiteral("F1")).asBoolean());
    // Both columns are true together, so ticking the second place has not cleared the first.
    EXPECT_TRUE(regie.kopf().fieldByName(QStringLiteral("F2")).asBoolean());
    form->setModalResult(ui::ModalResult::Cancel);
}

// A control marked with F6 in the summary declaration's master is fixed in
// the returned-goods proof's documents too: the list is the EUR.1's Memo_3.
TEST_P(MitteilungEingabeTest, TheFixedFieldListIsShared)
{
    {
        // The inner scope ends this control centre before the proof's is made, so the second one
        // cannot take the mark from the first one's objects.
        TfrmRegieSumAnmeldung regie(daten->datenbank);
        imMasterFestlegen(regie, masterNr, {"DBEdit8"});
    }
    // Trimmed, so that white space or a line end around the single entry does not matter.
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Memo_3\" FROM \"S_PARAME\"")).toString().trimmed(), "DBEdit8");
    TfrmRegieNachwRueckwEig regie(daten->datenbank);
    auto form = formular(regie);
    // The list holds control names, not columns, so it fixes whatever control bears that name in
    // each form that reads it. Renaming or renumbering a control in one of these forms changes
    // what is fixed there. DBEdit9 stays enabled, which shows that the form is not locked as a
    // whole.
    EXPECT_FALSE(steuerelementVon(*form, "DBEdit8")->isEnabled());
    EXPECT_TRUE(steuerelementVon(*form, "DBEdit9")->isEnabled());
    form->setModalResult(ui::ModalResult::Cancel);
}

// TEST_P bodies run only for the parameters supplied to their fixture, so a new test on this
// fixture needs no entry of its own here.
SPEICHER_TESTS(MitteilungEingabeTest);

} // namespace mitteilungeingabe
