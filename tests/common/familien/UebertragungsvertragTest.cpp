// The engine's transfer contract over declared transfers: a target family
// that keeps counters of its lines (the single administrative document's
// boxes 3 and 5) or sums of line fields in its header has them stored by the
// transfer itself, before its entry form opens. A transfer into such a
// family adds its row to the table below.
#include "support/ModalForms.h"
#include "support/ScriptedDialogs.h"
#include "support/Testspeicher.h"

#include "atlas/AtlasNachbelege.h"
#include "atlas/Familien.h"
#include "atlas/Tabellen.h"
#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/belegart/Familien.h"
#include "common/dienste/Tabelle_S_PARAME.h"
#include "common/dienste/Tabellen.h"
#include "masterdata/Tabellen.h"
#include "orders/Familien.h"
#include "orders/Tabellen.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/db/Table.h"
#include "sad_export/Familien.h"
#include "sad_export/Tabellen.h"
#include "sad_import_transit/Familien.h"
#include "sad_import_transit/Tabellen.h"

// A namespace of its own: the unity build puts it beside the family contract.
namespace uebertragungsvertrag {

// A transfer from the current document of the source family's register
// into the target family, and what makes the source's document 1: four
// lines.
struct Vertragsuebertragung
{
    // Becomes the first half of the test's name through fallName, so it must be unique in the
    // table and hold only letters, digits and underscores.
    const char *name;
    // Source and target are given by name because this table exists before allesAnmelden has
    // registered any family; SetUp turns the names into Belegart pointers.
    const char *quelle;
    const char *ziel;
    bool (*uebertragen)(Belegregister &quelle);
    // Called at the end of SetUp, when the tables of both families exist, and has to write a
    // document numbered 1 with four lines, since the test looks up exactly that key and that
    // count.
    void (*beleg)(db::Database &datenbank);
};

// Writes one row through db::Table: append starts the row, the values are set by field name, and
// post stores it. Each call opens the table anew, so the rows of several tables can be written in
// turn.
void einfuegen(db::Database &datenbank, const QString &tabelle, const QList<std::pair<QString, QVariant>> &felder)
{
    db::Table t(datenbank, tabelle);
    t.open();
    t.append();
    for (const auto &[feld, wert] : felder)
        t.fieldByName(feld).setValue(wert);
    t.post();
}

// Four goods items with masses in the user's format, each with its first
// package.
void atlasBeleg(db::Database &datenbank)
{
    einfuegen(datenbank, QStringLiteral("AtlasKopf"), {{QStringLiteral("BelegNr"), 1}});
    // Pairs of Eigenmasse and Rohmasse, as text with a decimal comma. They add up to 11 and 13,5,
    // so a sum taken over the wrong one of the two columns would show.
    const char *massen[][2] = {{"1,5", "2"}, {"2", "2,5"}, {"3", "4"}, {"4,5", "5"}};
    for (int k = 1; k <= 4; ++k) {
        einfuegen(datenbank, QStringLiteral("AtlasWare"),
                  {{QStringLiteral("BelegNr"), 1},
                   {QStringLiteral("Pos"), k},
                   {QStringLiteral("WarenBez"), QStringLiteral("Ware %1").arg(k)},
                   {QStringLiteral("Eigenmasse"), QString::fromLatin1(massen[k - 1][0])},
                   {QStringLiteral("Rohmasse"), QString::fromLatin1(massen[k - 1][1])}});
        // WarenPos ties the package to the goods item whose Pos is k, while its own Pos stays 1 as
        // the item's only package. Anzahl runs from 1 to 4 with the items.
        einfuegen(datenbank, QStringLiteral("AtlasPackst"),
                  {{QStringLiteral("BelegNr"), 1},
                   {QStringLiteral("WarenPos"), k},
                   {QStringLiteral("Pos"), 1},
                   {QStringLiteral("Anzahl"), QString::number(k)}});
    }
}

const Vertragsuebertragung vertragsuebertragungen[] = {
    {"AtlasZurAusfuhranmeldung", "AtlasAusfuhranmeldung", "Ausfuhranmeldung", AtlasToEinheit, atlasBeleg},
    {"AtlasZurVersandanmeldung", "AtlasAusfuhranmeldung", "Versandanmeldung", AtlasToVersand, atlasBeleg},
    {"AtlasZumSpeditionsauftrag", "AtlasAusfuhranmeldung", "Speditionsauftrag", AtlasToVersandauftrag, atlasBeleg},
};

void allesAnmelden()
{
    common::tabellenAnmelden();
    masterdata::tabellenAnmelden();
    sad_export::tabellenAnmelden();
    sad_import_transit::tabellenAnmelden();
    atlas::tabellenAnmelden();
    orders::tabellenAnmelden();
    sad_export::familienAnmelden();
    sad_import_transit::familienAnmelden();
    atlas::familienAnmelden();
    orders::familienAnmelden();
}

using Fall = std::tuple<Vertragsuebertragung, Speicher>;

// Runs one declared transfer against one kind of store. The suite registers tables and families
// once, before the first SetUp looks any of them up by name; each test then gets a store of its
// own, with the tables of both families and the source document.
class UebertragungsvertragTest : public testing::TestWithParam<Fall>
{
protected:
    static void SetUpTestSuite() { allesAnmelden(); }
    void SetUp() override
    {
        ohneServerUeberspringen(std::get<1>(GetParam()) == Speicher::PostgreSQL);
        fall = std::get<0>(GetParam());
        quellart = familieNamens(QString::fromLatin1(fall.quelle));
        zielart = familieNamens(QString::fromLatin1(fall.ziel));
        // An unknown family name ends SetUp here, before the pointers are followed below;
        // GoogleTest then leaves out the test body but still calls TearDown, where resetting the
        // empty store pointer does nothing.
        ASSERT_TRUE(quellart && zielart);
        speicher = std::make_unique<Testspeicher>(std::get<1>(GetParam()));
        for (const Belegart *art : {quellart, zielart}) {
            for (const QString &tabelle : QStringList{art->tabellen.kopf} + art->zeilentabellen())
                tabelleAnlegen(tabelle);
            // The lists of other tables the entry form shows.
            for (const Eingabefeld &feld : art->eingabe.felder) {
                // Only fields that choose from a list name a further table to create. Several
                // fields, or both families, may name the same one; tabelleAnlegen creates it once.
                if (feld.art.art == Feldart::Auswahl)
                    tabelleAnlegen(feld.art.liste.tabelle);
            }
        }
        // These tables are created without rows; the fixture inserts only the parameter row and
        // the source document.
        for (const char *tabelle : {"S_KUNDEN", "S_LANDBZ", "S_PACKST"})
            tabelleAnlegen(QString::fromLatin1(tabelle));
        speicher->datenbank.createTable(Tabelle_S_PARAME());
        speicher->datenbank.execute(QStringLiteral("INSERT INTO \"S_PARAME\" (\"ID\") VALUES (1)"));
        // Comes last because it inserts into tables created above.
        fall.beleg(speicher->datenbank);
    }
    void TearDown() override { speicher.reset(); }

    // Passes over a name without a registered definition and a table that already exists, so
    // callers may hand in overlapping lists.
    void tabelleAnlegen(const QString &name)
    {
        const db::TableDef *def = db::Schema::find(name);
        if (def && !speicher->datenbank.tableExists(def->name))
            speicher->datenbank.createTable(*def);
    }
    // Values are bound to the question marks in order. Table and column names cannot be bound, so
    // callers put them into the text already quoted by tabelle and feld.
    QVariant wert(const QString &sql, const QVariantList &werte = {})
    {
        return db::Query::scalar(speicher->datenbank, sql, werte);
    }
    QString tabelle(const QString &name)
    {
        return speicher->datenbank.quote(speicher->datenbank.storeTableName(name));
    }
    // The table must be registered, as the definition found is used unchecked. Callers ask for
    // position 0, which they compare with the document number in header and line tables alike.
    QString feld(const QString &tabelle, int stelle)
    {
        return speicher->datenbank.quote(db::Schema::find(tabelle)->fields[stelle].name);
    }
    // The target's counters and sums as its header holds them, and as its
    // lines give them: "F5 4" and the like.
    std::pair<QStringList, QStringList> zaehler(qint64 nummer)
    {
        // Everything below is read by SQL from the store and not from the open form, so a value
        // that stands only in the form's memory does not count as stored.
        const QString kopf = zielart->tabellen.kopf;
        const QString zeilen = zielart->tabellen.positionen;
        const auto kopffeld = [&](const QString &name) {
            return wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(speicher->datenbank.quote(name), tabelle(kopf), feld(kopf, 0)),
                        {nummer});
        };
        const int anzahl = wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tabelle(zeilen), feld(zeilen, 0)),
                                {nummer})
                               .toInt();
        // Both lists grow in the same steps and order, so equal contents give equal text once
        // joined.
        QStringList gespeichert, erwartet;
        if (zielart->tabellen.vordruckzaehler) {
            for (const char *name : {"f3_1", "f3_2", "F5"})
                gespeichert << QStringLiteral("%1 %2").arg(QLatin1String(name), kopffeld(QString::fromLatin1(name)).toString().trimmed());
            // The first sheet takes one line and each further sheet three, in whole-number
            // division: 1 line gives 5 / 3 = 1, 4 lines give 8 / 3 = 2, and 5 lines give 9 / 3 =
            // 3.
            erwartet << QStringLiteral("f3_1 1") << QStringLiteral("f3_2 %1").arg((anzahl + 4) / 3)
                     << QStringLiteral("F5 %1").arg(anzahl);
        }
        // Adds up the line field here instead of in SQL, then writes both totals through the same
        // number formatting, so that they compare as text.
        for (const auto &summe : zielart->tabellen.positionssummen) {
            double zeilensumme = 0;
            db::Query abfrage(speicher->datenbank, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                       .arg(speicher->datenbank.quote(summe.feld), tabelle(zeilen),
                                                            feld(zeilen, 0)));
            abfrage.bind(0, nummer);
            for (abfrage.open(); !abfrage.eof(); abfrage.next())
                zeilensumme += abfrage.value(0).toDouble();
            gespeichert << QStringLiteral("%1 %2").arg(summe.summe).arg(kopffeld(summe.summe).toDouble());
            erwartet << QStringLiteral("%1 %2").arg(summe.summe).arg(zeilensumme);
        }
        return {gespeichert, erwartet};
    }

    Vertragsuebertragung fall{};
    const Belegart *quellart = nullptr;
    const Belegart *zielart = nullptr;
    std::unique_ptr<Testspeicher> speicher;
};

// The counters and sums stand in the new document's header as its lines
// give them when its entry form opens, before the form could store them.
TEST_P(UebertragungsvertragTest, TheTransferStoresTheTargetsCountersAndLineSums)
{
    // Without counters or sums zaehler returns two empty lists, which are equal, and the
    // comparison at the end would pass having tested nothing.
    ASSERT_TRUE(zielart->tabellen.vordruckzaehler || !zielart->tabellen.positionssummen.isEmpty())
        << "a row for a target without counters or sums";
    Belegregister quelle(*quellart, speicher->datenbank);
    quelle.oeffnen();
    ASSERT_TRUE(quelle.kopf().findKey({1}));
    std::pair<QStringList, QStringList> beimOeffnen;
    // Stays -1 if the form never opens, which the count of four below then reports.
    int zeilen = -1;
    ModalForms formulare;
    // Has to be registered before the transfer starts, because the form opens inside that call and
    // the values must be read while it stands open.
    formulare.whenShown<Belegformular>([&](Belegformular &form) {
        // The new document's number is taken from the form, since the test does not choose it.
        const qint64 nummer = form.regie().regie().aktuelleNummer();
        beimOeffnen = zaehler(nummer);
        zeilen = wert(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                          .arg(tabelle(zielart->tabellen.positionen), feld(zielart->tabellen.positionen, 0)),
                      {nummer})
                     .toInt();
        // Set only after the values are read; it ends the form so that the transfer can return to
        // the test.
        form.setModalResult(ui::ModalResult::Cancel);
    });
    {
        ScriptedDialogs keineFrage;
        EXPECT_TRUE(fall.uebertragen(quelle));
    }
    EXPECT_TRUE(formulare.allShown());
    EXPECT_EQ(zeilen, 4);
    // For a target with counters and four lines the expected text begins "f3_1 1, f3_2 2, F5 4";
    // joined to one string, a mismatch shows all values at once.
    EXPECT_EQ(beimOeffnen.first.join(QStringLiteral(", ")).toStdString(),
              beimOeffnen.second.join(QStringLiteral(", ")).toStdString());
}

// Joins transfer and store, as in AtlasZurVersandanmeldung_SQLite, which keeps the names of all
// combinations apart.
std::string fallName(const testing::TestParamInfo<Fall> &info)
{
    return std::string(std::get<0>(info.param).name)
        + (std::get<1>(info.param) == Speicher::SQLite ? "_SQLite" : "_PostgreSQL");
}

// Combines each row of the table with both stores: three transfers give six tests, and a new row
// adds two.
INSTANTIATE_TEST_SUITE_P(Uebertragungen, UebertragungsvertragTest,
                         testing::Combine(testing::ValuesIn(vertragsuebertragungen),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace uebertragungsvertrag
