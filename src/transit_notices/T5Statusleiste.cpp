/*
 * Paints the first two status bar panels of both T5 forms in two colours, which a plain label text
 * does not offer here. When a form is built, T5Haken attaches a T5Statusmaler to it, which filters
 * the events of both labels. At each paint event it reads the label's current text, splits it and
 * draws the parts itself, so whoever sets the text need not know about the colours.
 */
#include "transit_notices/T5Statusleiste.h"

#include "common/Belegformular.h"
#include "common/Positionsformular.h"
#include "platform/ui/StatusBar.h"
#include "transit_notices/T5.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

namespace {

// Draws the parts one after the other from the panel's left edge, one
// pixel down, on the button face.
void teileZeichnen(QLabel &panel, const QList<std::pair<QString, QColor>> &teile)
{
    // Qt allows painting on a widget only during its paint event, so this may be called from the
    // event filter alone. The background is filled first because the label's own painting does not
    // take place.
    QPainter maler(&panel);
    maler.fillRect(panel.rect(), panel.palette().color(QPalette::Button));
    maler.setFont(panel.font());
    const QFontMetrics masse(panel.font());
    int x = 0;
    for (const auto &[text, farbe] : teile) {
        maler.setPen(farbe);
        maler.drawText(QRect(x, 1, panel.width() - x, panel.height() - 1), Qt::AlignLeft | Qt::AlignVCenter, text);
        // The next part starts where this one ends; an empty part has width 0 and leaves no gap.
        x += masse.horizontalAdvance(text);
    }
}

void statusMalen(Eingabeformular &formular)
{
    // A form with no status bar or with fewer than two panels is left as it is, since panels 0 and
    // 1 are both needed.
    ui::StatusBar *leiste = formular.statusBar();
    if (!leiste || leiste->panelCount() < 2)
        return;
    // The form is the parent, so Qt deletes the painter object together with it.
    auto *maler = new T5Statusmaler(&formular);
    maler->malen(leiste->panel(0), leiste->panel(1));
}

} // namespace

T5Belegteile t5BelegTeilen(const QString &text)
{
    // The first run of digits counts as the number. In " BelegNr.: 5 (3. Position)" that is the 5,
    // and the 3 stays in the last part.
    static const QRegularExpression nummer(QStringLiteral("\\d+"));
    const QRegularExpressionMatch treffer = nummer.match(text);
    if (!treffer.hasMatch())
        return {text, {}, {}};
    return {text.left(treffer.capturedStart()), treffer.captured(), text.mid(treffer.capturedEnd())};
}

void T5Statusmaler::malen(QLabel *hilfe, QLabel *beleg)
{
    hilfe_ = hilfe;
    beleg_ = beleg;
    // Both labels are used at once, so neither may be null.
    for (QLabel *panel : {hilfe, beleg})
        panel->installEventFilter(this);
}

bool T5Statusmaler::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Other events and other objects pass through unchanged. After this check the object is one of
    // the two labels, which makes the cast below valid.
    if (ereignis->type() != QEvent::Paint || (objekt != hilfe_ && objekt != beleg_))
        return QObject::eventFilter(objekt, ereignis);
    auto *panel = static_cast<QLabel *>(objekt);
    const QColor schwarz(Qt::black);
    const QColor blau(Qt::blue);
    if (panel == hilfe_) {
        const T5Hilfe hilfe = t5HilfeTeilen(panel->text());
        // The blanks are added around existing text only; with none, the remark starts right at
        // the left edge.
        const QString text = hilfe.text.isEmpty() ? QString() : QLatin1Char(' ') + hilfe.text + QLatin1Char(' ');
        teileZeichnen(*panel, {{text, schwarz}, {hilfe.zusatz, blau}});
    } else {
        const T5Belegteile teile = t5BelegTeilen(panel->text());
        teileZeichnen(*panel, {{teile.vorher, schwarz}, {teile.nummer, blau}, {teile.danach, schwarz}});
    }
    // Marks the event as handled; otherwise the label would draw its plain text over the coloured
    // parts.
    return true;
}

void T5Haken::eingabeformularGebaut(Belegformular &formular)
{
    statusMalen(formular);
}

void T5Haken::positionsformularGebaut(Positionsformular &formular)
{
    statusMalen(formular);
}
