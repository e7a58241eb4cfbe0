#pragma once

// A card of customers with a list typed into, and the fixture of the tests
// that leave one of its cells.
#include "DataFixture.h"
#include "Interaction.h"
#include "support/GridCell.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PostErrors.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

// A card of customers: the appointment box, the list typed into (the name
// and the amount, which takes only a number), OK and Abbrechen (Enter and
// Esc), "&Schließen", "&Speichern", a speed button that stores and a list
// of the same customers only read. Its close stores the customer, or
// (`storing` false) its cancel takes nothing, as a dialog's.
class CellCard : public ui::Form
{
public:
    explicit CellCard(db::Table &table, bool storing = true) : source(&table)
    {
        auto *layout = new QVBoxLayout(body());
        appointment = new ui::DataEdit(QStringLiteral("DBEdit4"), &source, QStringLiteral("Termin"), body());
        list = new ui::DataGrid(body());
        list->setColumns({{QStringLiteral("Nummer"), QStringLiteral("Nummer"), 0, true},
                          {QStringLiteral("Name"), QStringLiteral("Name")},
                          {QStringLiteral("Betrag"), QStringLiteral("Betrag")}});
        list->setDataSource(&source);
        list->setReadOnly(false);
        store = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Speichern"), body());
        ok = new QPushButton(QStringLiteral("OK"), body());
        cancel = new QPushButton(QStringLiteral("Abbrechen"), body());
        overview = new ui::DataGrid(body());
        overview->setDataSource(&source);
        for (QWidget *w : std::initializer_list<QWidget *>{appointment, list, store, ok, cancel, overview})
            layout->addWidget(w);
        setButtonResult(ok, ui::ModalResult::Ok);
        setButtonResult(cancel, ui::ModalResult::Cancel);
        setDefaultButton(ok);
        setCancelButton(cancel);
        closeItem = ui::addMenuItem(menuBar(), QStringLiteral("Schliessen1"), QStringLiteral("&Schließen"));
        QObject::connect(closeItem, &QAction::triggered, this, [this] { setModalResult(ui::ModalResult::Cancel); });
        saveItem = ui::addMenuItem(menuBar(), QStringLiteral("Speichern1"), QStringLiteral("&Speichern"));
        QObject::connect(saveItem, &QAction::triggered, this, [this] { postPendingRecords(); });
        QObject::connect(store, &QAbstractButton::clicked, this, [this] { postPendingRecords(); });
        if (storing)
            postOnClose(&table);
        ui::showPostErrors(table);
    }

    // A failed store drops the record's changes and closes all the same.
    bool closesDespite = false;

    db::DataSource source;
    ui::DataEdit *appointment;
    ui::DataGrid *list;
    ui::SpeedButton *store;
    QPushButton *ok;
    QPushButton *cancel;
    ui::DataGrid *overview;
    QAction *closeItem;
    QAction *saveItem;

protected:
    bool closeDespiteFailedPost() override
    {
        if (closesDespite)
            source.dataSet()->cancel();
        return closesDespite;
    }
};

// A way the clerk closes the card or acts on it with a cell open.
struct Way
{
    const char *name;
    std::function<void(CellCard &)> act;
};

inline constexpr int nameColumn = 1;
inline constexpr int amountColumn = 2;

class CellLeaving : public DataTest
{
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        addCustomers(2);
        customers = open(QStringLiteral("Kunden"));
        posts = customers->afterPost.add([this](db::Table &) { ++stores; });
        workstation = std::make_unique<db::Database>(QStringLiteral("UiTest"));
        workstation->setPath(folder.path());
        workstation->open();
    }

    void TearDown() override { posts.remove(); }

    // The card shown on customer 1, the appointment typed into, then the
    // cell of that column opened and the text typed into it.
    void typeIntoCell(CellCard &card, int column, const QString &text)
    {
        interaction::showActive(card);
        customers->first();
        card.appointment->setFocus();
        card.appointment->selectAll();
        interaction::typeText(QStringLiteral("Termin"));
        QApplication::processEvents();
        ASSERT_TRUE(openCell(*card.list, column));
        interaction::typeText(text);
        stores = 0;
    }

    // Another workstation takes customer 1 into edit at once, or says why not.
    QString lockedFor()
    {
        db::Table other(*workstation, QStringLiteral("Kunden"));
        other.open();
        if (!other.findKey({1}))
            return QStringLiteral("not found");
        try {
            other.edit();
        } catch (const db::DatabaseError &error) {
            return error.message();
        }
        other.cancel();
        return {};
    }

    std::unique_ptr<db::Table> customers;
    std::unique_ptr<db::Database> workstation;
    db::Subscription posts;
    int stores = 0;
};
