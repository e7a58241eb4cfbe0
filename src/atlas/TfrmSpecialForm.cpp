/*
 * Shows one ATLAS code list in a frameless dialog and lets the user take over one row's code.
 * ZeigeListe fills the two columns and then resizes the form to them, so it has to run before the
 * form's size is passed to PositionierePopup. The button and a double click both end in
 * uebernehmen, which closes with Ok only while gewaehlterCode gives a code.
 */
#include "atlas/TfrmSpecialForm.h"

#include "platform/ui/Dialogs.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int zeilenhoehe = 20;
constexpr int mindestBreite = 285;
constexpr int mindestHoehe = 115;
// At most so many rows show without scrolling.
constexpr int hoechsteListenhoehe = 400;

} // namespace

TfrmSpecialForm::TfrmSpecialForm(db::Database &datenbank, QWidget *parent) : ui::Form(parent), datenbank_(datenbank)
{
    setObjectName(QStringLiteral("frmSpecialForm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setMinimumSize(mindestBreite, mindestHoehe);

    ListView1 = new QTreeWidget(body());
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(2);
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setUniformRowHeights(true);
    // Rows 20 pixels high, as the sizing counts them.
    ListView1->setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; padding: 0px; }").arg(zeilenhoehe));

    BitBtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), body());
    BitBtnAbbrechen->setObjectName(QStringLiteral("BitBtnAbbrechen"));
    BitBtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), body());
    BitBtnUebernehmen->setObjectName(QStringLiteral("BitBtnUebernehmen"));

    // This row of buttons has no parent until addLayout hands it to the body's layout.
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtnAbbrechen);
    knoepfe->addWidget(BitBtnUebernehmen);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(ListView1, 1);
    layout->addLayout(knoepfe);

    setButtonResult(BitBtnAbbrechen, ui::ModalResult::Cancel);
    setEscapeCloses(true);
    connect(BitBtnUebernehmen, &QPushButton::clicked, this, [this] { uebernehmen(); });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { uebernehmen(); });
}

void TfrmSpecialForm::ZeigeListe(int nummer)
{
    if (nummer < 0 || nummer > 8)
        return;
    const QList<Codezeile> zeilen = Codeliste(nummer, datenbank_);
    ListView1->setUpdatesEnabled(false);
    ListView1->clear();
    for (const Codezeile &zeile : zeilen)
        ListView1->addTopLevelItem(new QTreeWidgetItem(QStringList{zeile.code, zeile.text}));
    ListView1->setUpdatesEnabled(true);
    GroesseAnpassen();
}

QString TfrmSpecialForm::gewaehlterCode() const
{
    // The current row can be unselected, so both are required; the code is in column 0 because
    // ZeigeListe puts it there.
    const QTreeWidgetItem *zeile = ListView1->currentItem();
    return zeile && zeile->isSelected() ? zeile->text(0) : QString();
}

// Each column as wide as its widest text plus 20; as high as its rows up to
// twenty, then it scrolls.
void TfrmSpecialForm::GroesseAnpassen()
{
    const QFontMetrics masse(ListView1->font());
    int codes = 0;
    int texte = 0;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        codes = std::max(codes, masse.horizontalAdvance(ListView1->topLevelItem(i)->text(0)));
        texte = std::max(texte, masse.horizontalAdvance(ListView1->topLevelItem(i)->text(1)));
    }
    ListView1->setColumnWidth(0, codes + 20);
    ListView1->setColumnWidth(1, texte + 20);
    // Three rows give 60 + 75 = 135 pixels; one row gives 95 and is raised to 115; from twenty
    // rows on the height stays at 475.
    const int hoehe = ListView1->topLevelItemCount() * zeilenhoehe;
    // The 60 covers the 20 added to each column and leaves 20 over.
    resize(std::max(mindestBreite, codes + texte + 60),
           std::max(mindestHoehe, hoehe <= hoechsteListenhoehe ? hoehe + 75 : hoechsteListenhoehe + 75));
}

void TfrmSpecialForm::uebernehmen()
{
    // A row whose code is empty counts as no choice too; the form then stays open.
    if (gewaehlterCode().isEmpty()) {
        ui::showInformation(QStringLiteral("Sie haben keinen Eintrag zum Übernehmen markiert."));
        return;
    }
    setModalResult(ui::ModalResult::Ok);
}

QPoint PositionierePopup(const QRect &feld, const QSize &picker, const QSize &bildschirm)
{
    // bottom() is the field's last pixel row, hence the + 1. A field from 700 to 719 puts a picker
    // 115 high at 720; on a screen 768 high that would end past the edge, so it goes to 700 - 115
    // = 585.
    QPoint platz(feld.left(), feld.bottom() + 1);
    if (platz.y() + picker.height() > bildschirm.height())
        platz.setY(feld.top() - picker.height());
    if (platz.x() + picker.width() > bildschirm.width())
        platz.setX(bildschirm.width() - picker.width());
    // Comes last because a picker wider than the screen gets a negative x from the step before.
    platz.setX(std::max(0, platz.x()));
    return platz;
}
