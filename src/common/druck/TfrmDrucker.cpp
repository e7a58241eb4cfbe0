/*
 * Builds and runs the editor for the print settings: a grid over one table whose printer column is
 * calculated from the stored name and the list of printers. The text given by druckerText steers
 * the rest, since both the row colour and the counts in the status bar come from comparing it with
 * two fixed texts. aufbauen opens the tables and wires the controls once. After that a double
 * click stores a printer and recounts, and a change of row decides whether the button for the
 * field offsets shows. Callers narrow the rows between construction and showing, and closing drops
 * that filter again.
 */
#include "common/druck/TfrmDrucker.h"

#include "common/belegart/Belegart.h"
#include "common/druck/Druckeinstellungen.h"
#include "common/druck/TInfoDialog.h"
#include "common/dienste/TSR_dbGrid.h"
#include "common/druck/TfrmFelderJustieren.h"
#include "common/dienste/TfrmSuche.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PostErrors.h"
#include "platform/ui/QuietCursor.h"
#include "platform/ui/StatusBar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both texts are markers as well as display: zeilenfarbe and zaehlen compare the calculated column
// with them. A new wording belongs here and nowhere else, and has to fit the 40 characters of that
// column (these take 23 and 28).
const QString keinDruckerText = QStringLiteral("Kein Drucker zugeordnet");
const QString falscherDruckerText = QStringLiteral("Druckerzuordnung fehlerhaft!");

// A dark yellow: a light one cannot be read on the button face.
const QColor warnfarbe(176, 140, 0);

// Whatever is neither of the two markers counts as a printer that was found, so it is drawn green.
QColor zeilenfarbe(const QString &drucker)
{
    if (drucker == keinDruckerText)
        return warnfarbe;
    if (drucker == falscherDruckerText)
        return Qt::red;
    return Qt::darkGreen;
}

} // namespace

TfrmDrucker::TfrmDrucker(QWidget *parent)
    : TfrmDrucker(db::Database::alias(QStringLiteral("Razazu")), db::Database::alias(QStringLiteral("Z_Tavero")),
                  parent)
{
}

// The form keeps references to both databases, so they have to outlive it.
TfrmDrucker::TfrmDrucker(db::Database &benutzer, db::Database &daten, QWidget *parent)
    : ui::Form(parent)
    , benutzer_(benutzer)
    , daten_(daten)
{
    aufbauen();
}

// The tables close after the controls are gone; nothing may answer them then.
TfrmDrucker::~TfrmDrucker()
{
    // QWidget deletes its children after this body has run, when the TfrmDrucker part is already
    // gone. A row change signalled then would still run the connected lambda and reach
    // felderJustierenPruefen on a dead object.
    disconnect(DataSource1, nullptr, this, nullptr);
    DBGrid1->setDataSource(nullptr);
}

// Three outcomes: none chosen, a name the list does not know (resolve gives an empty string), or
// the name as the list has it. "None chosen" is tested first, so that it is not mixed up with a
// name that cannot be resolved.
QString TfrmDrucker::druckerText(const QString &gespeichert, const print::PrinterList &drucker)
{
    if (Druckeinstellungen::keinerGewaehlt(gespeichert))
        return keinDruckerText;
    const QString name = drucker.resolve(gespeichert);
    return name.isEmpty() ? falscherDruckerText : name;
}

QStringList TfrmDrucker::hilfeZeilen()
{
    return {
        QStringLiteral("Die X-Koordinate verschiebt den kompletten Ausdruck nach links bzw. nach rechts:"),
        QStringLiteral("  Wird der eingetragene Wert erhöht, verschiebt sich der Ausdruck nach links."),
        QStringLiteral("  Wird der eingetragene Wert verringert, verschiebt sich der Ausdruck nach rechts."),
        QString(),
        QStringLiteral("Die Y-Koordinate verschiebt den kompletten Ausdruck nach oben bzw. nach unten"),
        QStringLiteral("  Wird der eingetragene Wert erhöht, verschiebt sich der Ausdruk nach unten."),
        QStringLiteral("  Wird der eingetragene Wert verringert, verschiebt sich der Ausdruck nach oben."),
        QString(),
        QStringLiteral("Bei einigen Druckern (speziell Nadeldrucker) kann es vorkommen, dass sich die Werte vertauschen."),
    };
}

void TfrmDrucker::aufbauen()
{
    setObjectName(QStringLiteral("frmDrucker"));
    setWindowTitle(QStringLiteral("Drucker-Verwaltung"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    // Leaves no room for the parameter row; parameterfeldZeigen makes the form 76 pixels taller
    // when it shows that row.
    setFixedSize(718, 184);
    QFont schrift = font();
    schrift.setBold(true);
    setFont(schrift);

    Table1 = new db::Table(benutzer_, QStringLiteral("S_BENUTZ"), this);
    // This column is not entered by the user: it is declared before the table opens and filled by
    // the onCalcFields handler further down.
    Table1->addCalculatedField(db::FieldDef{QStringLiteral("Drucker"), db::FieldType::Alpha, 40});
    ui::showPostErrors(*Table1);
    Table1->open();
    // Old entries for "no printer" become one.
    {
        // One transaction spans the whole walk, so the rewritten rows are committed together.
        db::Transaction schreiben(benutzer_);
        for (Table1->first(); !Table1->eof(); Table1->next()) {
            const QString gespeichert = Table1->fieldByName(QStringLiteral("schnittst")).asString();
            // keinerGewaehlt can accept more than one stored value. The second test skips rows
            // that already hold the uniform one, so a table already cleaned up is walked without a
            // single post.
            if (Druckeinstellungen::keinerGewaehlt(gespeichert) && gespeichert != Druckeinstellungen::keinDrucker()) {
                Table1->edit();
                Table1->fieldByName(QStringLiteral("schnittst")).setAsString(Druckeinstellungen::keinDrucker());
                Table1->post();
            }
        }
        schreiben.commit();
    }
    // The walk ended behind the last row; the form has to start on a real one.
    Table1->first();
    // The list is fetched once and copied into the handler, which outlives this method. The column
    // therefore reflects the printers present when the form was built, and no list is fetched per
    // row.
    const print::PrinterList drucker = installierteDrucker();
    Table1->onCalcFields.add([drucker](db::Table &tabelle) {
        tabelle.fieldByName(QStringLiteral("Drucker"))
            .setAsString(druckerText(tabelle.fieldByName(QStringLiteral("schnittst")).asString(), drucker));
    });
    DataSource1 = new db::DataSource(Table1, this);

    Table2 = new db::Table(daten_, QStringLiteral("S_FelderJust"), this);
    ui::showPostErrors(*Table2);
    Table2->open();
    DataSource2 = new db::DataSource(Table2, this);

    StatusBar1 = new ui::StatusBar(body());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setPanels({227, 227, 227});
    // The order has to match the texts of statusZeigen: panel 0 assigned, 1 not assigned, 2
    // faulty. The colours are those zeilenfarbe gives the rows, so the bar doubles as a legend for
    // the grid.
    const QColor farben[3] = {Qt::darkGreen, warnfarbe, Qt::red};
    for (int i = 0; i < 3; ++i) {
        QLabel *panel = StatusBar1->panel(i);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        palette.setColor(QPalette::WindowText, farben[i]);
        panel->setPalette(palette);
        panel->setAutoFillBackground(true);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    DBGrid1 = new TSR_dbGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setReadOnly(false);
    DBGrid1->setRowSelect(false);
    // zellenZeichnen reads the printer text by position, as column 4 counted from 0. A column
    // inserted before "Drucker" or a new order needs that number changed too.
    DBGrid1->setColumns({
        {QStringLiteral("name"), QStringLiteral("Formular"), 200, true},
        {QStringLiteral("spalte"), QStringLiteral("x-Koordinate"), 90},
        {QStringLiteral("zeile"), QStringLiteral("y-Koordinate"), 90},
        {QStringLiteral("Anzahl_Kopien"), QStringLiteral("Anzahl Kopien"), 90},
        {QStringLiteral("Drucker"), QStringLiteral("Drucker"), 220, true},
    });
    DBGrid1->setDataSource(DataSource1);
    QPalette gitter = DBGrid1->palette();
    gitter.setColor(QPalette::Text, Qt::blue);
    DBGrid1->setPalette(gitter);
    QFont titel(QStringLiteral("Arial"));
    titel.setBold(true);
    DBGrid1->horizontalHeader()->setFont(titel);
    DBGrid1->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { color: red; }"));
    DBGrid1->onDrawCell = [this](QPainter &painter, const QStyleOptionViewItem &option, const ui::GridCell &cell) {
        return zellenZeichnen(painter, option, cell.row, cell.column, cell.text);
    };

    Label1 = new QLabel(body());
    Label1->setObjectName(QStringLiteral("Label1"));
    DBEdit1 = new ui::DataEdit(body());
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    Label1->setBuddy(DBEdit1);
    // Caption and field stay out of sight until a caller supplies a data source through
    // parameterfeldZeigen.
    Label1->hide();
    DBEdit1->hide();

    BitBtn1 = new QPushButton(QStringLiteral("OK"), body());
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    btnFelderJustieren = new QPushButton(QStringLiteral("Felder Justieren"), body());
    btnFelderJustieren->setObjectName(QStringLiteral("btnFelderJustieren"));
    btnFelderJustieren->hide();

    auto *parameterfeld = new QHBoxLayout;
    parameterfeld->addWidget(Label1);
    parameterfeld->addWidget(DBEdit1);
    parameterfeld->addStretch();
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnFelderJustieren);
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn1);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(StatusBar1);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(parameterfeld);
    layout->addLayout(knoepfe);

    // An edit still open in either table when the form closes is posted, not lost.
    postOnClose(Table1);
    postOnClose(Table2);
    setButtonResult(BitBtn1, ui::ModalResult::Ok);
    connect(DBGrid1, &ui::DataGrid::enterPressed, BitBtn1, &QAbstractButton::click);
    connect(DBGrid1, &ui::DataGrid::recordDoubleClicked, this, ui::guarded([this] { druckerZuordnen(); }));
    connect(btnFelderJustieren, &QPushButton::clicked, this, ui::guarded([this] { felderJustieren(); }));
    connect(DataSource1, &db::DataSource::currentChanged, this, ui::guarded([this] { felderJustierenPruefen(); }));
    onKeyPress = [this](QKeyEvent *event) {
        if (event->key() != Qt::Key_F1)
            return false;
        hilfeZeigen();
        return true;
    };
    // The table was put on its first row before currentChanged was connected, so the button's
    // state for that row has to be worked out by hand once.
    felderJustierenPruefen();
}

// Trailing stars are stripped before one is added, so "UPS", "UPS*" and "UPS**" all become the
// pattern "UPS*". An empty prefix becomes "*" alone.
void TfrmDrucker::nurSeitenarten(const QString &praefix)
{
    QString anfang = praefix;
    while (anfang.endsWith(QLatin1Char('*')))
        anfang.chop(1);
    nurSeitenarten(QStringList{anfang + QLatin1Char('*')});
}

// Each pattern becomes one condition and they are joined with "or": two patterns give "name = … or
// name = …". filterLiteral prepares the name for use inside the expression, so names must not be
// pasted in directly.
void TfrmDrucker::nurSeitenarten(const QStringList &muster)
{
    QStringList bedingungen;
    for (const QString &name : muster)
        bedingungen << QStringLiteral("name = %1").arg(filterLiteral(name));
    Table1->setFilterCaseInsensitive(true);
    // The filter is off while its text is exchanged. first() then puts the table on a row that the
    // new filter lets through.
    Table1->setFiltered(false);
    Table1->setFilter(bedingungen.join(QStringLiteral(" or ")));
    Table1->setFiltered(true);
    Table1->first();
}

// The result of findKey is deliberately left unread, since a name that is not there is no error.
void TfrmDrucker::aufSeitenart(const QString &name)
{
    Table1->findKey({name});
}

// Nothing here hides the row or shrinks the form again: once called, it lasts for the life of the
// form.
void TfrmDrucker::parameterfeldZeigen(db::DataSource *parameter, const QString &feld, const QString &titel)
{
    Label1->setText(titel);
    DBEdit1->setDataSource(parameter);
    DBEdit1->setDataField(feld);
    Label1->show();
    DBEdit1->show();
    setFixedSize(718, 260);
}

// Sorts the rows by the calculated text, not by the stored name. Rows reading "A", "Kein Drucker
// zugeordnet" and "B" give 2 assigned, 1 not assigned and 0 faulty.
TfrmDrucker::Zaehlung TfrmDrucker::zaehlen()
{
    Zaehlung zaehlung;
    // Where the cursor cannot be moved quietly the walk is skipped and all three counts stay 0.
    if (!ui::QuietCursor::possible(*Table1))
        return zaehlung;
    // Has to live until the walk is over, because the loop moves the very table that the grid and
    // the button follow.
    ui::QuietCursor leise(*Table1);
    for (Table1->first(); !Table1->eof(); Table1->next()) {
        const QString drucker = Table1->fieldByName(QStringLiteral("Drucker")).asString();
        if (drucker == falscherDruckerText)
            ++zaehlung.falsch;
        else if (drucker == keinDruckerText)
            ++zaehlung.nichtZugeordnet;
        else
            ++zaehlung.zugeordnet;
    }
    return zaehlung;
}

// Only a count of exactly 1 takes the singular in the last panel; 0 reads as plural.
void TfrmDrucker::statusZeigen()
{
    const Zaehlung zaehlung = zaehlen();
    StatusBar1->setPanelText(0, QStringLiteral(" %1 Drucker zugeordnet").arg(zaehlung.zugeordnet));
    StatusBar1->setPanelText(1, QStringLiteral(" %1 Drucker nicht zugeordnet").arg(zaehlung.nichtZugeordnet));
    StatusBar1->setPanelText(2, zaehlung.falsch == 1
                                    ? QStringLiteral(" %1 Druckerzuordnung Falsch!").arg(zaehlung.falsch)
                                    : QStringLiteral(" %1 Druckerzuordnungen Falsch!").arg(zaehlung.falsch));
}

// Counting waits until the form is shown because callers set their filter after construction.
// Counted in aufbauen, the figures would cover the whole table.
void TfrmDrucker::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    ui::guard([this] { statusZeigen(); }, objectName());
}

// The base class closes first, while the filter still stands. Afterwards the table is unfiltered,
// so a form shown again lists all rows unless its caller narrows them anew.
void TfrmDrucker::formClose(int modalResult)
{
    ui::Form::formClose(modalResult);
    Table1->setFiltered(false);
    Table1->setFilter(QString());
}

bool TfrmDrucker::event(QEvent *event)
{
    // The title bar's help button asks for help on the print settings.
    if (event->type() == QEvent::EnterWhatsThisMode) {
        ui::guard([this] { hilfeZeigen(); }, objectName());
        return true;
    }
    return ui::Form::event(event);
}

void TfrmDrucker::hilfeZeigen()
{
    ZeigeInfoDialog(1, QStringLiteral("Hier finden Sie ausführliche informationen zu den Druck-Parametern"),
                    hilfeZeilen(), this);
}

// Assigns a printer to the current row. Cancelling the dialog, or choosing a name the list cannot
// resolve, leaves the row as it was.
void TfrmDrucker::druckerZuordnen()
{
    if (Table1->isEmpty())
        return;
    // Fetched afresh for each call, unlike the copy held by the calculated column.
    const print::PrinterList drucker = installierteDrucker();
    const QString jetzt = drucker.resolve(Table1->fieldByName(QStringLiteral("schnittst")).asString());
    // The dialog starts on the row's own printer if it can be resolved, otherwise on the default
    // printer.
    const std::optional<QString> gewaehlt = ui::dialogs().printerSetup(jetzt.isEmpty() ? drucker.defaultName : jetzt);
    if (!gewaehlt)
        return;
    // The choice is resolved as well, so what gets stored is a name the list itself knows.
    const QString name = drucker.resolve(*gewaehlt);
    if (name.isEmpty())
        return;
    Table1->edit();
    Table1->fieldByName(QStringLiteral("schnittst")).setAsString(name);
    Table1->post();
    // The new printer can move the row from one count to another, for example from "nicht
    // zugeordnet" to "zugeordnet".
    statusZeigen();
}

// Shows the button only where Table2 has a row for the current page kind. The search also moves
// Table2 onto that row. An empty table or an empty name hides the button.
void TfrmDrucker::felderJustierenPruefen()
{
    bool vorhanden = false;
    if (Table1->isOpen() && !Table1->isEmpty() && Table2->isOpen()) {
        const QString seite = Table1->fieldByName(QStringLiteral("name")).asString();
        vorhanden = !seite.isEmpty() && Table2->findKey({seite});
    }
    btnFelderJustieren->setVisible(vorhanden);
}

void TfrmDrucker::felderJustieren()
{
    const QString seite = Table1->fieldByName(QStringLiteral("name")).asString();
    Table2->setFiltered(false);
    // The star lets through every row whose name begins with the page kind: for "EUR1" both "EUR1"
    // and a row such as "EUR1 B".
    Table2->setFilter(QStringLiteral("Name = %1").arg(filterLiteral(seite + QLatin1Char('*'))));
    Table2->setFiltered(true);
    {
        // The inner block destroys the dialog before the filter is lifted, so its grid does not
        // get to show the rows of other page kinds.
        TfrmFelderJustieren dialog(seitenartNamens(seite), DataSource2, this);
        dialog.showModal();
    }
    Table2->setFiltered(false);
}

// The colour comes from the row's printer text, not from the cell's own, so a whole row shares one
// colour. The column number is not needed and stays unnamed.
bool TfrmDrucker::zellenZeichnen(QPainter &painter, const QStyleOptionViewItem &option, int row, int,
                                 const QString &text)
{
    const QString drucker = DBGrid1->cellText(row, 4);
    // Font and pen are changed below; the matching restore keeps them from leaking into the cells
    // painted next.
    painter.save();
    painter.fillRect(option.rect, option.palette.color(QPalette::Button));
    QFont schrift = option.font;
    schrift.setBold(true);
    painter.setFont(schrift);
    painter.setPen(zeilenfarbe(drucker));
    painter.drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
    return true;
}
