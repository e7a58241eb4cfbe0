/*
 * Turns an old-style form mask into the mask string QLineEdit reads, and turns the edit's text
 * back into a field value. A second group of functions reads a Qt mask as a list of positions, to
 * tell where a paste would land and which input position is still blank. Both rest on one rule: an
 * index in that list is also an index in the edit's shown text. The click filter at the end uses
 * the blank search on each left release, and the last function adds the paste check, so the edit
 * should have its mask by then.
 */
#include "EditMask.h"

#include "NumberEntry.h"
#include "PasteCheck.h"

#include <QEvent>
#include <QList>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <functional>

namespace ui {

// Walks the body once, translating each character. "!99/99/0000;1; " becomes "00.00.9999; " with
// literals "..", and "!90:00;1; " becomes "09:99; " with literal ":".
EditMask EditMask::fromOldMask(const QString &mask)
{
    // An empty mask leaves inputMask empty, which valueFromText takes as "no mask" and hands the
    // text back unchanged.
    EditMask result;
    if (mask.isEmpty())
        return result;
    const QStringList parts = mask.split(QLatin1Char(';'));
    const QString body = parts.value(0);
    // Only a "0" in the second part drops the literals; a missing part or any other text keeps
    // them.
    if (parts.size() > 1)
        result.keepLiterals = parts.at(1).trimmed() != QLatin1String("0");
    const QChar blank = parts.size() > 2 && !parts.at(2).isEmpty() ? parts.at(2).at(0) : QLatin1Char(' ');

    // Characters Qt reads as mask characters must be escaped to stand for
    // themselves.
    const QString qtMeta = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");
    QString converted;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // The escaped character is taken as it stands, so an escaped '/' stays a slash. A lone
        // backslash at the end has nothing to escape and falls to the last branch as a literal
        // itself.
        if (c == QLatin1Char('\\') && i + 1 < body.size()) {
            const QChar literal = body.at(++i);
            result.literals += literal;
            if (qtMeta.contains(literal))
                converted += QLatin1Char('\\');
            converted += literal;
        } else if (c == QLatin1Char('0')) {
            // The two digit signs swap meaning: Qt requires a digit at '9' and lets '0' stay
            // blank.
            converted += QLatin1Char('9');      // required digit
        } else if (c == QLatin1Char('9')) {
            converted += QLatin1Char('0');      // optional digit
        } else if (c == QLatin1Char('#')) {
            converted += QLatin1Char('#');
        } else if (c == QLatin1Char('L')) {
            converted += QLatin1Char('A');
        } else if (c == QLatin1Char('l')) {
            converted += QLatin1Char('a');
        } else if (c == QLatin1Char('A')) {
            converted += QLatin1Char('N');
        } else if (c == QLatin1Char('a')) {
            converted += QLatin1Char('n');
        } else if (c == QLatin1Char('C')) {
            converted += QLatin1Char('X');
        } else if (c == QLatin1Char('c')) {
            converted += QLatin1Char('x');
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
            converted += c;
        } else if (c == QLatin1Char('!')) {
            // Dropped, because Qt would read '!' as the end of case conversion.
            continue;
        } else {
            const QChar literal = c == QLatin1Char('/') ? QLatin1Char('.') : c;
            // Recorded after the '/' has become '.', since valueFromText compares with the
            // characters the edit shows.
            result.literals += literal;
            if (qtMeta.contains(literal))
                converted += QLatin1Char('\\');
            converted += literal;
        }
    }
    result.inputMask = converted + QLatin1Char(';') + blank;
    return result;
}

// With literals "..", "01.02.2024" comes back whole when literals are kept and as "01022024" when
// not; a bare ".." gives an empty value either way.
QString EditMask::valueFromText(const QString &text) const
{
    if (inputMask.isEmpty())
        return text;
    bool anyFilled = false;
    QString withoutLiterals;
    for (QChar c : text) {
        if (literals.contains(c))
            continue;
        withoutLiterals += c;
        // Spaces do not count as input, so text of literals and spaces alone is still empty.
        anyFilled = anyFilled || !c.isSpace();
    }
    if (!anyFilled)
        return {};
    return keepLiterals ? text : withoutLiterals;
}

namespace {

// One place in the shown text: a fixed character, or the mask sign that says what may be typed
// there.
struct MaskPosition
{
    QChar character;
    bool literal = false;
};

// The positions of a mask as Qt reads it: case markers and brackets take
// none, an escaped character is a literal.
QList<MaskPosition> maskPositions(const QString &qtInputMask)
{
    const QString body = qtInputMask.section(QLatin1Char(';'), 0, 0);
    const QString inputs = QStringLiteral("AaNnXx90DdHhBb#");
    QList<MaskPosition> positions;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // The backslash itself takes no place: "\A9" gives two positions, the literal A and a
        // digit.
        if (c == QLatin1Char('\\') && i + 1 < body.size())
            positions.append({body.at(++i), true});
        else if (!QStringLiteral("<>!{}[]").contains(c))
            positions.append({c, !inputs.contains(c)});
    }
    return positions;
}

// Whether an input position takes the character, as QLineEdit decides it.
bool takes(QChar position, QChar c, QChar blank)
{
    // Only an optional position accepts the blank character as such. With '_' as blank, '0' takes
    // "_" and '9' does not.
    const bool optional = position.isLower() || position == QLatin1Char('0') || position == QLatin1Char('#');
    if (optional && c == blank)
        return true;
    // Upper and lower case signs differ only in being optional, which is settled above, so they
    // share a case here.
    switch (position.toUpper().unicode()) {
    case 'A': return c.isLetter();
    case 'N': return c.isLetterOrNumber();
    case 'X': return c.isPrint() && (optional || c != blank);
    case '9':
    case '0': return c.isNumber();
    case 'D': return c.isNumber() && c.digitValue() > 0;
    case '#': return c.isNumber() || c == QLatin1Char('+') || c == QLatin1Char('-');
    case 'B': return c == QLatin1Char('0') || c == QLatin1Char('1');
    case 'H': return c.isNumber() || QStringLiteral("abcdefABCDEF").contains(c);
    default: return false;
    }
}

// Returns the first matching index at or after from, or -1.
qsizetype firstFrom(const QList<MaskPosition> &positions, qsizetype from,
                    const std::function<bool(const MaskPosition &)> &wanted)
{
    for (qsizetype place = from; place < positions.size(); ++place) {
        if (wanted(positions.at(place)))
            return place;
    }
    return -1;
}

} // namespace

// Falls back to a space when there is no ';' or nothing follows it, as Qt does.
QChar maskBlank(const QString &qtInputMask)
{
    const qsizetype separator = qtInputMask.indexOf(QLatin1Char(';'));
    return separator >= 0 && separator + 1 < qtInputMask.size() ? qtInputMask.at(separator + 1) : QLatin1Char(' ');
}

// Traced on "00.00.9999" from 0, "1.2.2024" fits: 1 goes to place 0, the '.' jumps to the literal
// at 2, 2 goes to 3, the next '.' to 5, and the year fills 6 to 9. One more digit would be
// TooLong, and a letter anywhere NotTaken. Empty text fits at any position.
MaskFit maskFit(const QString &qtInputMask, int at, const QString &text)
{
    const QList<MaskPosition> positions = maskPositions(qtInputMask);
    const QChar blank = maskBlank(qtInputMask);
    qsizetype position = std::max(0, at);
    // The text index moves only when a character is used up, as a literal can be stepped over
    // without one: "01022024" fits as well. Every pass moves position on or returns, so the loop
    // ends.
    for (qsizetype i = 0; i < text.size();) {
        if (position >= positions.size())
            return MaskFit::TooLong;
        const QChar c = text.at(i);
        if (positions.at(position).literal) {
            // Written by the mask; the same character in the text is passed over.
            if (c == positions.at(position).character)
                ++i;
            ++position;
            continue;
        }
        // A character the position does not take goes to the next literal
        // it is, or else to the next position that takes it.
        qsizetype place = position;
        if (!takes(positions.at(position).character, c, blank)) {
            // Literals come first, so that a separator closes a part that is not full yet.
            place = firstFrom(positions, position, [&](const MaskPosition &p) { return p.literal && p.character == c; });
            if (place < 0)
                place = firstFrom(positions, position,
                                  [&](const MaskPosition &p) { return !p.literal && takes(p.character, c, blank); });
            if (place < 0)
                return MaskFit::NotTaken;
        }
        position = place + 1;
        ++i;
    }
    return MaskFit::Fits;
}

// For "00.00.9999;_" showing "12.__.____" the answer is 3.
int firstBlankPosition(const QString &qtInputMask, const QString &displayText)
{
    if (qtInputMask.isEmpty())
        return -1;
    const QList<MaskPosition> positions = maskPositions(qtInputMask);
    const QChar blank = maskBlank(qtInputMask);
    for (qsizetype i = 0; i < positions.size() && i < displayText.size(); ++i) {
        // Literals are left out because one may be the same character as the blank, such as a
        // space between date and time.
        if (!positions.at(i).literal && displayText.at(i) == blank)
            return int(i);
    }
    return -1;
}

namespace {

// Event filter that pulls the cursor back to the first blank after a click. It is a child of its
// edit, which therefore owns it, and its object name marks the edit as already fitted.
class BlankFirst : public QObject
{
public:
    explicit BlankFirst(QLineEdit *edit) : QObject(edit), edit_(edit) { setObjectName(name()); }

    static QString name() { return QStringLiteral("blankFirstOnClick"); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // On the release: the press has put the cursor where the mouse went.
        if (watched == edit_ && event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !edit_->hasSelectedText()) {
            // The mask is read anew at each click, so a mask set or changed later counts; without
            // one the result is -1 and the cursor stays.
            const int blank = firstBlankPosition(edit_->inputMask(), edit_->displayText());
            // Moves the cursor back only: a click into the filled part, to correct a digit, stays
            // where it went.
            if (blank >= 0 && edit_->cursorPosition() > blank)
                edit_->setCursorPosition(blank);
        }
        // Never swallows the event, so the edit still handles the release itself.
        return false;
    }

private:
    QLineEdit *edit_;
};

} // namespace

// Does nothing for a null edit, and a repeated call finds the named child and adds no second
// filter.
void keepClicksBeforeFirstBlank(QLineEdit *edit)
{
    if (edit && !edit->findChild<QObject *>(BlankFirst::name(), Qt::FindDirectChildrenOnly))
        edit->installEventFilter(new BlankFirst(edit));
}

void keepMaskedInputWhole(QLineEdit *edit)
{
    keepClicksBeforeFirstBlank(edit);
    // The caption is looked up at each paste, not at set-up, so a label made a buddy later is
    // still named.
    checkPastes(edit, [edit](const QString &pasted, int at, int) {
        return maskPasteRefusal(*edit, pasted, at, buddyCaption(edit));
    });
}

} // namespace ui
