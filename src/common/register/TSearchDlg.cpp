/*
 * Lets the clerk move the register's list to a document while typing. Each change of the text
 * calls the handler that BelegSuchen() sets, which picks the table's index by the chosen radio
 * button and moves the table to the nearest record; the grid follows because it shows the same
 * data source. The search therefore works on the caller's own table, and BelegSuchen() saves its
 * order beforehand and puts it back once the dialog has closed.
 */
#include "common/dienste/Programmzustand.h"
#include "common/register/TSearchDlg.h"

#include "common/belegart/Belegart.h"
#include "common/register/NummernDialog.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/sys/InputQuote.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TSearchDlg::TSearchDlg(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("SearchDlg"));
    setWindowTitle(QString());
    setFixedSize(564, 334);

    Edit1 = new QLineEdit(body());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    RadioButton1 = new QRadioButton(QStringLiteral("nach Beleg-Nr."), body());
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    // Both radio buttons have the same parent, so Qt lets just one of them be checked;
    // nachNummer() can rely on the first one alone.
    RadioButton2 = new QRadioButton(QStringLiteral("nach Name"), body());
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    DBGrid1 = new TSR_dbGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    const bool gerahmt = Erscheinungsbild().framedSpeedButtons;
    SpeedButton1 = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Abbruch"), body());
    SpeedButton2 = new ui::SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("OK"), body());
    SpeedButton1->setFlat(!gerahmt);
    SpeedButton2->setFlat(!gerahmt);

    auto *oben = new QHBoxLayout;
    oben->addWidget(Edit1, 1);
    oben->addWidget(RadioButton1);
    oben->addWidget(RadioButton2);
    auto *unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(SpeedButton1);
    unten->addWidget(SpeedButton2);
    auto *layout = new QVBoxLayout(body());
    layout->addLayout(oben);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(unten);

    setDefaultButton(SpeedButton2);
    setCancelButton(SpeedButton1);
    setButtonResult(SpeedButton1, ui::ModalResult::Cancel);
    setButtonResult(SpeedButton2, ui::ModalResult::Ok);
    // In the grid Enter counts on release, so the press that opened nothing
    // here does not close the dialog at once.
    connect(DBGrid1, &ui::DataGrid::keyReleased, this, [this](int key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            SpeedButton2->click();
    });
    connect(DBGrid1, &ui::DataGrid::recordDoubleClicked, SpeedButton2, &QAbstractButton::click);
    // Choosing the kind of search moves the focus but starts no search: the record changes with
    // the next change of the text.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { Edit1->setFocus(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { Edit1->setFocus(); });
    // The handler is looked up at each change, so it may be set after construction; without one,
    // typing does nothing.
    connect(Edit1, &QLineEdit::textChanged, this, ui::guarded([this] {
        if (onTextChanged)
            onTextChanged(*this);
    }));
}

bool TSearchDlg::nachNummer() const
{
    return RadioButton1->isChecked();
}

void TSearchDlg::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    Edit1->setFocus();
}

bool BelegSuchen(db::Table &tabelle, db::DataSource &quelle, const QString &nameIndex, QWidget *parent)
{
    // The order may have been set by index name or by field names, so both are kept; field names
    // win when the order is put back.
    const QString alterIndex = tabelle.indexName();
    const QString alteFelder = tabelle.indexFieldNames();
    TSearchDlg dialog(parent);
    // When the parent already shows this data source in a grid, the dialog's list takes over the
    // same columns.
    if (const ui::DataGrid *liste = ui::DataGrid::gridShowing(parent, &quelle))
        dialog.DBGrid1->setColumns(liste->columns());
    dialog.DBGrid1->setDataSource(&quelle);
    // Without an index of names the search goes by number alone.
    dialog.RadioButton2->setVisible(!nameIndex.isEmpty());
    dialog.onTextChanged = [&](TSearchDlg &suche) {
        const QString text = suche.Edit1->text();
        if (suche.nachNummer()) {
            const std::optional<qint64> nummer = NummernDialog::ganzeZahl(text);
            // The list stays where it is; the clerk puts the text right in
            // the open dialog.
            if (!nummer) {
                // An emptied field is no mistake: deleting the last digit of "7" gives no warning,
                // while "7a" does.
                if (!text.trimmed().isEmpty())
                    ui::showWarning(QStringLiteral("\"%1\" ist keine gültige Belegnummer.\n"
                                                   "Bitte eine ganze Zahl eingeben.")
                                        .arg(sys::inputQuote(text)));
                return;
            }
            // The index is set at each change of the text, as the clerk may have switched between
            // number and name since the last one. The empty name stands for the order by number.
            tabelle.setIndexName(QString());
            tabelle.findNearest({*nummer});
        } else {
            tabelle.setIndexName(nameIndex);
            tabelle.findNearest({text});
        }
    };
    const bool ok = dialog.showModal() == ui::ModalResult::Ok;
    // Other code of the register finds documents by number on this table.
    if (alteFelder.isEmpty())
        tabelle.setIndexName(alterIndex);
    else
        tabelle.setIndexFieldNames(alteFelder);
    // Checked after the order is restored, on the record the search ended on. It is a notice only:
    // the result stays true.
    if (ok && !tabelle.isEmpty() && tabelle.field(0).asLargeInt() >= Belegart::MasterFormularNr)
        ui::showInformation(QStringLiteral("Masterformular wird nicht angezeigt !"));
    return ok;
}
