// The EPAS print of an ATLAS declaration on the recording printer: its
// drawing routines, the jobs per copy and designation, the main page's
// values, the goods items' blocks over the list pages, the print-fields
// dialog and the declaration that is not there.

#include "support/Druckumgebung.h"
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "atlas/EpasDruck.h"
#include "atlas/EpasFelder.h"
#include "atlas/EpasHauptseite.h"
#include "atlas/EpasPositionen.h"
#include "atlas/EpasZeichnen.h"
#include "atlas/Tabelle_AtlasKopf.h"
#include "atlas/Tabellen_AtlasZeilen.h"
#include "common/dienste/Programmzustand.h"
#include "platform/print/PrintJob.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using Felder = QList<std::pair<QString, QVariant>>;
const QString hauptseite = QStringLiteral("EPAS - Hauptseite");
const QString positionsseite = QStringLiteral("EPAS - Positionen");
const QString titel = QStringLiteral("Razazu / Versand: EPAS - Ausfuhr/Sicherheit");

// A recording canvas with a job open.
class EpasZeichnenTest : public testing::Test
{
protected:
    void SetUp() override { job = std::make_unique<print::PrintJob>(canvas, QStringLiteral("Test")); }

    print::RecordingBackend aufnahme;
    print::Canvas canvas{aufnahme};
    std::unique_ptr<print::PrintJob> job;
};

// Dotted 3 every 6, dashed 10 every 20, from the left or top end; none
// passes the far end; a slanted line draws nothing.
TEST_F(EpasZeichnenTest, DottedAndDashedLinesKeepToTheirSpan)
{
    struct Fall
    {
        EpasLinie linie;
        bool gestrichelt;
        int stuecke;
        QPoint letzteVon, letzteBis;
    };
    const Fall faelle[] = {
        {{1365, 1625, 1675, 1625}, false, 52, {1671, 1625}, {1674, 1625}},
        {{1365, 1625, 1365, 1710}, false, 15, {1365, 1709}, {1365, 1710}},
        {{200, 428, 2035, 428}, true, 92, {2020, 428}, {2030, 428}},
        {{0, 0, 25, 0}, true, 2, {20, 0}, {25, 0}},
        {{0, 0, 100, 50}, false, 0, {}, {}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.stuecke);
        aufnahme.clear();
        if (fall.gestrichelt)
            DruckStrichLinie(canvas, fall.linie);
        else
            DruckPunktLinie(canvas, fall.linie);
        ASSERT_EQ(aufnahme.lines().size(), fall.stuecke);
        if (fall.stuecke > 0) {
            EXPECT_EQ(aufnahme.lines().last().from, fall.letzteVon);
            EXPECT_EQ(aufnahme.lines().last().to, fall.letzteBis);
        }
    }
}

// The markup of the captions: styles, tab stops, line breaks 5 apart,
// three-character tags that switch nothing and colon tags only after a break.
TEST_F(EpasZeichnenTest, MarkupCaptionsDrawTheirRuns)
{
    struct Lauf
    {
        const char *text;
        int x;
        int zeile;   // lines below the first
        bool fett;
    };
    struct Fall
    {
        const char *markup;
        QList<Lauf> laeufe;
    };
    EpasSchriftSetzen(canvas, false, 22);
    const int zeile = 22 + 5;
    const QList<Fall> faelle{
        {"<b>2</b><T0260>Nr.", {{"2", 100, 0, true}, {"Nr.", 260, 0, false}}},
        {"Abgaben-<br>berechnung", {{"Abgaben-", 100, 0, false}, {"berechnung", 100, 1, false}}},
        {"A<x>B", {{"A", 100, 0, false}, {"B", 100 + canvas.textWidth(QStringLiteral("A")), 0, false}}},
        {"A<:2>B", {{"A<:2>B", 100, 0, false}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.markup);
        aufnahme.clear();
        DruckMarkupText(canvas, QString::fromUtf8(fall.markup), 100, 1000);
        ASSERT_EQ(aufnahme.texts().size(), fall.laeufe.size());
        for (int i = 0; i < fall.laeufe.size(); ++i) {
            const auto &t = aufnahme.texts()[i];
            EXPECT_EQ(t.text, QString::fromUtf8(fall.laeufe[i].text));
            EXPECT_EQ(t.position.x(), fall.laeufe[i].x);
            EXPECT_NEAR(t.position.y(), 1000 + fall.laeufe[i].zeile * zeile, 2);
            EXPECT_EQ(t.font.style.testFlag(print::FontStyle::Bold), fall.laeufe[i].fett);
        }
    }
    aufnahme.clear();
    TextOutGedreht(canvas, {}, 180, 606, 45, 270);
    EXPECT_TRUE(aufnahme.texts().isEmpty());
}

struct Epasdaten : Testspeicher
{
    Epasdaten() : Testspeicher(Speicher::SQLite)
    {
        for (const db::TableDef &def :
             {Tabelle_AtlasKopf(), Tabelle_AtlasWare(), Tabelle_AtlasVerschluss(), Tabelle_AtlasRoute(),
              Tabelle_AtlasVorpapier(), Tabelle_AtlasPackst(), Tabelle_AtlasContainer(), Tabelle_AtlasUnterlage()})
            datenbank.createTable(def);
    }
    void zeile(const QString &tabelle, const Felder &felder)
    {
        zeileEinfuegen(datenbank.storeTableName(tabelle), felder);
    }
    void kopf(qint64 nr, Felder felder = {})
    {
        felder.prepend({QStringLiteral("BelegNr"), nr});
        zeile(QStringLiteral("AtlasKopf"), felder);
    }
    void ware(qint64 nr, int pos, Felder felder = {})
    {
        felder.prepend({QStringLiteral("Pos"), pos});
        felder.prepend({QStringLiteral("BelegNr"), nr});
        zeile(QStringLiteral("AtlasWare"), felder);
    }
};

class EpasDruckTest : public testing::Test, public Druckumgebung
{
protected:
    EpasDruckTest() : Druckumgebung({hauptseite, positionsseite}) {}

    bool drucken(qint64 nr, std::optional<int> kopien = std::nullopt)
    {
        TEpasDruckParameter p;
        p.ortDatum = QStringLiteral("Hamburg, 01.02.2026");
        p.notfallBeginn = QStringLiteral("01.02.2026 10:00");
        p.stempelzeile = QStringLiteral("Stempelzeile");
        return EpasDrucken(daten.datenbank, nr, p, kopien);
    }
    // The designation a job's main page printed (rotated in the margin); empty on a list page.
    QString bezeichnung(int job) const
    {
        for (const auto &t : aufnahme.texts())
            if (t.job == job && t.angle != 0)
                return t.text;
        return {};
    }
    bool istListe(int job) const
    {
        return texteVon(job).contains(QStringLiteral("EPAS - LISTE DER WARENPOSITION - AUSFUHR"));
    }
    // The jobs that printed the text.
    QList<int> auftraegeMit(const QString &text) const
    {
        QList<int> jobs;
        for (const auto &t : texte(text))
            if (!jobs.contains(t.job))
                jobs << t.job;
        return jobs;
    }

    Epasdaten daten;
};

// Per copy the main page in designations 1, 2, 3, then each list page in
// three; each sheet a job of its own. Without goods items the main page
// alone, box 3 still counting 2 sheets.
TEST_F(EpasDruckTest, SheetsComeInDesignationsPerCopy)
{
    daten.kopf(5);
    daten.ware(5, 1, {{QStringLiteral("Menge"), QStringLiteral("Menge1")}});
    daten.kopf(6);
    struct Fall
    {
        qint64 nr;
        int kopien;
        QList<bool> liste;   // per job: list page or main page
    };
    const Fall faelle[] = {
        {5, 2, {false, false, false, true, true, true, false, false, false, true, true, true}},
        {6, 1, {false, false, false}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.nr);
        aufnahme.clear();
        ASSERT_TRUE(drucken(fall.nr, fall.kopien));
        ASSERT_EQ(aufnahme.jobs().size(), fall.liste.size());
        int hauptseiten = 0;
        for (int job = 0; job < fall.liste.size(); ++job) {
            EXPECT_EQ(aufnahme.jobs()[job].title, titel);
            EXPECT_EQ(aufnahme.jobs()[job].pageCount, 1);
            EXPECT_EQ(istListe(job), fall.liste[job]) << job;
            if (!fall.liste[job]) {
                EXPECT_EQ(bezeichnung(job), EpasExemplar(hauptseiten++ % 3 + 1)) << job;
            }
        }
        EXPECT_TRUE(aufnahme.hasText(QStringLiteral("2"), 1235, 220, 0, 1)) << "box 3: two sheets";
    }
    EXPECT_FALSE(drucken(99));
}

// The main page's boxes filled from the header and the lines.
TEST_F(EpasDruckTest, MainPageJoinsAndSplitsItsValues)
{
    daten.kopf(7, {{QStringLiteral("ANM_TIN"), QStringLiteral("DE111")},
                   {QStringLiteral("VER_TIN"), QStringLiteral("DE222")},
                   {QStringLiteral("LadeOrt_Street"), QStringLiteral("Kai 4")},
                   {QStringLiteral("LadeOrt_Plz"), QStringLiteral("20457")},
                   {QStringLiteral("LadeOrt_Ort"), QStringLiteral("Hamburg")},
                   {QStringLiteral("GeschArt"), QStringLiteral("12")},
                   {QStringLiteral("EXP_PLZ"), QStringLiteral("10115")},
                   {QStringLiteral("EXP_City"), QStringLiteral("Berlin")}});
    daten.ware(7, 1);
    daten.ware(7, 2);
    daten.zeile(QStringLiteral("AtlasContainer"), {{QStringLiteral("BelegNr"), 7}, {QStringLiteral("WarenPos"), 2},
                                                  {QStringLiteral("Pos"), 1}, {QStringLiteral("Nummer"), QStringLiteral("MSKU1")}});
    for (const auto &[pos, land] : {std::pair{1, "DE"}, std::pair{2, "AT"}, std::pair{3, "CH"}})
        daten.zeile(QStringLiteral("AtlasRoute"), {{QStringLiteral("BelegNr"), 7}, {QStringLiteral("Pos"), pos},
                                                  {QStringLiteral("Land"), QString::fromLatin1(land)}});
    ASSERT_TRUE(drucken(7, 1));
    struct Fall
    {
        const char *text;
        QPoint an;
    };
    const Fall faelle[] = {
        {"DE,AT,CH", {1155, 730}},          // S13: the route in order
        {"1", {1055, 815}},                 // 19: a container on the second item
        {"DE111, DE222", {650, 610}},       // 14: both TINs
        {"Kai 4 20457 Hamburg", {690, 1070}},   // 30: no place code
        {"1", {1840, 900}},                 // 24: the business type split
        {"2", {1890, 900}},
        {"1", {1155, 220}},                 // 3: sheet 1 of 2
        {"2", {1235, 220}},
        {"2", {1155, 300}},                 // 5: two items
        {"10115 Berlin", {230, 220}},       // 2: postcode and place
        {"Hamburg, 01.02.2026", {1400, 2605}},   // 54
    };
    for (const Fall &fall : faelle)
        EXPECT_TRUE(aufnahme.hasText(QString::fromUtf8(fall.text), fall.an.x(), fall.an.y(), 0, 1))
            << fall.text << " at " << fall.an.x() << "," << fall.an.y();
    EXPECT_TRUE(aufnahme.hasText(QStringLiteral("Stempelzeile"), 0, 0, 10000, 1));
}

// A block taller than an empty list page goes on over the next pages and
// the items after it print as well; a block whose text wraps past the
// list's foot starts the next page; no block passes the foot.
TEST_F(EpasDruckTest, BlocksFillTheListPagesByTheirMeasuredHeight)
{
    QStringList lang;
    for (int i = 1; i <= 90; ++i)
        lang << QStringLiteral("Zeile%1").arg(i);
    daten.kopf(8);
    daten.ware(8, 1, {{QStringLiteral("WarenBez"), lang.join(u'\n')}, {QStringLiteral("Menge"), QStringLiteral("Menge1")}});
    daten.ware(8, 2, {{QStringLiteral("Menge"), QStringLiteral("Menge2")}});
    daten.ware(8, 3, {{QStringLiteral("Menge"), QStringLiteral("Menge3")}});
    ASSERT_TRUE(drucken(8, 1));
    for (const QString &zeile : lang)
        EXPECT_EQ(texte(zeile).size(), 3) << zeile.toStdString() << ": once per designation";
    for (const char *menge : {"Menge1", "Menge2", "Menge3"})
        EXPECT_EQ(texte(QString::fromLatin1(menge)).size(), 3) << menge;
    const int blaetter = int(aufnahme.jobs().size()) / 3;
    EXPECT_GE(blaetter, 3) << "the long item takes two list pages";
    EXPECT_TRUE(aufnahme.hasText(QString::number(blaetter), 1235, 220, 0, 1));
    for (const auto &t : aufnahme.texts())
        if (istListe(t.job) && t.position.y() < 2800) {
            EXPECT_LE(t.position.y() + t.cellHeight, epasListeUnten + 1) << t.text.toStdString();
        }

    // Empty blocks are 40.5 mm high: after four of them a fifth whose
    // description wraps into many lines starts the next page.
    aufnahme.clear();
    daten.kopf(9);
    for (int pos = 1; pos <= 4; ++pos)
        daten.ware(9, pos);
    daten.ware(9, 5, {{QStringLiteral("WarenBez"), QStringLiteral("Wort ").repeated(200).trimmed()},
                      {QStringLiteral("Menge"), QStringLiteral("Letzte")}});
    ASSERT_TRUE(drucken(9, 1));
    EXPECT_EQ(auftraegeMit(QStringLiteral("Letzte")), (QList<int>{6, 7, 8}))
        << "the main page's three jobs, the first list page's three, then the second list page";
    EXPECT_EQ(aufnahme.jobs().size(), 9);
}

// Box A's caption stands in the special stamp's cell on both sheets,
// crossed by none of its rules and clear of the stamp's texts; the dots of
// the emergency procedure's entries end within its box.
TEST_F(EpasDruckTest, TextsStayInsideTheirBoxes)
{
    daten.kopf(2);
    daten.ware(2, 1);
    TEpasDruckParameter p;
    p.afZst = QStringLiteral("DE004851");
    p.bewilligung = QStringLiteral("BW-12345");
    p.stempelzeile = QStringLiteral("Stempelzeile");
    ASSERT_TRUE(EpasDrucken(daten.datenbank, 2, p, 1));
    using Text = print::RecordingBackend::Text;
    const auto platz = [](const Text &t) { return QRectF(t.device, QSizeF(t.width, t.cellHeight)).adjusted(1, 1, -1, -1); };
    const auto gekreuzt = [](const QRectF &r, QPoint a, QPoint b) {
        if (a.x() == b.x())
            return a.x() > r.left() && a.x() < r.right() && std::max(a.y(), b.y()) > r.top()
                && std::min(a.y(), b.y()) < r.bottom();
        return a.y() > r.top() && a.y() < r.bottom() && std::max(a.x(), b.x()) > r.left()
            && std::min(a.x(), b.x()) < r.right();
    };
    for (const int job : {0, 3}) {
        SCOPED_TRACE(istListe(job) ? "list page" : "main page");
        std::optional<Text> beschriftung;
        for (const Text &t : aufnahme.texts())
            if (t.job == job && t.text == QStringLiteral("VERSENDUNGS-/AUSFUHRZOLLSTELLE"))
                beschriftung = t;
        ASSERT_TRUE(beschriftung.has_value());
        const QRectF a = platz(*beschriftung);
        for (const auto &l : aufnahme.lines())
            if (l.job == job) {
                EXPECT_FALSE(gekreuzt(a, l.from + l.offset, l.to + l.offset)) << l.from.x() << "," << l.from.y();
            }
        for (const auto &k : aufnahme.shapes()) {
            if (k.job != job || k.points.size() < 2)
                continue;
            const QRect r = QRect(k.points[0], k.points[1]).normalized().translated(k.offset);
            for (const auto &[von, bis] : {std::pair{r.topLeft(), r.topRight()}, std::pair{r.bottomLeft(), r.bottomRight()},
                                          std::pair{r.topLeft(), r.bottomLeft()}, std::pair{r.topRight(), r.bottomRight()}})
                EXPECT_FALSE(gekreuzt(a, von, bis)) << "box " << r.left() << "," << r.top();
        }
        for (const Text &t : aufnahme.texts())
            if (t.job == job && t.angle == 0 && t.text != beschriftung->text && t.text != QStringLiteral("A")) {
                EXPECT_FALSE(a.intersects(platz(t))) << t.text.toStdString();
            }
    }
    // The box's rules end at 2060; its dotted entry lines within them.
    int rechts = 0;
    for (const auto &l : aufnahme.lines())
        if (l.job == 0 && l.from.y() == 2140 && l.to.y() == 2140)
            rechts = std::max(l.from.x(), l.to.x()) + l.offset.x();
    ASSERT_GT(rechts, 0);
    int punktzeilen = 0;
    for (const Text &t : aufnahme.texts())
        if (t.job == 0 && t.text.startsWith(QStringLiteral("....."))) {
            ++punktzeilen;
            EXPECT_LE(t.device.x() + t.width, rechts);
        }
    EXPECT_EQ(punktzeilen, 2);
}

// Every party box holds its longest values inside its frame, whole: TINs
// of 17 characters (box 14's two of them joined), names, streets and places
// as long as their fields take, each drawn narrower where it must, at its
// height; in box 14 the declarant's column ends before the representative's.
TEST_F(EpasDruckTest, PartyBoxesHoldTheirLongestValues)
{
    const auto lang = [](const QString &anfang, int zeichen) {
        QString text = anfang;
        while (text.size() < zeichen)
            text += QStringLiteral(" Handelsgesellschaft mbH");
        return text.left(zeichen);
    };
    Felder felder;
    struct Wert
    {
        QString text;
        int rechts;   // the rule the value must end before, as the form gives it
    };
    QList<Wert> werte;
    for (const auto &[partei, rechts] : {std::pair{"EXP", 1145}, std::pair{"EMP", 1145}, std::pair{"ANM", 680},
                                         std::pair{"VER", 1145}}) {
        const QString p = QString::fromLatin1(partei);
        const QString name = lang(p + QStringLiteral(" Kandrel"), 105);
        const QString strasse = lang(p + QStringLiteral(" Industriestraße 1"), 70);
        felder << std::pair{p + QStringLiteral("_Name"), QVariant(name)}
               << std::pair{p + QStringLiteral("_Street"), QVariant(strasse)}
               << std::pair{p + QStringLiteral("_PLZ"), QVariant(p == QStringLiteral("VER") ? QStringLiteral("12345")
                                                                                         : QStringLiteral("123456789"))}
               << std::pair{p + QStringLiteral("_City"), QVariant(lang(p + QStringLiteral(" Bad Schwalbach"), 35))}
               << std::pair{p + QStringLiteral("_Land"), QVariant(QStringLiteral("DE"))};
        werte << Wert{name, rechts} << Wert{strasse, rechts};
    }
    felder << std::pair{QStringLiteral("Exp_TIN"), QVariant(QStringLiteral("DE111111111111111"))}
           << std::pair{QStringLiteral("EMP_TIN"), QVariant(QStringLiteral("NO222222222222222"))}
           << std::pair{QStringLiteral("ANM_TIN"), QVariant(QStringLiteral("DE333333333333333"))}
           << std::pair{QStringLiteral("VER_TIN"), QVariant(QStringLiteral("DE444444444444444"))};
    werte << Wert{QStringLiteral("DE111111111111111"), 1145} << Wert{QStringLiteral("NO222222222222222"), 1145}
          << Wert{QStringLiteral("DE333333333333333, DE444444444444444"), 1145};
    daten.kopf(11, felder);
    // In the clerk's print font regular and bold (the data font takes its
    // style): two EORI numbers in bold Arial Narrow pass box 14's frame
    // unless drawn narrower.
    TFont &schrift = programmzustand().AusdruckFont;
    const struct Zurueck
    {
        TFont &schrift;
        bool fett;
        ~Zurueck() { schrift.Bold = fett; }
    } zurueck{schrift, schrift.Bold};
    for (const bool fett : {false, true}) {
        SCOPED_TRACE(fett ? "bold" : "regular");
        schrift.Bold = fett;
        aufnahme.clear();
        ASSERT_TRUE(drucken(11, 1));
        // Where the rules stand on the sheet: box 2's frame, drawn as a box,
        // and the representative's column where its name begins.
        std::optional<int> rahmen;
        for (const auto &k : aufnahme.shapes())
            if (k.job == 0 && k.points.size() >= 2 && k.points[0] == QPoint(220, 95))
                rahmen = QRect(k.points[0], k.points[1]).normalized().translated(k.offset).right();
        ASSERT_TRUE(rahmen.has_value());
        const auto vertreter = texte(werte[6].text);
        ASSERT_FALSE(vertreter.isEmpty());
        const int spalte = vertreter.first().device.x();
        for (const Wert &wert : werte) {
            SCOPED_TRACE(wert.text.toStdString());
            const auto gezeichnet = texte(wert.text);
            ASSERT_FALSE(gezeichnet.isEmpty()) << "drawn whole";
            const int grenze = wert.rechts == 1145 ? *rahmen : spalte;
            for (const auto &t : gezeichnet) {
                EXPECT_LT(t.device.x() + t.width, grenze - 5)
                    << "ends at " << t.device.x() + t.width << ", the rule at " << grenze;
                EXPECT_NEAR(t.characterHeight, 30, 1) << "at the data font's height";
                EXPECT_EQ(t.font.style.testFlag(print::FontStyle::Bold), fett);
            }
        }
    }
}

// "OK" cuts the edits to their widths; "Abbrechen" leaves the record.
TEST(EpasFelderTest, OkCutsTheTextsToTheirWidths)
{
    const QString vierzig(40, u'w');
    TEpasDruckParameter p;
    ModalForms formulare;
    formulare.whenShown<TEPAS_FelderFrm>([&](TEPAS_FelderFrm &f) {
        for (QLineEdit *edit : {f.Edit1, f.Edit2, f.Edit5, f.Edit6, f.Edit7, f.Edit8}) {
            edit->setMaxLength(100);
            edit->setText(vierzig);
        }
        f.setModalResult(ui::ModalResult::Ok);
    });
    ASSERT_TRUE(ZeigeEpasFelder(p));
    for (const QString &text : {p.ortDatum, p.ansprechpartner[0], p.ansprechpartner[3]})
        EXPECT_EQ(text, vierzig.left(35));
    for (const QString &text : {p.notfallBeginn, p.ticket, p.stempelzeile})
        EXPECT_EQ(text, vierzig.left(20));
    formulare.whenShown<TEPAS_FelderFrm>([](TEPAS_FelderFrm &f) {
        f.Edit1->setText(QStringLiteral("anders"));
        f.setModalResult(ui::ModalResult::Cancel);
    });
    EXPECT_FALSE(ZeigeEpasFelder(p));
    EXPECT_EQ(p.ortDatum, vierzig.left(35));
}

// The dialog is never narrower than its content: however the clerk sizes
// it, every edit stands in its group box, each caption whole, the caption
// "Begonnan am: Datum /Uhrzeit" as it stands, the stamp whole.
TEST(EpasFelderTest, TheDialogKeepsItsContentWhole)
{
    TEPAS_FelderFrm dialog(TEpasDruckParameter{});
    dialog.show();
    QApplication::processEvents();
    dialog.resize(300, 200);
    QApplication::processEvents();
    const auto platz = [&](const QWidget *w) { return QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size()); };
    for (QLineEdit *edit : {dialog.Edit1, dialog.Edit2, dialog.Edit3, dialog.Edit4, dialog.Edit5, dialog.Edit6,
                            dialog.Edit7, dialog.Edit8}) {
        auto *gruppe = qobject_cast<QGroupBox *>(edit->parentWidget());
        ASSERT_NE(gruppe, nullptr) << edit->objectName().toStdString();
        EXPECT_TRUE(gruppe->contentsRect().contains(edit->geometry())) << edit->objectName().toStdString();
        EXPECT_TRUE(dialog.rect().contains(platz(gruppe))) << gruppe->title().toStdString();
    }
    bool begonnen = false;
    for (const QLabel *beschriftung : dialog.findChildren<QLabel *>()) {
        begonnen |= beschriftung->text() == QStringLiteral("Begonnan am: Datum /Uhrzeit");
        EXPECT_GE(beschriftung->width(), beschriftung->sizeHint().width()) << beschriftung->text().toStdString();
    }
    EXPECT_TRUE(begonnen);
    QWidget *stempel = dialog.findChild<QWidget *>(QStringLiteral("Sonderstempel"));
    ASSERT_NE(stempel, nullptr);
    EXPECT_GE(stempel->width(), stempel->minimumWidth());
    EXPECT_TRUE(dialog.rect().contains(platz(stempel)));
}

// The record comes from the first party with a clerk; a number the store
// lacks is refused and nothing prints.
TEST_F(EpasDruckTest, FieldsComeFromTheFirstPartyWithAClerk)
{
    daten.kopf(4, {{QStringLiteral("AusfuhrZollstelle"), QStringLiteral("DE004851")},
                   {QStringLiteral("EXP_Bearbeiter"), QStringLiteral("Frau Sommer")},
                   {QStringLiteral("EXP_Stellung"), QStringLiteral("Versand")},
                   {QStringLiteral("EXP_Telefon"), QStringLiteral("040 123")},
                   {QStringLiteral("SUB_Bearbeiter"), QStringLiteral("Herr Winter")}});
    db::Table kopf(daten.datenbank, QStringLiteral("AtlasKopf"));
    kopf.open();
    ASSERT_TRUE(kopf.findKey({4}));
    const TEpasDruckParameter p = EpasDruckFelderVorbereiten(kopf);
    EXPECT_EQ(p.afZst, QStringLiteral("DE004851"));
    EXPECT_EQ(p.ansprechpartner[0], QStringLiteral("Versand"));
    EXPECT_EQ(p.ansprechpartner[1], QStringLiteral("Frau Sommer"));
    EXPECT_EQ(p.ansprechpartner[2], QStringLiteral("040 123"));
    EXPECT_TRUE(p.ortDatum.startsWith(QStringLiteral(", ")));

    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Die BelegNr konnte nicht gefunden werden!"), ui::ModalResult::Ok);
    ZeigeEpasDruck(77, daten.datenbank);
    EXPECT_TRUE(dialoge.allAnswered());
    ASSERT_FALSE(dialoge.shown().empty());
    EXPECT_EQ(dialoge.shown().front().caption, QStringLiteral("Fehler!"));
    EXPECT_TRUE(aufnahme.jobs().isEmpty());
}

// One PDF of the main page and a list page, to look at (RAZAZU_EPAS_PDF);
// every word printed stands where the recording put it.
TEST_F(EpasDruckTest, PdfShowsBothPageKinds)
{
    daten.kopf(3, {{QStringLiteral("EXP_Name"), QStringLiteral("Kandrel Handel GmbH")},
                   {QStringLiteral("EMP_Name"), QStringLiteral("Fjord Import AS")},
                   // Box 14 as full as it gets: two EORI numbers, long names.
                   {QStringLiteral("ANM_TIN"), QStringLiteral("DE333333333333333")},
                   {QStringLiteral("VER_TIN"), QStringLiteral("DE444444444444444")},
                   {QStringLiteral("ANM_Name"), QStringLiteral("Norddeutsche Zollagentur und Speditionsgesellschaft mbH & Co. KG")},
                   {QStringLiteral("VER_Name"), QStringLiteral("Hanseatische Verzollungs- und Abfertigungsdienste GmbH")},
                   {QStringLiteral("AusfuhrZollstelle"), QStringLiteral("DE004851")},
                   {QStringLiteral("BewilligungsNummer"), QStringLiteral("ZA123456")},
                   {QStringLiteral("Bezugsnummer"), QStringLiteral("REF-2026-0003")},
                   {QStringLiteral("GeschArt"), QStringLiteral("11")}});
    for (int pos = 1; pos <= 3; ++pos) {
        daten.ware(3, pos, {{QStringLiteral("WarenBez"), QStringLiteral("Hydraulikpumpe mit Zubehör, Ersatzteile und Dichtungen für Baureihe %1").arg(pos)},
                            {QStringLiteral("WarenNr"), QStringLiteral("84136080")},
                            {QStringLiteral("Verfahren_angemeldet"), QStringLiteral("1000")},
                            {QStringLiteral("Rohmasse"), QStringLiteral("120")},
                            {QStringLiteral("Eigenmasse"), QStringLiteral("100")},
                            {QStringLiteral("Menge"), QStringLiteral("4")},
                            {QStringLiteral("Wert"), QStringLiteral("2500")}});
        daten.zeile(QStringLiteral("AtlasPackst"), {{QStringLiteral("BelegNr"), 3}, {QStringLiteral("WarenPos"), pos},
                                                   {QStringLiteral("Pos"), 1}, {QStringLiteral("Anzahl"), QStringLiteral("2")},
                                                   {QStringLiteral("Verpackungsart"), QStringLiteral("PK")},
                                                   {QStringLiteral("ZeichenNummern"), QStringLiteral("KH 1-2")}});
    }
    int seiten = 0;
    const PdfWords woerter = alsPdf(QStringLiteral("epas.pdf"), "RAZAZU_EPAS_PDF", [this] { drucken(3, 1); }, &seiten);
    if (!woerter.error.isEmpty())
        GTEST_SKIP() << woerter.error.toStdString();
    EXPECT_EQ(seiten, 6);
    for (const char *wort : {"Kandrel", "Fjord", "Hydraulikpumpe", "84136080"})
        EXPECT_NE(woerter.find(QString::fromLatin1(wort)), nullptr) << wort;
}

} // namespace
