/*
 * Searches a table by filtering it behind a modal dialog, then puts the table's own filter back.
 * StammdatenSuchen saves the filter state, builds the dialog over the caller's data source and
 * sets onSuchen; a search then runs through suchFilter and suchfilterSetzen, and the grid shows
 * the narrowed table. Dialog and caller share one table, so its current record is the selection.
 * That is why the order at the end matters: take the bookmark, destroy the dialog, restore the
 * filter, go to the bookmark.
 */
#include "common/dienste/Programmzustand.h"
#include "common/dienste/TfrmSuche.h"

#include "common/dienste/RadioGroup.h"
#include "common/dienste/TSR_dbGrid.h"
#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/sys/Characters.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmSuche::TfrmSuche(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSuche"));
    setWindowTitle(QStringLiteral("Stammdaten-Suche"));
    resize(600, 420);

    DBGrid1 = new TSR_dbGrid(QStringLiteral("DBGrid1"), body());
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);

    RadioGroup1 = new RadioGroup(QStringLiteral("Suche nach:"), body());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    Edit1 = new QLineEdit(body());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    const bool gerahmt = Erscheinungsbild().framedSpeedButtons;
    SpeedButton1 = new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Übernehmen"), body());
    SpeedButton2 = new ui::SpeedButton(QStringLiteral("SpeedButton2"), QStringLiteral("Abbruch"), body());
    SpeedButton3 = new ui::SpeedButton(QStringLiteral("SpeedButton3"), QStringLiteral("Suchen"), body());
    for (ui::SpeedButton *button : {SpeedButton1, SpeedButton2, SpeedButton3})
        button->setFlat(!gerahmt);

    auto *panel = new QHBoxLayout;
    panel->addWidget(RadioGroup1);
    auto *eingabe = new QVBoxLayout;
    eingabe->addWidget(Edit1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(SpeedButton3);
    knoepfe->addWidget(SpeedButton1);
    knoepfe->addWidget(SpeedButton2);
    eingabe->addLayout(knoepfe);
    eingabe->addStretch();
    panel->addLayout(eingabe, 1);
    auto *layout = new QVBoxLayout(body());
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(panel);

    setDefaultButton(SpeedButton1);
    setCancelButton(SpeedButton2);
    setButtonResult(SpeedButton1, ui::ModalResult::Ok);
    setButtonResult(SpeedButton2, ui::ModalResult::Cancel);
    connect(SpeedButton3, &QAbstractButton::clicked, this, ui::guarded([this] {
        if (onSuchen)
            onSuchen(*this);
    }));
    // Enter and double click in the grid go through the button's click, so there is one path that
    // accepts a record.
    connect(DBGrid1, &ui::DataGrid::enterPressed, SpeedButton1, &QAbstractButton::click);
    connect(DBGrid1, &ui::DataGrid::recordDoubleClicked, SpeedButton1, &QAbstractButton::click);
    connect(RadioGroup1, &RadioGroup::itemClicked, this, [this] { Edit1->setFocus(); });
    connect(Edit1, &QLineEdit::textEdited, this, [this] { textGeaendert(); });
    // Enter in the edit searches; everywhere else it takes the record.
    onKeyPress = [this](QKeyEvent *event) {
        // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && QApplication::focusWidget() == Edit1) {
            SpeedButton3->click();
            return true;
        }
        return false;
    };
}

void TfrmSuche::textGeaendert()
{
    if (RadioGroup1->itemIndex() >= 0)
        return;
    ui::messageDlg(QStringLiteral("Sie müßen erst angeben, nach was \ngesucht werden soll!"), ui::MessageType::Error,
                   ui::Buttons::Ok);
    // textEdited reports typing only, so clearing the text from here does not call this method
    // again.
    Edit1->clear();
    RadioGroup1->setFocus();
    // Puts the focus on the first choice itself; without any criteria there is no button 0 and the
    // focus stays with the group.
    if (QWidget *erstes = RadioGroup1->button(0))
        erstes->setFocus();
}

QString filterLiteral(const QString &text)
{
    QString quoted = text;
    // Doubling keeps an apostrophe from ending the literal early: Peter's becomes 'Peter''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString suchFilter(const Suchkriterium &kriterium, const QString &text)
{
    // A positive zeichen limits how much of the text is compared. With zeichen 3, anfang set and
    // "Muster" typed, the condition reads feld = 'Mus*'; the star is added before quoting so that
    // it lies inside the literal. Both values go into one arg call, so a "%1" in the typed text is
    // not taken for a placeholder.
    const QString wert = kriterium.zeichen > 0 ? sys::leftCharacters(text, kriterium.zeichen) : text;
    return QStringLiteral("%1 = %2").arg(kriterium.feld,
                                         filterLiteral(kriterium.anfang ? wert + QLatin1Char('*') : wert));
}

void suchfilterSetzen(db::Table &tabelle, const QString &bedingung, const QString &alterFilter, bool warGefiltert)
{
    // alterFilter is the filter from before the dialog, so a second search replaces the first
    // instead of narrowing it further. The brackets keep an "or" in the old filter from binding to
    // the new condition. A filter that was set but switched off is left out.
    const QString filter = warGefiltert && !alterFilter.trimmed().isEmpty()
                               ? QStringLiteral("(%1) and (%2)").arg(alterFilter, bedingung)
                               : bedingung;
    tabelle.disableControls();
    // Switches the controls on again on every way out, also when setting the filter throws;
    // otherwise the caller's grids would stay frozen.
    struct Freigeben
    {
        db::Table &tabelle;
        ~Freigeben() { tabelle.enableControls(); }
    } freigeben{tabelle};
    // A filtered table reads anew with the filter; an unfiltered one once
    // it is switched on.
    tabelle.setFilter(filter);
    tabelle.setFiltered(true);
}

bool StammdatenSuchen(db::Table &tabelle, db::DataSource &quelle, const QList<Suchkriterium> &kriterien,
                      QWidget *parent)
{
    const QString alterFilter = tabelle.filter();
    const bool warGefiltert = tabelle.filtered();
    // The caller's own filter (one hiding the master record, say) comes back
    // however the search ends.
    struct Wiederherstellen
    {
        db::Table &tabelle;
        QString filter;
        bool gefiltert;
        bool erledigt = false;
        // Marks itself done first, so that the destructor does not try a second time if a step
        // here throws. Filtering goes off before the text changes, so the table does not read in
        // between with a filter that is about to be switched.
        void jetzt()
        {
            erledigt = true;
            tabelle.setFiltered(false);
            tabelle.setFilter(filter);
            tabelle.setFiltered(gefiltert);
        }
        ~Wiederherstellen()
        {
            if (erledigt)
                return;
            // The destructor may run while another exception is passing; a second one leaving it
            // would end the program.
            try {
                jetzt();
            } catch (...) {
            }
        }
    } wiederherstellen{tabelle, alterFilter, warGefiltert};
    tabelle.setFilterCaseInsensitive(true);

    // Declared after wiederherstellen, so if an error passes, the dialog is destroyed before the
    // filter is put back.
    std::unique_ptr<TfrmSuche> dialog;
    {
        // The inner block ends the wait cursor's life before the dialog is shown.
        ui::WaitCursor sanduhr;
        dialog = std::make_unique<TfrmSuche>(parent);
        // If the parent already shows a grid on this data source, the dialog's list takes over its
        // columns.
        if (const ui::DataGrid *liste = ui::DataGrid::gridShowing(parent, &quelle))
            dialog->DBGrid1->setColumns(liste->columns());
        dialog->DBGrid1->setDataSource(&quelle);
        for (const Suchkriterium &kriterium : kriterien)
            dialog->RadioGroup1->addItem(kriterium.titel);
        // Captures the locals and parameters by reference, which holds because the dialog is
        // destroyed before this function returns. An empty text or no chosen criterion leaves the
        // table as it is.
        dialog->onSuchen = [&](TfrmSuche &suche) {
            const QString text = suche.Edit1->text();
            const int gewaehlt = suche.RadioGroup1->itemIndex();
            if (text.isEmpty() || gewaehlt < 0 || gewaehlt >= kriterien.size())
                return;
            suchfilterSetzen(tabelle, suchFilter(kriterien[gewaehlt], text), alterFilter, warGefiltert);
        };
        tabelle.first();
    }
    const bool uebernommen = dialog->showModal() == ui::ModalResult::Ok;
    // Must be read while the search filter still stands, since restoring the old one can move the
    // table. Accepting with an empty list gives an empty bookmark, and the function then returns
    // false.
    const db::Bookmark gewaehlt = uebernommen && !tabelle.isEmpty() ? tabelle.bookmark() : db::Bookmark();
    dialog.reset();
    // Called here rather than left to the destructor, because the bookmark can only be sought once
    // the old filter is back, and because an error in restoring reaches the caller this way.
    wiederherstellen.jetzt();
    if (!gewaehlt.isEmpty())
        tabelle.gotoBookmark(gewaehlt);
    return uebernommen && !gewaehlt.isEmpty();
}
