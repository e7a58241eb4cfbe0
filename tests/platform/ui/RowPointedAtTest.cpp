// The row a clerk points at is the record the next action takes, whatever
// moved the rows around it since they were read: a new row the move drops
// (nothing typed into it, or a key typed and taken back), a line held until
// changed, another workstation's insert or delete above. A large list: the
// cursor holds fewer rows than the grid shows, so a move reads the store.
#include "Interaction.h"

#include "support/PointingWays.h"
#include "support/Testspeicher.h"
#include "support/ZweiterArbeitsplatz.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace interaction;

namespace {

const QStringList codes{QStringLiteral("BA"), QStringLiteral("BX"), QStringLiteral("CT"), QStringLiteral("DR"),
                        QStringLiteral("FA"), QStringLiteral("KI"), QStringLiteral("PA"), QStringLiteral("SA"),
                        QStringLiteral("TU"), QStringLiteral("VG")};

class RowPointedAt : public SpeicherTest<Testspeicher>
{
protected:
    void SetUp() override
    {
        SpeicherTest::SetUp();
        db::TableDef kinds;
        kinds.name = QStringLiteral("Arten");
        kinds.fields = {{QStringLiteral("Code"), db::FieldType::Alpha, 3}, {QStringLiteral("Text"), db::FieldType::Alpha, 20}};
        kinds.primaryKey = {QStringLiteral("Code")};
        daten->datenbank.createTable(kinds);
    }

    void TearDown() override
    {
        window.reset();
        source.reset();
        table.reset();
        SpeicherTest::TearDown();
    }

    // The codes stored, the grid shown on `on`.
    void showGrid(const QString &on)
    {
        window.reset();
        source.reset();
        table.reset();
        daten->datenbank.execute(QStringLiteral("DELETE FROM \"Arten\""));
        for (const QString &code : codes)
            daten->zeileEinfuegen(QStringLiteral("Arten"), {{QStringLiteral("Code"), code}});
        window = std::make_unique<QWidget>();
        table = std::make_unique<db::Table>(daten->datenbank, QStringLiteral("Arten"));
        table->setWindowRows(2);
        table->setEmptyAdditionsDropped(true);
        table->open();
        source = std::make_unique<db::DataSource>(table.get());
        grid = new ui::DataGrid(window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(grid);
        grid->setColumns({{QStringLiteral("Code"), QStringLiteral("Code"), 60}, {QStringLiteral("Text"), QStringLiteral("Text"), 120}});
        grid->setDataSource(source.get());
        grid->setRowSelect(true);
        window->resize(300, grid->horizontalHeader()->sizeHint().height() + 14 * grid->verticalHeader()->defaultSectionSize() + 40);
        showActive(*window);
        EXPECT_TRUE(table->locate(QStringLiteral("Code"), {on}));
        settle();
        grid->setFocus();
    }

    void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    int rowOf(const QString &code)
    {
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->cellText(row, 0) == code)
                return row;
        }
        return -1;
    }

    QStringList storedCodes()
    {
        QStringList stored;
        db::Query query(daten->datenbank, QStringLiteral("SELECT \"Code\" FROM \"Arten\" ORDER BY 1"));
        for (query.open(); !query.eof(); query.next())
            stored << query.value(0).toString();
        return stored;
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<db::Table> table;
    std::unique_ptr<db::DataSource> source;
    ui::DataGrid *grid = nullptr;
};

// Each way of pointing from the row the list stands on at a row above or
// below, after each thing that moves the rows around meanwhile: the record
// is the one pointed at, highlighted; a double click hands it on; deleted,
// it alone goes.
TEST_P(RowPointedAt, IsTheRecordTheActionTakesWhateverMovedTheRowsAround)
{
    struct Meanwhile
    {
        const char *name;
        const char *on;   // the record the list stands on before
        std::function<void()> happen;
    };
    const auto plus = [this] {
        table->insert();
        settle();
    };
    const QList<Meanwhile> meanwhile{
        {"\"+\", nothing typed", "DR", plus},
        {"\"+\", a key typed and taken back", "DR",
         [this, plus] {
             plus();
             db::Field &text = table->fieldByName(QStringLiteral("Text"));
             text.setAsString(QStringLiteral("x"));
             text.setAsString(QString());
         }},
        {"a line held until changed below the last", "VG",
         [this] {
             table->append();
             table->holdUntilChanged();
             grid->lineAdded();
             settle();
         }},
        {"another workstation's insert above", "DR",
         [this] {
             ZweiterArbeitsplatz(daten->datenbank).datenbank().execute(
                 QStringLiteral("INSERT INTO \"Arten\" (\"Code\") VALUES ('CA')"));
         }},
        {"another workstation's delete above", "DR",
         [this] {
             ZweiterArbeitsplatz(daten->datenbank).datenbank().execute(
                 QStringLiteral("DELETE FROM \"Arten\" WHERE \"Code\" = 'CT'"));
         }},
    };
    QList<pointing::Way> ways = pointing::ways();
    ways << pointing::Way{"a double click", [](ui::DataGrid &grid, int, int to, const QString &) {
                              const QPoint at = pointing::cellPoint(grid, to, 0);
                              windowsystem::click(grid.viewport(), at);
                              QMouseEvent twice(QEvent::MouseButtonDblClick, at, grid.viewport()->mapToGlobal(at),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                              QApplication::sendEvent(grid.viewport(), &twice);
                              QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at),
                                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                              QApplication::sendEvent(grid.viewport(), &release);
                              QApplication::processEvents();
                          }};
    for (const Meanwhile &before : meanwhile) {
        for (const QString target : {QStringLiteral("BX"), QStringLiteral("KI"), QStringLiteral("SA")}) {
            for (const pointing::Way &way : ways) {
                showGrid(QString::fromLatin1(before.on));
                before.happen();
                const int from = grid->currentIndex().row();
                const int to = rowOf(target);
                ASSERT_GE(to, 0);
                // The ways that point only downwards, from the row the list stands on.
                const bool mouse = QByteArray(way.name).contains("click") || QByteArray(way.name).contains("press");
                if (to < from && !mouse)
                    continue;
                SCOPED_TRACE(std::string(before.name) + ", " + way.name + " on " + target.toStdString());
                QString handedOn;
                QObject::connect(grid, &ui::DataGrid::recordDoubleClicked, grid, [&] {
                    handedOn = table->fieldByName(QStringLiteral("Code")).asString();
                });
                way.point(*grid, from, to, target);
                settle();
                // A drag ends on the row under the mouse as the rows stand
                // then: the new row went as the drag left it.
                const QString meant = QByteArray(way.name).contains("drag") ? grid->cellText(to, 0) : target;
                EXPECT_EQ(table->fieldByName(QStringLiteral("Code")).asString(), meant);
                EXPECT_EQ(grid->cellText(grid->currentIndex().row(), 0), meant) << "highlighted";
                EXPECT_EQ(grid->currentIndex().row(), grid->currentRecordRow());
                if (QByteArray(way.name) == "a double click")
                    EXPECT_EQ(handedOn, target);
                QStringList left = storedCodes();
                left.removeOne(meant);
                table->remove();
                EXPECT_EQ(storedCodes(), left);
            }
        }
    }
}

SPEICHER_TESTS(RowPointedAt);

} // namespace
