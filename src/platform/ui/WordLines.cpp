/*
 * Breaks text into lines by measured width, and draws a label from those lines. Size hint and
 * painting both join the result of lines(), computed afresh from the current text and font, so the
 * space asked for matches what is drawn.
 */
#include "WordLines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace ui {

namespace {

// A word too wide for a line, in pieces that each end at a path separator.
QStringList pathPieces(const QString &word)
{
    // "C:/Data/Order.txt" gives "C:/", "Data/" and "Order.txt"; an empty word gives no pieces.
    QStringList pieces;
    QString piece;
    for (const QChar character : word) {
        piece += character;
        if (character == u'/' || character == u'\\') {
            pieces << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

} // namespace

QStringList wordLines(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n')) {
        QString line;
        // An empty line takes the part whatever its width, and without the gap, so spaces leading
        // a paragraph are dropped. With room for 10 equally wide characters, "open
        // C:/Data/Order.txt" becomes "open C:/", "Data/" and "Order.txt".
        const auto place = [&](const QString &part, const QString &gap) {
            if (!line.isEmpty() && metrics.horizontalAdvance(line + gap + part) > width) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : gap) + part;
        };
        for (const QString &word : paragraph.split(u' ')) {
            if (metrics.horizontalAdvance(word) <= width) {
                place(word, QStringLiteral(" "));
                continue;
            }
            const QStringList pieces = pathPieces(word);
            // first() needs a piece: a word wider than a width of zero or more is not empty.
            place(pieces.first(), QStringLiteral(" "));
            for (qsizetype i = 1; i < pieces.size(); ++i)
                place(pieces[i], QString());
        }
        lines << line;
    }
    return lines;
}

WordLinesLabel::WordLinesLabel(const QString &text, int width, QWidget *parent) : QLabel(text, parent), width_(width)
{
}

QStringList WordLinesLabel::lines() const
{
    return wordLines(text(), fontMetrics(), width_);
}

QSize WordLinesLabel::sizeHint() const
{
    const QSize text = fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::AlignLeft,
                                                  lines().join(u'\n')).size();
    const QMargins margins = contentsMargins();
    return text.grownBy(margins);
}

QSize WordLinesLabel::minimumSizeHint() const
{
    // The breaks follow width_, not the label's actual size, so a smaller label would cut lines
    // off instead of wrapping them again.
    return sizeHint();
}

void WordLinesLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          lines().join(u'\n'), foregroundRole());
}

} // namespace ui
