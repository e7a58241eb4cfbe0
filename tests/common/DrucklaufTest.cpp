// The print run from a job (Druckjob) without a dialog, and the copy sets
// of blank paper with their duplex backs, over a family declared here.
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "common/druck/Druckbeleg.h"
#include "common/druck/Druckhaken.h"
#include "common/druck/Druckjob.h"
#include "common/druck/Drucklauf.h"
#include "common/dienste/Ini.h"
#include "common/druck/Linierung.h"
#include "common/dienste/RadioGroup.h"
#include "common/dienste/Tabelle_S_FelderJust.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QDate>
#include <gtest/gtest.h>

namespace drucklauf {

const QString seite = QStringLiteral("LAUFTEST");

// Each copy of the set drawn with its number at the top, its back with
// "Rückseite" and the number.
const Linierung &vorderseite(int kopie)
{
    static std::map<int, Linierung> formulare;
    Linierung &formular = formulare[kopie];
    if (formular.leer())
        formular.schrift(3).text(100, 50, QStringLiteral("Vorderseite %1").arg(kopie));
    return formular;
}

const Linierung &rueckseite()
{
    static const Linierung formular = Linierung().schrift(3).text(100, 50, QStringLiteral("Rückseite"));
    return formular;
}

const Linierung &andereRueckseite()
{
    static const Linierung formular = Linierung().schrift(3).text(100, 50, QStringLiteral("Andere"));
    return formular;
}

// Sheets of two lines; the consignee and the chosen layout in the head, each
// line 10 mm below the one before.
Belegart laufart()
{
    Belegart art;
    art.tabellen = {.kopf = QStringLiteral("LTKOPF"), .positionen = QStringLiteral("LTPOS")};
    art.druck.seitenarten = {Seitenart{seite}};
    art.druck.medien = {QStringLiteral("Formular"), QStringLiteral("Weißem Papier")};
    art.druck.weissesPapier = 1;
    art.druck.blattwahl = Blattwahl::Verweigern;
    art.druck.aufteilung = {2, 2};
    art.druck.abstand = {100};
    art.druck.wahlen = {Druckwahl{.name = QStringLiteral("Layout"),
                                  .titel = QStringLiteral("Layout"),
                                  .eintraege = {QStringLiteral("A"), QStringLiteral("B")},
                                  .iniSchluessel = QStringLiteral("LaufLayout")}};
    art.druck.blattarten = {Blattart{
        .seitenart = seite,
        .auftrag = {QStringLiteral("Lauftest")},
        .kopf = {{.quelle = Quelle::Kopf, .feld = QStringLiteral("Empfaenger"), .x = 100, .y = 100},
                 {.quelle = Quelle::Wert, .feld = QStringLiteral("Layout"), .x = 1500, .y = 100},
                 {.quelle = Quelle::Wert, .feld = QStringLiteral("Blatt"), .x = 1900, .y = 100}},
        .posten = {{.quelle = Quelle::Position, .feld = QStringLiteral("Text"), .x = 100, .y = 500}},
    }};
    return art;
}

class DrucklaufTest : public testing::Test, public Druckumgebung
{
protected:
    DrucklaufTest() : Druckumgebung({seite}) {}

    void SetUp() override
    {
        db::Database &d = speicher.datenbank;
        d.createTable({.name = QStringLiteral("LTKOPF"),
                       .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                  {QStringLiteral("Datum"), db::FieldType::Date},
                                  {QStringLiteral("Empfaenger"), db::FieldType::Alpha, 30},
                                  {QStringLiteral("Sprache"), db::FieldType::Alpha, 1}},
                       .primaryKey = {QStringLiteral("BelegNr")}});
        d.createTable({.name = QStringLiteral("LTPOS"),
                       .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                  {QStringLiteral("Pos"), db::FieldType::Long},
                                  {QStringLiteral("Text"), db::FieldType::Alpha, 20}},
                       .primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")}});
    }

    void beleg(qint64 nummer, int zeilen)
    {
        db::Database &d = speicher.datenbank;
        d.execute(QStringLiteral("INSERT INTO \"LTKOPF\" (\"BelegNr\", \"Datum\", \"Empfaenger\") VALUES (?, ?, 'Empfänger')"),
                  {nummer, QDate(2024, 5, 2)});
        for (int pos = 1; pos <= zeilen; ++pos)
            d.execute(QStringLiteral("INSERT INTO \"LTPOS\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (?, ?, ?)"),
                      {nummer, pos, QStringLiteral("Zeile %1").arg(pos)});
    }

    // The texts of every page (counted from 1), in print order, each page
    // joined by blanks.
    QStringList seiten() const
    {
        QMap<int, QString> gedruckt;
        for (int seite = 1; seite <= aufnahme.pageCount(); ++seite)
            gedruckt[seite];
        for (const auto &t : aufnahme.texts())
            gedruckt[t.page] += (gedruckt[t.page].isEmpty() ? QString() : QStringLiteral(" ")) + t.text;
        return gedruckt.values();
    }

    Testspeicher speicher{Speicher::SQLite};
};

// A caller prints without any window: the sheets, copies, choice and
// printer of its job; nothing asked, no widget made.
TEST_F(DrucklaufTest, AJobPrintsWithoutADialog)
{
    beleg(1, 5);
    Druckjob job = druckjobVorgabe(laufart().druck, 1);
    EXPECT_EQ(job.wahlen.value(QStringLiteral("Layout")), -1) << "as Razazu.ini keeps it: nothing chosen";
    job.bereich = Druckjob::VonBis;
    job.von = QStringLiteral("2");
    job.bis = QStringLiteral("3");
    job.kopien = 2;
    job.wahlen[QStringLiteral("Layout")] = 1;
    job.drucker = QStringLiteral("Nadel");
    QStringList drucker;
    setDruckerAnschluss([&](const QString &name) -> std::unique_ptr<print::PrintBackend> {
        drucker << name;
        return std::make_unique<RecordingWeitergabe>(aufnahme);
    });
    const int fensterVorher = int(QApplication::topLevelWidgets().size());
    ScriptedDialogs keineFragen;
    EXPECT_TRUE(belegDrucken(laufart(), speicher.datenbank, job));
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), fensterVorher);
    EXPECT_EQ(seiten(), (QStringList{"Empfänger 1 2 Zeile 3 Zeile 4", "Empfänger 1 3 Zeile 5",
                                     "Empfänger 1 2 Zeile 3 Zeile 4", "Empfänger 1 3 Zeile 5"}));
    EXPECT_EQ(drucker, QStringList(4, QStringLiteral("Nadel")));
    EXPECT_EQ(aufnahme.jobs()[0].title, QStringLiteral("Razazu / Versand: Lauftest"));
    EXPECT_EQ(aufnahme.findText(QStringLiteral("Zeile 4"))->position, QPoint(100, 600));

    // A range that cannot be printed is refused with its message, a
    // document that is not there prints nothing.
    aufnahme.clear();
    job.von = QStringLiteral("4");
    keineFragen.answerMessage(QStringLiteral("Es gibt nur die Seiten 1 bis 3!"), ui::ModalResult::Ok);
    EXPECT_FALSE(belegDrucken(laufart(), speicher.datenbank, job));
    job.belegNr = 99;
    EXPECT_FALSE(belegDrucken(laufart(), speicher.datenbank, job));
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// A family that lays its sheets out itself (blocks it measures and draws)
// says how many there are: the run prints that many, each with its number.
TEST_F(DrucklaufTest, TheFamilyMayCountTheSheets)
{
    beleg(1, 1);
    struct Dreiblatt : Druckhaken
    {
        std::optional<int> blaetter(Drucklauf &) override { return 3; }
    };
    Belegart art = laufart();
    art.druck.haken = [] { return std::make_unique<Dreiblatt>(); };
    ScriptedDialogs keineFragen;
    EXPECT_TRUE(belegDrucken(art, speicher.datenbank, druckjobVorgabe(art.druck, 1)));
    EXPECT_EQ(seiten(), (QStringList{"Empfänger 0 1 Zeile 1", "Empfänger 0 2", "Empfänger 0 3"}));
}

// The job the dialog fills is what the run prints: the same as a caller's.
TEST_F(DrucklaufTest, TheDialogOnlyFillsTheJob)
{
    beleg(2, 3);
    const Belegart art = laufart();
    auto d = druckdialog(art, speicher.datenbank, 2);
    d->RadioGroup1->setItemIndex(TfrmBelegdruck::EineSeite);
    d->Edit4->setText(QStringLiteral("2"));
    const Druckjob job = d->job();
    EXPECT_EQ(job.belegNr, 2);
    EXPECT_EQ(job.bereich, Druckjob::EineSeite);
    EXPECT_EQ(job.von, QStringLiteral("2"));
    EXPECT_FALSE(job.kopien.has_value());
    d->BtnOK->click();
    const QStringList ausDemDialog = seiten();
    aufnahme.clear();
    EXPECT_TRUE(belegDrucken(art, speicher.datenbank, job));
    EXPECT_EQ(seiten(), ausDemDialog);
    EXPECT_EQ(ausDemDialog, QStringList{"Empfänger 0 2 Zeile 3"}) << "no choice counts as the first item";
}

// Passes over the sheets: the chosen passes one after the other, each with
// its own sheet kind, prompt (with the number of sheets the lines fill)
// and running totals; a pass whose choice does not hold is left out, a
// prompt cancelled ends the run with the dialog open.
TEST_F(DrucklaufTest, PassesGoThroughTheSheetsInTurn)
{
    beleg(3, 3);
    Belegart art = laufart();
    art.druck.blattwahl = Blattwahl::Keine;
    const auto durchgang = [](const QString &name, QList<int> layouts) {
        Blattart blatt{.seitenart = seite,
                       .auftrag = {name},
                       .kopf = {{.quelle = Quelle::Text, .feld = name, .x = 100, .y = 100},
                                {.quelle = Quelle::Wert, .feld = QStringLiteral("Vorher"), .x = 500, .y = 100}},
                       .posten = {{.quelle = Quelle::Position, .feld = QStringLiteral("Text"), .x = 100, .y = 500}}};
        return Durchgang{.blattarten = {blatt},
                         .aufforderungen = {{.text = QStringLiteral("%1 Blätter ") + name, .abbruchSchliesst = false,
                                             .blattzahl = true}},
                         .summen = {{QStringLiteral("Pos"), QStringLiteral("Vorher"), QStringLiteral("Danach")}},
                         .nurBeiWahl = {{QStringLiteral("Layout"), layouts}}};
    };
    art.druck.durchgaenge = {durchgang(QStringLiteral("Haupt"), {0, 1}), durchgang(QStringLiteral("Folge"), {1})};
    Druckjob job = druckjobVorgabe(art.druck, 3);
    job.wahlen[QStringLiteral("Layout")] = 1;
    {
        ScriptedDialogs fragen;
        fragen.answerMessage(QStringLiteral("2 Blätter Haupt"), ui::ModalResult::Ok);
        fragen.answerMessage(QStringLiteral("2 Blätter Folge"), ui::ModalResult::Ok);
        EXPECT_TRUE(belegDrucken(art, speicher.datenbank, job));
        EXPECT_TRUE(fragen.allAnswered());
    }
    EXPECT_EQ(seiten(), (QStringList{"Haupt 0,00 Zeile 1 Zeile 2", "Haupt 3,00 Zeile 3", "Folge 0,00 Zeile 1 Zeile 2",
                                     "Folge 3,00 Zeile 3"}));

    aufnahme.clear();
    job.wahlen[QStringLiteral("Layout")] = 0;
    ScriptedDialogs abbruch;
    abbruch.answerMessage(QStringLiteral("2 Blätter Haupt"), ui::ModalResult::Cancel);
    EXPECT_FALSE(belegDrucken(art, speicher.datenbank, job));
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// Blank paper as a set of three copies, each its own job titled with its
// number; duplex backs join copies 1 and 3 as their second page, asked
// once a run, and are left out without duplex. The set's size comes from
// Razazu.ini.
TEST_F(DrucklaufTest, DuplexBacksJoinTheirCopiesJobs)
{
    beleg(3, 1);
    Belegart art = laufart();
    art.druck.duplexFrage = QStringLiteral("Beidseitig?");
    Blattart &blatt = art.druck.blattarten[0];
    blatt.satz = 2;
    blatt.satzSchluessel = QStringLiteral("LaufSatz");
    blatt.satzJeAuftrag = true;
    blatt.satzFormular = vorderseite;
    blatt.auftrag.satzKopie = QStringLiteral(" Seite:");
    blatt.rueckseiten = {Blattrueckseite{.formular = rueckseite, .duplex = true, .kopien = {1, 3}}};
    IniWertSchreiben(IniDateiName(), IniAbschnitt(), QStringLiteral("LaufSatz"), 3);
    struct Fall
    {
        std::optional<bool> duplex;   // none: the run asks
        int antwort;
        QList<int> seitenJeAuftrag;
    };
    for (const Fall &fall : {Fall{std::nullopt, ui::ModalResult::Yes, {2, 1, 2}},
                             Fall{std::nullopt, ui::ModalResult::No, {1, 1, 1}}, Fall{true, 0, {2, 1, 2}}}) {
        SCOPED_TRACE(fall.antwort);
        aufnahme.clear();
        Druckjob job = druckjobVorgabe(art.druck, 3);
        job.medium = 1;
        job.duplex = fall.duplex;
        ScriptedDialogs dialoge;
        if (!fall.duplex)
            dialoge.answerMessage(QStringLiteral("Beidseitig?"), fall.antwort);
        EXPECT_TRUE(belegDrucken(art, speicher.datenbank, job));
        QList<int> seitenJeAuftrag;
        for (const auto &auftrag : aufnahme.jobs())
            seitenJeAuftrag << auftrag.pageCount;
        EXPECT_EQ(seitenJeAuftrag, fall.seitenJeAuftrag);
        const bool beidseitig = fall.seitenJeAuftrag.first() == 2;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(aufnahme.jobs()[k].title, QStringLiteral("Razazu / Versand: Lauftest Seite:%1").arg(k + 1));
            EXPECT_EQ(aufnahme.jobs()[k].options.duplex, beidseitig);
        }
        const QStringList erwartet =
            beidseitig ? QStringList{"Vorderseite 1 Empfänger 0 1 Zeile 1", "Rückseite", "Vorderseite 2 Empfänger 0 1 Zeile 1",
                                     "Vorderseite 3 Empfänger 0 1 Zeile 1", "Rückseite"}
                       : QStringList{"Vorderseite 1 Empfänger 0 1 Zeile 1", "Vorderseite 2 Empfänger 0 1 Zeile 1",
                                     "Vorderseite 3 Empfänger 0 1 Zeile 1"};
        EXPECT_EQ(seiten(), erwartet);
    }

    // One job for the whole set: each back follows its own copy's page.
    aufnahme.clear();
    blatt.satzJeAuftrag = false;
    Druckjob job = druckjobVorgabe(art.druck, 3);
    job.medium = 1;
    job.duplex = true;
    EXPECT_TRUE(belegDrucken(art, speicher.datenbank, job));
    ASSERT_EQ(aufnahme.jobs().size(), 1);
    EXPECT_EQ(aufnahme.jobs()[0].title, QStringLiteral("Razazu / Versand: Lauftest"));
    EXPECT_EQ(seiten(), (QStringList{"Vorderseite 1 Empfänger 0 1 Zeile 1", "Rückseite",
                                     "Vorderseite 2 Empfänger 0 1 Zeile 1", "Vorderseite 3 Empfänger 0 1 Zeile 1",
                                     "Rückseite"}));

    // A back for every copy but those named; a set copy's title takes the
    // prefix that the sheet's own title goes without.
    aufnahme.clear();
    blatt.satzJeAuftrag = true;
    blatt.auftrag.praefix = false;
    blatt.auftrag.satzPraefix = true;
    blatt.rueckseiten << Blattrueckseite{.formular = andereRueckseite, .duplex = true, .ohneKopien = {1, 3}};
    EXPECT_TRUE(belegDrucken(art, speicher.datenbank, job));
    EXPECT_EQ(seiten(), (QStringList{"Vorderseite 1 Empfänger 0 1 Zeile 1", "Rückseite",
                                     "Vorderseite 2 Empfänger 0 1 Zeile 1", "Andere",
                                     "Vorderseite 3 Empfänger 0 1 Zeile 1", "Rückseite"}));
    ASSERT_EQ(aufnahme.jobs().size(), 3);
    EXPECT_EQ(aufnahme.jobs()[1].title, QStringLiteral("Razazu / Versand: Lauftest Seite:2"));
}

// The print settings editor of the dialog lists the rows the family's
// patterns name: every row beginning so, or a name alone; undeclared, its
// page kinds and the rows beginning with their names.
TEST_F(DrucklaufTest, TheSettingsEditorListsTheRowsTheFamilyDeclares)
{
    beleg(4, 1);
    speicher.datenbank.createTable(Tabelle_S_FelderJust());
    for (const char *name : {"LAUFTEST - EXTRA", "LAUF B", "ANDERE"})
        seitenart(QString::fromUtf8(name), 1);
    struct Fall
    {
        QStringList muster;
        QStringList zeilen;
    };
    for (const Fall &fall : {Fall{{"LAUF*"}, {"LAUF B", "LAUFTEST", "LAUFTEST - EXTRA"}},
                             Fall{{}, {"LAUFTEST", "LAUFTEST - EXTRA"}},
                             Fall{{"LAUFTEST", "ANDERE"}, {"ANDERE", "LAUFTEST"}}}) {
        SCOPED_TRACE(fall.muster.join(u',').toStdString());
        Belegart art = laufart();
        art.druck.einstellungsMuster = fall.muster;
        auto d = druckdialog(art, speicher.datenbank, 4);
        ModalForms formulare;
        QStringList gezeigt;
        formulare.whenShown<TfrmDrucker>([&](TfrmDrucker &editor) {
            for (editor.Table1->first(); !editor.Table1->eof(); editor.Table1->next())
                gezeigt << editor.Table1->fieldByName(QStringLiteral("name")).asString();
            editor.close();
        });
        d->mnuDruckerParameter->trigger();
        EXPECT_EQ(gezeigt, fall.zeilen);
    }
}

// Captions by rank in the document's language: the rows of the caption
// table in key order, the column its language letter names; a letter
// without a column prints none.
TEST_F(DrucklaufTest, CaptionsByRankAndLanguage)
{
    db::Database &d = speicher.datenbank;
    d.createTable({.name = QStringLiteral("LTSP"),
                   .fields = {{QStringLiteral("Bezeichnung"), db::FieldType::Alpha, 25},
                              {QStringLiteral("a"), db::FieldType::Alpha, 20},
                              {QStringLiteral("d"), db::FieldType::Alpha, 25},
                              {QStringLiteral("s"), db::FieldType::Alpha, 25}},
                   .primaryKey = {QStringLiteral("Bezeichnung")}});
    d.execute(QStringLiteral("INSERT INTO \"LTSP\" VALUES ('Zweite', 'Menge', 'Quantity', 'Cantidad')"));
    d.execute(QStringLiteral("INSERT INTO \"LTSP\" VALUES ('Erste', 'Rechnung', 'Invoice', 'Factura')"));
    beleg(5, 1);
    Belegart art = laufart();
    art.druck.beschriftungen = {.tabelle = QStringLiteral("LTSP"),
                                .ordnung = QStringLiteral("Bezeichnung"),
                                .sprachfeld = QStringLiteral("Sprache"),
                                .spalten = {{QStringLiteral("D"), QStringLiteral("a")},
                                            {QStringLiteral("E"), QStringLiteral("d")},
                                            {QStringLiteral("S"), QStringLiteral("s")}}};
    art.druck.blattarten[0].kopf = {{.quelle = Quelle::Beschriftung, .feld = QStringLiteral("1"), .x = 100, .y = 1500},
                                    {.quelle = Quelle::Beschriftung, .feld = QStringLiteral("2"), .x = 100, .y = 1600}};
    art.druck.blattarten[0].posten.clear();
    struct Fall
    {
        const char *sprache;
        QStringList gedruckt;
    };
    for (const Fall &fall : {Fall{"D", {"Rechnung", "Menge"}}, Fall{"e", {"Invoice", "Quantity"}},
                             Fall{"S", {"Factura", "Cantidad"}}, Fall{"P", {}}, Fall{"", {}}}) {
        SCOPED_TRACE(fall.sprache);
        aufnahme.clear();
        d.execute(QStringLiteral("UPDATE \"LTKOPF\" SET \"Sprache\" = ? WHERE \"BelegNr\" = 5"),
                  {QString::fromLatin1(fall.sprache)});
        EXPECT_TRUE(belegDrucken(art, d, druckjobVorgabe(art.druck, 5)));
        EXPECT_EQ(seiten(), QStringList{fall.gedruckt.join(u' ')});
    }
}

// Passes on page kinds of their own: each prints its page kind's copies,
// copy by copy, every copy carrying its totals from 0, the carry-over on
// the sheets after the first alone. With ohnePositionenKeinBlatt a document
// without lines is asked for its 0 sheets in every pass and prints none.
TEST_F(DrucklaufTest, PassesOnTheirOwnPageKindsAndDocumentsWithoutLines)
{
    const QString zweite = QStringLiteral("LAUFZWEI");
    seitenart(zweite, 2);
    Belegart art = laufart();
    art.druck.blattwahl = Blattwahl::Keine;
    art.druck.seitenarten << Seitenart{zweite};
    art.druck.ohnePositionenKeinBlatt = true;
    const auto durchgang = [](const QString &seitenart, const QString &name) {
        Blattart blatt{.seitenart = seitenart,
                       .auftrag = {name},
                       .kopf = {{.quelle = Quelle::Text, .feld = name, .x = 100, .y = 100},
                                {.quelle = Quelle::Wert, .feld = QStringLiteral("Blatt"), .x = 300, .y = 100},
                                {.quelle = Quelle::Wert,
                                 .feld = QStringLiteral("Vorher"),
                                 .x = 500,
                                 .y = 100,
                                 .bedingung = {.art = Bedingung::Art::FolgeBlatt}}},
                       .posten = {{.quelle = Quelle::Position, .feld = QStringLiteral("Text"), .x = 100, .y = 500}},
                       .fuss = {{.quelle = Quelle::Wert, .feld = QStringLiteral("Bisher"), .x = 100, .y = 2000}}};
        return Durchgang{.blattarten = {blatt},
                         .aufforderungen = {{.text = name + QStringLiteral(": %1"), .blattzahl = true}},
                         .summen = {{QStringLiteral("Pos"), QStringLiteral("Vorher"), QStringLiteral("Bisher")}}};
    };
    art.druck.durchgaenge = {durchgang(seite, QStringLiteral("A")), durchgang(zweite, QStringLiteral("B"))};
    beleg(1, 3);
    beleg(2, 0);
    Druckjob job = druckjobVorgabe(art.druck, 1);
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("A: 2"), ui::ModalResult::Ok);
        dialoge.answerMessage(QStringLiteral("B: 2"), ui::ModalResult::Ok);
        EXPECT_TRUE(belegDrucken(art, speicher.datenbank, job));
        EXPECT_TRUE(dialoge.allAnswered());
    }
    const QStringList b{"B 1 Zeile 1 Zeile 2 3,00", "B 2 3,00 Zeile 3 6,00"};
    EXPECT_EQ(seiten(), QStringList({"A 1 Zeile 1 Zeile 2 3,00", "A 2 3,00 Zeile 3 6,00"}) + b + b);

    aufnahme.clear();
    job.belegNr = 2;
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("A: 0"), ui::ModalResult::Ok);
    dialoge.answerMessage(QStringLiteral("B: 0"), ui::ModalResult::Ok);
    EXPECT_TRUE(belegDrucken(art, speicher.datenbank, job));
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

} // namespace drucklauf
