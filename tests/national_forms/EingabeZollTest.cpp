#include "Zolldaten.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegsperre.h"
#include "common/register/Positionsformular.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/register/Zeilensummen.h"
#include "common/eingabe/Seitenwahl.h"
#include "national_forms/TfrmFormular.h"
#include "national_forms/TfrmRegie0512_0514.h"
#include "platform/ui/SpeedButton.h"
#include "support/Eingabehilfen.h"
#include "support/ModalForms.h"
#include "support/Namens.h"
#include "support/PressKey.h"
#include "support/ScriptedDialogs.h"
#include "support/ZweiterArbeitsplatz.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

using EingabeZollTest = ZollTest;

// The main window's three options for the duration of a test.
struct Optionen
{
    Optionen(bool statistisch, bool rechnung, bool abgabensatz)
        : vorher{programmzustand().StatistischerWert, programmzustand().RechnungsWert, programmzustand().Abgabensatz}
    {
        setzen(statistisch, rechnung, abgabensatz);
    }
    ~Optionen() { setzen(vorher[0], vorher[1], vorher[2]); }
    static void setzen(bool statistisch, bool rechnung, bool abgabensatz)
    {
        programmzustand().StatistischerWert = statistisch;
        programmzustand().RechnungsWert = rechnung;
        programmzustand().Abgabensatz = abgabensatz;
    }
    bool vorher[3];
};

// Declaration `nummer` opened on form 0512 in its entry form, `handeln`
// run in it, then closed.
void imFormular(TfrmRegie0512_0514 &regie, int nummer, const std::function<void(Belegformular &)> &handeln)
{
    regie.kopf().refresh();
    ASSERT_TRUE(regie.kopf().findKey({nummer}));
    ModalForms formulare;
    formulare.whenShown<TfrmFormular>([](TfrmFormular &dialog) {
        dialog.waehlen(QStringLiteral("0512"));
        dialog.findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->click();
    });
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        handeln(form);
        form.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Bearbeiten();
}

// Declaration `nummer` in its entry form on the continuation sheet, shown
// and active, `handeln` run in it, then closed.
void imErgaenzungsblatt(TfrmRegie0512_0514 &regie, int nummer, const std::function<void(Belegformular &)> &handeln)
{
    regie.show();
    imFormular(regie, nummer, [&](Belegformular &form) {
        eingabeZeigen(form);
        form.seiten()->zeigen(1);
        QApplication::processEvents();
        handeln(form);
    });
}

} // namespace

// Box 33 under the two options: the statistical values, the invoiced
// amounts, the statistical values when both are on, "0" when none is.
TEST_P(EingabeZollTest, Box33FollowsTheMainOptions)
{
    daten->kopf(3);
    daten->position(3, 1, QStringLiteral("1"),
                    {{QStringLiteral("S32_1"), QStringLiteral("1.200")}, {QStringLiteral("S14_2"), QStringLiteral("1.000,50")}});
    daten->position(3, 2, QStringLiteral("2"),
                    {{QStringLiteral("S32_1"), QStringLiteral("34")}, {QStringLiteral("S14_2"), QStringLiteral("99,5")}});
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.kopf().findKey({3});
    struct Fall
    {
        bool statistisch;
        bool rechnung;
        const char *summe;
    };
    for (const Fall &fall : {Fall{true, false, "1234"}, Fall{false, true, "1100"}, Fall{true, true, "1234"},
                             Fall{false, false, "0"}}) {
        SCOPED_TRACE(fall.summe);
        const Optionen optionen(fall.statistisch, fall.rechnung, true);
        const Zeilensummen summen = regie.regie().positionssummenSpeichern();
        EXPECT_FALSE(summen.fehler);
        EXPECT_EQ(daten->kopffeld(3, QStringLiteral("Summe")), fall.summe);
    }
}

// A statistical value that is no number: the message names the position
// and the box, the focus goes to the list on that position, Summe stays.
TEST_P(EingabeZollTest, Box33RefusesATextThatIsNoNumber)
{
    const Optionen optionen(true, false, true);
    daten->kopf(3, {{QStringLiteral("Summe"), QStringLiteral("77")}});
    daten->position(3, 1, QStringLiteral("1"), {{QStringLiteral("S32_1"), QStringLiteral("10")}});
    daten->position(3, 2, QStringLiteral("2"), {{QStringLiteral("S32_1"), QStringLiteral("zehn")}});
    daten->position(3, 3, QStringLiteral("3"), {{QStringLiteral("S32_1"), QStringLiteral("5")}});
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    imFormular(regie, 3, [&](Belegformular &form) {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Position 2, Feld 31 (Stat. Wert): \"zehn\" ist keine Zahl."),
                              ui::ModalResult::Ok);
        ModalForms formulare;
        formulare.whenShown<Positionsformular>(
            [](Positionsformular &position) { position.setModalResult(ui::ModalResult::Cancel); });
        regie.regie().positionen()->last();
        form.positionen().bearbeiten();
        EXPECT_EQ(regie.regie().positionen()->fieldByName(QStringLiteral("Pos")).asInteger(), 2);
        EXPECT_EQ(form.focusWidget(), form.positionsliste());
    });
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("Summe")), "77");
}

// A fifth position after a full sheet: number 5, the headings of position
// 1, the carry-over of positions 1 to 4 handed to its form; deleting
// position 2 renumbers the rest and keeps a Pos_Edit that is no whole number.
TEST_P(EingabeZollTest, PositionsAreNumberedBySheet)
{
    daten->kopf(3);
    for (int pos = 1; pos <= 4; ++pos)
        daten->position(3, pos, pos == 3 ? QStringLiteral("3a") : QString::number(pos),
                        {{QStringLiteral("Hinzu_a"), QStringLiteral("Fracht%1").arg(pos)},
                         {QStringLiteral("Abzugs_b"), QStringLiteral("Skonto%1").arg(pos)},
                         {QStringLiteral("AbgabensatzZEDM"), 1000.0 * pos},
                         {QStringLiteral("AbgabensatzZE_1DM"), 1.5},
                         {QStringLiteral("AbgabensatzZE_2DM"), 0.25}});
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    QStringList gesehen;
    imFormular(regie, 3, [&](Belegformular &form) {
        ModalForms formulare;
        formulare.whenShown<Positionsformular>([&](Positionsformular &position) {
            const auto beschriftung = [&](const char *name) {
                auto *label = position.findChild<QLabel *>(QString::fromLatin1(name));
                return label ? label->text() : QStringLiteral("(keine)");
            };
            gesehen << QString::number(position.position()) << beschriftung("LabelUebertrag1")
                    << beschriftung("LabelUebertrag2") << beschriftung("LabelUebertrag3")
                    << QString::number(position.uebertrag(QStringLiteral("AbgabensatzZEDM")))
                    << beschriftung("LabelHinzu_a") << beschriftung("LabelAbzugs_b");
            position.setModalResult(ui::ModalResult::Cancel);
        });
        form.positionen().hinzufuegen();
    });
    EXPECT_EQ(gesehen, QStringList({"5", "10.000,00", "6,00", "1,00", "10000", "Fracht1", "Skonto1"}));
    EXPECT_EQ(daten->positionen(3), QStringList({"1/1", "2/2", "3/3a", "4/4", "5/5"}));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Hinzu_a\" FROM \"B_ZOLL2\" WHERE \"Pos\" = 5")).toString(), "Fracht1");
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("AnzPos")), "5");

    imFormular(regie, 3, [&](Belegformular &form) {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Datensatz löschen?"), ui::ModalResult::Ok);
        regie.regie().positionen()->first();
        regie.regie().positionen()->next();
        form.positionen().loeschen();
    });
    EXPECT_EQ(daten->positionen(3), QStringList({"1/1", "2/3a", "3/3", "4/4"}));
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("AnzPos")), "4");
}

// A position's delete writes more than the positions after it: a Pos_Edit
// before it that is a whole number other than its position's ("7" at 2)
// takes its number, and where a number is missing before it (1, 2, 4, 5)
// the positions from the gap on move down. Another workstation's form on
// such a position refuses the delete before "Datensatz löschen?", naming
// the declaration, and nothing changes; on "3a", which stays as it is, the
// delete goes on.
TEST_P(EingabeZollTest, ADeleteIsRefusedBeforeItsQuestionByEveryPositionItWrites)
{
    struct Fall
    {
        const char *was;
        QStringList texte;   // Pos_Edit of positions 1, 2, ...; "" for a number missing
        int gehalten;
        int geloescht;
        QStringList danach;  // empty: refused, nothing changed
    };
    const Fall faelle[] = {
        {"a whole number before it", {"1", "7", "3", "4", "5"}, 2, 4, {}},
        {"a number missing before it", {"1", "2", "", "4", "5"}, 4, 5, {}},
        {"\"3a\" before it", {"1", "2", "3a", "4", "5"}, 3, 4, {"1/1", "2/2", "3/3a", "4/4"}},
    };
    ZweiterArbeitsplatz anderer(daten->datenbank);
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ZOLL1\" WHERE \"Belegnr\" = 3"));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ZOLL2\" WHERE \"BelegNr\" = 3"));
        daten->kopf(3);
        for (int pos = 1; pos <= fall.texte.size(); ++pos) {
            if (!fall.texte[pos - 1].isEmpty())
                daten->position(3, pos, fall.texte[pos - 1]);
        }
        const QStringList vorher = daten->positionen(3);
        db::Table fremd(anderer.datenbank(), QStringLiteral("B_ZOLL2"));
        fremd.open();
        ASSERT_TRUE(fremd.findKey({3, fall.gehalten}));
        fremd.edit();
        imFormular(regie, 3, [&](Belegformular &form) {
            db::Table &zeilen = *regie.regie().positionen();
            ASSERT_TRUE(zeilen.locate(QStringLiteral("Pos"), {fall.geloescht}));
            ScriptedDialogs dialoge;
            dialoge.answerMessage(fall.danach.isEmpty() ? belegGesperrt(ErgaenzendeZollanmeldung(), 3)
                                                        : QStringLiteral("Datensatz löschen?"),
                                  ui::ModalResult::Ok);
            namens<ui::SpeedButton>(form, QStringLiteral("sbPosLoeschen"))->click();
        });
        EXPECT_EQ(daten->positionen(3), fall.danach.isEmpty() ? vorher : fall.danach);
        fremd.cancel();
    }
}

// "Berechnen" over two positions, with "Abgabensatz" on and off and with
// box 5 empty: each summary stored and shown in its format (the sums plain,
// the others with two decimals, the import VAT a plain 0 without a rate);
// box 5 no number writes nothing.
TEST_P(EingabeZollTest, BerechnenFillsTheSummaries)
{
    daten->position(3, 1, QStringLiteral("1"),
                    {{QStringLiteral("ZollwertDM"), 100.5}, {QStringLiteral("AbgabensatzZEDM"), 10.0},
                     {QStringLiteral("AbgabensatzZE_1DM"), 1.0}, {QStringLiteral("AbgabensatzZE_2DM"), 3.0}});
    daten->position(3, 2, QStringLiteral("2"),
                    {{QStringLiteral("ZollwertDM"), 200.25}, {QStringLiteral("AbgabensatzZEDM"), 20.0},
                     {QStringLiteral("AbgabensatzZE_1DM"), 2.0}, {QStringLiteral("AbgabensatzZE_2DM"), 4.0}});
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    struct Fall
    {
        const char *name;
        bool abgabensatz;
        const char *satz;
        QStringList erwartet;  // EUSt_3..7, AbgabenZus_3, _6, _7
        QStringList gezeigt;
    };
    const QStringList felder{"EUSt_3", "EUSt_4", "EUSt_5", "EUSt_6", "EUSt_7", "AbgabenZus_3", "AbgabenZus_6",
                             "AbgabenZus_7"};
    for (const Fall &fall :
         {Fall{"on", true, "19", {"300.75", "30", "3", "7", "340.75", "30", "64.74", "94.74"},
               {"300,75", "30,00", "3,00", "7,00", "340,75", "30,00", "64,74", "94,74"}},
          Fall{"off", false, "19", {"300.75", "30", "7", "", "337.75", "30", "64.17", "94.17"},
               {"300,75", "30,00", "7,00", "", "337,75", "30,00", "64,17", "94,17"}},
          Fall{"box 5 empty", true, "", {"300.75", "30", "3", "7", "340.75", "30", "0", "30"},
               {"300,75", "30,00", "3,00", "7,00", "340,75", "30,00", "0", "30"}}}) {
        SCOPED_TRACE(fall.name);
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ZOLL1\""));
        daten->kopf(3, {{QStringLiteral("S5_1"), QString::fromLatin1(fall.satz)}, {QStringLiteral("EUSt_5"), 7.0}});
        const Optionen optionen(true, false, fall.abgabensatz);
        imFormular(regie, 3, [](Belegformular &form) {
            form.findChild<QPushButton *>(QStringLiteral("btnBerechnen"))->click();
        });
        QStringList werte;
        for (const QString &feld : felder)
            werte << daten->kopffeld(3, feld);
        EXPECT_EQ(werte, fall.erwartet);
        // Opened again, the form shows what "Berechnen" wrote.
        QStringList gezeigt;
        imFormular(regie, 3, [&](Belegformular &form) {
            for (const QString &feld : felder)
                gezeigt << steuerelementVon(form, ("DBEdit" + feld).toLatin1().constData())->text();
        });
        EXPECT_EQ(gezeigt, fall.gezeigt);
    }

    daten->datenbank.execute(QStringLiteral("DELETE FROM \"B_ZOLL1\""));
    daten->kopf(3, {{QStringLiteral("S5_1"), QStringLiteral("19 %")}});
    imFormular(regie, 3, [](Belegformular &form) {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Feld 5 (EUSt-Satz): \"19 %\" ist keine Zahl."), ui::ModalResult::Ok);
        form.findChild<QPushButton *>(QStringLiteral("btnBerechnen"))->click();
        EXPECT_EQ(form.focusWidget(), form.steuerelement(QStringLiteral("DBEditS5_1")));
    });
    for (const QString &feld : felder)
        EXPECT_EQ(daten->kopffeld(3, feld), "") << feld.toStdString();
}


// The paper form's heading and the numbers of its boxes stand out red and
// bold.
TEST_P(EingabeZollTest, TheHeadingAndTheBoxNumbersAreRedAndBold)
{
    daten->kopf(3);
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    imFormular(regie, 3, [](Belegformular &form) {
        const auto rotUndFett = [](const QLabel *label) {
            return label && label->font().bold() && label->palette().color(QPalette::WindowText) == QColor(Qt::red);
        };
        EXPECT_TRUE(rotUndFett(form.findChild<QLabel *>(QStringLiteral("Label1"))));
        for (const char *kasten : {"1. Anmelder", "1. Empfänger", "2. Bewilligungs-Nr.", "5. EUSt-Satz",
                                   "33. Gesamtsumme"}) {
            const QFrame *rahmen = form.kastenVon(QString::fromUtf8(kasten));
            ASSERT_NE(rahmen, nullptr) << kasten;
            EXPECT_TRUE(rotUndFett(rahmen->findChild<QLabel *>(QStringLiteral("Kastentitel"),
                                                               Qt::FindDirectChildrenOnly)))
                << kasten;
        }
    });
}

// The continuation sheet's duty summary: the key numbers in a column of
// their own under "Schlüssel-Nr." (the fixed ones as captions, the free
// rows' as edits), the amounts in one column beside it.
TEST_P(EingabeZollTest, TheDutySummaryHasItsKeyNumberColumn)
{
    daten->kopf(3);
    TfrmRegie0512_0514 regie(daten->datenbank);
    imErgaenzungsblatt(regie, 3, [](Belegformular &form) {
        const auto links = [&form](const char *name) {
            const QWidget *widget = form.findChild<QWidget *>(QString::fromLatin1(name));
            EXPECT_TRUE(widget && widget->isVisible()) << name;
            return widget ? widget->mapTo(&form, QPoint(0, 0)).x() : -1;
        };
        const auto text = [&form](const char *name) {
            const QLabel *label = form.findChild<QLabel *>(QString::fromLatin1(name));
            return label ? label->text() : QString();
        };
        EXPECT_EQ(text("LabelSchluesselNr"), QStringLiteral("Schlüssel-Nr."));
        EXPECT_EQ(text("LabelSchluesselZoll"), QStringLiteral("101 00"));
        EXPECT_EQ(text("LabelSchluesselEUSt"), QStringLiteral("200 00"));
        EXPECT_EQ(text("LabelAbgabenZoll"), QStringLiteral("Zoll-Euro"));
        const int schluessel = links("LabelSchluesselNr");
        for (const char *name : {"LabelSchluesselZoll", "DBEditAbgabenZusSchl_1", "DBEditAbgabenZusSchl_2",
                                 "LabelSchluesselEUSt"})
            EXPECT_EQ(links(name), schluessel) << name;
        const int betrag = links("DBEditAbgabenZus_3");
        EXPECT_GT(betrag, schluessel);
        for (const char *name : {"DBEditAbgabenZus_4", "DBEditAbgabenZus_5", "DBEditAbgabenZus_6", "DBEditAbgabenZus_7"})
            EXPECT_EQ(links(name), betrag) << name;
    });
}

// In the duty summary the free rows' key numbers go by their column's head
// "Schlüssel-Nr.", the amounts of the captioned rows by their caption, not
// by the key number between; a paste too long for a key is refused naming
// it, the box and the store keeping what they held.
TEST_P(EingabeZollTest, TheDutySummarysBoxesGoByTheirHeadAndCaptions)
{
    daten->kopf(3, {{QStringLiteral("AbgabenZusSchl_1"), QStringLiteral("102")}});
    TfrmRegie0512_0514 regie(daten->datenbank);
    imErgaenzungsblatt(regie, 3, [](Belegformular &form) {
        const QString schluessel = QStringLiteral("Schlüssel-Nr.");
        for (const char *box : {"DBEditAbgabenZusSchl_1", "DBEditAbgabenZusSchl_2"}) {
            stehtUnterKopf(form, QString::fromLatin1(box), "LabelSchluesselNr", schluessel);
            zuLangesEinfuegenVerweigert(steuerelementVon(form, box), schluessel, 3);
        }
        stehtHinterBeschriftung(form, QStringLiteral("DBEditAbgabenZus_3"), "LabelAbgabenZoll",
                                QStringLiteral("Zoll-Euro"));
        stehtHinterBeschriftung(form, QStringLiteral("DBEditAbgabenZus_6"), "LabelAbgabenEUSt", QStringLiteral("EUSt"));
    });
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("AbgabenZusSchl_1")), QStringLiteral("102"));
    EXPECT_EQ(daten->kopffeld(3, QStringLiteral("AbgabenZusSchl_2")), QString());
}

// Tab and Enter go from the registration number into the list of positions,
// Tab goes on to the statistics box, and Shift+Tab back into the list.
TEST_P(EingabeZollTest, TabGoesThroughThePositionList)
{
    daten->kopf(3);
    daten->position(3, 1, QStringLiteral("1"));
    TfrmRegie0512_0514 regie(daten->datenbank);
    regie.show();
    imFormular(regie, 3, [](Belegformular &form) {
        QApplication::setActiveWindow(&form);
        QWidget *registriernummer = form.steuerelement(QStringLiteral("DBEditRegister"));
        QWidget *liste = form.positionsliste();
        QWidget *statistik = form.steuerelement(QStringLiteral("DBCheckBoxS6_1"));
        struct Schritt
        {
            QWidget *von;
            int taste;
            QWidget *nach;
        };
        for (const Schritt &schritt : {Schritt{registriernummer, Qt::Key_Tab, liste}, Schritt{liste, Qt::Key_Tab, statistik},
                                       Schritt{statistik, Qt::Key_Backtab, liste},
                                       Schritt{registriernummer, Qt::Key_Return, liste}}) {
            schritt.von->setFocus();
            QApplication::processEvents();
            pressKey(&form, schritt.taste, schritt.taste == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(QApplication::focusWidget(), schritt.nach)
                << schritt.von->objectName().toStdString() << " " << schritt.taste;
        }
    });
}

SPEICHER_TESTS(EingabeZollTest);
