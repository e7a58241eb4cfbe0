// The print dialog over a family declared here: a header table, a line
// table and a few positions. What the declaration says about sheets, copies,
// choices, prompts and totals is what the jobs carry.
#include "support/Druckumgebung.h"
#include "support/PdfWords.h"
#include "support/RecordingWeitergabe.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "common/druck/Druckhaken.h"
#include "common/dienste/Ini.h"
#include "common/druck/Linierung.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/PdfBackend.h"

#include <QCheckBox>
#include <QFile>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <gtest/gtest.h>

// A namespace of its own: the unity build puts several test files together.
namespace druckengine {

const QString erste = QStringLiteral("TESTDRUCK");
const QString folge = QStringLiteral("TESTDRUCK - FOLGE");

Druckposition kopfFeld(const char *feld, int x, int y)
{
    return {.quelle = Quelle::Kopf, .feld = QString::fromLatin1(feld), .x = x, .y = y};
}

Druckposition zeilenFeld(const char *feld, int x, int y)
{
    return {.quelle = Quelle::Position, .feld = QString::fromLatin1(feld), .x = x, .y = y};
}

Druckposition wert(const char *name, int x, int y, Format format = Format::Text)
{
    return {.quelle = Quelle::Wert, .feld = QString::fromLatin1(name), .x = x, .y = y, .format = format};
}

// A literal printed only while the named value is `gleich`.
Druckposition wennWert(const char *text, int y, const char *name, const char *gleich)
{
    return {.quelle = Quelle::Text,
            .feld = QString::fromUtf8(text),
            .x = 100,
            .y = y,
            .bedingung = {.art = Bedingung::Art::Gleich,
                          .quelle = Quelle::Wert,
                          .feld = QString::fromLatin1(name),
                          .wert = QString::fromLatin1(gleich)}};
}

// The family: the consignee and the sheet number in the head, each line's
// text and its sheet in a block 10 mm below the one before, the carry-over
// of the amounts in the continuation sheets' head and their total in the
// foot.
Belegart druckTestart()
{
    Belegart art;
    art.tabellen = {.kopf = QStringLiteral("TDKOPF"), .positionen = QStringLiteral("TDPOS")};
    art.regie.druckTitel = QStringLiteral("Druck Test - Belegnummer: ");
    art.druck.seitenarten = {Seitenart{erste}, Seitenart{folge}};
    art.druck.dialogName = QStringLiteral("frmTest_d");
    art.druck.dialogTitel = QStringLiteral("TEST - DRUCK");
    art.druck.medien = {QStringLiteral("Formular"), QStringLiteral("Weißem Papier")};
    art.druck.weissesPapier = 1;
    art.druck.aufteilung = {1, 3};
    art.druck.abstand = {100};
    const QList<Druckposition> posten{zeilenFeld("Text", 100, 500), wert("Blatt", 1000, 500)};
    art.druck.blattarten = {
        Blattart{.seitenart = erste,
                 .auftrag = {QStringLiteral("Testbeleg")},
                 .kopf = {kopfFeld("Empfaenger", 100, 100), wert("Blatt", 1900, 100)},
                 .posten = posten},
        Blattart{.seitenart = folge,
                 .auftrag = {QStringLiteral("Testbeleg")},
                 .kopf = {wert("Blatt", 1900, 100), wert("Uebertrag", 1800, 300, Format::Betrag)},
                 .posten = posten,
                 .fuss = {wert("Summe", 1800, 2800, Format::Betrag)}},
    };
    art.druck.summen = {{QStringLiteral("Betrag"), QStringLiteral("Uebertrag"), QStringLiteral("Summe")}};
    return art;
}

class DruckEngineTest : public testing::TestWithParam<Speicher>, public Druckumgebung
{
protected:
    DruckEngineTest() : Druckumgebung({erste, folge}) {}

    void SetUp() override
    {
        ohneServerUeberspringen(GetParam() == Speicher::PostgreSQL);
        speicher = std::make_unique<Testspeicher>(GetParam());
        db::Database &d = speicher->datenbank;
        db::TableDef kopf{.name = QStringLiteral("TDKOPF"),
                          .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                     {QStringLiteral("Datum"), db::FieldType::Date},
                                     {QStringLiteral("Empfaenger"), db::FieldType::Alpha, 30}},
                          .primaryKey = {QStringLiteral("BelegNr")}};
        d.createTable(kopf);
        db::TableDef zeilen{.name = QStringLiteral("TDPOS"),
                            .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                       {QStringLiteral("Pos"), db::FieldType::Long},
                                       {QStringLiteral("Text"), db::FieldType::Alpha, 20},
                                       {QStringLiteral("Betrag"), db::FieldType::Alpha, 12}},
                            .primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")}};
        d.createTable(zeilen);
        db::TableDef parameter{.name = QStringLiteral("S_PARAME"),
                               .fields = {{QStringLiteral("Abstand"), db::FieldType::Long}}};
        d.createTable(parameter);
        d.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"Abstand\") VALUES (NULL)"));
        seitenart(erste, 1, 10, 0);
        seitenart(folge, 1, 30, 0);
        // Every job on the printer it goes to, recorded.
        setDruckerAnschluss([this](const QString &name) -> std::unique_ptr<print::PrintBackend> {
            drucker << name;
            if (pdf)
                return std::make_unique<PdfWeitergabe>(aufnahme, *pdf);
            return std::make_unique<RecordingWeitergabe>(*ziel);
        });
    }
    void TearDown() override { speicher.reset(); }

    // Document `nummer` with its lines "Zeile 1" ... and their amounts.
    void beleg(qint64 nummer, const QStringList &betraege)
    {
        db::Database &d = speicher->datenbank;
        d.execute(QStringLiteral("INSERT INTO \"TDKOPF\" VALUES (?, ?, 'Empfänger')"), {nummer, QDate(2024, 5, 2)});
        for (int pos = 1; pos <= betraege.size(); ++pos)
            d.execute(QStringLiteral("INSERT INTO \"TDPOS\" (\"BelegNr\", \"Pos\", \"Text\", \"Betrag\") VALUES (?, ?, ?, ?)"),
                      {nummer, pos, QStringLiteral("Zeile %1").arg(pos), betraege[pos - 1]});
    }
    void zeilen(qint64 nummer, int anzahl) { beleg(nummer, QStringList(anzahl, QStringLiteral("1"))); }

    std::unique_ptr<TfrmBelegdruck> dialog(const Belegart &art, qint64 nummer)
    {
        auto d = std::make_unique<TfrmBelegdruck>(art, speicher->datenbank);
        EXPECT_TRUE(d->belegSuchen(nummer));
        d->show();
        return d;
    }
    QList<print::RecordingBackend::Text> texteVon(int job) const
    {
        QList<print::RecordingBackend::Text> texte;
        for (const auto &t : ziel->texts())
            if (t.job == job)
                texte << t;
        return texte;
    }
    // The sheet number each job printed in its head.
    QList<int> blaetterDerAuftraege() const
    {
        QList<int> blaetter;
        for (int job = 0; job < ziel->jobs().size(); ++job)
            for (const auto &t : texteVon(job))
                if (t.position == QPoint(1900, 100))
                    blaetter << t.text.toInt();
        return blaetter;
    }
    QStringList zeilenDes(int job) const
    {
        QStringList gefunden;
        for (const auto &t : texteVon(job))
            if (t.text.startsWith(QLatin1String("Zeile ")))
                gefunden << t.text;
        return gefunden;
    }
    QString textBei(int job, QPoint stelle) const
    {
        for (const auto &t : texteVon(job))
            if (t.position == stelle)
                return t.text;
        return {};
    }
    std::optional<print::RecordingBackend::Text> textIn(int job, const QString &text) const
    {
        for (const auto &t : texteVon(job))
            if (t.text == text)
                return t;
        return std::nullopt;
    }

    std::unique_ptr<Testspeicher> speicher;
    print::RecordingBackend *ziel = &aufnahme;
    QStringList drucker;
};

// Sheets from the declared division, copies from each sheet's page kind in
// the declared order, every line in its block the declared distance below
// the one before, shifted by its own page kind's offsets; a page kind
// without copies prints none of its sheets.
TEST_P(DruckEngineTest, SheetsJobsAndLineBlocksFollowTheDeclaredDivision)
{
    struct Auftrag
    {
        int blatt;
        QList<int> zeilen;
    };
    struct Fall
    {
        int zeilen;
        Blattaufteilung aufteilung;
        Kopienfolge folge;
        int ersteKopien;
        int folgeKopien;
        QList<Auftrag> auftraege;   // in print order
    };
    using enum Kopienfolge;
    const QList<Fall> faelle{
        {0, {1, 3}, JeBeleg, 2, 1, {{1, {}}, {1, {}}}},
        {5, {1, 3}, JeBeleg, 2, 1, {{1, {1}}, {2, {2, 3, 4}}, {3, {5}}, {1, {1}}, {2, {2, 3, 4}}, {3, {5}}}},
        {5, {2, 2}, JeBlatt, 2, 1, {{1, {1, 2}}, {1, {1, 2}}, {2, {3, 4}}, {3, {5}}}},
        {5, {2, 2}, JeBlatt, 0, 2, {{2, {3, 4}}, {2, {3, 4}}, {3, {5}}, {3, {5}}}},
        {4, {1, 3}, JeBeleg, 0, 1, {}},
    };
    qint64 nummer = 0;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.zeilen << " lines, copies " << fall.ersteKopien << "/"
                                        << fall.folgeKopien);
        aufnahme.clear();
        zeilen(++nummer, fall.zeilen);
        seitenart(erste, fall.ersteKopien, 10, 0);
        seitenart(folge, fall.folgeKopien, 30, 0);
        Belegart art = druckTestart();
        art.druck.aufteilung = fall.aufteilung;
        art.druck.kopienfolge = fall.folge;
        auto d = dialog(art, nummer);
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), fall.auftraege.size());
        for (int job = 0; job < fall.auftraege.size(); ++job) {
            SCOPED_TRACE(job);
            const Auftrag &erwartet = fall.auftraege[job];
            EXPECT_EQ(aufnahme.jobs()[job].title, "Razazu / Versand: Testbeleg");
            EXPECT_TRUE(aufnahme.jobs()[job].ended);
            EXPECT_EQ(textBei(job, {1900, 100}), QString::number(erwartet.blatt));
            QStringList namen;
            for (int zeile : erwartet.zeilen)
                namen << QStringLiteral("Zeile %1").arg(zeile);
            EXPECT_EQ(zeilenDes(job), namen);
            const int spalte = erwartet.blatt == 1 ? 10 : 30;
            for (int k = 0; k < namen.size(); ++k) {
                const auto text = textIn(job, namen[k]);
                ASSERT_TRUE(text.has_value());
                EXPECT_EQ(text->position, QPoint(100, 500 + 100 * k));
                EXPECT_EQ(text->device, QPoint(100 - spalte, 500 + 100 * k));
            }
        }
        EXPECT_EQ(d->result(), ui::ModalResult::Ok);
    }
}

// A family that changes the distance in the parameter record after every
// line: the next line is placed by what the record holds then.
class AbstandNachJederZeile : public Druckhaken
{
public:
    explicit AbstandNachJederZeile(db::Database &datenbank) : datenbank_(datenbank) {}
    void zeichnen(Drucklauf &, print::Canvas &, const Druckkontext &, Teil teil) override
    {
        if (teil == Teil::Posten)
            datenbank_.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Abstand\" = \"Abstand\" + 50"));
    }

private:
    db::Database &datenbank_;
};

// The distance of the line blocks read from the parameter record for every
// line; empty or below 1 it is the declared one.
TEST_P(DruckEngineTest, TheLineDistanceIsReadForEveryLine)
{
    zeilen(1, 3);
    struct Fall
    {
        const char *abstand;    // in S_PARAME
        bool aendern;           // the family adds 50 after each line
        QList<int> y;           // of the three lines
    };
    for (const Fall &fall : {Fall{nullptr, false, {500, 580, 660}}, Fall{"0", false, {500, 580, 660}},
                             Fall{"250", false, {500, 750, 1000}}, Fall{"250", true, {500, 800, 1150}}}) {
        SCOPED_TRACE(testing::Message() << (fall.abstand ? fall.abstand : "leer") << fall.aendern);
        aufnahme.clear();
        speicher->datenbank.execute(QStringLiteral("UPDATE \"S_PARAME\" SET \"Abstand\" = ?"),
                                    {fall.abstand ? QVariant(QString::fromLatin1(fall.abstand).toInt()) : QVariant()});
        Belegart art = druckTestart();
        art.druck.aufteilung = {3, 3};
        art.druck.abstand = {80, QStringLiteral("Abstand")};
        if (fall.aendern)
            art.druck.haken = [this] { return std::make_unique<AbstandNachJederZeile>(speicher->datenbank); };
        auto d = dialog(art, 1);
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), 1);
        for (int zeile = 1; zeile <= 3; ++zeile) {
            const auto text = textIn(0, QStringLiteral("Zeile %1").arg(zeile));
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(text->position.y(), fall.y[zeile - 1]) << zeile;
        }
    }
}

// A layout choice kept in Razazu.ini: "-1" (or no key) shows no choice and
// prints as the family says no choice counts; a click is stored at once and
// the next dialog opens with it.
TEST_P(DruckEngineTest, ALayoutChoiceIsKeptInTheIniAndNoChoiceCountsAsDeclared)
{
    zeilen(1, 1);
    struct Fall
    {
        const char *gespeichert;   // nullptr: no key
        int ohneWahl;
        int gezeigt;               // the item the dialog shows, -1: none
        const char *gedruckt;
        bool darueberLetzter = false;   // a value past the items chooses the last
        bool verborgen = false;         // kept, written, not shown
    };
    for (const Fall &fall : {Fall{nullptr, 0, -1, "Layout A"}, Fall{nullptr, 2, -1, "Layout C"},
                             Fall{"-1", 2, -1, "Layout C"}, Fall{"1", 2, 1, "Layout B"}, Fall{"7", 0, -1, "Layout A"},
                             Fall{"7", 0, 2, "Layout C", true}, Fall{"-1", 1, -1, "Layout B", true},
                             Fall{"1", 0, 1, "Layout B", false, true}}) {
        SCOPED_TRACE(fall.gespeichert ? fall.gespeichert : "kein Schlüssel");
        aufnahme.clear();
        QFile::remove(IniDateiName());
        if (fall.gespeichert)
            IniSchreiben(QStringLiteral("TestDruck"), QString::fromLatin1(fall.gespeichert));
        Belegart art = druckTestart();
        art.druck.wahlen = {Druckwahl{.name = QStringLiteral("RadioGroup3"),
                                      .titel = QStringLiteral("Auswahl vom Verlag"),
                                      .eintraege = {QStringLiteral("Verlag A"), QStringLiteral("Verlag B"),
                                                    QStringLiteral("Andere")},
                                      .iniSchluessel = QStringLiteral("TestDruck"),
                                      .ohneWahl = fall.ohneWahl,
                                      .darueberLetzter = fall.darueberLetzter,
                                      .verborgen = fall.verborgen}};
        art.druck.blattarten[0].kopf << wennWert("Layout A", 50, "RadioGroup3", "0")
                                     << wennWert("Layout B", 50, "RadioGroup3", "1")
                                     << wennWert("Layout C", 50, "RadioGroup3", "2");
        auto d = dialog(art, 1);
        ASSERT_NE(d->wahl(QStringLiteral("RadioGroup3")), nullptr);
        EXPECT_EQ(d->wahl(QStringLiteral("RadioGroup3"))->itemIndex(), fall.gezeigt);
        d->show();
        EXPECT_EQ(d->wahl(QStringLiteral("RadioGroup3"))->isVisible(), !fall.verborgen);
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), 1);
        QStringList layouts;
        for (const auto &t : texteVon(0))
            if (t.text.startsWith(QLatin1String("Layout")))
                layouts << t.text;
        EXPECT_EQ(layouts, QStringList{QString::fromLatin1(fall.gedruckt)});

        auto naechster = dialog(art, 1);
        naechster->wahl(QStringLiteral("RadioGroup3"))->button(2)->click();
        EXPECT_EQ(IniLesen(QStringLiteral("TestDruck"), {}), "2");
        EXPECT_EQ(dialog(art, 1)->wahl(QStringLiteral("RadioGroup3"))->itemIndex(), 2);
    }
}

// A family that will not guess the form: with no choice "OK" says so,
// prints nothing and the dialog stays open; once chosen it prints.
TEST_P(DruckEngineTest, NoChoiceIsRefusedWhereTheFamilySaysSo)
{
    zeilen(1, 1);
    QFile::remove(IniDateiName());
    Belegart art = druckTestart();
    const QString meldung =
        QStringLiteral("Sie haben keine Auswahl, auf welches Formular gedruckt werden soll, getätigt!");
    art.druck.wahlen = {Druckwahl{.name = QStringLiteral("RadioGroup3"),
                                  .titel = QStringLiteral("Auswahl"),
                                  .eintraege = {QStringLiteral("Verlag"), QStringLiteral("Andere")},
                                  .iniSchluessel = QStringLiteral("TestDruck"),
                                  .ohneWahlMeldung = meldung}};
    auto d = dialog(art, 1);
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(meldung, ui::ModalResult::Ok);
        d->BtnOK->click();
    }
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_TRUE(d->isVisible());
    d->wahl(QStringLiteral("RadioGroup3"))->button(1)->click();
    d->BtnOK->click();
    EXPECT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_FALSE(d->isVisible());
}

// The dialog's buttons say what the family declares, its own font fills
// the form whatever the clerk's print font, and where the family's line
// limit holds for the print as well a document over it prints nothing: the
// limit's message instead. Without that, the lines print.
TEST_P(DruckEngineTest, CaptionsFontAndLineLimitOfTheDeclaration)
{
    const QString meldung = QStringLiteral("Nur drei Zeilen!");
    Belegart art = druckTestart();
    art.druck.okText = QStringLiteral("Drucken");
    art.druck.abbruchText = QStringLiteral("Abbruch");
    art.druck.schrift =
        Druckschrift{.name = QStringLiteral("Times New Roman"), .stil = print::FontStyle::Bold, .hoehe = 5};
    art.regie.positionsgrenze = {.hoechstens = 3, .meldung = meldung, .auchImDruck = true};
    zeilen(1, 3);
    zeilen(2, 4);
    {
        auto d = dialog(art, 1);
        EXPECT_EQ(d->BtnOK->text(), "Drucken");
        EXPECT_EQ(d->BtnAbbruch->text(), "Abbruch");
        d->BtnOK->click();
    }
    ASSERT_FALSE(aufnahme.jobs().isEmpty());
    const auto empfaenger = textIn(0, QStringLiteral("Empfänger"));
    ASSERT_TRUE(empfaenger.has_value());
    EXPECT_EQ(empfaenger->font.name, "Times New Roman");
    EXPECT_TRUE(empfaenger->font.style.testFlag(print::FontStyle::Bold));
    EXPECT_EQ(empfaenger->font.height, -50);
    aufnahme.clear();
    {
        auto d = dialog(art, 2);
        ScriptedDialogs dialoge;
        dialoge.answerMessage(meldung, ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    art.regie.positionsgrenze.auchImDruck = false;
    dialog(art, 2)->BtnOK->click();
    EXPECT_FALSE(aufnahme.jobs().isEmpty());
    EXPECT_EQ(zeilenDes(0).size(), 1) << "the first sheet holds one line";
}

// Orientation per job from the choice: the sheet the page is centred on is
// A4 in that orientation, so a printer's margins come off the other way
// round in landscape; the page kind's offsets and a sheet kind's own shift
// come on top. Read back from the PDF the landscape page is landscape.
TEST_P(DruckEngineTest, OrientationCentresOnTheSheetOfItsOrientation)
{
    zeilen(1, 4);
    print::RecordingBackend schmal(QSize(1980, 2890));   // 6 mm and 4 mm less than A4
    ziel = &schmal;
    seitenart(erste, 1, 20, 30);
    seitenart(folge, 1, 20, 30);
    struct Fall
    {
        const char *gespeichert;
        print::Orientation ausrichtung;
        QPoint rand;   // half the margins: x, y
    };
    using print::Orientation;
    for (const Fall &fall : {Fall{"0", Orientation::Portrait, {60, 40}}, Fall{"1", Orientation::Landscape, {40, 60}},
                             Fall{"-1", Orientation::Landscape, {40, 60}}}) {
        SCOPED_TRACE(fall.gespeichert);
        schmal.clear();
        IniSchreiben(QStringLiteral("TestFormat"), QString::fromLatin1(fall.gespeichert));
        Belegart art = druckTestart();
        art.druck.wahlen = {Druckwahl{.name = QStringLiteral("RadioGroup4"),
                                      .eintraege = {QStringLiteral("Hoch-Format"), QStringLiteral("Quer-Format")},
                                      .iniSchluessel = QStringLiteral("TestFormat"),
                                      .ohneWahl = 1}};
        art.druck.ausrichtung = QStringLiteral("RadioGroup4");
        art.druck.blattarten[0].verschiebung = {0, -230};
        auto d = dialog(art, 1);
        d->BtnOK->click();
        ASSERT_EQ(schmal.jobs().size(), 2);
        for (int job = 0; job < 2; ++job) {
            EXPECT_EQ(schmal.jobs()[job].options.orientation, fall.ausrichtung);
            const int hoch = job == 0 ? -230 : 0;
            const auto text = textIn(job, QStringLiteral("Zeile %1").arg(job == 0 ? 1 : 2));
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(text->device, QPoint(100 - fall.rand.x() - 20, 500 + 30 - fall.rand.y() + hoch)) << job;
        }
    }

    ziel = &aufnahme;
    IniSchreiben(QStringLiteral("TestFormat"), QStringLiteral("1"));
    const QString datei = programm.file(QStringLiteral("quer.pdf"));
    {
        print::PdfBackend ausgabe(datei);
        pdf = &ausgabe;
        Belegart art = druckTestart();
        art.druck.wahlen = {Druckwahl{.name = QStringLiteral("RadioGroup4"),
                                      .eintraege = {QStringLiteral("Hoch-Format"), QStringLiteral("Quer-Format")},
                                      .iniSchluessel = QStringLiteral("TestFormat")}};
        art.druck.ausrichtung = QStringLiteral("RadioGroup4");
        art.druck.blattarten[0].kopf << Druckposition{.quelle = Quelle::Text, .feld = QStringLiteral("Rechtsaussen"),
                                                      .x = 2500, .y = 1900};
        auto d = dialog(art, 1);
        d->BtnOK->click();
        ausgabe.finish();
        pdf = nullptr;
    }
    const PdfWords woerter = PdfWords::read(datei);
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    ASSERT_EQ(woerter.pages.size(), 2);
    EXPECT_NEAR(woerter.pages[0].width(), 2970, 5);
    EXPECT_NEAR(woerter.pages[0].height(), 2100, 5);
    const PdfWord *aussen = woerter.find(QStringLiteral("Rechtsaussen"));
    ASSERT_NE(aussen, nullptr);
    EXPECT_NEAR(aussen->xMin, 2500 - 20, 3);
    EXPECT_NEAR(aussen->yMin, 1900 + 30, 3);
}

// The choice of sheets: a family either refuses what cannot be printed, or
// prints what it can (a first sheet past the last, or past the document,
// alone); what is no whole number is refused by both.
TEST_P(DruckEngineTest, TheSheetRangeIsRefusedOrPrintedFromTheFirstSheet)
{
    zeilen(1, 5);   // three sheets
    struct Fall
    {
        Blattwahl regel;
        int bereich;
        const char *von;
        const char *bis;
        QList<int> blaetter;
        const char *meldung;   // refused with this
    };
    using enum Blattwahl;
    const int alles = TfrmBelegdruck::Alles;
    const int vonBis = TfrmBelegdruck::VonBis;
    const int eine = TfrmBelegdruck::EineSeite;
    const QList<Fall> faelle{
        {Verweigern, alles, "", "", {1, 2, 3}, nullptr},
        {Verweigern, vonBis, "2", "3", {2, 3}, nullptr},
        {Verweigern, vonBis, "2", "9", {2, 3}, nullptr},
        {Verweigern, vonBis, "3", "2", {}, "Die erste Seite liegt hinter der letzten!"},
        {Verweigern, vonBis, "0", "2", {}, "Es gibt nur die Seiten 1 bis 3!"},
        {Verweigern, eine, "4", "", {}, "Es gibt nur die Seiten 1 bis 3!"},
        {Verweigern, vonBis, "x", "2", {}, "Sie haben keine gültige Zahl eingegeben!"},
        {VonEinmal, vonBis, "3", "1", {3}, nullptr},
        {VonEinmal, vonBis, "0", "2", {1, 2}, nullptr},
        {VonEinmal, eine, "0", "", {1}, nullptr},
        {VonEinmal, eine, "4", "", {4}, nullptr},
        {VonEinmal, vonBis, "2", "x", {}, "Sie haben keine gültige Zahl eingegeben!"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << int(fall.regel) << " " << fall.bereich << ": " << fall.von << "-" << fall.bis);
        aufnahme.clear();
        Belegart art = druckTestart();
        art.druck.blattwahl = fall.regel;
        auto d = dialog(art, 1);
        EXPECT_EQ(d->RadioGroup1->title(), "Mögliche Seiten 1 - 3. ");
        EXPECT_EQ(d->Edit3->text(), "3");
        d->RadioGroup1->setItemIndex(fall.bereich);
        d->auswahlAnwenden();
        EXPECT_EQ(d->Edit2->isVisible(), fall.bereich == vonBis);
        EXPECT_EQ(d->Edit4->isVisible(), fall.bereich == eine);
        (fall.bereich == eine ? d->Edit4 : d->Edit2)->setText(QString::fromLatin1(fall.von));
        d->Edit3->setText(QString::fromLatin1(fall.bis));
        ScriptedDialogs dialoge;
        if (fall.meldung)
            dialoge.answerMessage(QString::fromUtf8(fall.meldung), ui::ModalResult::Ok);
        d->BtnOK->click();
        EXPECT_EQ(blaetterDerAuftraege(), fall.blaetter);
        EXPECT_EQ(d->isVisible(), fall.meldung != nullptr);
        // A sheet past the document prints its head and no line.
        if (fall.blaetter == QList<int>{4}) {
            EXPECT_TRUE(zeilenDes(0).isEmpty());
        }
    }
}

// Prompts before the sheets they apply to, once per run or before every
// such sheet; Cancel ends the run, closing the dialog or leaving it open as
// the family says; the printer chosen after a prompt prints the rest.
TEST_P(DruckEngineTest, PromptsComeOncePerRunOrBeforeEverySheet)
{
    zeilen(1, 5);   // three sheets
    seitenart(erste, 2);
    seitenart(folge, 2);
    const QString formular = QStringLiteral("Bitte Formular Test in den Drucker einlegen !");
    const QString weiss = QStringLiteral("Bitte weißes Blatt Papier in den Drucker einlegen!");
    const QString folgeblatt = QStringLiteral("Bitte Ergänzungsblatt in Drucker einlegen !");
    struct Frage
    {
        QString text;
        int antwort;
    };
    struct Fall
    {
        Kopienfolge folge;
        int medium;
        QList<Frage> fragen;       // in the order they come
        QList<int> blaetter;       // printed
        bool offen;                // the dialog stays open
    };
    const int ok = ui::ModalResult::Ok;
    const int abbruch = ui::ModalResult::Cancel;
    using enum Kopienfolge;
    const QList<Fall> faelle{
        {JeBeleg, 0, {{formular, ok}, {folgeblatt, ok}, {folgeblatt, ok}, {folgeblatt, ok}, {folgeblatt, ok}},
         {1, 2, 3, 1, 2, 3}, false},
        {JeBlatt, 0, {{formular, ok}, {folgeblatt, ok}, {folgeblatt, ok}}, {1, 1, 2, 2, 3, 3}, false},
        {JeBeleg, 1, {{weiss, ok}, {folgeblatt, ok}, {folgeblatt, ok}, {folgeblatt, ok}, {folgeblatt, ok}},
         {1, 2, 3, 1, 2, 3}, false},
        {JeBeleg, 0, {{formular, abbruch}}, {}, false},
        {JeBlatt, 0, {{formular, ok}, {folgeblatt, abbruch}}, {1, 1}, true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << int(fall.folge) << " medium " << fall.medium << ", " << fall.fragen.size());
        aufnahme.clear();
        Belegart art = druckTestart();
        art.druck.kopienfolge = fall.folge;
        using Blaetter = Aufforderung::Blaetter;
        art.druck.aufforderungen = {
            {.text = formular, .medium = 0},
            {.text = weiss, .medium = 1},
            {.text = folgeblatt, .blaetter = Blaetter::Folgende, .wann = Aufforderung::Wann::JedesBlatt,
             .abbruchSchliesst = false},
        };
        auto d = dialog(art, 1);
        d->setMedium(fall.medium);
        ScriptedDialogs dialoge;
        for (const Frage &frage : fall.fragen)
            dialoge.answerMessage(frage.text, frage.antwort);
        d->BtnOK->click();
        EXPECT_EQ(blaetterDerAuftraege(), fall.blaetter);
        EXPECT_EQ(d->isVisible(), fall.offen);
    }

    // The printer set-up after the first sheet's prompt.
    aufnahme.clear();
    drucker.clear();
    Belegart art = druckTestart();
    art.druck.aufforderungen = {{.text = formular, .blaetter = Aufforderung::Blaetter::Erstes, .druckerWahl = true}};
    auto d = dialog(art, 1);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(formular, ok);
    dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
    d->BtnOK->click();
    EXPECT_EQ(aufnahme.jobs().size(), 6);
    EXPECT_EQ(drucker, QStringList(6, QStringLiteral("Nadel")));

    // A prompt asked with Yes and No: No prints nothing, Yes prints.
    for (const auto &[antwort, auftraege] : {std::pair{int(ui::ModalResult::No), 0},
                                            std::pair{int(ui::ModalResult::Yes), 6}}) {
        aufnahme.clear();
        Belegart frage = druckTestart();
        frage.druck.aufforderungen = {{.text = formular, .jaNein = true}};
        auto janein = dialog(frage, 1);
        ScriptedDialogs antworten;
        antworten.answerMessage(formular, antwort);
        janein->BtnOK->click();
        ASSERT_EQ(antworten.shown().size(), 1u);
        EXPECT_EQ(antworten.shown()[0].type, ui::MessageType::Confirmation);
        EXPECT_EQ(aufnahme.jobs().size(), auftraege) << antwort;
    }
}

// Prompts by page kind whose Cancel ends the copy: each asked before the
// sheets of its kind only; a cancel leaves out the rest of that copy (sheet
// by sheet: that sheet's copies), the next copy prints whole with its
// prompts, and the run ends as usual.
TEST_P(DruckEngineTest, ACancelledPromptCanEndTheCopyAlone)
{
    zeilen(1, 5);   // three sheets: the first, then two of the second kind
    seitenart(erste, 2);
    seitenart(folge, 2);
    const QString vorne = QStringLiteral("Bitte Vorderseite einlegen !");
    const QString folgeblatt = QStringLiteral("Bitte Ergänzungsblatt einlegen !");
    const int ok = ui::ModalResult::Ok;
    const int abbruch = ui::ModalResult::Cancel;
    struct Fall
    {
        Kopienfolge folge;
        QList<std::pair<QString, int>> fragen;   // in the order they come
        QList<int> blaetter;                     // printed
    };
    using enum Kopienfolge;
    const QList<Fall> faelle{
        {JeBeleg, {{vorne, ok}, {folgeblatt, ok}, {folgeblatt, abbruch}, {vorne, ok}, {folgeblatt, ok}, {folgeblatt, ok}},
         {1, 2, 1, 2, 3}},
        {JeBeleg, {{vorne, abbruch}, {vorne, ok}, {folgeblatt, ok}, {folgeblatt, ok}}, {1, 2, 3}},
        {JeBlatt, {{vorne, ok}, {folgeblatt, abbruch}, {folgeblatt, ok}}, {1, 1, 3, 3}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(testing::Message() << int(fall.folge) << ", " << fall.blaetter.size() << " printed");
        aufnahme.clear();
        Belegart art = druckTestart();
        art.druck.kopienfolge = fall.folge;
        const auto jedesBlatt = [](const QString &text, const QString &seitenart) {
            return Aufforderung{.text = text,
                                .wann = Aufforderung::Wann::JedesBlatt,
                                .seitenarten = {seitenart},
                                .abbruchEndetKopie = true};
        };
        art.druck.aufforderungen = {jedesBlatt(vorne, erste), jedesBlatt(folgeblatt, folge)};
        auto d = dialog(art, 1);
        ScriptedDialogs dialoge;
        for (const auto &[text, antwort] : fall.fragen)
            dialoge.answerMessage(text, antwort);
        d->BtnOK->click();
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(blaetterDerAuftraege(), fall.blaetter);
        EXPECT_FALSE(d->isVisible());
    }
}

// Job titles as declared: with the program's prefix, without it, with the
// document's number.
TEST_P(DruckEngineTest, JobTitlesAsDeclared)
{
    zeilen(4711, 1);
    struct Fall
    {
        Auftragstitel titel;
        const char *erwartet;
    };
    for (const Fall &fall :
         {Fall{{QStringLiteral("Testbeleg")}, "Razazu / Versand: Testbeleg"},
          Fall{{QStringLiteral("Razazu / Versand - Test Inland"), false}, "Razazu / Versand - Test Inland"},
          Fall{{QStringLiteral("Test`s Declaration - BelegNr.: "), false, true}, "Test`s Declaration - BelegNr.: 4711"},
          Fall{{QStringLiteral("Test "), true, true}, "Razazu / Versand: Test 4711"}}) {
        aufnahme.clear();
        Belegart art = druckTestart();
        art.druck.blattarten[0].auftrag = fall.titel;
        auto d = dialog(art, 4711);
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), 1);
        EXPECT_EQ(aufnahme.jobs()[0].title, fall.erwartet);
    }
}

// A total run from sheet to sheet: each sheet carries over what the sheets
// before added up and ends with its own lines added; every copy of a sheet
// shows the same, in either order of the copies, also when the run begins
// further on. A value that is no number stops the print before it begins.
TEST_P(DruckEngineTest, RunningTotalsPerSheetAreTheSameInEveryCopy)
{
    beleg(1, {QStringLiteral("1.000,50"), QStringLiteral("2"), QString(), QStringLiteral("3,25"),
              QStringLiteral("10")});
    seitenart(erste, 2);
    seitenart(folge, 2);
    struct Blatt
    {
        int blatt;
        const char *uebertrag;
        const char *summe;
    };
    const Blatt eins{1, "", ""};
    const Blatt zwei{2, "1.000,50", "1.005,75"};
    const Blatt drei{3, "1.005,75", "1.015,75"};
    struct Fall
    {
        Kopienfolge folge;
        int bereich;
        QList<Blatt> auftraege;
    };
    using enum Kopienfolge;
    for (const Fall &fall : {Fall{JeBeleg, TfrmBelegdruck::Alles, {eins, zwei, drei, eins, zwei, drei}},
                             Fall{JeBlatt, TfrmBelegdruck::Alles, {eins, eins, zwei, zwei, drei, drei}},
                             Fall{JeBlatt, TfrmBelegdruck::EineSeite, {drei, drei}}}) {
        SCOPED_TRACE(testing::Message() << int(fall.folge) << " " << fall.bereich);
        aufnahme.clear();
        Belegart art = druckTestart();
        art.druck.kopienfolge = fall.folge;
        art.druck.blattwahl = Blattwahl::Verweigern;
        auto d = dialog(art, 1);
        d->RadioGroup1->setItemIndex(fall.bereich);
        d->Edit4->setText(QStringLiteral("3"));
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), fall.auftraege.size());
        for (int job = 0; job < fall.auftraege.size(); ++job) {
            const Blatt &blatt = fall.auftraege[job];
            EXPECT_EQ(textBei(job, {1900, 100}), QString::number(blatt.blatt)) << job;
            EXPECT_EQ(textBei(job, {1800, 300}), blatt.uebertrag) << job;
            EXPECT_EQ(textBei(job, {1800, 2800}), blatt.summe) << job;
        }
    }

    aufnahme.clear();
    speicher->datenbank.execute(QStringLiteral("UPDATE \"TDPOS\" SET \"Betrag\" = 'zwölf' WHERE \"Pos\" = 2"));
    Belegart art = druckTestart();
    auto d = dialog(art, 1);
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Position 2: \"zwölf\" ist keine gültige Zahl!"), ui::ModalResult::Ok);
    d->BtnOK->click();
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
    EXPECT_TRUE(d->isVisible());
}

// A tick kept in Razazu.ini with its default, its state a value the
// positions print by (a further copy, say).
TEST_P(DruckEngineTest, ATickIsKeptInTheIniAndPrintedBy)
{
    zeilen(1, 1);
    QFile::remove(IniDateiName());
    Belegart art = druckTestart();
    art.druck.haekchen = {Druckhaekchen{.name = QStringLiteral("CheckBox5"),
                                        .titel = QStringLiteral("mit Exemplar 7"),
                                        .iniSchluessel = QStringLiteral("TestBlatt7"),
                                        .vorgabe = true}};
    art.druck.blattarten[0].kopf << wennWert("Exemplar 7", 60, "CheckBox5", "1");
    for (const bool an : {true, false}) {
        SCOPED_TRACE(an);
        aufnahme.clear();
        auto d = dialog(art, 1);
        QCheckBox *haekchen = d->haekchen(QStringLiteral("CheckBox5"));
        ASSERT_NE(haekchen, nullptr);
        EXPECT_EQ(haekchen->text(), "mit Exemplar 7");
        EXPECT_EQ(haekchen->isChecked(), an);
        d->BtnOK->click();
        EXPECT_EQ(textIn(0, QStringLiteral("Exemplar 7")).has_value(), an);
        if (an) {
            auto naechster = dialog(art, 1);
            naechster->haekchen(QStringLiteral("CheckBox5"))->click();
            EXPECT_EQ(IniLesen(QStringLiteral("TestBlatt7"), {}), "0");
        }
    }
}

// The head's recipient belongs to field group 1 of the first sheet's page
// kind: its S_FelderJust row moves it and nothing else; the further sheets'
// page kind keeps no adjustable fields and prints at the fixed places.
TEST_P(DruckEngineTest, AFieldGroupMovesByItsPageKindsOffsets)
{
    zeilen(1, 2);
    db::Database &d = speicher->datenbank;
    d.createTable(Tabelle_S_FelderJust());
    d.execute(QStringLiteral("INSERT INTO \"S_FelderJust\" (\"Name\", \"Feld1x\", \"Feld1y\") VALUES (?, 15, -7)"),
              {erste});
    d.execute(QStringLiteral("INSERT INTO \"S_FelderJust\" (\"Name\", \"Feld1x\", \"Feld1y\") VALUES (?, 99, 99)"),
              {folge});
    Belegart art = druckTestart();
    art.druck.seitenarten[0].justierbareFelder = {QStringLiteral("Empfänger")};
    art.druck.blattarten[0].kopf[0].gruppe = 1;
    art.druck.blattarten[1].kopf << Druckposition{.quelle = Quelle::Text, .feld = QStringLiteral("Folge"),
                                                  .x = 100, .y = 200, .gruppe = 1};
    auto dialogFenster = dialog(art, 1);
    dialogFenster->BtnOK->click();
    ASSERT_EQ(aufnahme.jobs().size(), 2);
    EXPECT_EQ(textIn(0, QStringLiteral("Empfänger"))->position, QPoint(115, 93));
    EXPECT_EQ(textBei(0, {1900, 100}), "1") << "the sheet number has no group";
    EXPECT_EQ(textIn(0, QStringLiteral("Zeile 1"))->position, QPoint(100, 500));
    EXPECT_EQ(textIn(1, QStringLiteral("Folge"))->position, QPoint(100, 200));
}

// On blank paper a sheet declared as a set prints each copy as a page of
// its job, drawn with that copy's form and filled as that copy; its backs
// follow each job, each a job of its own after its question, Cancel leaving
// out that back alone. On the form the sheet is one page without backs.
TEST_P(DruckEngineTest, ASetOfCopiesOnBlankPaperWithItsBacks)
{
    zeilen(4711, 1);
    static const std::array<Linierung, 3> formulare = [] {
        std::array<Linierung, 3> f;
        for (int kopie = 1; kopie <= 3; ++kopie)
            f[size_t(kopie - 1)].schrift(3).text(50, 50, QStringLiteral("Formular %1").arg(kopie));
        return f;
    }();
    static const std::array<Linierung, 2> rueckseiten = [] {
        std::array<Linierung, 2> r;
        r[0].schrift(3).text(50, 50, QStringLiteral("Rückseite 1"));
        r[1].schrift(3).text(50, 50, QStringLiteral("Rückseite 2"));
        return r;
    }();
    Belegart art = druckTestart();
    Blattart &blatt = art.druck.blattarten[0];
    blatt.satz = 3;
    blatt.satzFormular = [](int kopie) -> const Linierung & { return formulare[size_t(kopie - 1)]; };
    blatt.kopf << Druckposition{.quelle = Quelle::Text, .feld = QStringLiteral("nur auf Kopie 2"), .x = 100,
                                .y = 200, .kopien = {2}};
    blatt.rueckseiten = {{QStringLiteral("Erste Rückseite einlegen!"), []() -> const Linierung & { return rueckseiten[0]; }},
                         {QStringLiteral("Zweite Rückseite einlegen!"), []() -> const Linierung & { return rueckseiten[1]; }}};
    using Antworten = QList<int>;
    const int ok = ui::ModalResult::Ok;
    const int abbruch = ui::ModalResult::Cancel;
    struct Fall
    {
        int medium;
        int kopien;
        Antworten antworten;       // to the backs' questions, in order
        QStringList auftraege;     // the first text of each job
    };
    for (const Fall &fall : {Fall{0, 1, {}, {"Empfänger"}},
                             Fall{1, 1, {ok, ok}, {"Formular 1", "Rückseite 1", "Rückseite 2"}},
                             Fall{1, 1, {abbruch, ok}, {"Formular 1", "Rückseite 2"}},
                             Fall{1, 2, {ok, abbruch, abbruch, ok},
                                  {"Formular 1", "Rückseite 1", "Formular 1", "Rückseite 2"}}}) {
        SCOPED_TRACE(fall.medium * 10 + fall.kopien);
        aufnahme.clear();
        seitenart(erste, fall.kopien, 10, 0);
        auto d = dialog(art, 4711);
        d->setMedium(fall.medium);
        ScriptedDialogs dialoge;
        for (int i = 0; i < fall.antworten.size(); ++i)
            dialoge.answerMessage(i % 2 == 0 ? QStringLiteral("Erste Rückseite") : QStringLiteral("Zweite Rückseite"),
                                  fall.antworten[i]);
        d->BtnOK->click();
        QStringList erste;
        for (int job = 0; job < aufnahme.jobs().size(); ++job) {
            const auto texte = texteVon(job);
            erste << (texte.isEmpty() ? QString() : texte.first().text);
            EXPECT_EQ(aufnahme.jobs()[job].title, "Razazu / Versand: Testbeleg");
        }
        EXPECT_EQ(erste, fall.auftraege);
        // Each page of the set: its copy's form, the data, what its copy alone carries.
        const int seiten = fall.medium == 1 ? 3 : 1;
        EXPECT_EQ(aufnahme.jobs()[0].pageCount, seiten);
        for (int seite = 1; seite <= seiten; ++seite) {
            const int blattSeite = aufnahme.jobs()[0].firstPage + seite - 1;
            EXPECT_EQ(aufnahme.hasText(QStringLiteral("Formular %1").arg(seite), 50, 50, 0, blattSeite),
                      fall.medium == 1);
            EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Empfänger"), 100, 100, 0, blattSeite));
            EXPECT_EQ(aufnahme.hasText(QStringLiteral("nur auf Kopie 2"), 100, 200, 0, blattSeite), seite == 2);
        }
        // A back takes its sheet's page kind's offsets.
        const auto vorne = aufnahme.texts().first();
        if (const auto rueckseite = aufnahme.findText(QStringLiteral("Rückseite 2"))) {
            EXPECT_EQ(rueckseite->device - rueckseite->position, vorne.device - vorne.position);
        }
    }
}

// A table for each line's place on the sheet stands where it says, not
// moved with the line's block; a copy of a set declared with a tick is left
// out, page and all, while the tick is off.
TEST_P(DruckEngineTest, PlacesOfTheLinesAndACopyOfTheSetByItsTick)
{
    zeilen(1, 4);
    static const std::array<Linierung, 3> formulare = [] {
        std::array<Linierung, 3> f;
        for (int kopie = 1; kopie <= 3; ++kopie)
            f[size_t(kopie - 1)].schrift(3).text(50, 50, QStringLiteral("Formular %1").arg(kopie));
        return f;
    }();
    Belegart art = druckTestart();
    art.druck.haekchen = {Druckhaekchen{.name = QStringLiteral("CheckBox7"), .titel = QStringLiteral("mit Kopie 2")}};
    Blattart &folgeblatt = art.druck.blattarten[1];
    folgeblatt.postenStellen = {{zeilenFeld("Text", 100, 2000)}, {zeilenFeld("Text", 1000, 2000)}};
    for (Blattart &blatt : art.druck.blattarten) {
        blatt.satz = 3;
        blatt.satzFormular = [](int kopie) -> const Linierung & { return formulare[size_t(kopie - 1)]; };
    }
    art.druck.blattarten[0].satzHaekchen = {{2, QStringLiteral("CheckBox7")}};
    for (const bool an : {false, true}) {
        SCOPED_TRACE(an);
        aufnahme.clear();
        auto d = dialog(art, 1);
        d->setMedium(1);
        d->haekchen(QStringLiteral("CheckBox7"))->setChecked(an);
        d->BtnOK->click();
        ASSERT_EQ(aufnahme.jobs().size(), 2);
        QStringList formular;
        for (int seite = 0; seite < aufnahme.jobs()[0].pageCount; ++seite)
            for (const auto &t : aufnahme.textsOnPage(aufnahme.jobs()[0].firstPage + seite))
                if (t.text.startsWith(QLatin1String("Formular")))
                    formular << t.text;
        EXPECT_EQ(formular, an ? QStringList({"Formular 1", "Formular 2", "Formular 3"})
                               : QStringList({"Formular 1", "Formular 3"}));
        EXPECT_EQ(aufnahme.jobs()[1].pageCount, 3) << "a tick declared for sheet 1 alone";
    }
    const int seite = aufnahme.jobs()[1].firstPage;
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Zeile 2"), 100, 500, 0, seite));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Zeile 3"), 100, 600, 0, seite));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Zeile 2"), 100, 2000, 0, seite));
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Zeile 3"), 1000, 2000, 0, seite));
    EXPECT_EQ(aufnahme.findAll(QStringLiteral("Zeile 4")).size(), 3) << "the third place has no table of its own";
}

// What the family does right before a prompt, in the order of the run.
class VorDerAufforderung : public Druckhaken
{
public:
    explicit VorDerAufforderung(QStringList &folge) : folge_(folge) {}
    void vorAufforderung(Drucklauf &, int blatt, const Aufforderung &aufforderung) override
    {
        folge_ << QStringLiteral("%1: %2").arg(blatt).arg(aufforderung.text);
    }

private:
    QStringList &folge_;
};

// A prompt without text is the printer set-up alone, before every sheet;
// the family's hook runs before each prompt shown. "Seite :" on a document
// without lines prints nothing where the family says so, while "Alles"
// prints its sheet 1.
TEST_P(DruckEngineTest, APrinterSetUpAloneAndTheHookBeforeAPrompt)
{
    zeilen(1, 4);
    QStringList folge;
    Belegart art = druckTestart();
    art.druck.blattwahl = Blattwahl::VonEinmal;
    art.druck.eineSeiteNurMitPositionen = true;
    art.druck.haken = [&folge] { return std::make_unique<VorDerAufforderung>(folge); };
    art.druck.aufforderungen = {
        {.wann = Aufforderung::Wann::JedesBlatt, .druckerWahl = true},
        {.text = QStringLiteral("Folgeblatt einlegen"), .blaetter = Aufforderung::Blaetter::Folgende},
    };
    {
        auto d = dialog(art, 1);
        ScriptedDialogs dialoge;
        dialoge.answerPrinterSetup(std::nullopt).answerPrinterSetup(QStringLiteral("Nadel"));
        dialoge.answerMessage(QStringLiteral("Folgeblatt einlegen"), ui::ModalResult::Ok);
        d->BtnOK->click();
    }
    EXPECT_EQ(blaetterDerAuftraege(), (QList<int>{1, 2}));
    EXPECT_EQ(folge, QStringList{"2: Folgeblatt einlegen"});
    EXPECT_EQ(drucker.last(), "Nadel");

    speicher->datenbank.execute(QStringLiteral("INSERT INTO \"TDKOPF\" VALUES (2, NULL, 'Leer')"));
    for (const int bereich : {int(TfrmBelegdruck::EineSeite), int(TfrmBelegdruck::Alles)}) {
        aufnahme.clear();
        auto d = dialog(art, 2);
        d->RadioGroup1->setItemIndex(bereich);
        d->auswahlAnwenden();
        ScriptedDialogs dialoge;
        if (bereich == TfrmBelegdruck::Alles)
            dialoge.answerPrinterSetup(std::nullopt);
        d->BtnOK->click();
        EXPECT_EQ(aufnahme.jobs().size(), bereich == TfrmBelegdruck::Alles ? 1 : 0);
        EXPECT_FALSE(d->isVisible());
    }
}

SPEICHER_TESTS(DruckEngineTest);

} // namespace druckengine
