/*
 * Drives the entry form of the TNT inland note through the register that opens it and compares
 * what the form shows with what the store holds. Each test starts from a master record and note
 * 12, opens one of them, works its controls by key, click or paste, and closes the form through
 * its modal result. The forms share the register's header dataset, so a change has to be posted,
 * by closing or by checkBrowseMode, before a read through daten can see it. Controls go by their
 * DBEdit or DBCheckBox names, stored values by their T field names.
 */
#include "TntInlanddaten.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Registerhilfen.h"
#include "support/ScriptedDialogs.h"

#include "common/register/Belegformular.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Field.h"
#include "platform/sys/Colors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/StatusBar.h"
#include "transport/TfrmRegieTNTInland.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <gtest/gtest.h>

namespace tntinlandeingabe {

// Holds the register for the length of one test. The entry forms are locals of the tests and so
// are gone before TearDown runs.
class TntInlandEingabeTest : public TntInlandTest
{
protected:
    void SetUp() override
    {
        TntInlandTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the lines below would still run.
        if (IsSkipped())
            return;
        // The master's T1_1 is the value the F6 test expects to find again in a new note.
        daten->beleg(kurierMaster, {{QStringLiteral("T1_1"), QStringLiteral("K-4711")}});
        // "Alt" goes into T3_1 and leaves the other fields these tests read empty, so whatever
        // they find there later was put in through the form.
        daten->belegAn(12, QStringLiteral("Alt"));
        regie = std::make_unique<TfrmRegieTNTInland>(daten->datenbank);
    }
    // The forms go before their store.
    void TearDown() override
    {
        regie.reset();
        TntInlandTest::TearDown();
    }
    // Reports a missing name but still returns null, because an ASSERT cannot be used in a
    // function that returns a value. Callers that need the control must check it themselves.
    QWidget *control(const Eingabeformular &form, const QString &name)
    {
        QWidget *gefunden = form.steuerelement(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    // The widget's left edge and width on the form.
    static std::pair<int, int> spalte(QWidget *widget)
    {
        // Measured against the window and not the parent, so that widgets in different containers
        // can be compared.
        return {widget->mapTo(widget->window(), QPoint()).x(), widget->width()};
    }

    std::unique_ptr<TfrmRegieTNTInland> regie;
};

// Tab runs through the boxes as the paper form lists them, the addresses
// first, each box writing its help into panel 0.
TEST_P(TntInlandEingabeTest, TabOrderAndHelpTexts)
{
    // These are field names in tab order, 83 in all: 33 here, 12 for the services, 9 single ones,
    // 24 goods boxes and 5 at the end.
    QStringList reihenfolge = QStringLiteral("T1_1 T1_2 T1_3 T1_4 T1_5 T1_6 T1_7 T1_8 T2_1 T2_2 T2_3 T2_4 T2_5 T2_6 "
                                             "T3_1 T3_2 T3_3 T3_4 T3_5 T3_6 T3_7 T4_1 T4_2 T4_3 T4_4 T4_5 T4_6 T4_7 "
                                             "T5 T6_1 T6_2 T7 Datum")
                                  .split(u' ');
    // Each of the six services has two flags side by side, documents (_1) before goods (_2), so
    // Tab goes across before it goes down.
    for (int dienst = 1; dienst <= 6; ++dienst)
        reihenfolge << QStringLiteral("T8_%1_1").arg(dienst) << QStringLiteral("T8_%1_2").arg(dienst);
    reihenfolge << QStringLiteral("T8_7_1 T8_7_2 T8_7_3 T8_7_4 T8_8_1 T8_8_2 T8_8_3 T9_1 T9_2").split(u' ');
    for (int zeile = 1; zeile <= 4; ++zeile) {
        for (int spalte = 1; spalte <= 6; ++spalte)
            reihenfolge << QStringLiteral("T10_%1_%2").arg(zeile).arg(spalte);
    }
    // The fifth row holds totals and has boxes in columns 2, 3 and 6 only, so it does not fit the
    // loop above.
    reihenfolge << QStringLiteral("T10_5_2 T10_5_3 T10_5_6 T10_6 T10_7").split(u' ');
    const QHash<QString, QString> hilfen{
        {QStringLiteral("T1_3"), QStringLiteral("1. Absenderadresse (Firmenname)")},
        {QStringLiteral("T2_2"), QStringLiteral("2. Abholadresse (Strasse")},
        {QStringLiteral("T4_1"), QStringLiteral("4. Auslieferadresse (Firma)")},
        {QStringLiteral("T6_1"), QStringLiteral("6. Rechnung an Empfänger (Bitte Ankreutzen)")},
        {QStringLiteral("Datum"), QStringLiteral("Datum")},
        {QStringLiteral("T8_5_2"), QStringLiteral("12:00 Uhr Epress für Waren")},
        {QStringLiteral("T8_6_1"), QStringLiteral("Übernacht Express für Dokumente")},
        {QStringLiteral("T8_6_2"), QStringLiteral("Übernacht Express für Waren")},
        {QStringLiteral("T8_7_4"), QStringLiteral("Selbstabholer")},
        {QStringLiteral("T8_8_3"), QStringLiteral("(b. Service (Warenwert)")},
        {QStringLiteral("T10_3_5"), QStringLiteral("10. Ware (Breite in cm)")},
        {QStringLiteral("T10_5_3"), QStringLiteral("10. Ware (Gesamt Gewicht))")},
        {QStringLiteral("T10_6"), QStringLiteral("10. Europaletten")},
    };
    auto form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr: 12"));
    EXPECT_EQ(form->windowTitle(), "TNT-Express Inland");
    tabulatorfolgePruefen(*form, reihenfolge, hilfen);
    form->setModalResult(ui::ModalResult::Cancel);
}

// A focused flag is white on navy with its partner captions, and gives them
// their colours back when left; a ticked flag is stored as true.
TEST_P(TntInlandEingabeTest, FocusedFlagsLightUpWithTheirPartnerCaptions)
{
    struct Fall
    {
        const char *kaestchen;
        const char *feld;
        // Captions that light up together with the flag; empty where the flag changes colour
        // alone.
        QStringList partner;
    };
    const Fall faelle[] = {
        {"DBCheckBox1", "T6_1", {QStringLiteral("lblAnkreuzen")}},
        {"DBCheckBox16",
         "T8_8_1",
         {QStringLiteral("lblPraemie"), QStringLiteral("lblHoehe"), QStringLiteral("lblErwuenscht")}},
        {"DBCheckBox17", "T9_1", {QStringLiteral("lblGefahrgut")}},
        {"DBCheckBox18", "T9_2", {QStringLiteral("lblBegrenzt")}},
        {"DBCheckBox22", "T8_6_2", {}},
    };
    const QColor navy = sys::toQColor(sys::colors::navy);
    auto form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr: 12"));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.kaestchen);
        auto *kaestchen = qobject_cast<QCheckBox *>(control(*form, QString::fromLatin1(fall.kaestchen)));
        ASSERT_NE(kaestchen, nullptr);
        // The box comes first, then its captions. vorher is filled in the same order, so one index
        // serves both lists after the focus has left.
        QList<QWidget *> flaechen{kaestchen};
        for (const QString &name : fall.partner)
            flaechen << control(*form, name);
        QList<QColor> vorher;
        // The colours have to be read before the box gets the focus, or the comparison at the end
        // would be against white.
        for (QWidget *flaeche : std::as_const(flaechen))
            vorher << flaeche->palette().color(QPalette::WindowText);

        kaestchen->setFocus(Qt::TabFocusReason);
        for (QWidget *flaeche : std::as_const(flaechen)) {
            EXPECT_EQ(flaeche->palette().color(QPalette::Window), navy) << flaeche->objectName().toStdString();
            EXPECT_EQ(flaeche->palette().color(QPalette::WindowText), QColor(Qt::white));
            EXPECT_TRUE(flaeche->autoFillBackground());
        }
        // The flag is empty in note 12, so a single click ticks it.
        kaestchen->click();
        control(*form, QStringLiteral("DBEdit1"))->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < flaechen.size(); ++i) {
            EXPECT_EQ(flaechen[i]->palette().color(QPalette::WindowText), vorher[i]);
            // Once the background is no longer filled, the navy cannot show, whatever the palette
            // still holds.
            EXPECT_FALSE(flaechen[i]->autoFillBackground());
        }
        // Posts the tick, which until then is a pending edit of the header record, so that the
        // read from the store below sees it.
        regie->kopf().checkBrowseMode();
        EXPECT_TRUE(daten->inhalt(12, QString::fromLatin1(fall.feld)).toBool());
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// F6 in T1_1 of the master greys it and lists "DBEdit1" in Memo_171; the
// next note shows the master's value there, greyed and off. F6 in a flag,
// or in an ordinary note, changes nothing; F6 again in the master takes the
// line out.
TEST_P(TntInlandEingabeTest, F6FixesT1_1OfTheMasterForTheNextNote)
{
    // Fixed boxes are recognised by the active border colour. A control that is no DataEdit counts
    // as not grey.
    auto grau = [this](const Eingabeformular &form) {
        auto *edit = qobject_cast<ui::DataEdit *>(control(form, QStringLiteral("DBEdit1")));
        return edit && edit->color() == sys::colors::activeBorder;
    };
    // The key acts on the control that has the focus, so the focus is set first.
    auto f6 = [](Eingabeformular &form, const char *name) {
        form.steuerelement(QString::fromLatin1(name))->setFocus(Qt::OtherFocusReason);
        tasteDruecken(Qt::Key_F6);
    };
    {
        auto master = eingabeOeffnen(*regie, kurierMaster, QStringLiteral("Master-Formular"));
        f6(*master, "DBEdit1");
        f6(*master, "DBCheckBox2");
        EXPECT_TRUE(grau(*master));
        master->setModalResult(ui::ModalResult::Cancel);
    }
    // The exact comparison also shows that F6 in DBCheckBox2 added no line.
    EXPECT_EQ(daten->festeFelder(), "DBEdit1");

    regie->show();
    ASSERT_EQ(neuAnlegen(*regie, {"next note", 1, QString(), 1, nullptr, 2}).status, "BelegNr: 1");
    {
        auto beleg = eingabeOeffnen(*regie, 1, QStringLiteral("BelegNr: 1"));
        auto *kunde = steuerelementVon(*beleg, "DBEdit1");
        EXPECT_FALSE(kunde->isEnabled());
        EXPECT_EQ(kunde->text(), "K-4711");
        EXPECT_TRUE(grau(*beleg));
        // The neighbouring box, which was not fixed in the master, stays open for typing.
        EXPECT_TRUE(control(*beleg, QStringLiteral("DBEdit2"))->isEnabled());
        f6(*beleg, "DBEdit2");
        beleg->setModalResult(ui::ModalResult::Cancel);
    }
    EXPECT_EQ(daten->festeFelder(), "DBEdit1");

    auto master = eingabeOeffnen(*regie, kurierMaster, QStringLiteral("Master-Formular"));
    f6(*master, "DBEdit1");
    EXPECT_FALSE(grau(*master));
    master->setModalResult(ui::ModalResult::Cancel);
    // Trimmed because only the names matter here; white space left in the memo is accepted.
    EXPECT_EQ(daten->festeFelder().trimmed(), QString());
}

// The numbers of box 10 are text: letters and all are stored as typed.
// A write the store refuses keeps the form open on closing, and printing
// does not start.
TEST_P(TntInlandEingabeTest, BoxTenTakesAnyTextAndARefusedWriteStopsClosingAndPrinting)
{
    // DBEdit36 is the second box of the first goods line, T10_1_2. It takes three characters,
    // which "ca." just fills.
    auto form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr: 12"));
    auto *packstuecke = steuerelementVon(*form, "DBEdit36");
    packstuecke->setFocus();
    packstuecke->insert(QStringLiteral("ca."));
    // Cancel ends the form but does not discard the input: the next line expects the typed text in
    // the store.
    form->setModalResult(ui::ModalResult::Cancel);
    EXPECT_EQ(daten->feld(12, QStringLiteral("T10_1_2")), "ca.");

    // From here on the store refuses this one value in T5, so other writes to the note still go
    // through.
    daten->schreibenAblehnen(QStringLiteral("B_PDIEN1"), QStringLiteral("T5"), QStringLiteral("zerbrechlich"),
                             QStringLiteral("Hinweis abgelehnt"));
    form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr: 12"));
    // The block runs while the refused text is still pending in DBEdit29, the box of T5.
    verweigertesSchreiben(*form, "DBEdit29", QStringLiteral("zerbrechlich"), [&] {
        ModalForms formulare;
        // Printing stores the note first, so after a refusal the print dialog must not appear; the
        // message answered below takes its place.
        formulare.failIfShown<TfrmBelegdruck>();
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Daten konnten nicht gespeichert werden!"), ui::ModalResult::Ok);
        form->Drucken1->trigger();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(daten->feld(12, QStringLiteral("T5")), QString());
    });
}

// The form looks like the carrier's paper: headings white on red, filled;
// the service and goods boxes line up in columns.
TEST_P(TntInlandEingabeTest, HeadingsAreWhiteOnRedAndTheTablesLineUp)
{
    auto form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr: 12"));
    for (const char *kasten : {"1. Absenderadresse", "8a.. Service", "10. Ware"}) {
        SCOPED_TRACE(kasten);
        QFrame *rahmen = form->kastenVon(QString::fromUtf8(kasten));
        ASSERT_NE(rahmen, nullptr);
        auto *titel = rahmen->findChild<QLabel *>(QStringLiteral("Kastentitel"));
        ASSERT_NE(titel, nullptr);
        // A label paints its palette's background only when it fills it, so the red alone would
        // prove nothing.
        EXPECT_TRUE(titel->autoFillBackground());
        EXPECT_EQ(titel->palette().color(QPalette::Window), QColor(Qt::red));
        EXPECT_EQ(titel->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    // Each list starts with the column's head, followed by boxes under it. In the goods table
    // these are the first line, the fourth and the total: 36, 54 and 59 for column 2.
    const QList<QStringList> spalten{
        QStringLiteral("lblWaren DBCheckBox7 DBCheckBox11 DBCheckBox22").split(u' '),
        QStringLiteral("lblWareKopf2 DBEdit36 DBEdit54 DBEdit59").split(u' '),
        QStringLiteral("lblWareKopf3 DBEdit37 DBEdit55 DBEdit60").split(u' '),
        QStringLiteral("lblWareKopf6 DBEdit40 DBEdit58 DBEdit61").split(u' '),
    };
    for (const QStringList &namen : spalten) {
        SCOPED_TRACE(namen.first().toStdString());
        // The head sets the measure: the boxes must match both its left edge and its width.
        const auto erste = spalte(control(*form, namen.first()));
        for (const QString &name : namen)
            EXPECT_EQ(spalte(control(*form, name)), erste) << name.toStdString();
    }
    form->setModalResult(ui::ModalResult::Cancel);
}

// Each box of box 10's goods lines stands under its column's head and its
// messages name it by that head; a paste too long for it is refused, the
// box and the store keeping what they held.
TEST_P(TntInlandEingabeTest, EachGoodsBoxIsNamedByItsColumnHead)
{
    struct Fall
    {
        const char *kopf;
        const char *name;
        int zeichen;
    };
    // The order matters, since the index is also the column used to work out the box numbers
    // below.
    const Fall faelle[] = {
        {"lblWareKopf1", "Warenbezeichnung", 20}, {"lblWareKopf2", "Anzahl Packstücke", 3},
        {"lblWareKopf3", "Gewicht Kilo", 11},     {"lblWareKopf4", "Länge", 4},
        {"lblWareKopf5", "Breite", 4},            {"lblWareKopf6", "Höhe", 4},
    };
    auto form = eingabeOeffnen(*regie, 12, QStringLiteral("BelegNr: 12"));
    for (int spalte = 0; spalte < 6; ++spalte) {
        const Fall &fall = faelle[spalte];
        const QString name = QString::fromUtf8(fall.name);
        // The first and the last goods line are checked. Boxes are numbered line by line from 35,
        // six to a line: column index 2 in line index 3 is 35 + 18 + 2 = DBEdit55.
        for (const int zeile : {0, 3})
            stehtUnterKopf(*form, QStringLiteral("DBEdit%1").arg(35 + 6 * zeile + spalte), fall.kopf, name);
        // The total of packages goes by the head of their column.
        if (spalte == 1)
            stehtUnterKopf(*form, QStringLiteral("DBEdit59"), fall.kopf, name);
        auto *box = qobject_cast<QLineEdit *>(control(*form, QStringLiteral("DBEdit%1").arg(35 + spalte)));
        zuLangesEinfuegenVerweigert(box, name, fall.zeichen);
    }
    form->setModalResult(ui::ModalResult::Cancel);
    // Closing posts what the boxes hold, so empty fields here mean that nothing of the refused
    // pastes was kept.
    for (int spalte = 1; spalte <= 6; ++spalte)
        EXPECT_EQ(daten->feld(12, QStringLiteral("T10_1_%1").arg(spalte)), QString()) << spalte;
    // Shows that note 12 is still there with its old content, so the empty reads above do not come
    // from a lost record.
    EXPECT_EQ(daten->feld(12, QStringLiteral("T3_1")), QStringLiteral("Alt"));
}

// A TEST_P body runs only once its suite is instantiated with parameters, here the kinds of store.
SPEICHER_TESTS(TntInlandEingabeTest);

} // namespace tntinlandeingabe
