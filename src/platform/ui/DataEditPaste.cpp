#include "DataControls.h"

#include "PasteCheck.h"

#include "platform/sys/GermanFormat.h"

namespace ui {

void DataEdit::checkPastes()
{
    ui::checkPastes(this, [this](const QString &pasted, int at, int replaced) {
        return pasteRefusal(pasted, at, replaced);
    });
}

QString DataEdit::pasteRefusal(const QString &pasted, int at, int replaced) const
{
    // A mask would drop what does not fit it.
    if (!mask_.inputMask.isEmpty())
        return maskPasteRefusal(*this, pasted, at, caption(), invalidMessage_);
    const QString result = QString(text()).replace(at, replaced, pasted);
    if (result.size() <= maxLength())
        return {};
    // A number put beside text would be cut all the same.
    if (sys::german::parseNumber(result).has_value() || sys::german::parseNumber(pasted).has_value())
        return tooLongMessage(result);
    return {};
}

} // namespace ui
