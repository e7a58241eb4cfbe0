/*
 * Repaints two status panels in mixed colours while their texts stay as set. statusfarbenSetzen
 * hangs one event filter on panels 0 and 1; at a paint event it splits the panel's current text
 * with hilfeTeilen or belegTeilen and hands the coloured parts to teileZeichnen. Nothing is
 * cached, so a changed text is split afresh at its next paint.
 */
#include "common/eingabe/Statusfarben.h"

#include "common/eingabe/Eingabeformular.h"
#include "platform/ui/StatusBar.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

namespace {

// Draws the parts one after the other from the panel's left edge, one
// pixel down, on the button face.
void teileZeichnen(QLabel &panel, const QList<std::pair<QString, QColor>> &teile)
{
    QPainter maler(&panel);
    maler.fillRect(panel.rect(), panel.palette().color(QPalette::Button));
    maler.setFont(panel.font());
    const QFontMetrics masse(panel.font());
    int x = 0;
    for (const auto &[text, farbe] : teile) {
        maler.setPen(farbe);
        // The rectangle narrows by the x it starts at, so its right edge stays the panel's.
        maler.drawText(QRect(x, 1, panel.width() - x, panel.height() - 1), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += masse.horizontalAdvance(text);
    }
}

class Statusmaler : public QObject
{
public:
    Statusmaler(QObject *eltern, QLabel *hilfe, QLabel *beleg, const Statusfarben &farben)
        : QObject(eltern), hilfe_(hilfe), beleg_(beleg), farben_(farben)
    {
        for (QLabel *panel : {hilfe, beleg})
            panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::Paint || (objekt != hilfe_ && objekt != beleg_))
            return QObject::eventFilter(objekt, ereignis);
        auto *panel = static_cast<QLabel *>(objekt);
        const QColor schwarz(Qt::black);
        const QColor blau(Qt::blue);
        if (panel == hilfe_) {
            const Hilfeteile hilfe = hilfeTeilen(panel->text(), farben_.zusaetze);
            const QString text = hilfe.text.isEmpty() ? QString() : QLatin1Char(' ') + hilfe.text + QLatin1Char(' ');
            teileZeichnen(*panel, {{text, schwarz}, {hilfe.zusatz, blau}});
        } else {
            const Belegteile teile = belegTeilen(panel->text());
            teileZeichnen(*panel, {{teile.vorher, schwarz}, {teile.nummer, blau}, {teile.danach, schwarz}});
        }
        // True ends the event here; otherwise the label would paint its text again in one colour
        // over the parts.
        return true;
    }

private:
    QLabel *hilfe_;
    QLabel *beleg_;
    Statusfarben farben_;
};

} // namespace

Hilfeteile hilfeTeilen(const QString &hilfe, const QStringList &zusaetze)
{
    for (const QString &zusatz : zusaetze) {
        // The first entry in list order that occurs wins, even if a later one stands further left.
        // Skipping one character drops the blank the entry begins with: "Betrag -
        // (Datenübernahme)" becomes "Betrag" and "- (Datenübernahme)".
        const qsizetype ab = hilfe.indexOf(zusatz);
        if (ab >= 0)
            return {hilfe.left(ab), hilfe.mid(ab + 1)};
    }
    return {hilfe, {}};
}

Belegteile belegTeilen(const QString &text)
{
    static const QRegularExpression nummer(QStringLiteral("\\d+"));
    const QRegularExpressionMatch treffer = nummer.match(text);
    if (!treffer.hasMatch())
        return {text, {}, {}};
    // Only the first run of digits counts: in " BelegNr.: 5 (3. Position)" it spans 11 to 12, so
    // the 3 stays in the last part.
    return {text.left(treffer.capturedStart()), treffer.captured(), text.mid(treffer.capturedEnd())};
}

void statusfarbenSetzen(Eingabeformular &formular, const Statusfarben &farben)
{
    ui::StatusBar *leiste = formular.statusBar();
    if (!leiste || leiste->panelCount() < 2)
        return;
    // The form owns the filter object, which lives as long as the form does.
    new Statusmaler(&formular, leiste->panel(0), leiste->panel(1), farben);
}
