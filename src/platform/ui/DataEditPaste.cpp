#include "DataControls.h"

#include "PasteCheck.h"

namespace ui {

void DataEdit::checkPastes()
{
    ui::checkPastes(this, [this](const QString &pasted, int at, int replaced) {
        return pasteRefusal(pasted, at, replaced);
    });
}

QString DataEdit::pasteRefusal(const QString &pasted, int at, int replaced) const
{
    // Whatever would be cut or dropped is refused whole: the box keeps its text.
    return boxPasteRefusal(*this, oneLineText(pasted), at, replaced, caption(), invalidMessage_, typingLimit_);
}

} // namespace ui
