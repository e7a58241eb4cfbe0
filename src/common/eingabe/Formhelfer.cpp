/*
 * Helpers for the look and placement of form controls. For shadows, KnopfSchattenZeigen() hangs a
 * filter on a surface, and at each paint event the filter passes the visible children to
 * ButtonSchatten(), which draws for speed buttons only.
 */
#include "common/eingabe/Formhelfer.h"

#include "common/dienste/Programmzustand.h"

#include "platform/ui/Appearance.h"
#include "platform/ui/ScrollBox.h"
#include "platform/ui/SpeedButton.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace {

// Paints the shadows before the surface's own painting, so the buttons,
// which are painted after their parent, lie on top of them.
class KnopfSchatten : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *flaeche = static_cast<QWidget *>(watched);
        QPainter canvas(flaeche);
        for (QObject *kind : flaeche->children()) {
            auto *control = qobject_cast<QWidget *>(kind);
            // Child windows such as dialogs are skipped, as their geometry is not relative to this
            // surface.
            if (control && !control->isWindow() && control->isVisible())
                ButtonSchatten(canvas, control, Qt::black, 3);
        }
        // False lets the surface still paint itself.
        return false;
    }
};

} // namespace

int ScrollDelta(int controlTop, int visibleHeight)
{
    return ui::ScrollBox::scrollDelta(controlTop, visibleHeight);
}

int DialogTopNearButton(int buttonTop, int dialogHeight)
{
    // A button at 300 with a dialog 200 high gives 144; at 100 the dialog does not fit above,
    // giving 175.
    if (buttonTop - dialogHeight >= 5)
        return buttonTop - dialogHeight + 44;
    return buttonTop + 75;
}

void FeldgruppeMarkieren(QWidget *edit1, QWidget *edit2, QWidget *edit3, int markierung)
{
    if (markierung != 0 && markierung != 1)
        return;
    const ui::UserFont eingabe = programmzustand().EingabeFelderFont.benutzerSchrift();
    for (QWidget *edit : {edit1, edit2, edit3}) {
        if (!edit)
            continue;
        QFont font = edit->font();
        QPalette palette = edit->palette();
        if (markierung == 1) {
            font.setBold(true);
            palette.setColor(QPalette::Text, QColor(255, 0, 0));
        } else {
            // Unmarking takes style and colour from the configured input font, but leaves family
            // and size alone.
            font.setBold(eingabe.font.bold());
            font.setItalic(eingabe.font.italic());
            font.setUnderline(eingabe.font.underline());
            font.setStrikeOut(eingabe.font.strikeOut());
            palette.setColor(QPalette::Text, eingabe.color);
        }
        edit->setFont(font);
        edit->setPalette(palette);
    }
}

void ButtonSchatten(QPainter &canvas, const QWidget *control, const QColor &farbe, int versatz)
{
    if (!qobject_cast<const ui::SpeedButton *>(control))
        return;
    // The geometry is in parent coordinates, so the painter must work on the control's parent.
    canvas.fillRect(control->geometry().translated(versatz, versatz), farbe);
}

void KnopfSchattenZeigen(QWidget *flaeche)
{
    static const char *const angebracht = "knopfSchatten";
    // The property keeps a second call from adding another filter.
    if (!flaeche || flaeche->property(angebracht).toBool())
        return;
    flaeche->setProperty(angebracht, true);
    flaeche->installEventFilter(new KnopfSchatten(flaeche));
}
