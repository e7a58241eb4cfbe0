/*
 * Cleans up caption texts whose words were broken at a hyphen and measures how wide a label must
 * be to show them whole. joinBrokenWords does the joining for all three text functions: with an
 * empty joint the word is whole again, with a soft hyphen it may still break there.
 * keepCaptionWhole ties the measured width to a label and renews it when the font changes.
 */
#include "Captions.h"

#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>

namespace ui {

namespace {

// Child of its label, so it is deleted together with it. It watches the label's events and passes
// them on.
class WholeCaption : public QObject
{
public:
    explicit WholeCaption(QLabel *label) : QObject(label), label_(label)
    {
        label->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::Polish)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    // A width given to it (a column's) stands.
    void fit()
    {
        // Equal minimum and maximum mean a fixed width. The width set here raises the minimum
        // alone, so later font changes still get through.
        if (label_->minimumWidth() != label_->maximumWidth())
            label_->setMinimumWidth(captionMinimumWidth(label_));
    }

    QLabel *label_;
};

// The hyphens a caption's designer broke a word at: a letter, "- ", a word.
// Before "und" or "oder" the hyphen stands for the second half of a
// compound and the blank belongs to the text.
QString joinBrokenWords(const QString &text, const QString &joint)
{
    // The look-around parts keep the letters out of the match, which covers just the hyphen and
    // the blank. The next word can therefore end in a break itself: "Ver- sand- kosten" becomes
    // "Versandkosten" with an empty joint.
    static const QRegularExpression broken(QStringLiteral("(?<=\\p{L})- (?=(\\p{L}+))"));
    static const QStringList conjunctions{QStringLiteral("und"), QStringLiteral("oder"), QStringLiteral("bzw"),
                                          QStringLiteral("sowie"), QStringLiteral("bis"), QStringLiteral("u"),
                                          QStringLiteral("o"), QStringLiteral("and"), QStringLiteral("or")};
    QString joined;
    qsizetype from = 0;
    for (auto matches = broken.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString next = match.captured(1);
        joined += text.mid(from, match.capturedStart() - from);
        // Asked before the upper-case test, so that a capitalised "Und" keeps its blank too.
        if (conjunctions.contains(next, Qt::CaseInsensitive))
            joined += QStringLiteral("- ");
        else if (next.front().isUpper())
            joined += QLatin1Char('-');
        else
            joined += joint;
        from = match.capturedEnd();
    }
    return joined + text.mid(from);
}

} // namespace

QString wholeWords(const QString &text)
{
    return joinBrokenWords(text, QString());
}

QString captionLayout(const QString &text)
{
    QString layout = joinBrokenWords(text, QString(softHyphen));
    static const QRegularExpression looseColon(QStringLiteral(" +(?=:)"));
    return layout.replace(looseColon, QString(QChar::Nbsp));
}

QString captionFromLabel(const QString &label)
{
    QString caption = label;
    // "&&" stands for an ampersand, a single one marks the mnemonic.
    caption.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    // The doubled ampersands are parked as U+E000 by now, so this removes mnemonic marks alone:
    // "R&&D &Nr" becomes "R&D Nr".
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(0xE000), QLatin1Char('&'));
    caption.remove(softHyphen);
    caption.replace(QChar::Nbsp, QLatin1Char(' '));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Must come before wholeWords, which looks for a hyphen and a blank: a line break after the
    // hyphen becomes that blank here.
    caption.replace(blanks, QStringLiteral(" "));
    caption = wholeWords(caption.trimmed());
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

int captionMinimumWidth(const QLabel *label)
{
    // Rich text holds markup that font metrics would measure as characters, so Qt's own layout
    // gives the width.
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return label->minimumSizeHint().width();
    const QFontMetrics metrics = label->fontMetrics();
    int width = 0;
    static const QRegularExpression breaks(QStringLiteral("[\\n\\x{00AD}]"));
    // Blanks do not split, so words between two breaks are measured together. A word with a soft
    // hyphen counts with its wider half.
    for (const QString &line : label->text().split(breaks, Qt::SkipEmptyParts))
        width = std::max(width, metrics.horizontalAdvance(line));
    // The hyphen shown where a word breaks, the cursor's pixel.
    return width + metrics.horizontalAdvance(u'-') + 2 * label->margin() + label->contentsMargins().left()
        + label->contentsMargins().right() + 2;
}

void keepCaptionWhole(QLabel *label)
{
    if (label)
        new WholeCaption(label);
}

} // namespace ui
