/*
 * Builds and runs a picker from its declaration. The constructor opens the table, hangs the grid
 * on it and lets the shared frame add the two buttons. Keys arrive in tasteGedrueckt, which either
 * clicks a button or starts the type-ahead. Both buttons end in a modal result, and waehle turns
 * that result and the table's current row into one text. The table therefore has to stay open
 * until the field has been read.
 */
#include "Auswahldialog.h"
#include "Stammdatenbank.h"
#include "Stammformular.h"
#include "private/Auswahlrahmen.h"

#include "common/dienste/TSR_dbGrid.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/SpeedButton.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace masterdata {
namespace {

// ASCII only, by plain ranges: 'ä' or 'ß' is refused, where QChar's own letter test would accept
// it.
bool istBuchstabeOderZiffer(QChar zeichen)
{
    return (zeichen >= u'0' && zeichen <= u'9') || (zeichen >= u'a' && zeichen <= u'z')
        || (zeichen >= u'A' && zeichen <= u'Z');
}

} // namespace

Auswahldialog::Auswahldialog(Auswahldeklaration deklaration, QWidget *parent)
    : ui::Form(parent), deklaration_(std::move(deklaration))
{
    setObjectName(deklaration_.name);
    setWindowTitle(deklaration_.titel);
    if (deklaration_.festeGroesse)
        setFixedSize(deklaration_.groesse);
    else
        resize(deklaration_.groesse);

    Table1 = new db::Table(datenbank(), deklaration_.tabelle, this);
    Table1->setObjectName(QStringLiteral("Table1"));
    Table1->setReadOnly(true);
    Table1->setFilterCaseInsensitive(true);
    DataSource1 = new db::DataSource(Table1, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));

    DBGrid1 = new TSR_dbGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setColumns(deklaration_.spalten);
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    if (!deklaration_.roteZeilen.isEmpty()) {
        DBGrid1->setRowFields({deklaration_.roteZeilen});
        DBGrid1->onDrawCell = zeileRotOderBlauZeichnen;
    }

    const Auswahlknoepfe knoepfe = auswahlRahmen(*this, DBGrid1);
    SpeedButton1 = knoepfe.abbrechen;
    SpeedButton2 = knoepfe.uebernehmen;
    connect(SpeedButton1, &QAbstractButton::clicked, this, [this] { Abbrechen(); });
    ui::markAsCancel(SpeedButton1);
    connect(SpeedButton2, &QAbstractButton::clicked, this, ui::guarded([this] { Uebernehmen(); }));
    onKeyPress = [this](QKeyEvent *event) { return tasteGedrueckt(event); };

    // The order is set before opening, so the list starts on the first row of that order.
    ordnungSetzen(*Table1, deklaration_.ordnung);
    Table1->open();
    // The grid lays its columns out afresh when the order changes.
    connect(DataSource1, &db::DataSource::layoutChanged, this, [this] { raumSpalteStrecken(); });
}

Auswahldialog::~Auswahldialog()
{
    // The table and its source outlive this part of the dialog.
    DataSource1->disconnect(this);
    Table1->close();
}

void Auswahldialog::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    raumSpalteStrecken();
}

void Auswahldialog::resizeEvent(QResizeEvent *event)
{
    ui::Form::resizeEvent(event);
    raumSpalteStrecken();
}

// Example: with a viewport of 600 and visible columns of 80 and 100 before it, the column gets
// 420. If its longest text measures 450, it gets 458 instead and the grid scrolls.
void Auswahldialog::raumSpalteStrecken()
{
    const QList<ui::GridColumn> spalten = DBGrid1->columns();
    const auto gefunden = std::find_if(spalten.begin(), spalten.end(), [this](const ui::GridColumn &spalte) {
        return spalte.fieldName.compare(deklaration_.raumSpalte, Qt::CaseInsensitive) == 0;
    });
    // Without a declared column, or with one the grid does not have, the widths stay as they are.
    if (deklaration_.raumSpalte.isEmpty() || gefunden == spalten.end())
        return;
    const int index = int(gefunden - spalten.begin());
    QHeaderView *kopf = DBGrid1->horizontalHeader();
    int davor = 0;
    for (int i = 0; i < index; ++i)
        davor += kopf->isSectionHidden(i) ? 0 : kopf->sectionSize(i);
    // Never narrower than its title or a text it shows: a grid too narrow
    // for them scrolls instead.
    DBGrid1->refresh();
    int noetig = kopf->fontMetrics().horizontalAdvance(gefunden->title) + 16;
    for (int zeile = 0; zeile < DBGrid1->rowCount(); ++zeile)
        noetig = std::max(noetig, DBGrid1->fontMetrics().horizontalAdvance(DBGrid1->cellText(zeile, index)) + 8);
    DBGrid1->setColumnWidth(index, std::max(DBGrid1->viewport()->width() - davor, noetig));
}

void Auswahldialog::Uebernehmen()
{
    // An empty table has no row to hand over, yet the dialog still closes with Ok; waehle checks
    // for emptiness again for that reason.
    if (!Table1->isEmpty())
        tagUebernahme(deklaration_.tagZiele, Tag, *Table1);
    setModalResult(ui::ModalResult::Ok);
}

void Auswahldialog::Abbrechen()
{
    setModalResult(ui::ModalResult::Cancel);
}

void Auswahldialog::Tippsuche(QChar zeichen)
{
    // Set anew on every typed character, because findNearest compares with the leading field of
    // the current order.
    ordnungSetzen(*Table1, deklaration_.suchIndex);
    Table1->findNearest({QString(zeichen)});
}

QString Auswahldialog::waehle(const QString &feld)
{
    if (showModal() != ui::ModalResult::Ok || Table1->isEmpty())
        return {};
    return Table1->fieldByName(feld).asString();
}

bool Auswahldialog::tasteGedrueckt(QKeyEvent *event)
{
    // Enter and Esc come first, so they reach the buttons and are never taken for search
    // characters.
    if (ui::clickOnEnterOrEscape(event, SpeedButton2, SpeedButton1))
        return true;
    const QString text = event->text();
    // Keys without exactly one printable character, and Ctrl or Alt combinations, are left to the
    // normal key handling.
    if (text.size() != 1 || !text.front().isPrint() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QChar zeichen = text.front();
    // Answers true although nothing moves: the key counts as handled and goes no further.
    if (deklaration_.tasten == Tippsuche::BuchstabenZiffern && !istBuchstabeOderZiffer(zeichen))
        return true;
    ui::guard([&] { Tippsuche(zeichen); }, objectName());
    return true;
}

// The constructor has already opened the table, so vorbereiten can move its current row. The field
// is returned as a text of its own before the dialog is freed.
QString auswahlErgebnis(std::unique_ptr<Auswahldialog> dialog, const QString &feld,
                        const std::function<void(db::Table &)> &vorbereiten)
{
    if (vorbereiten)
        vorbereiten(*dialog->Table1);
    return dialog->waehle(feld);
}

} // namespace masterdata
