// Follow-up transfers declared as data, between two families declared here
// and announced by name: a field map with a constant, a pattern and a cut
// to the target's size, same-name copies with exclusions, the lines read
// through the source's register, and one write that leaves nothing behind
// when it fails midway.
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "common/register/Belegformular.h"
#include "common/register/Beleghaken.h"
#include "common/register/Belegregister.h"
#include "common/dienste/Datensatzwerte.h"
#include "common/belegart/Familien.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/register/Uebertragung.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

#include <QDate>
#include <QTimer>

// A namespace of its own: the unity build puts it beside the other tests.
namespace uebertragungstest {

constexpr qint64 master = Belegart::MasterFormularNr;

// The entry forms opened, by their panel 1; each closed once shown.
QStringList geoeffnet;

class Schliesshaken : public Beleghaken
{
public:
    void eingabeformularGebaut(Belegformular &formular) override
    {
        geoeffnet << formular.status();
        QTimer::singleShot(0, &formular, [&formular] { formular.setModalResult(ui::ModalResult::Cancel); });
    }
};

Belegart familie(const QString &kopf, const QString &zeilen, const QString &vorschlag)
{
    return {.tabellen = {.kopf = kopf, .positionen = zeilen, .positionsanzahl = QStringLiteral("Positionen")},
            .parameter = {.vorschlag = vorschlag},
            .eingabe = {.name = QStringLiteral("frmTest"),
                        .felder = {{.steuerelement = QStringLiteral("DBEdit1"), .feld = QStringLiteral("Name"),
                                    .kasten = QStringLiteral("1 Name")}}},
            .haken = [] { return std::make_unique<Schliesshaken>(); }};
}

const Belegart &quellfamilie()
{
    static const Belegart art = familie(QStringLiteral("QKOPF"), QStringLiteral("QZEILE"), QStringLiteral("VorschlagNr_10"));
    return art;
}

const Belegart &zielfamilie()
{
    static const Belegart art = familie(QStringLiteral("ZKOPF"), QStringLiteral("ZZEILE"), QStringLiteral("VorschlagNr_15"));
    return art;
}

db::TableDef kopfTabelle(const QString &name, int ortBreite)
{
    using enum db::FieldType;
    return {.name = name,
            .fields = {{QStringLiteral("BelegNr"), Long},
                       {QStringLiteral("Datum"), Date},
                       {QStringLiteral("Positionen"), Long},
                       {QStringLiteral("Name"), Alpha, 30},
                       {QStringLiteral("Ort"), Alpha, ortBreite},
                       {QStringLiteral("Geheim"), Alpha, 10},
                       {QStringLiteral("Vermerk"), Alpha, 20},
                       {QStringLiteral("Ware1"), Alpha, 30},
                       {QStringLiteral("Ware2"), Alpha, 30},
                       {QStringLiteral("IsLockedByUser"), Alpha, 1}},
            .primaryKey = {QStringLiteral("BelegNr")}};
}

db::TableDef zeilenTabelle(const QString &name)
{
    using enum db::FieldType;
    return {.name = name,
            .fields = {{QStringLiteral("BelegNr"), Long},
                       {QStringLiteral("Pos"), Long},
                       {QStringLiteral("Text"), Alpha, 20},
                       {QStringLiteral("Menge"), Number},
                       {QStringLiteral("Notiz"), Alpha, 20},
                       {QStringLiteral("Ware"), Alpha, 30},
                       {QStringLiteral("Frei"), Logical}},
            .primaryKey = {QStringLiteral("BelegNr"), QStringLiteral("Pos")}};
}

// Source document 4 with two lines; the target's master with a secret of
// its own.
struct Uebertragungsdaten : Testspeicher
{
    explicit Uebertragungsdaten(Speicher speicher) : Testspeicher(speicher)
    {
        datenbank.createTable(kopfTabelle(QStringLiteral("QKOPF"), 30));
        datenbank.createTable(kopfTabelle(QStringLiteral("ZKOPF"), 5));
        datenbank.createTable(zeilenTabelle(QStringLiteral("QZEILE")));
        datenbank.createTable(zeilenTabelle(QStringLiteral("ZZEILE")));
        datenbank.createTable(Tabelle_S_PARAME());
        datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\", \"VorschlagNr_10\", \"VorschlagNr_15\") "
                                         "VALUES (1, 1, 1)"));
        datenbank.execute(QStringLiteral("INSERT INTO \"QKOPF\" (\"BelegNr\", \"Datum\", \"Name\", \"Ort\", \"Geheim\") "
                                         "VALUES (4, ?, 'Kunde', 'Hamburg-Altona', 'Quelle')"),
                          {QDate(2024, 3, 1)});
        datenbank.execute(QStringLiteral("INSERT INTO \"ZKOPF\" (\"BelegNr\", \"Datum\", \"Geheim\", \"Ware2\") "
                                         "VALUES (?, ?, 'Ziel', 'Master')"),
                          {master, QDate(2020, 1, 1)});
        int pos = 0;
        for (const auto &[text, menge] : {std::pair{"Kiste", 2.5}, std::pair{"Sack", 10.0}})
            datenbank.execute(QStringLiteral("INSERT INTO \"QZEILE\" (\"BelegNr\", \"Pos\", \"Text\", \"Menge\", "
                                             "\"Notiz\", \"Ware\", \"Frei\") VALUES (4, ?, ?, ?, 'intern', '', ?)"),
                              {++pos, QString::fromLatin1(text), menge, pos == 1});
    }
    QString wert(const QString &sql) { return db::Query::scalar(datenbank, sql).toString(); }
    QStringList zeilen(qint64 nummer)
    {
        db::Query abfrage(datenbank, QStringLiteral("SELECT \"Pos\", \"Text\", \"Notiz\", \"Ware\" FROM \"ZZEILE\" "
                                                    "WHERE \"BelegNr\" = ? ORDER BY \"Pos\""));
        abfrage.bind(0, nummer);
        QStringList gelesen;
        for (abfrage.open(); !abfrage.eof(); abfrage.next())
            gelesen << QStringLiteral("%1|%2|%3|%4").arg(abfrage.value(0).toString(), abfrage.value(1).toString(),
                                                         abfrage.value(2).toString(), abfrage.value(3).toString());
        return gelesen;
    }
};

Uebertragung testuebertragung()
{
    return {.quelle = QStringLiteral("Testquelle"),
            .ziel = QStringLiteral("Testziel"),
            .kopf = {aus(QStringLiteral("Ort"), QStringLiteral("Ort")), fest(QStringLiteral("Vermerk"), QStringLiteral("aus Quelle"))},
            .gleichnamig = true,
            .ausser = {QStringLiteral("Geheim"), QStringLiteral("Positionen")},
            .zeilen = {{.felder = {{.ziel = QStringLiteral("Ware"),
                                    .quellen = {QStringLiteral("Menge"), QStringLiteral("Text")},
                                    .muster = QStringLiteral("%1 x %2")}},
                        .gleichnamig = true,
                        .ausser = {QStringLiteral("Notiz")}}}};
}

class UebertragungTest : public SpeicherTest<Uebertragungsdaten>
{
protected:
    void SetUp() override
    {
        SpeicherTest::SetUp();
        familienAnmelden({{QStringLiteral("Testquelle"), quellfamilie}, {QStringLiteral("Testziel"), zielfamilie}});
        geoeffnet.clear();
        if (daten) {
            quelle = std::make_unique<Belegregister>(quellfamilie(), daten->datenbank);
            quelle->oeffnen();
        }
    }
    void TearDown() override
    {
        quelle.reset();
        SpeicherTest::TearDown();
    }

    std::unique_ptr<Belegregister> quelle;
};

// The header by name but the exclusions, the map over it (a constant, a
// place cut to the target's five characters); the lines numbered in order,
// by name but the excluded note, with goods put together by the pattern;
// the entry form opens on the new document.
TEST_P(UebertragungTest, TheMapAndTheSameNameCopyFillTheTarget)
{
    ASSERT_TRUE(quelle->kopf().findKey({4}));
    quelle->kopf().edit();
    quelle->kopf().fieldByName(QStringLiteral("Name")).setAsString(QStringLiteral("Getippt"));
    EXPECT_TRUE(FolgebelegUebertragen(*quelle, testuebertragung()));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Name\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), "Getippt")
        << "what the source's form holds, not yet posted";
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Ort\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), "Hambu");
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Geheim\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), "Ziel")
        << "excluded: the target's master keeps it";
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Vermerk\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), "aus Quelle");
    EXPECT_EQ(db::Query::scalar(daten->datenbank, QStringLiteral("SELECT \"Datum\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4"))
                  .toDate(),
              QDate(2024, 3, 1));
    EXPECT_EQ(daten->zeilen(4), (QStringList{QStringLiteral("1|Kiste||2,5 x Kiste"), QStringLiteral("2|Sack||10 x Sack")}));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Positionen\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), "2");
    EXPECT_EQ(geoeffnet, QStringList{QStringLiteral("BelegNr: 4")});
    quelle->kopf().cancel();
}

// A form keeping its lines as numbered header fields: line k fills the
// row of its own number from the first row on, by the map; a line without
// the truth field leaves its row as the master has it; the pattern may
// take the row's running count; lines past the limit
// stay out and the clerk reads how many came; no line table is written.
TEST_P(UebertragungTest, LinesIntoNumberedHeaderFieldsUpToTheLimit)
{
    struct Fall
    {
        const char *name;
        ZeilenInKopf art;
        QString ware1, ware2, hinweis;
    };
    const Feldzuordnung ware{.ziel = QStringLiteral("Ware%1"),
                             .quellen = {QStringLiteral("Menge"), QStringLiteral("Text")},
                             .muster = QStringLiteral("%1 x %2")};
    Feldzuordnung gezaehlt = ware;
    gezaehlt.muster = QStringLiteral("%1. %2 x %3");
    gezaehlt.zeilennummer = true;
    const QString einer = QStringLiteral("Es wurden 1 von 2 Positionen übernommen; mehr fasst das Formular nicht.");
    const Fall faelle[] = {
        {"limit", {.felder = {ware}, .hoechstens = 1}, QStringLiteral("2,5 x Kiste"), QStringLiteral("Master"), einer},
        {"from row 2", {.felder = {ware}, .hoechstens = 1, .erste = 2}, QString(), QStringLiteral("2,5 x Kiste"), einer},
        {"running count", {.felder = {gezaehlt}, .hoechstens = 1, .erste = 2}, QString(),
         QStringLiteral("1. 2,5 x Kiste"), einer},
        {"all", {.felder = {ware}}, QStringLiteral("2,5 x Kiste"), QStringLiteral("10 x Sack"), QString()},
        {"only where true", {.felder = {ware}, .hoechstens = 2, .nurWenn = QStringLiteral("Frei")},
         QStringLiteral("2,5 x Kiste"), QStringLiteral("Master"), QString()},
    };
    ASSERT_TRUE(quelle->kopf().findKey({4}));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Uebertragung uebertragung = testuebertragung();
        uebertragung.gleichnamig = false;   // the master's rows stay where no line goes
        uebertragung.zeilen.clear();
        uebertragung.zeilenInKopf = {fall.art};
        ScriptedDialogs dialoge;
        if (!fall.hinweis.isEmpty())
            dialoge.answerMessage(fall.hinweis, ui::ModalResult::Ok);
        EXPECT_TRUE(FolgebelegUebertragen(*quelle, uebertragung));
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Ware1\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), fall.ware1);
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Ware2\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), fall.ware2);
        EXPECT_TRUE(daten->zeilen(4).isEmpty());
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"ZKOPF\" WHERE \"BelegNr\" = 4"));
    }
}

// A map naming the target's second key field numbers the lines itself.
TEST_P(UebertragungTest, TheMapMayNumberTheLines)
{
    Uebertragung uebertragung = testuebertragung();
    uebertragung.zeilen = {{.felder = {{.ziel = QStringLiteral("Pos"),
                                        .quellen = {QStringLiteral("Pos")},
                                        .umwandlung = [](const QStringList &texte) { return texte[0] + u'0'; }},
                                       aus(QStringLiteral("Text"), QStringLiteral("Text"))}}};
    ASSERT_TRUE(quelle->kopf().findKey({4}));
    EXPECT_TRUE(FolgebelegUebertragen(*quelle, uebertragung));
    EXPECT_EQ(daten->zeilen(4), (QStringList{QStringLiteral("10|Kiste||"), QStringLiteral("20|Sack||")}));
}

// Every line may take fields of the source's header (its place, cut to the
// line's field).
TEST_P(UebertragungTest, LinesTakeFieldsOfTheSourcesHeader)
{
    Uebertragung uebertragung = testuebertragung();
    uebertragung.zeilen[0].ausKopf = {aus(QStringLiteral("Notiz"), QStringLiteral("Name"))};
    ASSERT_TRUE(quelle->kopf().findKey({4}));
    EXPECT_TRUE(FolgebelegUebertragen(*quelle, uebertragung));
    EXPECT_EQ(daten->zeilen(4), (QStringList{QStringLiteral("1|Kiste|Kunde|2,5 x Kiste"),
                                             QStringLiteral("2|Sack|Kunde|10 x Sack")}));
}

// Values worked out when the source is read, before anything of the target
// is written: header fields (the map, after them, has the last word), and
// further values of every line that the line map names like fields.
TEST_P(UebertragungTest, ValuesWorkedOutBeforeTheWriteGoWithTheMap)
{
    QStringList vorher;
    Uebertragung uebertragung = testuebertragung();
    uebertragung.vorab = [&](Belegregister &, const Datensatzwerte &kopf) {
        vorher << daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"ZKOPF\" WHERE \"BelegNr\" = 4"));
        return QList<Feldzuordnung>{fest(QStringLiteral("Ware1"), QStringLiteral("von ") + kopf.text(QStringLiteral("Name"))),
                                    fest(QStringLiteral("Vermerk"), QStringLiteral("vorab"))};
    };
    uebertragung.zeilen[0].felder << aus(QStringLiteral("Notiz"), QStringLiteral("Rang"));
    uebertragung.zeilen[0].zusatz = [&](Belegregister &, const QList<Datensatzwerte> &zeilen) {
        vorher << daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"ZZEILE\" WHERE \"BelegNr\" = 4"));
        QList<Zusatzwerte> werte;
        for (const Datensatzwerte &zeile : zeilen)
            werte << Zusatzwerte{{QStringLiteral("Rang"), zeile.text(QStringLiteral("Text")) + u'!'}};
        return werte;
    };
    ASSERT_TRUE(quelle->kopf().findKey({4}));
    EXPECT_TRUE(FolgebelegUebertragen(*quelle, uebertragung));
    EXPECT_EQ(vorher, (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Ware1\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), "von Kunde");
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Vermerk\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), "aus Quelle");
    EXPECT_EQ(daten->zeilen(4), (QStringList{QStringLiteral("1|Kiste|Kiste!|2,5 x Kiste"),
                                             QStringLiteral("2|Sack|Sack!|10 x Sack")}));
}

// A converter refusing a source text (no whole number) stops the transfer:
// the clerk reads which line and field, then that the document was not
// made; nothing of it stays and no entry form opens. A whole number with
// thousands separators passes.
TEST_P(UebertragungTest, AConverterRefusalNamesTheLineAndLeavesNothing)
{
    const auto ganz = [](const QString &feld) {
        return [feld](const QStringList &texte) { return ganzeZahl(texte.value(0), feld); };
    };
    struct Fall
    {
        const char *name;
        bool kopf;
        const char *meldung;
    };
    for (const Fall &fall : {Fall{"a line", false, "Position 1, Feld Menge: \"2,5\" ist keine ganze Zahl."},
                             Fall{"the header", true, "Feld Name: \"Kunde\" ist keine ganze Zahl."}}) {
        SCOPED_TRACE(fall.name);
        Uebertragung uebertragung = testuebertragung();
        if (fall.kopf)
            uebertragung.kopf << Feldzuordnung{.ziel = QStringLiteral("Vermerk"), .quellen = {QStringLiteral("Name")},
                                               .umwandlung = ganz(QStringLiteral("Feld Name"))};
        else
            uebertragung.zeilen[0].felder << Feldzuordnung{.ziel = QStringLiteral("Notiz"),
                                                           .quellen = {QStringLiteral("Menge")},
                                                           .umwandlung = ganz(QStringLiteral("Feld Menge"))};
        ASSERT_TRUE(quelle->kopf().findKey({4}));
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QString::fromUtf8(fall.meldung) + QStringLiteral("\nDer Beleg 4 wurde nicht angelegt."),
                              ui::ModalResult::Ok);
        EXPECT_FALSE(FolgebelegUebertragen(*quelle, uebertragung));
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), "0");
        EXPECT_TRUE(daten->zeilen(4).isEmpty());
        EXPECT_TRUE(geoeffnet.isEmpty());
    }
    EXPECT_EQ(ganzeZahl(QStringLiteral(" 1.000 "), QStringLiteral("Feld")), "1000");
    EXPECT_EQ(ganzeZahl(QString(), QStringLiteral("Feld")), QString());
    EXPECT_EQ(zahl(QStringLiteral("12,50"), QStringLiteral("Feld")), "12,5");
    EXPECT_THROW(zahl(QStringLiteral("viel"), QStringLiteral("Feld")), Uebertragungsfehler);
}

// The store refuses the second line: no target header, no line stays, the
// clerk reads that the document was not made, and no entry form opens. A
// target family nobody announced gets its own message.
TEST_P(UebertragungTest, AFailureMidwayLeavesNoTargetDocument)
{
    daten->schreibenAblehnen(QStringLiteral("ZZEILE"), QStringLiteral("Text"), QStringLiteral("Sack"),
                             QStringLiteral("Sack verboten"));
    ASSERT_TRUE(quelle->kopf().findKey({4}));
    {
        ScriptedDialogs dialoge;
        dialoge.answerMessage(QStringLiteral("Der Beleg 4 wurde nicht angelegt. Es wurde nichts gespeichert."),
                              ui::ModalResult::Ok);
        EXPECT_FALSE(FolgebelegUebertragen(*quelle, testuebertragung()));
        EXPECT_TRUE(dialoge.allAnswered());
        ASSERT_FALSE(dialoge.shown().empty());
        EXPECT_TRUE(dialoge.shown().back().text.contains(QStringLiteral("Sack verboten"))) << "the store's own word";
    }
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), "0");
    EXPECT_TRUE(daten->zeilen(4).isEmpty());
    EXPECT_TRUE(geoeffnet.isEmpty());

    Uebertragung unbekannt = testuebertragung();
    unbekannt.ziel = QStringLiteral("Nirgendwo");
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Die Belegart \"Nirgendwo\" ist nicht eingerichtet."), ui::ModalResult::Ok);
    EXPECT_FALSE(FolgebelegUebertragen(*quelle, unbekannt));
    EXPECT_TRUE(dialoge.allAnswered());
}

// The target as a family summing its lines' text into the header.
const Belegart &summenziel()
{
    static const Belegart art = [] {
        Belegart ziel = familie(QStringLiteral("ZKOPF"), QStringLiteral("ZZEILE"), QStringLiteral("VorschlagNr_15"));
        ziel.tabellen.positionssummen = {{.feld = QStringLiteral("Text"), .summe = QStringLiteral("Vermerk")}};
        return ziel;
    }();
    return art;
}

// Lines whose summed text is no number leave no header whose sum disagrees
// with them: the document is not made.
TEST_P(UebertragungTest, ALineNoSumCanReadLeavesNothing)
{
    familienAnmelden({{QStringLiteral("Testquelle"), quellfamilie}, {QStringLiteral("Testziel"), summenziel}});
    ASSERT_TRUE(quelle->kopf().findKey({4}));
    ScriptedDialogs dialoge;
    dialoge.answerMessage(QStringLiteral("Position 1: \"Kiste\" ist keine gültige Zahl!\nDer Beleg 4 wurde nicht "
                                         "angelegt."),
                          ui::ModalResult::Ok);
    EXPECT_FALSE(FolgebelegUebertragen(*quelle, testuebertragung()));
    EXPECT_TRUE(dialoge.allAnswered());
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")), "0");
    EXPECT_TRUE(daten->zeilen(4).isEmpty());
    EXPECT_TRUE(geoeffnet.isEmpty());
}

// A master's field by a source field: the row of the source's place in a
// table of places, by its order. No such row writes empty, or where the
// map says so leaves the target's master value.
TEST_P(UebertragungTest, AMastersFieldByTheSourcesText)
{
    daten->datenbank.createTable({.name = QStringLiteral("ORTE"),
                                  .fields = {{QStringLiteral("Nr"), db::FieldType::Long},
                                             {QStringLiteral("Ort"), db::FieldType::Alpha, 30},
                                             {QStringLiteral("Kreis"), db::FieldType::Alpha, 20}},
                                  .primaryKey = {QStringLiteral("Nr")}});
    daten->datenbank.execute(QStringLiteral("INSERT INTO \"ORTE\" VALUES (1, 'Hamburg-Altona', 'Altona'), "
                                            "(2, 'Kiel', '')"));
    const Stammfeld kreis{.tabelle = QStringLiteral("ORTE"), .ordnung = QStringLiteral("Ort"),
                          .feld = QStringLiteral("Kreis")};
    Stammfeld lassen = kreis;
    lassen.ohneTrefferLassen = true;
    Uebertragung uebertragung = testuebertragung();
    uebertragung.gleichnamig = false;
    uebertragung.zeilen.clear();
    uebertragung.kopf = {nachgeschlagen(QStringLiteral("Vermerk"), QStringLiteral("Ort"), kreis),
                         nachgeschlagen(QStringLiteral("Ware2"), QStringLiteral("Ort"), lassen)};
    struct Fall
    {
        const char *ort;
        const char *vermerk;
        const char *ware2;
    };
    ASSERT_TRUE(quelle->kopf().findKey({4}));
    for (const Fall &fall : {Fall{"Hamburg-Altona", "Altona", "Altona"}, Fall{"Kiel", "", ""},
                             Fall{"Lübeck", "", "Master"}, Fall{"", "", "Master"}}) {
        SCOPED_TRACE(fall.ort);
        quelle->kopf().edit();
        quelle->kopf().fieldByName(QStringLiteral("Ort")).setAsString(QString::fromUtf8(fall.ort));
        EXPECT_TRUE(FolgebelegUebertragen(*quelle, uebertragung));
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Vermerk\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")),
                  QString::fromUtf8(fall.vermerk));
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Ware2\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")),
                  QString::fromUtf8(fall.ware2));
        quelle->kopf().cancel();
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"ZKOPF\" WHERE \"BelegNr\" = 4"));
    }
}

// Lines the family makes itself follow the map in the same write and see
// the header it filled; their refusal leaves nothing of the document.
TEST_P(UebertragungTest, TheFamilysOwnLinesFollowTheMapInTheSameWrite)
{
    ASSERT_TRUE(quelle->kopf().findKey({4}));
    for (const bool ablehnen : {false, true}) {
        SCOPED_TRACE(ablehnen ? "refused" : "written");
        Uebertragung uebertragung = testuebertragung();
        uebertragung.zeilen.clear();
        uebertragung.danach = [ablehnen](Belegregister &ziel) {
            if (ablehnen)
                throw Uebertragungsfehler(QStringLiteral("Keine Ware."));
            db::Table &zeilen = *ziel.positionen();
            zeilen.append();
            zeilen.field(0).setValue(ziel.aktuelleNummer());
            zeilen.field(1).setValue(1);
            zeilen.fieldByName(QStringLiteral("Text")).setAsString(ziel.kopf().fieldByName(QStringLiteral("Vermerk")).asString());
            zeilen.post();
        };
        ScriptedDialogs dialoge;
        if (ablehnen)
            dialoge.answerMessage(QStringLiteral("Keine Ware.\nDer Beleg 4 wurde nicht angelegt."), ui::ModalResult::Ok);
        EXPECT_EQ(FolgebelegUebertragen(*quelle, uebertragung), !ablehnen);
        EXPECT_TRUE(dialoge.allAnswered());
        EXPECT_EQ(daten->wert(QStringLiteral("SELECT COUNT(*) FROM \"ZKOPF\" WHERE \"BelegNr\" = 4")),
                  ablehnen ? "0" : "1");
        EXPECT_EQ(daten->zeilen(4), ablehnen ? QStringList() : QStringList{QStringLiteral("1|aus Quelle||")});
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"ZKOPF\" WHERE \"BelegNr\" = 4"));
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"ZZEILE\" WHERE \"BelegNr\" = 4"));
    }
}

// A filling of the caller's own into the family announced under the name:
// the document made from that family's master under the number, opened.
TEST_P(UebertragungTest, AFillingOfItsOwnGoesIntoTheNamedFamily)
{
    EXPECT_TRUE(FolgebelegErstellen(QStringLiteral("Testziel"), daten->datenbank, 9, [](Belegregister &ziel) {
        db::Table &kopf = ziel.kopf();
        kopf.edit();
        kopf.fieldByName(QStringLiteral("Ort")).setAsString(QStringLiteral("Kiel"));
        kopf.post();
    }));
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Ort\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 9")), "Kiel");
    EXPECT_EQ(daten->wert(QStringLiteral("SELECT \"Geheim\" FROM \"ZKOPF\" WHERE \"BelegNr\" = 9")), "Ziel");
    EXPECT_EQ(geoeffnet, QStringList{QStringLiteral("BelegNr: 9")});
}

SPEICHER_TESTS(UebertragungTest);

// The two rules that make a number whole: halves to the even number, or
// away from zero; the rest to the nearer one either way.
TEST(Rundung, HalvesGoToTheEvenNumberOrAwayFromZero)
{
    struct Fall
    {
        double wert;
        double zurGeraden;
        double vonNullWeg;
    };
    for (const Fall &fall : {Fall{0.5, 0, 1}, Fall{1.5, 2, 2}, Fall{2.5, 2, 3}, Fall{-2.5, -2, -3}, Fall{2.49, 2, 2},
                             Fall{-0.51, -1, -1}, Fall{7, 7, 7}}) {
        SCOPED_TRACE(fall.wert);
        EXPECT_EQ(gerundet(fall.wert, Rundung::ZurGeraden), fall.zurGeraden);
        EXPECT_EQ(gerundet(fall.wert, Rundung::VonNullWeg), fall.vonNullWeg);
        EXPECT_EQ(ganzzahlig(fall.wert, QStringLiteral("Feld"), Rundung::VonNullWeg), qint64(fall.vonNullWeg));
    }
}

// A text as a target field stores it: cut to a text field's size, read in
// the user's format into numbers and dates, empty as null, and text that is
// no number left as text for the store to refuse.
TEST(Feldwert, TheTextAsTheTargetFieldStoresIt)
{
    using enum db::FieldType;
    struct Fall
    {
        db::FieldDef feld;
        QString text;
        QVariant wert;
    };
    const Fall faelle[] = {
        {{QStringLiteral("C6"), Alpha, 5}, QStringLiteral("Laptops"), QStringLiteral("Lapto")},
        {{QStringLiteral("S24"), Number}, QStringLiteral("1.234,5"), 1234.5},
        {{QStringLiteral("S24"), Number}, QStringLiteral(" "), QVariant()},
        {{QStringLiteral("S24"), Number}, QStringLiteral("viel"), QStringLiteral("viel")},
        {{QStringLiteral("Datum"), Date}, QStringLiteral("02.05.2024"), QDate(2024, 5, 2)},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(Feldwert(fall.feld, fall.text), fall.wert) << fall.text.toStdString();
}

} // namespace uebertragungstest
