/*
 * Builds a grid over a data source handed in by the caller, with two columns for each adjustable
 * field of a page kind. Which rows appear is the caller's affair: the dialog sets no filter and
 * opens no table. OK posts the record itself so that it can stay open when the write is refused,
 * while the other ways out rely on the posting arranged in the constructor.
 */
#include "common/druck/TfrmFelderJustieren.h"

#include "common/belegart/Belegart.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmFelderJustieren::TfrmFelderJustieren(const Seitenart &seitenart, db::DataSource *quelle, QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFelderJustieren"));
    setWindowTitle(QStringLiteral("Felder Justieren"));
    resize(690, 253);

    DBGrid1 = new TSR_dbGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setReadOnly(false);
    const QStringList &namen = seitenart.justierbareFelder;
    if (!namen.isEmpty()) {
        QList<ui::GridColumn> spalten;
        spalten << ui::GridColumn{QStringLiteral("Name"), QStringLiteral("Formularbezeichnung"), 0, true};
        // Table fields count from 1, names from 0. The names "A" and "B" give Feld1x, Feld1y,
        // Feld2x and Feld2y, five columns with the form's name. A name's position decides which
        // field is edited, so reordering the list would attach titles to the wrong values.
        for (int feld = 1; feld <= namen.size(); ++feld) {
            const QString &name = namen[feld - 1];
            spalten << ui::GridColumn{QStringLiteral("Feld%1x").arg(feld), name + QStringLiteral(" / Spalte")}
                    << ui::GridColumn{QStringLiteral("Feld%1y").arg(feld), name + QStringLiteral(" / Zeile")};
        }
        DBGrid1->setColumns(spalten);
    }
    DBGrid1->setDataSource(quelle);
    // Whichever way it closes, "Abbrechen" included, what was typed stays.
    if (db::Table *tabelle = quelle ? quelle->dataSet() : nullptr)
        postOnClose(tabelle);

    btnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), body());
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnOK = new QPushButton(QStringLiteral("OK"), body());
    btnOK->setObjectName(QStringLiteral("btnOK"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnAbbrechen);
    knoepfe->addWidget(btnOK);
    auto *layout = new QVBoxLayout(body());
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(knoepfe);

    setButtonResult(btnAbbrechen, ui::ModalResult::Cancel);
    connect(btnOK, &QPushButton::clicked, this, ui::guarded([this] { okClick(); }));
}

// Without a source, or with its table closed, there is nothing to store and the dialog simply
// closes.
void TfrmFelderJustieren::okClick()
{
    db::DataSource *quelle = DBGrid1->dataSource();
    db::Table *tabelle = quelle ? quelle->dataSet() : nullptr;
    if (tabelle && tabelle->isOpen()) {
        tabelle->post();
        // A refused write keeps the record and the dialog open.
        if (tabelle->state() == db::DatasetState::Edit || tabelle->state() == db::DatasetState::Insert)
            return;
    }
    setModalResult(ui::ModalResult::Ok);
}
