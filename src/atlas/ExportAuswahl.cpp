/*
 * Lets the clerk pick declarations from AtlasKopf and turns the pick into a condition on BelegNr.
 * WaehleBelege runs the whole course: it builds the dialog, fills the list, shows it and hands the
 * condition out when the dialog ends with Ok. The two date fields are the only filter, and a
 * change to either reads the table again. The chosen rows live in the list's selection until
 * "Übernehmen" turns them into bedingung_, which WaehleBelege reads after the dialog has closed.
 */
#include "atlas/ExportAuswahl.h"

#include "common/belegart/Belegart.h"
#include "common/dienste/Programmzustand.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmExportAuswahl::TfrmExportAuswahl(db::Database &datenbank, QWidget *parent)
    : ui::Form(parent), datenbank_(datenbank)
{
    setObjectName(u"frmExportAuswahl"_s);
    setWindowTitle(u"frmExportAuswahl"_s);
    setFont(QFont(u"Tahoma"_s, 8));
    resize(611, 257);

    // Made before the labels and date fields, because the two helpers below use it as their
    // parent.
    Panel1 = new QFrame(body());
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFixedHeight(57);
    const auto beschriftung = [this](const char *name, const QString &text) {
        auto *label = new QLabel(text, Panel1);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    const auto datum = [this](const char *name) {
        auto *feld = new QDateEdit(Panel1);
        feld->setObjectName(QLatin1String(name));
        feld->setDisplayFormat(u"dd.MM.yyyy"_s);
        feld->setCalendarPopup(true);
        return feld;
    };
    Label1 = beschriftung("Label1", u"Filter:"_s);
    Label2 = beschriftung("Label2", u"von:"_s);
    DateVon = datum("DateVon");
    Label3 = beschriftung("Label3", u"bis:"_s);
    DateBis = datum("DateBis");
    SpeedButton3 = new ui::SpeedButton(u"SpeedButton3"_s, u"Auswahl Übernehmen"_s, Panel1);

    ListView1 = new QTreeWidget(body());
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setRootIsDecorated(false);
    // Extended selection lets several rows be chosen with Ctrl and Shift; SpeedButton2Click relies
    // on it for the "in (...)" form.
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setHeaderLabels({u"BelegNr.:"_s, u"Datum:"_s, u"Empfänger:"_s, u"Empfänger TIN:"_s});
    const int breiten[] = {100, 100, 280, 100};
    for (int spalte = 0; spalte < 4; ++spalte)
        ListView1->setColumnWidth(spalte, breiten[spalte]);
    ListView1->setMinimumHeight(150);

    SpeedButton1 = new ui::SpeedButton(u"SpeedButton1"_s, u"Abbrechen"_s, body());
    SpeedButton2 = new ui::SpeedButton(u"SpeedButton2"_s, u"Übernehmen"_s, body());
    for (ui::SpeedButton *knopf : {SpeedButton1, SpeedButton2, SpeedButton3})
        knopf->setFlat(true);

    auto *filter = new QHBoxLayout(Panel1);
    filter->addWidget(Label1);
    filter->addSpacing(12);
    filter->addWidget(Label2);
    filter->addWidget(DateVon);
    filter->addWidget(Label3);
    filter->addWidget(DateBis);
    filter->addStretch();
    filter->addWidget(SpeedButton3);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(SpeedButton1);
    knoepfe->addWidget(SpeedButton2);
    auto *aussen = new QVBoxLayout(body());
    aussen->setContentsMargins(0, 0, 0, 4);
    aussen->addWidget(Panel1);
    aussen->addWidget(ListView1, 1);
    aussen->addLayout(knoepfe);

    // The dates are set before their signals are connected, so building the dialog does not read
    // the table twice. The first load is left to WaehleBelege.
    const QDate heute = heutigesDatum();
    DateBis->setDate(heute);
    DateVon->setDate(Vorgabebeginn(heute));
    for (QDateEdit *feld : {DateVon, DateBis})
        connect(feld, &QDateEdit::dateChanged, this, ui::guarded([this] { ListeLaden(); }));
    // Reads again with the dates unchanged, which also shows records added since the last load.
    connect(SpeedButton3, &QAbstractButton::clicked, this, ui::guarded([this] { ListeLaden(); }));
    // Cancel has a fixed result, whereas SpeedButton2 has to look at the selection before it knows
    // its own.
    setButtonResult(SpeedButton1, ui::ModalResult::Cancel);
    connect(SpeedButton2, &QAbstractButton::clicked, this, ui::guarded([this] { SpeedButton2Click(); }));
}

QDate TfrmExportAuswahl::Vorgabebeginn(const QDate &heute)
{
    // The length of the current month is taken, not that of the one before: 15 May goes back 31
    // days to 14 April, and 31 May to 30 April.
    return heute.addDays(-heute.daysInMonth());
}

bool TfrmExportAuswahl::WaehleBelege(QString &Bedingung, db::Database &datenbank, QWidget *parent)
{
    TfrmExportAuswahl dialog(datenbank, parent);
    // The constructor leaves the list empty, so it has to be filled before the dialog is shown.
    dialog.ListeLaden();
    if (dialog.showModal() != ui::ModalResult::Ok)
        return false;
    Bedingung = dialog.bedingung();
    return true;
}

void TfrmExportAuswahl::ListeLaden()
{
    const QDate von = DateVon->date();
    const QDate bis = DateBis->date();
    db::Table kopf(datenbank_, u"AtlasKopf"_s);
    kopf.setReadOnly(true);
    kopf.open();
    QList<QTreeWidgetItem *> zeilen;
    // Goes through the whole table and filters here, because Datum is a text field: compared as
    // text, "02.06.", being a later day, would come before "15.05.".
    for (kopf.first(); !kopf.eof(); kopf.next()) {
        const qint64 belegNr = kopf.fieldByName(u"BelegNr"_s).asLargeInt();
        if (belegNr == Belegart::MasterFormularNr)
            continue;
        const QString datum = kopf.fieldByName(u"Datum"_s).asString();
        const std::optional<QDate> tag = sys::german::parseDate(datum.trimmed());
        // A record whose date is empty or cannot be read is left out, whatever the range. With
        // "von" after "bis" no record passes and the list is empty.
        if (!tag || *tag < von || *tag > bis)
            continue;
        zeilen << new QTreeWidgetItem(QStringList{QString::number(belegNr), datum,
                                                  kopf.fieldByName(u"EMP_Name"_s).asString(),
                                                  kopf.fieldByName(u"EMP_TIN"_s).asString()});
    }
    // The old rows go only after the table has been read to its end, so an exception while reading
    // leaves the shown list as it was. Clearing also drops the selection, so rows chosen before a
    // change of date must be chosen again. Updates are held back to avoid painting the empty list
    // in between.
    ListView1->setUpdatesEnabled(false);
    ListView1->clear();
    ListView1->addTopLevelItems(zeilen);
    ListView1->setUpdatesEnabled(true);
}

void TfrmExportAuswahl::SpeedButton2Click()
{
    bedingung_.clear();
    QStringList nummern;
    // Walks the rows from the top instead of asking for the selected items, whose order Qt does
    // not promise; the numbers thus follow the list.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        // Column 0 is the number as ListeLaden wrote it with QString::number, plain digits without
        // group separators, so it can go into the condition unchanged.
        if (ListView1->topLevelItem(i)->isSelected())
            nummern << ListView1->topLevelItem(i)->text(0);
    }
    // Nothing chosen counts as a cancel: WaehleBelege then answers false, and no condition with an
    // empty "in ()" can arise.
    if (nummern.isEmpty()) {
        setModalResult(ui::ModalResult::Cancel);
        return;
    }
    bedingung_ = nummern.size() == 1 ? u"BelegNr = "_s + nummern.first()
                                     : u"BelegNr in ("_s + nummern.join(u", "_s) + u")"_s;
    setModalResult(ui::ModalResult::Ok);
}
