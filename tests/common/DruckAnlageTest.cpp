// A print declared here with an attachment: the form takes two lines, the
// lines after them go on attachment pages of three, each copy's
// attachment one job of its own pages at a distance of its own; the form
// marks that an attachment follows. The attachment's page kind keeps only
// offsets and falls back to the form's row; a third page kind takes the
// printer choice only where the user keeps its row.
#include "support/Druckumgebung.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "common/dienste/Ini.h"
#include "common/druck/TfrmBelegdruck.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace druckanlage {

const QString formular = QStringLiteral("TESTFORM");
const QString anlage = QStringLiteral("TESTFORM_ANLAGE");
const QString weitere = QStringLiteral("TESTFORM_POS");

Belegart anlageArt()
{
    Belegart art;
    art.tabellen = {.kopf = QStringLiteral("TAKOPF"), .positionen = QStringLiteral("TAPOS")};
    art.druck.seitenarten = {Seitenart{formular}, Seitenart{.name = anlage, .ersatz = formular},
                             Seitenart{.name = weitere, .anlegen = false}};
    art.druck.dialogName = QStringLiteral("frmTestanlage_d");
    art.druck.einDrucker = true;
    art.druck.ohneDruckerFuerAlle = true;
    art.druck.aufteilung = {2, 3};
    art.druck.abstand = {35};
    const Druckposition zeile{.quelle = Quelle::Position, .feld = QStringLiteral("Text"), .x = 250, .y = 1260};
    art.druck.blattarten = {
        Blattart{.auftrag = {QStringLiteral("Formular"), false},
                 .kopf = {{.quelle = Quelle::Text, .feld = QStringLiteral("X"), .x = 240, .y = 1920,
                           .bedingung = {.art = Bedingung::Art::WeitereBlaetter}}},
                 .posten = {zeile}},
        Blattart{.seitenart = anlage,
                 .auftrag = {QStringLiteral("Anlage"), false},
                 .posten = {{.quelle = Quelle::Position, .feld = QStringLiteral("Text"), .x = 250, .y = 100}},
                 .abstand = 40,
                 .fortsetzung = true},
    };
    return art;
}

class DruckAnlageTest : public testing::TestWithParam<Speicher>, public Druckumgebung
{
protected:
    DruckAnlageTest() : Druckumgebung({formular}) {}

    void SetUp() override
    {
        ohneServerUeberspringen(GetParam() == Speicher::PostgreSQL);
        speicher = std::make_unique<Testspeicher>(GetParam());
        speicher->datenbank.createTable({.name = QStringLiteral("TAKOPF"),
                                         .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                                    {QStringLiteral("Datum"), db::FieldType::Date}},
                                         .primaryKey = {QStringLiteral("BelegNr")}});
        speicher->datenbank.createTable({.name = QStringLiteral("TAPOS"),
                                         .fields = {{QStringLiteral("BelegNr"), db::FieldType::Long},
                                                    {QStringLiteral("Pos"), db::FieldType::Long},
                                                    {QStringLiteral("Text"), db::FieldType::Alpha, 20}},
                                         .primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")}});
        QFile::remove(IniDateiName());
    }
    void TearDown() override { speicher.reset(); }

    void beleg(int positionen)
    {
        speicher->datenbank.execute(QStringLiteral("DELETE FROM \"TAKOPF\""));
        speicher->datenbank.execute(QStringLiteral("DELETE FROM \"TAPOS\""));
        speicher->datenbank.execute(QStringLiteral("INSERT INTO \"TAKOPF\" VALUES (1, ?)"), {QDate(2024, 5, 2)});
        for (int pos = 1; pos <= positionen; ++pos)
            speicher->datenbank.execute(QStringLiteral("INSERT INTO \"TAPOS\" (\"BelegNr\", \"Pos\", \"Text\") VALUES (1, ?, ?)"),
                                        {pos, QStringLiteral("Zeile %1").arg(pos)});
    }
    std::unique_ptr<TfrmBelegdruck> dialog()
    {
        auto d = std::make_unique<TfrmBelegdruck>(art, speicher->datenbank);
        EXPECT_TRUE(d->belegSuchen(1));
        d->show();
        return d;
    }
    // Each job as "<title>:<pages>".
    QStringList auftraege() const
    {
        QStringList liste;
        for (const auto &auftrag : aufnahme.jobs())
            liste << QStringLiteral("%1:%2").arg(auftrag.title).arg(auftrag.pageCount);
        return liste;
    }
    // Each line printed as "<job>/<page>:<n>@<y>".
    QStringList zeilen() const
    {
        QStringList liste;
        for (const auto &t : aufnahme.texts()) {
            if (t.text.startsWith(QLatin1String("Zeile ")))
                liste << QStringLiteral("%1/%2:%3@%4").arg(t.job).arg(t.page).arg(t.text.mid(6)).arg(t.position.y());
        }
        return liste;
    }
    QString schnittstelle(const QString &seitenart)
    {
        return db::Query::scalar(benutzer, QStringLiteral("SELECT \"schnittst\" FROM \"S_BENUTZ\" WHERE \"name\" = ?"),
                                 {seitenart})
            .toString();
    }

    const Belegart art = anlageArt();
    std::unique_ptr<Testspeicher> speicher;
};

// The form's lines, then the attachment's pages in one job, each at its own
// distance; the mark only where an attachment follows.
TEST_P(DruckAnlageTest, TheAttachmentIsOneJobOfItsPages)
{
    struct Fall
    {
        int positionen;
        QStringList auftraege;
        QStringList zeilen;
        int marken;
    };
    const Fall faelle[] = {
        {2, {"Formular:1"}, {"0/1:1@1260", "0/1:2@1295"}, 0},
        {3, {"Formular:1", "Anlage:1"}, {"0/1:1@1260", "0/1:2@1295", "1/2:3@100"}, 1},
        {9,
         {"Formular:1", "Anlage:3"},
         {"0/1:1@1260", "0/1:2@1295", "1/2:3@100", "1/2:4@140", "1/2:5@180", "1/3:6@100", "1/3:7@140", "1/3:8@180",
          "1/4:9@100"},
         1},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.positionen);
        aufnahme.clear();
        beleg(fall.positionen);
        auto d = dialog();
        d->BtnOK->click();
        EXPECT_EQ(auftraege().join(u' ').toStdString(), fall.auftraege.join(u' ').toStdString());
        EXPECT_EQ(zeilen().join(u' ').toStdString(), fall.zeilen.join(u' ').toStdString());
        int marken = 0;
        for (const auto &t : aufnahme.texts())
            marken += t.text == QLatin1String("X") ? 1 : 0;
        EXPECT_EQ(marken, fall.marken);
    }
}

// Copies follow the document: form, attachment, form, attachment. The
// attachment's offsets are its own row's where the user keeps one, else the
// form's; every job goes to the form's printer.
TEST_P(DruckAnlageTest, CopiesAndTheAttachmentsOffsets)
{
    beleg(4);
    seitenart(formular, 2, 10, 20);
    for (bool eigeneZeile : {false, true}) {
        SCOPED_TRACE(eigeneZeile);
        aufnahme.clear();
        if (eigeneZeile)
            seitenart(anlage, 5, 30, 40, QStringLiteral("Nadel"));
        auto d = dialog();
        d->BtnOK->click();
        EXPECT_EQ(auftraege().join(u' ').toStdString(), "Formular:1 Anlage:1 Formular:1 Anlage:1");
        for (const auto &t : aufnahme.texts()) {
            const bool inAnlage = t.job % 2 == 1;
            EXPECT_EQ(t.device - t.position, inAnlage && eigeneZeile ? QPoint(-30, 40) : QPoint(-10, 20))
                << t.text.toStdString();
        }
    }
}

// A first print creates the form's row alone; the printer chosen then, and
// in "... einrichten", goes to the form and to the third page kind where the
// user keeps it, never to the attachment's offsets row.
TEST_P(DruckAnlageTest, RowsAndThePrinterChoice)
{
    beleg(1);
    benutzer.execute(QStringLiteral("DELETE FROM \"S_BENUTZ\""));
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Es wurde kein Drucker ausgewählt!"), ui::ModalResult::Ok);
        dialoge.answerPrinterSetup(QStringLiteral("Nadel"));
        auto d = dialog();
        EXPECT_TRUE(dialoge.allAnswered());
    }
    EXPECT_EQ(db::Query::scalar(benutzer, QStringLiteral("SELECT COUNT(*) FROM \"S_BENUTZ\"")).toInt(), 1);
    EXPECT_EQ(schnittstelle(formular), "Nadel");

    seitenart(anlage, 1, 0, 0, QStringLiteral("-1"));
    seitenart(weitere, 1, 0, 0, QStringLiteral("-1"));
    auto d = dialog();
    ScriptedDialogs dialoge;
    dialoge.answerPrinterSetup(QStringLiteral("Laser"));
    d->mnuDruckerEinrichten->trigger();
    EXPECT_EQ(schnittstelle(formular), "Laser");
    EXPECT_EQ(schnittstelle(weitere), "Laser");
    EXPECT_EQ(schnittstelle(anlage), "-1");
}

INSTANTIATE_TEST_SUITE_P(Speicher, DruckAnlageTest, testing::Values(Speicher::SQLite, Speicher::PostgreSQL),
                         speicherName);

} // namespace druckanlage
