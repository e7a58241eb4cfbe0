#include "ProgramStyle.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

namespace {

// Fusion keeps the pictures it draws (a button's face, a header, a scroll
// bar) in the pixmap cache under the identity of the palette they were drawn
// with, and every form makes palettes of its own (its background, the colours
// of its boxes): each form closed would leave its pictures in the cache until
// the cache is full. Drawn with one palette for each set of colours, the next
// form finds them again.
class SharedPalettes
{
public:
    // The palette first drawn with these colours; the palette itself where
    // it has a texture or gradient.
    QPalette shared(const QPalette &palette)
    {
        // A form's controls draw one after the other with the same palette.
        if (palette.cacheKey() != lastKey_) {
            const QByteArray key = colours(palette);
            if (key.isEmpty())
                return palette;
            auto found = palettes_.constFind(key);
            if (found == palettes_.constEnd()) {
                // A program that keeps making new colours gets a fresh start
                // now and then rather than a list without end.
                if (palettes_.size() >= mostPalettes)
                    palettes_.clear();
                found = palettes_.insert(key, palette);
            }
            lastKey_ = palette.cacheKey();
            last_ = *found;
        }
        QPalette shared = last_;
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }

private:
    static QByteArray colours(const QPalette &palette)
    {
        QByteArray key;
        key.reserve(QPalette::NColorGroups * QPalette::NColorRoles * (sizeof(QRgba64) + 1));
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const QBrush &brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
                if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                    return {};
                const QRgba64 colour = brush.color().rgba64();
                key.append(reinterpret_cast<const char *>(&colour), sizeof colour);
                key.append(char(brush.style()));
            }
        }
        return key;
    }

    static constexpr int mostPalettes = 256;
    QHash<QByteArray, QPalette> palettes_;
    qint64 lastKey_ = -1;
    QPalette last_;
};

// Fusion draws the focus of buttons, boxes and lists only when the focus
// came from the keyboard; here it counts as such whenever a control has it.
class FocusAlwaysStyle : public QProxyStyle
{
public:
    FocusAlwaysStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        LentOption lent(option, palettes_);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        LentOption lent(option, palettes_);
        QProxyStyle::drawControl(element, option, painter, widget);
        // Fusion shows a focused default button as it shows the default one:
        // a dotted frame inside the button tells them apart.
        if (element == CE_PushButton && option && (option->state & State_HasFocus)) {
            painter->save();
            QPen pen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(4, 4, -5, -5));
            painter->restore();
        }
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        LentOption lent(option, palettes_);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // One icon for each picture: a new icon each time (a message's symbol, an
    // arrow on a form) would put its scaled pictures into the pixmap cache
    // anew, under keys of their own.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (option)
            return QProxyStyle::standardIcon(standardIcon, option, widget);
        const int key = int(standardIcon) * 2 + (QGuiApplication::layoutDirection() == Qt::RightToLeft ? 1 : 0);
        auto found = icons_.constFind(key);
        if (found == icons_.constEnd())
            found = icons_.insert(key, QProxyStyle::standardIcon(standardIcon, option, widget));
        return *found;
    }

private:
    // The options are the caller's own objects; their state and palette are
    // lent for the drawing and given back.
    class LentOption
    {
    public:
        LentOption(const QStyleOption *option, SharedPalettes &palettes)
            : option_(const_cast<QStyleOption *>(option)), state_(option ? option->state : State_None),
              palette_(option ? option->palette : QPalette())
        {
            if (!option_)
                return;
            if (option_->state & State_HasFocus)
                option_->state |= State_KeyboardFocusChange;
            option_->palette = palettes.shared(palette_);
        }
        ~LentOption()
        {
            if (!option_)
                return;
            option_->state = state_;
            option_->palette = palette_;
        }
        LentOption(const LentOption &) = delete;
        LentOption &operator=(const LentOption &) = delete;

    private:
        QStyleOption *option_;
        QStyle::State state_;
        QPalette palette_;
    };

    mutable SharedPalettes palettes_;
    mutable QHash<int, QIcon> icons_;
};

} // namespace

void installProgramStyle()
{
    QApplication::setStyle(new FocusAlwaysStyle);
}

} // namespace ui
