/*
 * Shows the caption table S_SP in an editable grid with one column per language. The form opens
 * its own table on the given database and feeds the grid through a data source. Closing with OK
 * posts the pending row; any other close result reaches formClose, which cancels it. The column
 * titles come from the same mapping, S_SP_Spalte, that turns a language code into a column name.
 */
#include "Tfrmuebersetzungen.h"

#include "common/dienste/TSR_dbGrid.h"
#include "common/dienste/Tabelle_S_SP.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/PostErrors.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Tfrmuebersetzungen::Tfrmuebersetzungen(QWidget *parent)
    : Tfrmuebersetzungen(db::Database::alias(QStringLiteral("Z_Tavero")), parent)
{
}

// Searches backwards: for each language code it asks S_SP_Spalte for the column and compares that
// with the field, ignoring case, so "d" and "D" get the same title. A field that belongs to none
// of the five codes is returned unchanged and serves as its own title.
QString Tfrmuebersetzungen::spaltenTitel(const QString &feld)
{
    const QList<std::pair<QString, QString>> sprachen = {
        {QStringLiteral("D"), QStringLiteral("Deutsch")},      {QStringLiteral("E"), QStringLiteral("Englisch")},
        {QStringLiteral("F"), QStringLiteral("Französisch")},  {QStringLiteral("P"), QStringLiteral("Portugisisch")},
        {QStringLiteral("S"), QStringLiteral("Spanisch")},
    };
    for (const auto &[kennzeichen, titel] : sprachen) {
        if (S_SP_Spalte(kennzeichen).compare(feld, Qt::CaseInsensitive) == 0)
            return titel;
    }
    return feld;
}

Tfrmuebersetzungen::Tfrmuebersetzungen(db::Database &daten, QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmuebersetzungen"));
    setWindowTitle(QStringLiteral("Übersetzungen"));
    resize(584, 543);

    Table1 = new db::Table(daten, QStringLiteral("S_SP"), this);
    ui::showPostErrors(*Table1);
    // Throwing Abort before the insert stops a new row from being created, whichever control asks
    // for it. The handler is added before the table opens, so there is no moment without it.
    Table1->beforeInsert.add([](db::Table &) { throw db::Abort(); });
    Table1->open();
    DataSource1 = new db::DataSource(Table1, this);

    DBGrid1 = new TSR_dbGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setReadOnly(false);
    QList<ui::GridColumn> spalten;
    spalten << ui::GridColumn{QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"), 0, true};
    // These are column names of the table, not language codes; the title is looked up and need not
    // start with the column's letter.
    for (const QString &feld : {QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"),
                               QStringLiteral("s")})
        spalten << ui::GridColumn{feld, spaltenTitel(feld)};
    DBGrid1->setColumns(spalten);
    DBGrid1->setDataSource(DataSource1);

    btnOK = new QPushButton(QStringLiteral("OK"), body());
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnAbbruch = new QPushButton(QStringLiteral("Abbruch"), body());
    btnAbbruch->setObjectName(QStringLiteral("btnAbbruch"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbruch);
    auto *layout = new QVBoxLayout(body());
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(knoepfe);

    // OK stores the row, and keeps the clerk here while the write is
    // refused; "Abbruch" drops it.
    postOnClose(Table1);
    setStoresOnCancel(false);
    setButtonResult(btnOK, ui::ModalResult::Ok);
    setButtonResult(btnAbbruch, ui::ModalResult::Cancel);
}

// The table closes after the controls are gone; nothing may answer it then.
Tfrmuebersetzungen::~Tfrmuebersetzungen()
{
    // This body runs before the base class deletes the child widgets, so the grid still exists
    // here and can be detached.
    DBGrid1->setDataSource(nullptr);
}

// Any result other than OK counts as dropping the row, so a window closed without a button behaves
// like "Abbruch". The base class handles the close first.
void Tfrmuebersetzungen::formClose(int modalResult)
{
    ui::Form::formClose(modalResult);
    if (modalResult != ui::ModalResult::Ok)
        Table1->cancel();
}
