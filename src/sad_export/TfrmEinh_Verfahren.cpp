/*
 * Shows the code table of one sub-field of box 37, either for upkeep or to pick a code. The
 * constructor builds the controls, binds them to Table1 and opens it; codeWaehlen turns the same
 * form into a picker by showing Panel1 and running it modally. Two routes lead there and differ in
 * how they set the starting row: waehleCode locates the code in any case, VerfahrenscodeAusTabelle
 * goes through aufCodeStellen. Both create a fresh form for each pick and drop it afterwards.
 */
#include "sad_export/TfrmEinh_Verfahren.h"

#include "common/dienste/DatensatzLoeschen.h"
#include "common/dienste/Programmzustand.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/eingabe/Datensatznavigator.h"

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PostErrors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QList<Navigatorknopf> navigatorKnoepfe{
    {u"nbFirst"_s, u"|<"_s, u"Erster Datensatz"_s},
    {u"nbPrior"_s, u"<"_s, u"Vorheriger Datensatz"_s},
    {u"nbNext"_s, u">"_s, u"Nächster Datensatz"_s},
    {u"nbLast"_s, u">|"_s, u"Letzter Datensatz"_s},
    {u"nbInsert"_s, u"+"_s, u"Datensatz einfügen"_s},
    {u"nbDelete"_s, u"-"_s, u"Datensatz löschen"_s},
    {u"nbEdit"_s, u"Bearbeiten"_s, u"Datensatz bearbeiten"_s},
};

} // namespace

TfrmEinh_Verfahren::TfrmEinh_Verfahren(int unterfeld, QWidget *parent) : ui::Form(parent)
{
    // The number goes into the object name as well as the table name, so the forms of the two
    // sub-fields can be told apart by name.
    setObjectName(QStringLiteral("frmEinh_Verfahren%1").arg(unterfeld));
    setWindowTitle(unterfeld == 1 ? QStringLiteral("Verfahren für Einheitspapiere 1. Unterfeld")
                                  : QStringLiteral("Verfahren für Einheitspapiere 2. Unterfeld"));
    resize(560, 420);

    // Sub-field 1 opens S_Einheit37_1, sub-field 2 opens S_Einheit37_2; the number is put in
    // unchecked, so it has to be one for which a table exists.
    Table1 = new db::Table(db::Database::alias(QStringLiteral("Z_Tavero")),
                           QStringLiteral("S_Einheit37_%1").arg(unterfeld), this);
    Table1->setObjectName(QStringLiteral("Table1"));
    // Hooked up before the table is opened, so it is in place for the first post.
    ui::showPostErrors(*Table1);
    DataSource1 = new db::DataSource(Table1, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));

    QAction *schliessen = ui::addMenuItem(menuBar(), QStringLiteral("mnuSchliessen"), QStringLiteral("Schließen"));
    connect(schliessen, &QAction::triggered, this, [this] { setModalResult(ui::ModalResult::Cancel); });
    // Esc is "Schließen" in both sub-fields' tables.
    setEscapeCloses(true);

    DBGrid1 = new TSR_dbGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setColumns({{QStringLiteral("Code"), QStringLiteral("Code"), 90},
                         {QStringLiteral("Bezeichnung"), QStringLiteral("Bezeichnung"), 400}});
    // Rows are only chosen in the grid; changes go through the edit and the memo below it.
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(DataSource1);

    DBNavigator1 = new QWidget(body());
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *leiste = new QHBoxLayout(DBNavigator1);
    leiste->setContentsMargins(0, 0, 0, 0);
    auto *navigator = new Datensatznavigator(navigatorKnoepfe, *Table1, DBNavigator1, leiste);
    // These three buttons run the form's own methods, which also place the focus or hand the
    // deletion to DatensatzLoeschen.
    navigator->hinzufuegen = [this] { Einfuegen(); };
    navigator->loeschen = [this] { Loeschen(); };
    navigator->bearbeiten = [this] { Bearbeiten(); };
    leiste->addStretch();

    auto *codeLabel = new QLabel(QStringLiteral("Code"), body());
    DBEdit1 = new ui::DataEdit(QStringLiteral("DBEdit1"), DataSource1, QStringLiteral("Code"), body());
    auto *bezeichnungLabel = new QLabel(QStringLiteral("Bezeichnung"), body());
    DBMemo1 = new ui::DataMemo(QStringLiteral("DBMemo1"), DataSource1, QStringLiteral("Bezeichnung"), body());
    DBMemo1->setMaximumHeight(80);
    codeLabel->setBuddy(DBEdit1);
    bezeichnungLabel->setBuddy(DBMemo1);

    Panel1 = new QWidget(body());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *abbrechen = new QPushButton(QStringLiteral("Abbrechen"), Panel1);
    abbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    auto *uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), Panel1);
    uebernehmen->setObjectName(QStringLiteral("btnUebernehmen"));
    // In a dialog an auto-default button reacts to Enter, which would end the form while a code is
    // being typed.
    for (QPushButton *knopf : {abbrechen, uebernehmen})
        knopf->setAutoDefault(false);
    btnAbbrechen = abbrechen;
    btnUebernehmen = uebernehmen;
    auto *panel = new QHBoxLayout(Panel1);
    panel->addWidget(abbrechen);
    panel->addStretch();
    panel->addWidget(uebernehmen);
    // Upkeep is the starting state; codeWaehlen shows the panel.
    Panel1->setVisible(false);
    setButtonResult(btnAbbrechen, ui::ModalResult::Cancel);
    setButtonResult(btnUebernehmen, ui::ModalResult::Ok);

    auto *layout = new QVBoxLayout(body());
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(DBNavigator1);
    layout->addWidget(codeLabel);
    layout->addWidget(DBEdit1);
    layout->addWidget(bezeichnungLabel);
    layout->addWidget(DBMemo1);
    layout->addWidget(Panel1);

    // A double click takes over the row only in pick mode, and by clicking the button it ends the
    // form with the same result as "Übernehmen".
    connect(DBGrid1, &ui::DataGrid::recordDoubleClicked, this, [this] {
        if (!Panel1->isHidden())
            btnUebernehmen->click();
    });
    ui::applyAppearance(this, Erscheinungsbild(), ui::LabelFont::MasterData);
    // A row that was inserted but never filled in is dropped on closing and not posted as an empty
    // code.
    postOnClose(Table1, ui::UntouchedRecord::Dropped);
    // Opened last, when grid, edits and closing rule are already attached.
    Table1->open();
}

TfrmEinh_Verfahren::~TfrmEinh_Verfahren()
{
    // Whatever could not be posted while the form was open is dropped.
    Table1->cancel();
    Table1->close();
}

void TfrmEinh_Verfahren::Einfuegen()
{
    DBEdit1->setFocus();
    Table1->insert();
}

void TfrmEinh_Verfahren::Loeschen()
{
    DatensatzLoeschen(*Table1);
}

// An empty table has no row to edit, so a new one is appended; the button thus works for the very
// first code too.
void TfrmEinh_Verfahren::Bearbeiten()
{
    DBEdit1->setFocus();
    if (Table1->isEmpty())
        Table1->append();
    else
        Table1->edit();
}

// Walks the table from the start. With the codes 10, 31 and 40, "31" stops on the second row,
// while "99" runs to the end and leaves the table on 40. An empty table is at its end at once and
// skips the loop.
void TfrmEinh_Verfahren::aufCodeStellen(const QString &code)
{
    Table1->first();
    while (!Table1->eof()) {
        if (Table1->fieldByName(QStringLiteral("Code")).asString() == code)
            return;
        Table1->next();
    }
    Table1->last();
}

// Empty stands for both a cancelled form and a table without rows. The code is read after the form
// has closed, which works because the table is closed only in the destructor.
QString TfrmEinh_Verfahren::codeWaehlen()
{
    Panel1->setVisible(true);
    if (showModal() != ui::ModalResult::Ok || Table1->isEmpty())
        return {};
    return Table1->fieldByName(QStringLiteral("Code")).asString();
}

// Owns the form, which therefore lives until the code has been copied out. The caller's code is
// overwritten in any case and becomes empty on cancel, so an old value must be kept elsewhere if
// it is still needed.
void TfrmEinh_Verfahren::waehleCode(std::unique_ptr<TfrmEinh_Verfahren> form, const QString &startCode, QString &code)
{
    if (!startCode.isEmpty())
        form->Table1->locate(QStringLiteral("Code"), {startCode}, {.caseInsensitive = true});
    code = form->codeWaehlen();
}

void TfrmEinh_Verfahren1::WaehleCode(const QString &startCode, QString &code)
{
    waehleCode(std::make_unique<TfrmEinh_Verfahren1>(), startCode, code);
}

void TfrmEinh_Verfahren2::WaehleCode(const QString &startCode, QString &code)
{
    waehleCode(std::make_unique<TfrmEinh_Verfahren2>(), startCode, code);
}

// Any sub-field other than 1 means the second table. The return value follows from the code alone:
// false whenever nothing was picked, with code left empty.
bool VerfahrenscodeAusTabelle(int unterfeld, const QString &start, QString &code)
{
    std::unique_ptr<TfrmEinh_Verfahren> form;
    if (unterfeld == 1)
        form = std::make_unique<TfrmEinh_Verfahren1>();
    else
        form = std::make_unique<TfrmEinh_Verfahren2>();
    form->aufCodeStellen(start);
    code = form->codeWaehlen();
    return !code.isEmpty();
}
