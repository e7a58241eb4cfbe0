// The exchange contract over every table a clerk imports from or exports to
// the files of other systems: the file's layout holds the table's fields in
// order but the lock mark, which is this program's own. An exchange path
// adds its tables to the table below.
#include "support/Testspeicher.h"

#include "common/dienste/Austauschlayout.h"
#include "common/dienste/Datensatzsperre.h"
#include "masterdata/Tabellen.h"
#include "orders/Tabellen.h"
#include "platform/db/Schema.h"
#include "platform/db/Table.h"
#include "platform/files/TableCopy.h"

#include <QFile>

// A namespace of its own: the unity build puts it beside the family contract.
namespace austauschvertrag {

struct Austauschtabelle
{
    const char *pfad;
    const char *tabelle;
};

const Austauschtabelle austauschtabellen[] = {
    {"StammdatenKunden", "S_KUNDEN"},   {"StammdatenArtikel", "S_ARTIST"},   {"StammdatenWaren", "S_WARENN"},
    {"LogistikKoepfe", "Logistik"},     {"LogistikPositionen", "LogPos"},    {"RechnungenKoepfe", "RECHNUNG"},
    {"RechnungenPositionen", "ARTIKE"},
};

using Fall = std::tuple<Austauschtabelle, Speicher>;

class AustauschlayoutTest : public testing::TestWithParam<Fall>
{
protected:
    static void SetUpTestSuite()
    {
        masterdata::tabellenAnmelden();
        orders::tabellenAnmelden();
    }
    void SetUp() override
    {
        ohneServerUeberspringen(std::get<1>(GetParam()) == Speicher::PostgreSQL);
        const db::TableDef *gefunden = db::Schema::find(QString::fromLatin1(std::get<0>(GetParam()).tabelle));
        ASSERT_NE(gefunden, nullptr);
        def = *gefunden;
        for (const db::FieldDef &feld : def.fields) {
            if (feld.name.compare(Sperrfeld, Qt::CaseInsensitive) != 0)
                erwartet << feld.name;
        }
        speicher = std::make_unique<Testspeicher>(std::get<1>(GetParam()));
    }
    static QStringList namen(const db::TableDef &layout)
    {
        QStringList felder;
        for (const db::FieldDef &feld : layout.fields)
            felder << feld.name;
        return felder;
    }

    db::TableDef def;
    QStringList erwartet;
    std::unique_ptr<Testspeicher> speicher;
};

// The layout, a delimited file read in it, and the rows written for a file:
// the table's fields in order, without the lock mark.
TEST_P(AustauschlayoutTest, TheFileHoldsTheTablesFieldsButTheLockMark)
{
    EXPECT_EQ(namen(Austauschlayout(def)), erwartet);

    const QString datei = speicher->ordner.path() + QStringLiteral("/austausch.txt");
    {
        QFile text(datei);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(erwartet.join(u';').toLatin1() + "\r\n");
    }
    const std::unique_ptr<files::DelimitedSource> quelle = Austauschtext(datei, {}, def);
    EXPECT_EQ(namen(quelle->layout()), erwartet);
    EXPECT_EQ(files::firstNameMismatch(quelle->fieldNames(), files::layoutNames(quelle->layout())), std::nullopt) << "a file of the table's exchange layout";

    speicher->datenbank.createTable(def);
    db::Table tabelle(speicher->datenbank, def.name);
    tabelle.open();
    tabelle.append();
    for (const QString &schluessel : def.primaryKey)
        tabelle.fieldByName(schluessel).setValue(1);
    tabelle.post();
    const files::ForeignData daten = Austauschdaten(files::tableData(tabelle));
    EXPECT_EQ(namen(daten.definition), erwartet);
    ASSERT_EQ(daten.rows.size(), 1u);
    EXPECT_EQ(daten.rows.front().size(), erwartet.size());
}

std::string fallName(const testing::TestParamInfo<Fall> &info)
{
    return std::string(std::get<0>(info.param).pfad)
        + (std::get<1>(info.param) == Speicher::SQLite ? "_SQLite" : "_PostgreSQL");
}

INSTANTIATE_TEST_SUITE_P(Austauschpfade, AustauschlayoutTest,
                         testing::Combine(testing::ValuesIn(austauschtabellen),
                                          testing::Values(Speicher::SQLite, Speicher::PostgreSQL)),
                         fallName);

} // namespace austauschvertrag
