/*
 * Keeps three things in step: the marked radio item, the order of the form's table and the index
 * stored in the ini file. The static functions read the stored index without a widget, so a form
 * can open in the right order before the choice exists. A click runs through waehlen(), which
 * settles the open record before it changes anything.
 */
#include "Sortierwahl.h"
#include "Stammformular.h"

#include "common/dienste/Ini.h"
#include "common/dienste/Programmzustand.h"

#include "platform/db/Table.h"
#include "platform/ui/Guard.h"

#include <QBoxLayout>

namespace masterdata {

int Sortierwahl::gespeichert(const QString &iniSchluessel, const QList<Sortiereintrag> &eintraege)
{
    // Text that is no number reads as 0. With three entries, 3 and -1 fall back to 0 as well.
    const int index = IniWertLesen(IniDateiName(), IniAbschnitt(), iniSchluessel, 0).toInt();
    return index >= 0 && index < eintraege.size() ? index : 0;
}

QString Sortierwahl::gespeicherteOrdnung(const QString &iniSchluessel, const QList<Sortiereintrag> &eintraege)
{
    // For an empty list gespeichert() still gives 0, which would index past the end.
    return eintraege.isEmpty() ? QString() : eintraege[gespeichert(iniSchluessel, eintraege)].ordnung;
}

Sortierwahl::Sortierwahl(Stammformular &form, QString iniSchluessel, QList<Sortiereintrag> eintraege,
                         bool anfangSpeichern)
    : RadioGroup(QStringLiteral("Sortieren nach:"), form.body())
    , form_(form)
    , schluessel_(std::move(iniSchluessel))
    , eintraege_(std::move(eintraege))
{
    setObjectName(QStringLiteral("rgSortierung"));
    for (const Sortiereintrag &eintrag : std::as_const(eintraege_))
        addItem(eintrag.text);
    gewaehlt_ = gespeichert(schluessel_, eintraege_);
    setItemIndex(gewaehlt_);
    if (anfangSpeichern)
        IniWertSchreiben(IniDateiName(), IniAbschnitt(), schluessel_, gewaehlt_);
    ui::applyUserFont(this, Erscheinungsbild().masterDataLabels);
    connect(this, &RadioGroup::itemClicked, this, ui::guarded([this](int index) { waehlen(index); }));
    // Below the card, above the buttons.
    if (auto *spalte = qobject_cast<QBoxLayout *>(form.body()->layout()))
        spalte->insertWidget(spalte->count() - 1, this);
}

void Sortierwahl::waehlen(int index)
{
    if (index < 0 || index >= eintraege_.size())
        return;
    db::Table &tabelle = *form_.Table1;
    try {
        tabelle.checkBrowseMode();
    } catch (...) {
        // The click has already moved the mark, so it goes back to the last accepted item; order
        // and stored index are still untouched.
        setItemIndex(gewaehlt_);
        throw;
    }
    gewaehlt_ = index;
    setItemIndex(index);
    ordnungSetzen(tabelle, eintraege_[index].ordnung);
    if (tabelle.isOpen()) {
        tabelle.refresh();
        tabelle.first();
    }
    // Stored last, so an exception while reordering leaves the old choice in the file.
    IniWertSchreiben(IniDateiName(), IniAbschnitt(), schluessel_, index);
}

} // namespace masterdata
