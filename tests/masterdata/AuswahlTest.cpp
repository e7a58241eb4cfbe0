/*
 * Drives the selection dialogs for code tables through keys, clicks and a Tag, and checks the row
 * they land on, the code they hand back and the boxes they fill. A dialog test first lays down its
 * tables with anlegen, then opens a dialog, whose Table1 cursor follows the typing, and reads that
 * cursor through feldWert. Where a dialog runs modally, the test registers its answer with
 * formulare.whenShown before the call that opens it. Testeingabeformular supplies the open entry
 * forms for the take-over by Tag. Tests of a bound edit and of the month calendar's date steps
 * complete the set.
 */
#include "Stammdatenbestand.h"
#include "support/PressKey.h"

#include "masterdata/Artikel_e.h"
#include "masterdata/AuswahlCodes.h"
#include "masterdata/Auswahldialoge.h"
#include "masterdata/Lnder_e.h"
#include "masterdata/Pickdate.h"

#include "common/eingabe/Eingabeformulare.h"
#include "common/dienste/TSR_dbGrid.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/SpeedButton.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

// The key goes to the focused control of ziel's window, as the keyboard's.
void tasteIn(QWidget *ziel, int key, const QString &text = {})
{
    // A typed character comes as key 0 with its text, such as 0 and "h"; Enter and Esc come as
    // their Qt key with no text.
    pressKey(ziel, key, Qt::NoModifier, text);
}

// Reads from the row Table1 stands on, so the value changes with each move of the cursor.
QString feldWert(masterdata::Auswahldialog &dialog, const QString &feld)
{
    return dialog.Table1->fieldByName(feld).asString();
}

// A stand-in for an entry form: one edit per box, named after it, open
// under its form name while the object lives.
class Testeingabeformular
{
public:
    Testeingabeformular(const QString &name, const QStringList &boxen) : name_(name)
    {
        form.setObjectName(name);
        auto *layout = new QVBoxLayout(&form);
        for (const QString &box : boxen) {
            // The form owns each edit as its parent. The preset "alt" lets a check tell an
            // untouched box from one written with an empty text.
            auto *edit = new QLineEdit(&form);
            edit->setObjectName(box);
            edit->setText(QStringLiteral("alt"));
            layout->addWidget(edit);
        }
        registriereEingabeformular(name, &form);
    }
    // Runs before the members are destroyed, so the form is signed off while the widget still
    // exists.
    ~Testeingabeformular() { abmeldenEingabeformular(name_, &form); }

    QString text(const QString &box) const { return form.findChild<QLineEdit *>(box)->text(); }

    QWidget form;

private:
    QString name_;
};

class Auswahl : public Stammdatenbestand
{
protected:
    // The rows are entered out of order by number and by name, so an order seen in a dialog has to
    // come from its index. By Bez they run Deutschland, Frankreich, Schweden, Schweiz.
    // Switzerland's currency and rate occur in no other row, so a value taken from the wrong row
    // shows up.
    void laender()
    {
        anlegen(QStringLiteral("S_LANDBZ"),
                {QStringLiteral("Land"), QStringLiteral("Bez"), QStringLiteral("Landkbz"), QStringLiteral("Lkz"),
                 QStringLiteral("Zug"), QStringLiteral("Kurs"), QStringLiteral("Waehrung"), QStringLiteral("EinzelMit")},
                {{QStringLiteral("004"), QStringLiteral("Deutschland"), QStringLiteral("D"), QStringLiteral("DE"),
                  QStringLiteral("EU"), 1.0, QStringLiteral("EUR"), false},
                 {QStringLiteral("039"), QStringLiteral("Schweiz"), QStringLiteral("CH"), QStringLiteral("CH"),
                  QStringLiteral("EFT"), 1.5, QStringLiteral("CHF"), true},
                 {QStringLiteral("001"), QStringLiteral("Frankreich"), QStringLiteral("F"), QStringLiteral("FR"),
                  QStringLiteral("EU"), 1.0, QStringLiteral("EUR"), false},
                 {QStringLiteral("030"), QStringLiteral("Schweden"), QStringLiteral("S"), QStringLiteral("SE"),
                  QStringLiteral("EU"), 0.09, QStringLiteral("SEK"), false}});
    }
};

// Typing moves the list to the first row at or after the character on the
// dialog's type-ahead index, and the list keeps that order; digits and
// letters do it in every dialog, other keys only where every key types.
TEST_P(Auswahl, TypeAheadGoesToTheFirstRowAtOrAfterTheCharacterOnEachIndex)
{
    anlegen(QStringLiteral("S_HAFEN"), {QStringLiteral("Nummer"), QStringLiteral("Hafen")},
            {{QStringLiteral("0001"), QStringLiteral("Rotterdam")}, {QStringLiteral("0002"), QStringLiteral("Hamburg")},
             {QStringLiteral("0003"), QStringLiteral("Antwerpen")}, {QStringLiteral("0004"), QStringLiteral("Bremen")}});
    anlegen(QStringLiteral("S_VERKZG"), {QStringLiteral("Vkzweig"), QStringLiteral("Bez1"), QStringLiteral("Bez2")},
            {{QStringLiteral("1"), QStringLiteral("Seeverkehr"), QStringLiteral("See")},
             {QStringLiteral("3"), QStringLiteral("Straßenverkehr"), QStringLiteral("LKW")},
             {QStringLiteral("4"), QStringLiteral("Luftverkehr"), QStringLiteral("Luft")},
             {QStringLiteral("2"), QStringLiteral("Eisenbahnverkehr"), QStringLiteral("Bahn")}});
    anlegen(QStringLiteral("S_ZOLLST"), {QStringLiteral("Zollst"), QStringLiteral("Ort")},
            {{QStringLiteral("DE004000"), QStringLiteral("Köln")}, {QStringLiteral("DE002000"), QStringLiteral("Hamburg")},
             {QStringLiteral("DE003000"), QStringLiteral("Bremen")}});
    laender();
    anlegen(QStringLiteral("S_ARTIST"), {QStringLiteral("artikel"), QStringLiteral("bez1")},
            {{QStringLiteral("A-1"), QStringLiteral("Laptop")}, {QStringLiteral("B-2"), QStringLiteral("Sechskantmutter")},
             {QStringLiteral("C-3"), QStringLiteral("Zange")}});

    // Holds a factory, not a dialog, so that each case builds a fresh one and no cursor position
    // carries over from the case before.
    struct Fall
    {
        std::function<std::unique_ptr<masterdata::Auswahldialog>()> dialog;
        QString tasten;
        QString feld;
        QString erwartet;
        QString danach;   // the next row, in the type-ahead's order
    };
    // By name the transport modes run Eisenbahnverkehr, Luftverkehr, Seeverkehr, Straßenverkehr,
    // so "M" lands on Seeverkehr. The customs offices run Bremen, Hamburg, Köln: "h" gives Hamburg
    // and "b" then Bremen, while a search for "hb" as one text would stop at Köln.
    const Fall faelle[] = {
        // Ports open in number order; "h" switches to the names.
        {[] { return std::make_unique<TfrmHafen_e>(); }, QStringLiteral("h"), QStringLiteral("Hafen"),
         QStringLiteral("Hamburg"), QStringLiteral("Rotterdam")},
        // Every key types in the ports' dialog: "-" sorts before all names.
        {[] { return std::make_unique<TfrmHafen_e>(); }, QStringLiteral("-"), QStringLiteral("Hafen"),
         QStringLiteral("Antwerpen"), QStringLiteral("Bremen")},
        // Between names: the next one after "M".
        {[] { return std::make_unique<TfrmVerzw_e>(); }, QStringLiteral("M"), QStringLiteral("Bez1"),
         QStringLiteral("Seeverkehr"), QStringLiteral("Straßenverkehr")},
        // Only letters and digits type in the transport modes: "-" keeps the row.
        {[] { return std::make_unique<TfrmVerzw_e>(); }, QStringLiteral("l-"), QStringLiteral("Bez1"),
         QStringLiteral("Luftverkehr"), QStringLiteral("Seeverkehr")},
        // Each key starts afresh.
        {[] { return std::make_unique<TfrmZoll_e>(); }, QStringLiteral("hb"), QStringLiteral("Ort"),
         QStringLiteral("Bremen"), QStringLiteral("Hamburg")},
        // Past the last name: the last row.
        {[] { return std::make_unique<TfrmLnder_e>(); }, QStringLiteral("z"), QStringLiteral("Bez"),
         QStringLiteral("Schweiz"), QStringLiteral("Schweiz")},
        {[] { return std::make_unique<TfrmLnder_e>(); }, QStringLiteral("S"), QStringLiteral("Bez"),
         QStringLiteral("Schweden"), QStringLiteral("Schweiz")},
        // Articles open in number order; a small letter finds the text.
        {[] { return std::make_unique<TfrmArtikel_e>(); }, QStringLiteral("s"), QStringLiteral("bez1"),
         QStringLiteral("Sechskantmutter"), QStringLiteral("Zange")},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.tasten.toStdString() + " " + fall.feld.toStdString());
        const auto dialog = fall.dialog();
        dialog->show();
        // QApplication::focusWidget() gives the focus widget of the active window, so the dialog
        // has to be active and its grid focused before the first key.
        QApplication::setActiveWindow(dialog.get());
        dialog->DBGrid1->setFocus();
        for (QChar zeichen : fall.tasten)
            tasteIn(QApplication::focusWidget(), 0, QString(zeichen));
        EXPECT_EQ(feldWert(*dialog, fall.feld), fall.erwartet);
        EXPECT_EQ(dialog->modalResult(), 0);
        // One step on shows which index is in force. After "h" in the ports the next row is
        // Rotterdam; by number, 0003 Antwerpen would follow 0002 Hamburg. On the last row the step
        // leaves the cursor where it is, hence Schweiz twice.
        dialog->Table1->next();
        EXPECT_EQ(feldWert(*dialog, fall.feld), fall.danach);
    }
}

// Enter takes the highlighted row also where every other key types; Esc
// cancels.
TEST_P(Auswahl, EnterTakesTheRowAndEscCancelsInEveryKindOfDialog)
{
    anlegen(QStringLiteral("S_INLAND"), {QStringLiteral("Ulandi"), QStringLiteral("Bez")},
            {{QStringLiteral("09"), QStringLiteral("Bayern")}, {QStringLiteral("02"), QStringLiteral("Hamburg")}});
    anlegen(QStringLiteral("S_LIEFER"), {QStringLiteral("Lieferb"), QStringLiteral("Bedeutung")},
            {{QStringLiteral("EXW"), QStringLiteral("ab Werk")}, {QStringLiteral("FCA"), QStringLiteral("frei Frachtführer")}});

    // The handler has to be in place before showModal(), which does not return until the dialog is
    // closed from within.
    formulare.whenShown<TfrmLnderbrd_e>([](TfrmLnderbrd_e &d) {
        tasteIn(d.DBGrid1, 0, QStringLiteral("h"));
        tasteIn(d.DBGrid1, Qt::Key_Return);
    });
    TfrmLnderbrd_e bundeslaender;
    EXPECT_EQ(bundeslaender.showModal(), ui::ModalResult::Ok);
    EXPECT_EQ(feldWert(bundeslaender, QStringLiteral("Ulandi")), QStringLiteral("02"));

    formulare.whenShown<TfrmLiefer_e>([](TfrmLiefer_e &d) {
        tasteIn(d.DBGrid1, 0, QStringLiteral("f"));
        tasteIn(d.DBGrid1, Qt::Key_Escape);
    });
    // A value set beforehand shows that a cancelled call empties the code and does not merely
    // leave it alone.
    QString code = QStringLiteral("vorher");
    EXPECT_FALSE(AuswahlLieferbedingung(code));
    EXPECT_EQ(code, QString());

    formulare.whenShown<TfrmLiefer_e>([](TfrmLiefer_e &d) {
        tasteIn(d.DBGrid1, 0, QStringLiteral("f"));
        d.SpeedButton2->click();
    });
    EXPECT_TRUE(AuswahlLieferbedingung(code));
    EXPECT_EQ(code, QStringLiteral("FCA"));
}

// The clause of the certificate texts and the country's name take the room
// the grid shows right of the columns before them, never less than the
// texts they show; a grid that grows gives them the room it gains.
TEST_P(Auswahl, TheTextColumnTakesTheRoomTheGridHas)
{
    anlegen(QStringLiteral("S_URZEUG"), {QStringLiteral("uzklaus"), QStringLiteral("klausel1")},
            {{QStringLiteral("1"), QStringLiteral("Die Waren sind Ursprungswaren der Europäischen Gemeinschaft gemäß")}});
    anlegen(QStringLiteral("S_LANDBZ"), {QStringLiteral("Land"), QStringLiteral("Bez"), QStringLiteral("Lkz")},
            {{QStringLiteral("276"), QStringLiteral("Deutschland"), QStringLiteral("DE")}});
    // Right edge of a column in viewport coordinates: its left edge, shifted by the scroll
    // position, plus its width. If it equals the viewport's width, there is neither a gap nor a
    // part cut off; if it is greater, the grid has to scroll.
    const auto rechterRand = [](masterdata::Auswahldialog &d, int spalte) {
        QHeaderView *kopf = d.DBGrid1->horizontalHeader();
        return kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte);
    };
    TfrmUrzeug_e texte;
    texte.show();
    QApplication::processEvents();
    EXPECT_EQ(rechterRand(texte, 1), texte.DBGrid1->viewport()->width());
    texte.resize(texte.width() + 100, texte.height());
    QApplication::processEvents();
    EXPECT_EQ(rechterRand(texte, 1), texte.DBGrid1->viewport()->width());

    // The country picker at its fixed size: the name reaches the grid's edge
    // or, longer, shows whole and the grid scrolls; wider, the name takes
    // the room.
    TfrmLnder_e laender;
    laender.show();
    QApplication::processEvents();
    EXPECT_GE(rechterRand(laender, 3), laender.DBGrid1->viewport()->width());
    // Column 3 holds the name; it must be at least as wide as the text in the grid's font, even if
    // that pushes its edge beyond the viewport.
    EXPECT_GE(laender.DBGrid1->horizontalHeader()->sectionSize(3),
              laender.DBGrid1->fontMetrics().horizontalAdvance(QStringLiteral("Deutschland")));
    // Not resize(), because that stays within the widget's minimum and maximum size, and these are
    // equal in a window of fixed size.
    laender.setFixedSize(900, 300);
    QApplication::processEvents();
    EXPECT_EQ(rechterRand(laender, 3), laender.DBGrid1->viewport()->width());
}

// The federal states' class function opens on the start code in any case,
// on the first state by name without it; the transport modes' ignores it.
TEST_P(Auswahl, ClassFunctionsStartWhereTheirPartSaysAndCancelGivesNothing)
{
    // First by name is Bayern with BY, first by code would be BE, so the start row tells the two
    // orders apart.
    anlegen(QStringLiteral("S_INLAND"), {QStringLiteral("Ulandi"), QStringLiteral("Bez")},
            {{QStringLiteral("BY"), QStringLiteral("Bayern")}, {QStringLiteral("HH"), QStringLiteral("Hamburg")},
             {QStringLiteral("BE"), QStringLiteral("Berlin")}});
    anlegen(QStringLiteral("S_VERKZG"), {QStringLiteral("Vkzweig"), QStringLiteral("Bez1")},
            {{QStringLiteral("1"), QStringLiteral("Seeverkehr")}, {QStringLiteral("4"), QStringLiteral("Luftverkehr")}});
    anlegen(QStringLiteral("S_GESART"), {QStringLiteral("Geart"), QStringLiteral("Bez")},
            {{QStringLiteral("11"), QStringLiteral("Kauf")}});

    QStringList gezeigt;
    // Notes the code of the row the dialog opened on, before the click takes it. The cancelling
    // handler below bypasses this, so gezeigt ends with four entries for five dialogs.
    const auto nehmen = [&](masterdata::Auswahldialog &d, const QString &feld) {
        gezeigt << feldWert(d, feld);
        d.SpeedButton2->click();
    };
    // The three handlers for this dialog type answer the three AuswahlBundesland calls in the
    // order they are registered: take, take, cancel.
    formulare.whenShown<TfrmLnderbrd_e>([&](TfrmLnderbrd_e &d) { nehmen(d, QStringLiteral("Ulandi")); });
    formulare.whenShown<TfrmLnderbrd_e>([&](TfrmLnderbrd_e &d) { nehmen(d, QStringLiteral("Ulandi")); });
    formulare.whenShown<TfrmLnderbrd_e>([&](TfrmLnderbrd_e &d) { d.SpeedButton1->click(); });
    formulare.whenShown<TfrmVerzw_e>([&](TfrmVerzw_e &d) { nehmen(d, QStringLiteral("Vkzweig")); });
    formulare.whenShown<TfrmGesch_e>([&](TfrmGesch_e &d) { nehmen(d, QStringLiteral("Geart")); });

    QString code = QStringLiteral("hh");
    EXPECT_TRUE(AuswahlBundesland(code));
    EXPECT_EQ(code, QStringLiteral("HH"));
    code = QStringLiteral("XX");
    EXPECT_TRUE(AuswahlBundesland(code));
    EXPECT_EQ(code, QStringLiteral("BY"));
    code = QStringLiteral("BE");
    EXPECT_FALSE(AuswahlBundesland(code));
    EXPECT_EQ(code, QString());
    // The start code 1 would be Seeverkehr; the result 4 is Luftverkehr, the first row by name.
    EXPECT_TRUE(AuswahlVerkehrszweig(code, QStringLiteral("1")));
    EXPECT_EQ(code, QStringLiteral("4"));
    EXPECT_TRUE(AuswahlGeschaeftsart(code));
    EXPECT_EQ(code, QStringLiteral("11"));
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("HH"), QStringLiteral("BY"), QStringLiteral("4"), QStringLiteral("11")}));
}

// "Übernehmen" writes the chosen row into the named boxes of the open
// entry form; any other Tag, 0 included, writes nothing and still ends with 1.
TEST_P(Auswahl, TagTakeOverWritesIntoTheOpenEntryFormsBoxesByName)
{
    // A code is split over two boxes: 11 gives 1 and 1, while 3 gives 3 and an empty second box,
    // which replaces the "alt".
    anlegen(QStringLiteral("S_GESART"), {QStringLiteral("Geart"), QStringLiteral("Bez")},
            {{QStringLiteral("11"), QStringLiteral("Kauf")}, {QStringLiteral("3"), QStringLiteral("Einstellig")}});
    laender();
    // Both forms have a box F22_1, so a value written into the wrong form is noticed. No case
    // expects anything in F17_1, so it has to keep its "alt" throughout.
    Testeingabeformular ausfuhr(QStringLiteral("frmEinheit"),
                                {QStringLiteral("F24_1"), QStringLiteral("F24_2"), QStringLiteral("F22_1"),
                                 QStringLiteral("F17_1"), QStringLiteral("F1_1")});
    Testeingabeformular einfuhr(QStringLiteral("frmEinheit2"),
                                {QStringLiteral("F22_1"), QStringLiteral("F30"), QStringLiteral("F15"), QStringLiteral("F15_1")});

    struct Fall
    {
        std::function<std::unique_ptr<masterdata::Auswahldialog>()> dialog;
        QString zeile;   // the row's name, reached by nearest key
        int tag;
        // Names just the boxes that change; an empty list therefore demands that both forms stay
        // untouched.
        QList<std::pair<Testeingabeformular *, QStringList>> erwartet;   // box=value
    };
    const auto gesch = [] { return std::make_unique<TfrmGesch_e>(); };
    const auto land = [] { return std::make_unique<TfrmLnder_e>(); };
    // Tag 22 puts the currency into frmEinheit, 220 into frmEinheit2 along with the rate, whose
    // 1.5 is expected with a decimal comma as 1,5.
    const Fall faelle[] = {
        {gesch, QStringLiteral("Kauf"), 24, {{&ausfuhr, {QStringLiteral("F24_1=1"), QStringLiteral("F24_2=1")}}}},
        {gesch, QStringLiteral("Einstellig"), 24, {{&ausfuhr, {QStringLiteral("F24_1=3"), QStringLiteral("F24_2=")}}}},
        {gesch, QStringLiteral("Kauf"), 0, {}},
        // The import form's Tag does not reach the export form.
        {gesch, QStringLiteral("Kauf"), 240, {}},
        {land, QStringLiteral("Schweiz"), 22, {{&ausfuhr, {QStringLiteral("F22_1=CHF")}}}},
        {land, QStringLiteral("Frankreich"), 1, {{&ausfuhr, {QStringLiteral("F1_1=EU")}}}},
        {land, QStringLiteral("Schweiz"), 220, {{&einfuhr, {QStringLiteral("F22_1=CHF"), QStringLiteral("F30=1,5")}}}},
        {land, QStringLiteral("Schweiz"), 40, {{&einfuhr, {QStringLiteral("F15=CH"), QStringLiteral("F15_1=CH")}}}},
        {land, QStringLiteral("Schweiz"), 0, {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.zeile.toStdString() + " " + std::to_string(fall.tag));
        // Both forms outlive the cases, so their boxes are set back first; otherwise a value from
        // the case before would pass for a fresh one.
        for (Testeingabeformular *form : {&ausfuhr, &einfuhr}) {
            for (QLineEdit *edit : form->form.findChildren<QLineEdit *>())
                edit->setText(QStringLiteral("alt"));
        }
        const auto dialog = fall.dialog();
        // The dialog is not shown here, so its table must be open and ordered by name as soon as
        // it is constructed. The Tag has to be set before the click, which acts on it.
        dialog->Table1->findNearest({fall.zeile});
        dialog->Tag = fall.tag;
        dialog->SpeedButton2->click();
        EXPECT_EQ(dialog->modalResult(), ui::ModalResult::Ok);
        for (Testeingabeformular *form : {&ausfuhr, &einfuhr}) {
            for (QLineEdit *edit : form->form.findChildren<QLineEdit *>()) {
                QString erwartet = QStringLiteral("alt");
                for (const auto &[ziel, werte] : fall.erwartet) {
                    for (const QString &wert : werte) {
                        // The part before the first "=" names the box, the rest is its value, so
                        // "F24_2=" yields an empty text.
                        if (ziel == form && wert.section(u'=', 0, 0) == edit->objectName())
                            erwartet = wert.section(u'=', 1);
                    }
                }
                EXPECT_EQ(edit->text(), erwartet) << edit->objectName().toStdString();
            }
        }
    }
}

// A box found by the field its data edit is bound to takes the value as if
// typed: the field has it in the record the caller posts.
TEST_P(Auswahl, AValueWrittenIntoABoundEditReachesTheRecord)
{
    anlegen(QStringLiteral("S_TEST"), {QStringLiteral("Nummer"), QStringLiteral("Name")}, {{1, QStringLiteral("Alt")}});
    db::Table tabelle(datenbank(), QStringLiteral("S_TEST"));
    tabelle.open();
    db::DataSource quelle(&tabelle);
    // Declared after the table and the data source, so the form and the bound edit it owns are
    // destroyed before them.
    QWidget form;
    // The edit's own name, DBEdit7, differs from the field's, so the lookup below has to go
    // through the binding.
    auto *edit = new ui::DataEdit(QStringLiteral("DBEdit7"), &quelle, QStringLiteral("Name"), &form);
    // Puts the record into edit mode, so that the written value has a record to go into and post()
    // something to store.
    tabelle.edit();
    // The field is called Name but asked for as "name": the lookup ignores case.
    EXPECT_TRUE(eingabeSchreiben(&form, QStringLiteral("name"), QStringLiteral("Neu")));
    EXPECT_EQ(edit->text(), QStringLiteral("Neu"));
    tabelle.post();
    // Read back by SQL, past the edit and the table object, to see what was stored.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Name\" FROM \"S_TEST\"")).toString(), QStringLiteral("Neu"));
    EXPECT_FALSE(eingabeSchreiben(&form, QStringLiteral("F99"), QStringLiteral("x")));
}

TEST(Monatskalender, TheYearButtonsKeepTheDayButTurn29FebruaryInto28)
{
    // 2025 and 2023 have no 29 February, so the day drops to 28; 2028 is a leap year again and
    // keeps 29. The case of 31 July shows that a day both years have passes through unchanged.
    const struct
    {
        QDate von;
        int jahre;
        QDate nach;
    } faelle[] = {
        {QDate(2024, 2, 29), 1, QDate(2025, 2, 28)},
        {QDate(2024, 2, 29), -1, QDate(2023, 2, 28)},
        {QDate(2024, 2, 29), 4, QDate(2028, 2, 29)},
        {QDate(2023, 7, 31), 1, QDate(2024, 7, 31)},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(umJahreVerschoben(fall.von, fall.jahre), fall.nach) << fall.von.toString().toStdString();

    TBrDateForm form;
    form.setDatum(QDate(2024, 2, 29));
    // Goes one year forward by the same rule as the function above, and the title follows with the
    // German month name.
    form.SpeedButton4->click();
    EXPECT_EQ(form.datum(), QDate(2025, 2, 28));
    EXPECT_EQ(form.TitleLabel->text(), QStringLiteral("Februar, 2025"));
    form.NextMonthBtn->click();
    EXPECT_EQ(form.TitleLabel->text(), QStringLiteral("März, 2025"));
    form.show();
    tasteIn(form.Calendar1, Qt::Key_Return);
    EXPECT_EQ(form.modalResult(), ui::ModalResult::Ok);
}

// Each TEST_P of this fixture runs once on SQLite and once on PostgreSQL, so the expected orders
// and searches have to hold in both.
INSTANTIATE_TEST_SUITE_P(Speicher, Auswahl, testing::Values(Speicher::SQLite, Speicher::PostgreSQL), speicherName);

} // namespace
