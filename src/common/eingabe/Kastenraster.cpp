#include "common/eingabe/Kastenraster.h"

#include "platform/ui/Captions.h"
#include "platform/ui/CharacterLimit.h"
#include "platform/ui/DataControls.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The gap is set after the layouts have settled, never while they are being
// set: a scroll area resizes its page as the gap changes the page's height,
// and a gap changed in the midst of that resizes the page again without end.
// Should the scroll bar come and go as the gap changes (the boxes narrower
// with it, the titles wrapping), the gap keeps the larger of the two heights
// until the window's size changes.
class AufHoehe : public QObject
{
public:
    AufHoehe(QFrame *kasten, QHBoxLayout *zeile, QWidget *control, QFrame *vorbildKasten, QWidget *vorbild)
        : QObject(kasten), kasten_(kasten), control_(control), vorbildKasten_(vorbildKasten), vorbild_(vorbild)
    {
        luecke_ = new QWidget(kasten);
        luecke_->setObjectName(QStringLiteral("Hoehenluecke"));
        luecke_->setFixedHeight(0);
        if (auto *spalte = qobject_cast<QVBoxLayout *>(kasten->layout()))
            spalte->insertWidget(std::max(0, spalte->indexOf(zeile)), luecke_);
        kasten->installEventFilter(this);
        vorbildKasten->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) && !geplant_) {
            geplant_ = true;
            QMetaObject::invokeMethod(this, &AufHoehe::angleichen, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void angleichen()
    {
        geplant_ = false;
        if (const QSize fenster = kasten_->window()->size(); fenster != fenster_) {
            fenster_ = fenster;
            hoehen_.clear();
            fest_ = false;
        }
        if (fest_)
            return;
        const int soll = vorbild_->mapTo(vorbildKasten_, QPoint(0, 0)).y();
        const int ist = control_->mapTo(kasten_, QPoint(0, 0)).y();
        int hoehe = std::max(0, luecke_->height() + soll - ist);
        const std::pair breiten{kasten_->width(), vorbildKasten_->width()};
        // Back at widths seen before with another height: the gap swings.
        if (const auto vorher = hoehen_.constFind(breiten); vorher != hoehen_.constEnd() && *vorher != hoehe) {
            hoehe = std::max(hoehe, *vorher);
            fest_ = true;
        }
        hoehen_.insert(breiten, hoehe);
        if (hoehe != luecke_->height())
            luecke_->setFixedHeight(hoehe);
    }

    QFrame *kasten_;
    QWidget *control_;
    QFrame *vorbildKasten_;
    QWidget *vorbild_;
    QWidget *luecke_;
    bool geplant_ = false;
    QSize fenster_;
    QHash<std::pair<int, int>, int> hoehen_;
    bool fest_ = false;
};

// How narrow a widget of a column may be: a caption its words kept together
// (it breaks only where its text does), anything else what it asks for.
int mindestbreite(QWidget *widget)
{
    if (widget->minimumWidth() > 0 && widget->minimumWidth() == widget->maximumWidth())
        return widget->minimumWidth();
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || !label->wordWrap())
        return std::max(widget->sizeHint().width(), widget->minimumWidth());
    return ui::captionMinimumWidth(label);
}

// An edit widens by whole characters, so that it keeps its width when its
// font is set again; answers the width it takes.
int breiteSetzen(QWidget *widget, int breite)
{
    if (auto *edit = qobject_cast<ui::DataEdit *>(widget)) {
        const int limit = ui::characterLimit(*edit);
        int zeichen = std::max(1, limit < 1000 ? limit : 1);
        while (edit->minimumWidth() < breite && zeichen < 100)
            edit->setWidthInCharacters(++zeichen);
        return edit->minimumWidth();
    }
    widget->setFixedWidth(breite);
    return breite;
}

// A line break in a title stays one.
QString zeilen(QString html)
{
    return html.replace(u'\n', QStringLiteral("<br>"));
}

} // namespace

void aufHoeheHalten(QFrame *kasten, QHBoxLayout *zeile, QWidget *control, QFrame *vorbildKasten, QWidget *vorbild)
{
    if (kasten && zeile && control && vorbildKasten && vorbild)
        new AufHoehe(kasten, zeile, control, vorbildKasten, vorbild);
}

void zeileFuellen(QFrame *kasten, QHBoxLayout *zeile, QLabel *text)
{
    if (!kasten || !zeile || !text || !kasten->layout())
        return;
    kasten->layout()->setAlignment(zeile, Qt::Alignment());
    text->setSizePolicy(QSizePolicy::Preferred, text->sizePolicy().verticalPolicy());
}

void spaltenAngleichen(const QList<QHBoxLayout *> &zeilen)
{
    QList<QList<QWidget *>> tabelle;
    qsizetype spalten = 0;
    for (QHBoxLayout *layout : zeilen) {
        QList<QWidget *> zeile;
        for (int i = 0; layout && i < layout->count(); ++i) {
            if (QWidget *widget = layout->itemAt(i)->widget())
                zeile << widget;
        }
        spalten = std::max(spalten, zeile.size());
        tabelle << zeile;
    }
    for (QList<QWidget *> &zeile : tabelle) {
        if (zeile.size() < spalten)
            zeile.removeLast();
    }
    for (qsizetype spalte = 0; spalte < spalten; ++spalte) {
        int breite = 0;
        for (const QList<QWidget *> &zeile : std::as_const(tabelle)) {
            if (spalte < zeile.size())
                breite = std::max(breite, mindestbreite(zeile[spalte]));
        }
        // The edits first: the rest take the width they come to.
        for (const bool edits : {true, false}) {
            for (const QList<QWidget *> &zeile : std::as_const(tabelle)) {
                if (spalte < zeile.size() && edits == bool(qobject_cast<ui::DataEdit *>(zeile[spalte])))
                    breite = std::max(breite, breiteSetzen(zeile[spalte], breite));
            }
        }
    }
}

QString kastenTitel(const QString &kasten)
{
    // A title given as rich text sets its own look.
    if (kasten.startsWith(u'<'))
        return kasten;
    // "17a / 17 Bestimmungsland", "6. - 12.  Positionen", "22.", "B Angaben ..."
    static const QRegularExpression nummer(
        QStringLiteral(R"(^((?:\d+[a-z]?\.?)(?:\s*[/-]\s*\d+[a-z]?\.?)*|[A-Z])(?=\s|$)\s*(.*)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch treffer = nummer.match(kasten);
    if (!treffer.hasMatch())
        return zeilen(ui::captionLayout(kasten).toHtmlEscaped());
    QString titel = QStringLiteral("<b>%1</b>").arg(treffer.captured(1).toHtmlEscaped());
    if (!treffer.captured(2).isEmpty())
        titel += QStringLiteral(" ") + ui::captionLayout(treffer.captured(2)).toHtmlEscaped();
    return zeilen(titel);
}

QFrame *kastenRahmen(const QString &kasten, QWidget *eltern)
{
    auto *rahmen = new QFrame(eltern);
    rahmen->setFrameStyle(QFrame::Box | QFrame::Plain);
    rahmen->setLineWidth(1);
    auto *spalte = new QVBoxLayout(rahmen);
    spalte->setContentsMargins(5, 2, 5, 5);
    spalte->setSpacing(3);
    auto *titel = new QLabel(kastenTitel(kasten), rahmen);
    titel->setObjectName(QStringLiteral("Kastentitel"));
    titel->setTextFormat(Qt::RichText);
    titel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A long title takes two lines rather than widen its column.
    titel->setWordWrap(true);
    spalte->addWidget(titel);
    return rahmen;
}

Kastenraster::Kastenraster(QWidget *flaeche) : raster_(new QGridLayout(flaeche))
{
    raster_->setContentsMargins(6, 6, 6, 6);
    raster_->setSpacing(0);
}

void Kastenraster::setzen(QWidget *widget, const Papierplatz &platz)
{
    eintraege_ << std::pair{widget, platz};
    legen();
}

void Kastenraster::entfernen(QWidget *widget)
{
    eintraege_.removeIf([widget](const auto &eintrag) { return eintrag.first == widget; });
    legen();
}

void Kastenraster::legen()
{
    while (QLayoutItem *eintrag = raster_->takeAt(0))
        delete eintrag;
    for (int s = 0; s < raster_->columnCount(); ++s)
        raster_->setColumnStretch(s, 0);
    for (int z = 0; z < raster_->rowCount(); ++z)
        raster_->setRowStretch(z, 0);

    QList<int> xs;
    QList<int> ys;
    for (const auto &[widget, platz] : std::as_const(eintraege_)) {
        if (platz.leer())
            continue;
        xs << platz.x1 << platz.x2;
        ys << platz.y1 << platz.y2;
    }
    for (QList<int> *kanten : {&xs, &ys}) {
        std::sort(kanten->begin(), kanten->end());
        kanten->erase(std::unique(kanten->begin(), kanten->end()), kanten->end());
    }
    auto index = [](const QList<int> &kanten, int wert) {
        return int(std::lower_bound(kanten.begin(), kanten.end(), wert) - kanten.begin());
    };
    for (int s = 0; s + 1 < xs.size(); ++s)
        raster_->setColumnStretch(s, xs[s + 1] - xs[s]);
    const int spalten = std::max<int>(1, int(xs.size()) - 1);
    int zeile = std::max<int>(0, int(ys.size()) - 1);
    for (const auto &[widget, platz] : std::as_const(eintraege_)) {
        if (platz.leer()) {
            raster_->addWidget(widget, zeile++, 0, 1, spalten);
            continue;
        }
        const int oben = index(ys, platz.y1);
        const int links = index(xs, platz.x1);
        raster_->addWidget(widget, oben, links, index(ys, platz.y2) - oben, index(xs, platz.x2) - links);
    }
    // Spare height stays below the boxes.
    raster_->setRowStretch(zeile, 1);
}
