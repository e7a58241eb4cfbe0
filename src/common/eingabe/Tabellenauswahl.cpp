/*
 * Runs a lookup combo on a list table of its own and switches that table's index as the clerk
 * moves through the box. Opening the drop-down orders it by name, leaving the box restores the key
 * order, and a typed letter searches by name and stores the found row's key in the bound field.
 * The list table opens on the first show or through listeOeffnen.
 */
#include "common/eingabe/Tabellenauswahl.h"
#include "common/dienste/Tabellenordnung.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/Guard.h"
#include "platform/ui/PostErrors.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <optional>

namespace {

// 'a' to 'z' and 'A' to 'Z' only: digits and umlauts start no type-ahead.
std::optional<QChar> suchbuchstabe(const QKeyEvent *event)
{
    const QString text = event->text();
    // Shift is let through, so capitals count, while Ctrl and Alt combinations stay with the
    // combo's normal key handling.
    if (text.size() != 1 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    const QChar zeichen = text.front();
    if ((zeichen >= u'a' && zeichen <= u'z') || (zeichen >= u'A' && zeichen <= u'Z'))
        return zeichen;
    return std::nullopt;
}

} // namespace

Tabellenauswahl::Tabellenauswahl(const QString &objectName, const Auswahlliste &liste, db::DataSource *quelle,
                                 const QString &feld, QWidget *parent)
    : ui::DataLookupComboBox(parent), art_(liste)
{
    setObjectName(objectName);
    db::Table *gebunden = quelle ? quelle->dataSet() : nullptr;
    // The list lives in the bound table's database, so the source must already have its data set
    // when the box is built.
    liste_ = new db::Table(*gebunden->database(), liste.tabelle, this);
    ui::showPostErrors(*liste_);
    ordnungSetzen(*liste_, liste.schluesselIndex);
    setDataSource(quelle);
    setDataField(feld);
    setListSource(new db::DataSource(liste_, this));
    setKeyField(liste.schluessel);
    setListField(liste.anzeige);
    setDropDownWidth(liste.klappbreite);

    // Without a name index the list stays in key order throughout.
    if (!art_.namensIndex.isEmpty()) {
        const auto nachNamen = ui::guarded([this] { ordnungSetzen(*liste_, art_.namensIndex); });
        connect(this, &ui::DataLookupComboBox::popupAboutToShow, this, nachNamen);
        if (art_.namensIndexBeimBetreten)
            connect(this, &ui::DataLookupComboBox::entered, this, nachNamen);
    }
    // While the drop-down list is open it has the focus: the box has not been left.
    connect(this, &ui::DataLookupComboBox::exited, this, ui::guarded([this] {
        // Switching back to key order now would reorder the rows under the open list.
        if (view() && view()->isVisible())
            return;
        ordnungSetzen(*liste_, art_.schluesselIndex);
        reloadList();
    }));
}

Tabellenauswahl::~Tabellenauswahl()
{
    // The box lets go of its list before the list goes.
    setListSource(nullptr);
    liste_->close();
}

void Tabellenauswahl::listeOeffnen()
{
    if (!liste_->isOpen())
        liste_->open();
}

void Tabellenauswahl::showEvent(QShowEvent *event)
{
    ui::DataLookupComboBox::showEvent(event);
    ui::guard([this] { listeOeffnen(); });
}

void Tabellenauswahl::keyPressEvent(QKeyEvent *event)
{
    const std::optional<QChar> zeichen = art_.buchstabensuche ? suchbuchstabe(event) : std::nullopt;
    if (!zeichen) {
        ui::DataLookupComboBox::keyPressEvent(event);
        return;
    }
    // The letter is used up here, so the combo's own key search does not see it.
    event->accept();
    ui::guard([&] {
        // The search goes by name, so the name index must be in force before it. It stays so until
        // the box is left.
        ordnungSetzen(*liste_, art_.namensIndex);
        liste_->findNearest({QString(*zeichen)});
        reloadList();
        db::Table *gebunden = dataSource() ? dataSource()->dataSet() : nullptr;
        // An empty bound table has no record to write to, unless one is just being inserted.
        if (!gebunden || liste_->isEmpty()
            || (gebunden->isEmpty() && gebunden->state() == db::DatasetState::Browse))
            return;
        gebunden->fieldByName(dataField()).setValue(liste_->fieldByName(art_.schluessel).value());
    });
}
