#include "transport/TntInlandHaken.h"

#include "common/Belegformular.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScrollBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The headings of the paper form: white bold text on red, filled.
void tntInlandRoteTitel(Belegformular &formular)
{
    for (QLabel *titel : formular.ScrollBox1->content()->findChildren<QLabel *>(u"Kastentitel"_s)) {
        QPalette farben = titel->palette();
        farben.setColor(QPalette::Window, Qt::red);
        farben.setColor(QPalette::WindowText, Qt::white);
        titel->setPalette(farben);
        titel->setAutoFillBackground(true);
        QFont schrift = titel->font();
        schrift.setBold(true);
        titel->setFont(schrift);
    }
}

// The carrier's letters in three framed boxes, red bold Arial.
void tntInlandLogo(Belegformular &formular)
{
    auto *logo = new QWidget;
    logo->setObjectName(u"pnlTnt"_s);
    auto *zeile = new QHBoxLayout(logo);
    zeile->addStretch();
    int nummer = 0;
    for (const QString &buchstabe : {u"T"_s, u"N"_s, u"T"_s}) {
        auto *kasten = new QLabel(buchstabe, logo);
        kasten->setObjectName(u"lblLogo%1"_s.arg(++nummer));
        kasten->setFrameStyle(QFrame::Box | QFrame::Plain);
        kasten->setAlignment(Qt::AlignCenter);
        kasten->setFont(QFont(u"Arial"_s, 26, QFont::Bold));
        kasten->setStyleSheet(u"color: red"_s);
        kasten->setFixedSize(kasten->sizeHint() + QSize(24, 8));
        zeile->addWidget(kasten);
    }
    formular.aufPapierSetzen(logo, {1200, 60, 2300, 370});
}

// How narrow a widget of a column may be: a wrapping caption its longest
// word, anything else what it asks for.
int tntInlandMindestbreite(QWidget *widget)
{
    if (widget->minimumWidth() > 0 && widget->minimumWidth() == widget->maximumWidth())
        return widget->minimumWidth();
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || !label->wordWrap())
        return std::max(widget->sizeHint().width(), widget->minimumWidth());
    int breite = 0;
    for (const QString &wort : label->text().split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
        breite = std::max(breite, label->fontMetrics().horizontalAdvance(wort));
    return breite + 2 * label->margin() + label->contentsMargins().left() + label->contentsMargins().right() + 2;
}

// An edit widens by whole characters, so that it keeps its width when its
// font is set again; answers the width it takes.
int tntInlandBreiteSetzen(QWidget *widget, int breite)
{
    if (auto *edit = qobject_cast<ui::DataEdit *>(widget)) {
        int zeichen = std::max(1, edit->maxLength() < 1000 ? edit->maxLength() : 1);
        while (edit->minimumWidth() < breite && zeichen < 100)
            edit->setWidthInCharacters(++zeichen);
        return edit->minimumWidth();
    }
    widget->setFixedWidth(breite);
    return breite;
}

// The rows (each named by one of its controls) share their columns: the
// n-th widget of every row as wide as the widest of them. A row shorter
// than the longest leaves its last widget free: a head running on over
// the columns.
void tntInlandSpaltenAngleichen(Belegformular &formular, const QStringList &zeilen)
{
    QList<QList<QWidget *>> tabelle;
    qsizetype spalten = 0;
    for (const QString &name : zeilen) {
        QList<QWidget *> zeile;
        if (QHBoxLayout *layout = formular.zeileVon(name)) {
            for (int i = 0; i < layout->count(); ++i) {
                if (QWidget *widget = layout->itemAt(i)->widget())
                    zeile << widget;
            }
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
                breite = std::max(breite, tntInlandMindestbreite(zeile[spalte]));
        }
        // The edits first: the rest take the width they come to.
        for (const bool edits : {true, false}) {
            for (const QList<QWidget *> &zeile : std::as_const(tabelle)) {
                if (spalte < zeile.size() && edits == bool(qobject_cast<ui::DataEdit *>(zeile[spalte])))
                    breite = std::max(breite, tntInlandBreiteSetzen(zeile[spalte], breite));
            }
        }
    }
}

} // namespace

void TntInlandHaken::eingabeformularGebaut(Belegformular &formular)
{
    tntInlandRoteTitel(formular);
    tntInlandLogo(formular);
    tntInlandSpaltenAngleichen(formular, {u"lblDokumente"_s, u"DBCheckBox2"_s, u"DBCheckBox3"_s, u"DBCheckBox4"_s,
                                          u"DBCheckBox5"_s, u"DBCheckBox6"_s, u"DBCheckBox21"_s});
    tntInlandSpaltenAngleichen(formular, {u"lblAbmessungen"_s, u"lblWareKopf1"_s, u"DBEdit35"_s, u"DBEdit41"_s,
                                          u"DBEdit47"_s, u"DBEdit53"_s, u"DBEdit59"_s});
}
