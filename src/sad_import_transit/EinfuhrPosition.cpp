// The import item form's own: the summary shown on a
// continuation sheet's first item, the letters warning in box 47.
#include "sad_import_transit/EinfuhrHaken.h"

#include "common/register/EingabePositionen.h"
#include "common/register/Positionsformular.h"
#include "common/register/TfrmRegie.h"
#include "platform/ui/Dialogs.h"
#include "sad_import_transit/Abgaben.h"
#include "sad_import_transit/Einfuhranmeldung.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

// The first key that is no digit in a tax box, in one opening of the form,
// warns that the computation cannot work with it; the key is taken all the
// same.
class Buchstabenwarnung : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && !gewarnt_) {
            const auto *taste = static_cast<QKeyEvent *>(event);
            const QString zeichen = taste->text();
            const bool weiter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter
                || taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab || taste->key() == Qt::Key_Escape;
            if (!weiter && !zeichen.isEmpty() && !(zeichen.size() == 1 && zeichen[0] >= u'0' && zeichen[0] <= u'9')) {
                gewarnt_ = true;
                ui::showWarning(QStringLiteral("Durch die Eingaben von Buchstaben oder Zeichen kann die \r"
                                               "automatische Berechnung nicht fehlerfrei durchgeführt werden!"));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool gewarnt_ = false;
};

} // namespace

void EinfuhrHaken::positionsformularGebaut(Positionsformular &formular)
{
    Belegregister &regie = formular.regie().regie();
    const int position = formular.position();
    // A new line, not stored yet, counts too.
    const int anzahl = std::max(EingabePositionen(regie).anzahl(), position);
    formular.setKastenSichtbar(EinAnl2Zusammenfassung(), anzahl >= 2 && (position + 1) % 3 == 0);

    auto *warnung = new Buchstabenwarnung(&formular);
    QStringList steuerboxen{QStringLiteral("DBEdit47_summ")};
    for (int n = 1; n <= abgaben::zeilen; ++n) {
        for (int spalte : {2, 3, 4})
            steuerboxen << EinAnl2Steuerfeld(spalte, n);
    }
    for (const QString &name : std::as_const(steuerboxen)) {
        if (QWidget *box = formular.steuerelement(name))
            box->installEventFilter(warnung);
    }
}
