#include "orders/Packlistenhaken.h"

#include "common/register/Belegformular.h"
#include "common/register/Belegregister.h"
#include "common/register/Positionsformular.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/sys/GermanFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

Tara taraRechnen(const QString &brutto, const QString &netto)
{
    if (brutto.trimmed().isEmpty() || netto.trimmed().isEmpty())
        return {};
    const std::optional<double> b = sys::german::parseNumber(brutto);
    const std::optional<double> n = sys::german::parseNumber(netto);
    if (!b || !n)
        return {.ungueltig = true};
    return {.wert = sys::german::formatNumber(*b - *n)};
}

void Packlistenhaken::eingabeformularGebaut(Belegformular &formular)
{
    // A header date that is no date leaves the new position undated.
    db::Table &kopf = formular.regie().regie().kopf();
    formular.positionen().vorbelegen = [&kopf](db::Table &zeile) {
        if (const auto datum = sys::german::parseDate(kopf.fieldByName(u"Datum"_s).asString().trimmed()))
            zeile.fieldByName(u"datu"_s).setAsDate(*datum);
    };
}

void Packlistenhaken::positionsformularGebaut(Positionsformular &formular)
{
    auto *brutto = qobject_cast<QLineEdit *>(formular.steuerelement(u"DBEdit5"_s));
    auto *netto = qobject_cast<QLineEdit *>(formular.steuerelement(u"DBEdit6"_s));
    db::Table *zeile = formular.regie().regie().positionen();
    if (!brutto || !netto || !zeile)
        return;
    const auto rechnen = ui::guarded([brutto, netto, zeile] {
        const Tara tara = taraRechnen(brutto->text(), netto->text());
        if (tara.ungueltig) {
            ui::messageDlg(u"Ungültige Eingabe"_s, ui::MessageType::Error, ui::Buttons::Ok);
            return;
        }
        if (!tara.wert)
            return;
        if (zeile->state() == db::DatasetState::Browse)
            zeile->edit();
        zeile->fieldByName(u"tara"_s).setAsString(*tara.wert);
    });
    QObject::connect(brutto, &QLineEdit::textEdited, &formular, rechnen);
    QObject::connect(netto, &QLineEdit::textEdited, &formular, rechnen);
}
