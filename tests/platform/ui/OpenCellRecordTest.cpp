// What is typed into an open cell belongs to the record it was typed for:
// the rows read anew (the card resized, records added or taken around it by
// another workstation) keep the cell on that record's row, and where the
// list comes to stand on another record the text goes into none.
#include "CellCard.h"

#include "support/RecordingDialogs.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace interaction;

namespace {

class OpenCellRecord : public CellLeaving
{
protected:
    // Customers 1, 2 and 11 to 60: more than the list shows.
    void customersAnew()
    {
        database->execute(QStringLiteral("DELETE FROM \"Kunden\""));
        addCustomers(2);
        db::Transaction transaction(*database);
        for (int i = 11; i <= 60; ++i)
            database->execute(QStringLiteral("INSERT INTO \"Kunden\" (\"Nummer\", \"Name\") VALUES (?, ?)"),
                              {i, QStringLiteral("Kunde%1").arg(i)});
        transaction.commit();
        customers->refresh();
    }

    // The card shown on customer 12, the fourth row of its list, "Neu"
    // typed into its name cell.
    void typeForCustomer12(CellCard &card)
    {
        card.resize(480, 480);
        showActive(card);
        customers->first();
        QApplication::processEvents();
        customers->moveBy(3);
        QApplication::processEvents();
        ASSERT_EQ(card.list->currentRecordRow(), 3);
        ASSERT_TRUE(openCell(*card.list, nameColumn));
        typeText(QStringLiteral("Neu"));
        stores = 0;
    }

    // Another workstation's statement, and the list's customers read anew.
    Way elsewhere(const char *name, const QString &sql)
    {
        return {name, [this, sql](CellCard &) {
                    workstation->execute(sql);
                    customers->refresh();
                }};
    }

    int namedNeu() { return db::Query::scalar(*database, QStringLiteral("SELECT COUNT(*) FROM \"Kunden\" WHERE \"Name\" = 'Neu'")).toInt(); }
};

// Made smaller or larger, or read anew with customers before it deleted or
// added elsewhere, the list keeps the open cell on customer 12's row with
// "Neu" and the focus in it; closing the card stores it into customer 12.
TEST_F(OpenCellRecord, AnOpenCellStaysOnItsRecordThroughAResizeAndARefill)
{
    const QList<Way> ways = {
        {"the card made smaller", [](CellCard &card) { card.resize(480, 330); }},
        {"the card made larger", [](CellCard &card) { card.resize(480, 900); }},
        elsewhere("the customers before it deleted elsewhere", QStringLiteral("DELETE FROM \"Kunden\" WHERE \"Nummer\" < 12")),
        elsewhere("customers added before it elsewhere",
                  QStringLiteral("INSERT INTO \"Kunden\" (\"Nummer\", \"Name\") VALUES (5, 'Kunde5')")),
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        customersAnew();
        CellCard card(*customers);
        typeForCustomer12(card);
        const int rowsBefore = card.list->rowCount();
        RecordingDialogs dialogs;
        way.act(card);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
        EXPECT_TRUE(card.list->editorOpen());
        auto *editor = qobject_cast<QLineEdit *>(focused());
        ASSERT_TRUE(editor && card.list->isAncestorOf(editor)) << "rows " << rowsBefore << " -> " << card.list->rowCount();
        EXPECT_EQ(editor->text(), QStringLiteral("Neu"));
        EXPECT_EQ(customers->fieldByName(QStringLiteral("Nummer")).asInteger(), 12);
        EXPECT_EQ(card.list->indexAt(editor->geometry().center()).row(), card.list->currentRecordRow());
        card.closeItem->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(card.isVisible());
        EXPECT_EQ(stored(QStringLiteral("Name"), 12).toString(), QStringLiteral("Neu"));
        EXPECT_EQ(namedNeu(), 1);
    }
}

// The list standing on another customer (moved there, or customer 12
// deleted elsewhere): what was typed for customer 12 goes into no other
// customer, and the clerk is told once that it was not taken.
TEST_F(OpenCellRecord, TextTypedForARecordGoesIntoNoOtherOne)
{
    const QList<Way> ways = {
        {"the list moved to another customer", [this](CellCard &) { customers->findKey({40}); }},
        elsewhere("customer 12 deleted elsewhere", QStringLiteral("DELETE FROM \"Kunden\" WHERE \"Nummer\" = 12")),
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        customersAnew();
        CellCard card(*customers);
        typeForCustomer12(card);
        {
            RecordingDialogs dialogs;
            way.act(card);
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_EQ(dialogs.messages.join(u'|').toStdString(),
                      "Die Eingabe 'Neu' für das Feld 'Name' wurde nicht übernommen: Die Liste steht inzwischen auf "
                      "einem anderen Datensatz.");
        }
        RecordingDialogs dialogs;
        press(Qt::Key_Tab);
        card.closeItem->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(card.isVisible());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
        EXPECT_EQ(namedNeu(), 0);
        EXPECT_EQ(stored(QStringLiteral("Name"), 40).toString(), QStringLiteral("Kunde40"));
        EXPECT_EQ(stored(QStringLiteral("Name"), 13).toString(), QStringLiteral("Kunde13"));
    }
}

// Lines of a document whose numbers move (one deleted elsewhere, the line
// after it renumbered into its place), the open cell typed into for line 2:
// the line now numbered 2 takes nothing of it, and the clerk is told once.
TEST_F(OpenCellRecord, ALineRenumberedUnderAnOpenCellTakesNothingTypedForAnother)
{
    db::TableDef def;
    def.name = QStringLiteral("Zeilen");
    def.fields = {{QStringLiteral("Beleg"), db::FieldType::Long},
                  {QStringLiteral("Pos"), db::FieldType::Long},
                  {QStringLiteral("Text"), db::FieldType::Alpha, 20}};
    def.primaryKey = {QStringLiteral("Beleg"), QStringLiteral("Pos")};
    database->createTable(def);
    for (const auto &[pos, text] : {std::pair{1, "eins"}, {2, "zwei"}, {3, "drei"}})
        database->execute(QStringLiteral("INSERT INTO \"Zeilen\" (\"Beleg\", \"Pos\", \"Text\") VALUES (1, ?, ?)"), {pos, QString::fromLatin1(text)});
    const auto text = [this](int pos) {
        return db::Query::scalar(*database, QStringLiteral("SELECT \"Text\" FROM \"Zeilen\" WHERE \"Pos\" = ?"), {pos})
            .toString();
    };
    db::Table lines(*database, QStringLiteral("Zeilen"));
    lines.setKeyMoves(true);
    lines.open();
    db::DataSource source(&lines);
    ui::Form form;
    auto *grid = new ui::DataGrid(form.body());
    (new QVBoxLayout(form.body()))->addWidget(grid);
    grid->setColumns({{QStringLiteral("Pos"), QStringLiteral("Pos"), 0, true}, {QStringLiteral("Text"), QStringLiteral("Text")}});
    grid->setDataSource(&source);
    grid->setReadOnly(false);
    form.postOnClose(&lines);
    showActive(form);
    lines.first();
    lines.next();
    QApplication::processEvents();
    ASSERT_TRUE(openCell(*grid, 1));
    typeText(QStringLiteral("Neu"));
    {
        RecordingDialogs dialogs;
        workstation->execute(QStringLiteral("DELETE FROM \"Zeilen\" WHERE \"Pos\" = 2"));
        workstation->execute(QStringLiteral("UPDATE \"Zeilen\" SET \"Pos\" = 2 WHERE \"Pos\" = 3"));
        lines.refresh();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(dialogs.messages.join(u'|').toStdString(),
                  "Die Eingabe 'Neu' für das Feld 'Text' wurde nicht übernommen: Die Liste steht inzwischen auf "
                  "einem anderen Datensatz.");
    }
    RecordingDialogs dialogs;
    form.setModalResult(ui::ModalResult::Cancel);
    QApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
    EXPECT_EQ(text(1), QStringLiteral("eins"));
    EXPECT_EQ(text(2), QStringLiteral("drei"));
}

} // namespace
