#include "common/eingabe/Eingabeformular.h"

#include "common/dienste/Datensatzsperre.h"
#include "common/eingabe/Feldverhalten.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/Colors.h"
#include "platform/ui/DataControls.h"

void Eingabeformular::festeFelderEinrichten(const QString &listenfeld, bool master, bool umschalten)
{
    festeFelderFeld_ = listenfeld;
    master_ = master;
    festeFelderUmschalten_ = umschalten;
    db::Table *parameter = tabelle(Datenquelle::Parameter);
    if (!parameter || listenfeld.isEmpty() || !parameter->isOpen() || parameter->isEmpty())
        return;
    const QStringList liste = parameter->fieldByName(listenfeld).asString().split(u'\n');
    for (const Eingabefeld &feld : felder_) {
        auto *edit = qobject_cast<ui::DataEdit *>(steuerelemente_.value(feld.steuerelement));
        if (!edit)
            continue;
        QStringList zeilen = liste;
        for (QString &z : zeilen)
            z = z.trimmed();
        if (!zeilen.contains(feld.steuerelement))
            continue;
        edit->setColor(sys::colors::activeBorder);
        if (!master)
            verhalten_->festHalten(edit);
    }
}

bool Eingabeformular::istFestesFeld(const QString &steuerelement) const
{
    auto *edit = qobject_cast<ui::DataEdit *>(steuerelemente_.value(steuerelement));
    return edit && edit->color() == sys::colors::activeBorder;
}

// Stored at once in a short write of its own, the list read as the store
// holds it now: S_PARAME is not held while the master record is edited, and
// a mark set meanwhile at another workstation stays.
void Eingabeformular::festesFeldUmschalten(QWidget *control)
{
    auto *edit = qobject_cast<ui::DataEdit *>(control);
    db::Table *parameter = tabelle(Datenquelle::Parameter);
    if (!edit || !parameter || festeFelderFeld_.isEmpty() || !parameter->isOpen())
        return;
    const QString name = edit->objectName();
    // A box in a colour of its own (a required box) would lose what the
    // colour says: it is never fixed, only freed where an older list holds it.
    QColor eigeneFarbe;
    for (const Eingabefeld &feld : std::as_const(felder_)) {
        if (feld.steuerelement == name)
            eigeneFarbe = feld.stil.hintergrund;
    }
    bool fest = false;
    const bool gespeichert = DatensatzKurzAendern(*parameter, [&](db::Table &tabelle) {
        db::Field &liste = tabelle.fieldByName(festeFelderFeld_);
        QStringList zeilen = liste.asString().split(u'\n', Qt::SkipEmptyParts);
        for (QString &z : zeilen)
            z = z.trimmed();
        fest = !zeilen.contains(name) && !eigeneFarbe.isValid();
        if (fest)
            zeilen << name;
        else
            zeilen.removeAll(name);
        liste.setAsString(zeilen.join(u'\n'));
    });
    if (!gespeichert)
        return;
    sys::ColorValue farbe = sys::colors::window;
    if (fest)
        farbe = sys::colors::activeBorder;
    else if (eigeneFarbe.isValid())
        farbe = sys::fromQColor(eigeneFarbe);
    edit->setColor(farbe);
}
