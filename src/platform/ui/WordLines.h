#pragma once

#include <QLabel>
#include <QStringList>

class QFontMetrics;

namespace ui {

// The lines of a text no wider than `width`, broken between words only. A
// word wider than that (a path without spaces) breaks after its path
// separators, never inside a name; a piece wider still keeps a line of its
// own. The text's own line breaks stay.
QStringList wordLines(const QString &text, const QFontMetrics &metrics, int width);

// A label that shows its text in word lines no wider than `width`: Qt's own
// wrapping also breaks after a hyphen, inside a file name. Its text stays as
// given.
class WordLinesLabel : public QLabel
{
public:
    WordLinesLabel(const QString &text, int width, QWidget *parent = nullptr);

    QStringList lines() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int width_;
};

} // namespace ui
