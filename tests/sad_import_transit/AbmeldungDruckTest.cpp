/*
 * Prints discharge notices through TfrmBelegdruck and checks the recorded texts, jobs and pages
 * against their expected places on paper. A test stores its notice and, where needed, rows of
 * S_BENUTZ, then opens the dialog and clicks BtnOK or the printer set-up. The output gathers in
 * aufnahme, which erzeugnisse() and texte() filter, so a test that prints more than once clears it
 * in between. Coordinates are tenths of a millimetre: a row step of 35 is 3.5 mm. The last test
 * comes in through the register instead and checks the dialog's title.
 */
#include "Abmeldungdaten.h"
#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"

#include "common/dienste/Ini.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Query.h"
#include "platform/ui/StatusBar.h"
#include "sad_import_transit/Abmeldung.h"
#include "sad_import_transit/TfrmREGIE_ABMELDUNG.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

namespace abmeldungdruck {

// These three are values of the "name" column in S_BENUTZ, where the form, its attachment and its
// positions can each have a row.
const QString formular = QStringLiteral("ABMELDUNG");
const QString anlage = QStringLiteral("ABMELDUNG_ANLAGE");
const QString positionen = QStringLiteral("ABMELDUNG_POS");
const QString titel = QStringLiteral("Angaben zur Beendigung der aktiven Veredelung");

class AbmeldungDruckTest : public AbmeldungTest, public Druckumgebung
{
protected:
    AbmeldungDruckTest() : Druckumgebung({formular}) {}
    void SetUp() override
    {
        AbmeldungTest::SetUp();
        // The ini file lies on disk and outlasts a test, so it is removed before each one. A
        // missing file does no harm, since the result of remove is ignored.
        QFile::remove(IniDateiName());
    }
    // The notice must already be stored, and the caller owns the dialog. The check is an EXPECT
    // because GoogleTest's fatal ASSERT macros return without a value and so need a void function.
    std::unique_ptr<TfrmBelegdruck> dialog(int nummer = 7)
    {
        auto d = std::make_unique<TfrmBelegdruck>(AbmeldungVeredelung(), daten->datenbank);
        EXPECT_TRUE(d->belegSuchen(nummer));
        d->show();
        return d;
    }
    // The positions' products printed, as "<job>/<page>:<product>@<y>".
    QStringList erzeugnisse() const
    {
        // The prefix "Erzeugnis " has 10 characters, so mid(10) leaves the number: "Erzeugnis 16"
        // in job 1 on page 2 at y 100 becomes "1/2:16@100". Jobs count from 0; pages count from 1
        // and run on from one job to the next.
        QStringList gedruckt;
        for (const auto &t : aufnahme.texts()) {
            if (t.text.startsWith(QLatin1String("Erzeugnis ")))
                gedruckt << QStringLiteral("%1/%2:%3@%4")
                                .arg(t.job)
                                .arg(t.page)
                                .arg(t.text.mid(10))
                                .arg(t.position.y());
        }
        return gedruckt;
    }
    QList<print::RecordingBackend::Text> texte(const QString &text) const
    {
        // The whole text is compared, so "1 kg" does not find "11 kg".
        QList<print::RecordingBackend::Text> gefunden;
        for (const auto &t : aufnahme.texts())
            if (t.text == text)
                gefunden << t;
        return gefunden;
    }
    QString schnittstelle(const QString &seitenart)
    {
        return db::Query::scalar(benutzer, QStringLiteral("SELECT \"schnittst\" FROM \"S_BENUTZ\" WHERE \"name\" = ?"),
                                 {seitenart})
            .toString();
    }
    int zeilen()
    {
        return db::Query::scalar(benutzer, QStringLiteral("SELECT COUNT(*) FROM \"S_BENUTZ\"")).toInt();
    }
};

// Up to 15 positions on the form, 3.5 mm high from y 1260 every 3.5 mm;
// more cross the continuation box and go on the attachment, a job of its
// own, 69 a page from y 100 every 4 mm.
TEST_P(AbmeldungDruckTest, PositionsOnTheFormAndTheAttachment)
{
    struct Fall
    {
        int positionen;
        int auftraege;
        QList<int> seiten;       // pages per job
        bool fortsetzung;        // the continuation box crossed
    };
    const Fall faelle[] = {
        {15, 1, {1}, false},
        {16, 2, {1, 1}, true},
        {100, 2, {1, 2}, true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.positionen);
        aufnahme.clear();
        // Each case stores notice 7 anew, so the rows of the case before must go first; otherwise
        // old and new positions would clash or mix.
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"Abmeldung\""));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"AbmeldungPos\""));
        daten->abmeldung(7, fall.positionen);
        auto d = dialog();
        d->BtnOK->click();
        EXPECT_FALSE(d->isVisible());
        ASSERT_EQ(aufnahme.jobs().size(), fall.auftraege);
        QList<int> seiten;
        for (const auto &auftrag : aufnahme.jobs()) {
            seiten << auftrag.pageCount;
            EXPECT_EQ(auftrag.title, titel);
        }
        EXPECT_EQ(seiten, fall.seiten);
        // No tick is set in this notice, so the one "X" that may appear is the continuation box.
        EXPECT_EQ(texte(QStringLiteral("X")).size(), fall.fortsetzung ? 1 : 0);

        const QStringList gedruckt = erzeugnisse();
        // Stops the test on a wrong count, because fixed indexes are read next.
        ASSERT_EQ(gedruckt.size(), fall.positionen);
        EXPECT_EQ(gedruckt[0], "0/1:1@1260");
        // Index 14 is position 15, the form's last row: 1260 + 14 * 35 = 1750.
        EXPECT_EQ(gedruckt[14], "0/1:15@1750");
        if (fall.positionen > 15) {
            EXPECT_EQ(gedruckt[15], "1/2:16@100");
        }
        if (fall.positionen == 100) {
            // Position 84 is the 69th on the attachment (84 - 15): 100 + 68 * 40 = 2820. Position
            // 85 starts the next page at 100, and position 100 is the 16th row there: 100 + 15 *
            // 40 = 700.
            EXPECT_EQ(gedruckt[83], "1/2:84@2820") << "the 69th row of the first page";
            EXPECT_EQ(gedruckt[84], "1/3:85@100");
            EXPECT_EQ(gedruckt[99], "1/3:100@700") << "16 rows on the second page";
        }
    }
    // The recording still holds the last case, the one with 100 positions. Position 1 stands on
    // the form in 3.5 mm letters, position 16 in the attachment's first row in 4 mm letters.
    const auto menge = texte(QStringLiteral("1 kg"));
    ASSERT_FALSE(menge.isEmpty());
    EXPECT_EQ(menge[0].position, QPoint(1000, 1260));
    EXPECT_DOUBLE_EQ(menge[0].characterHeight, 35);
    const auto verlust = texte(QStringLiteral("16 %"));
    ASSERT_EQ(verlust.size(), 1);
    EXPECT_EQ(verlust[0].position, QPoint(1520, 100));
    EXPECT_DOUBLE_EQ(verlust[0].characterHeight, 40);
}

// The head's boxes where form 0243 has them, ticks as "X", 4 mm high.
TEST_P(AbmeldungDruckTest, TheHeadStandsAtItsBoxes)
{
    // A single position leaves the continuation box empty, so the crosses found below come from
    // the two ticks alone.
    daten->abmeldung(7, 1, {{QStringLiteral("F0_2_6"), QStringLiteral("Beendigung 6")},
                            {QStringLiteral("F0_3_1"), QStringLiteral("DE004851")},
                            {QStringLiteral("F1_3"), QStringLiteral("Inhaber 3")},
                            {QStringLiteral("F3"), QStringLiteral("ZA Waltershof")},
                            {QStringLiteral("F6_3_BOOL"), true},
                            {QStringLiteral("F8_2_BOOL"), true},
                            {QStringLiteral("F13_7"), QStringLiteral("Sonstiges 7")},
                            {QStringLiteral("F16_2_3"), QStringLiteral("Anlage 3")},
                            {QStringLiteral("F9"), QStringLiteral("nicht gedruckt")}});
    auto d = dialog();
    d->BtnOK->click();
    struct Fall
    {
        const char *text;
        QPoint position;
    };
    for (const Fall &fall : {Fall{"Beendigung 6", {1000, 470}}, Fall{"DE004851", {1520, 270}},
                             Fall{"Inhaber 3", {250, 870}}, Fall{"ZA Waltershof", {250, 1070}},
                             Fall{"Sonstiges 7", {250, 2580}}, Fall{"Anlage 3", {1300, 2760}}}) {
        SCOPED_TRACE(fall.text);
        const auto gefunden = texte(QString::fromUtf8(fall.text));
        ASSERT_EQ(gefunden.size(), 1);
        EXPECT_EQ(gefunden[0].position, fall.position);
        EXPECT_DOUBLE_EQ(gefunden[0].characterHeight, 40);
    }
    QList<QPoint> kreuze;
    for (const auto &kreuz : texte(QStringLiteral("X")))
        kreuze << kreuz.position;
    // The lists are compared in printing order: the cross of F6_3_BOOL first, then that of
    // F8_2_BOOL.
    EXPECT_EQ(kreuze, QList<QPoint>({{740, 2170}, {1020, 2250}}));
    EXPECT_TRUE(texte(QStringLiteral("nicht gedruckt")).isEmpty());
    // The bare notice number is not printed; "Sonstiges 7" is no match here.
    EXPECT_TRUE(texte(QStringLiteral("7")).isEmpty());
}

// Each copy prints the form, then its attachment: two copies of 20
// positions make four jobs in that order. The attachment takes the offsets
// of its own row, else the form's; every job the form's printer.
TEST_P(AbmeldungDruckTest, CopiesAndTheAttachmentsOffsets)
{
    // 20 positions are 15 on the form and 5 on the attachment. The form's row asks for 2 copies
    // and offsets 10 and 20; the differing values in the ABMELDUNG_POS row must change neither.
    daten->abmeldung(7, 20);
    seitenart(formular, 2, 10, 20);
    seitenart(positionen, 1, 0, 0, QStringLiteral("Nadel"));
    for (bool eigeneZeile : {false, true}) {
        SCOPED_TRACE(eigeneZeile);
        aufnahme.clear();
        // This row asks for 5 copies, yet four jobs are still expected: the form's row sets the
        // number.
        if (eigeneZeile)
            seitenart(anlage, 5, 30, 40, QStringLiteral("Nadel"));
        auto d = dialog();
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), 4);
        QStringList folge;
        for (const auto &text : erzeugnisse()) {
            // Turns "0/1:1@1260" into "0/1:1". Only rows at y 1260 or y 100 are kept, the first of
            // a form or of an attachment page, which leaves one entry per job here.
            const QString eintrag = text.section(u':', 0, 0) + u':' + text.section(u':', 1).section(u'@', 0, 0);
            if (text.endsWith(QLatin1String("@1260")) || text.endsWith(QLatin1String("@100")))
                folge << eintrag;
        }
        EXPECT_EQ(folge, QStringList({"0/1:1", "1/2:16", "2/3:1", "3/4:16"}));
        const auto sechzehn = texte(QStringLiteral("Erzeugnis 16"));
        ASSERT_EQ(sechzehn.size(), 2);
        // The first offset is taken off x and the second added to y, so 10 and 20 give (-10, 20).
        EXPECT_EQ(sechzehn[0].device - sechzehn[0].position, eigeneZeile ? QPoint(-30, 40) : QPoint(-10, 20));
        const auto eins = texte(QStringLiteral("Erzeugnis 1"));
        EXPECT_EQ(eins[0].device - eins[0].position, QPoint(-10, 20));
    }
}

// A first print makes the form's row only; with no printer chosen the
// set-up follows, and the choice goes to the form's row and to
// "ABMELDUNG_POS" where the user keeps one, never to the attachment's.
TEST_P(AbmeldungDruckTest, ThePrinterChoiceAndTheRows)
{
    daten->abmeldung(7);
    // With no rows left, opening the dialog asks for a printer at once, so the answers are
    // scripted before dialog() is called.
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        auto d = dialog();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(schnittstelle(formular), "Nadel");

    seitenart(positionen, 1, 0, 0, QStringLiteral("-1"));
    seitenart(anlage, 1, 0, 0, QStringLiteral("-1"));
    // The form's row names "Nadel" by now, so this dialog opens without asking. The answer
    // scripted after it serves the menu action alone.
    auto d = dialog();
    ScriptedDialogs dialoge;
    dialoge.answerPrinterSetup(QStringLiteral("Laser"));
    d->mnuDruckerEinrichten->trigger();
    EXPECT_EQ(schnittstelle(formular), "Laser");
    EXPECT_EQ(schnittstelle(positionen), "Laser");
    EXPECT_EQ(schnittstelle(anlage), "-1");
    EXPECT_EQ(d->StatusBar1->panelText(0), "Drucker: Laser");
}

// The register's "&Drucken" titles the dialog with the number.
TEST_P(AbmeldungDruckTest, TheRegisterTitlesThePrint)
{
    daten->abmeldung(7);
    TfrmREGIE_ABMELDUNG regie(daten->datenbank);
    // The register must stand on notice 7 first, as Drucken() is given no number.
    ASSERT_TRUE(regie.kopf().findKey({7}));
    ModalForms formulare;
    QString gezeigt;
    // Has to be registered before Drucken() opens the dialog. The handler copies the title while
    // the dialog exists and then closes it, so that Drucken() can return.
    formulare.whenShown<TfrmBelegdruck>([&](TfrmBelegdruck &druck) {
        gezeigt = druck.windowTitle();
        druck.setModalResult(ui::ModalResult::Cancel);
    });
    regie.Drucken();
    EXPECT_EQ(gezeigt, "Druck Abmeldung aus aktiver Veredelung - Belegnummer: 7");
}

SPEICHER_TESTS(AbmeldungDruckTest);

} // namespace abmeldungdruck
