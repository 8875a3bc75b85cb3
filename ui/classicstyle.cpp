#include "classicstyle.h"

#include "layout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

namespace {

// The classic desktop's colours for the parts of its controls.
constexpr QRgb kFace = opaque(0xC0C0C0);
constexpr QRgb kHighlight = opaque(0xFFFFFF);
constexpr QRgb kLight = opaque(0xDFDFDF);
constexpr QRgb kShadow = opaque(0x808080);
constexpr QRgb kDarkShadow = opaque(0x000000);
constexpr QRgb kMark = opaque(0x000000);
constexpr QRgb kBase = opaque(0xFFFFFF);

// The classic style, but with arrows that fill their buttons: the classic
// style keeps four pixels free around an arrow, which leaves three pixels
// for the arrow in a scroll bar as narrow as the window's.
class ClassicStyle : public QProxyStyle
{
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) { }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        if (element != CE_ScrollBarAddLine && element != CE_ScrollBarSubLine) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // A pressed button is flat with a dark edge, a released one raised.
        const bool pressed = option->state & State_Sunken;
        if (pressed) {
            painter->setPen(option->palette.color(QPalette::Dark));
            painter->setBrush(option->palette.button());
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        } else {
            QStyleOption raised = *option;
            raised.state |= State_Raised;
            proxy()->drawPrimitive(PE_PanelButtonBevel, &raised, painter, widget);
        }

        // A solid triangle of whole pixels inside the button's edges, which
        // moves down and right with the pressed button.
        const QRect face = option->rect.adjusted(2, 2, -2, -2);
        int base = face.width() - 2;
        if (base % 2 == 0)
            --base;
        const int height = (base + 1) / 2;
        const int shift = pressed ? 1 : 0;
        const int centre = option->rect.left() + (option->rect.width() - 1) / 2 + shift;
        const int top = option->rect.top() + (option->rect.height() - height) / 2 + shift;
        const bool up = element == CE_ScrollBarSubLine;
        for (int row = 0; row < height; ++row) {
            const int half = up ? row : height - 1 - row;
            painter->fillRect(QRect(centre - half, top + row, 2 * half + 1, 1),
                option->palette.color(QPalette::ButtonText));
        }
    }
};

} // namespace

const QPalette &classicPalette()
{
    // Made once: every selector paints with it.
    static const QPalette palette = [] {
        QPalette classic(QColor::fromRgb(kFace));
        classic.setColor(QPalette::Light, QColor::fromRgb(kHighlight));
        classic.setColor(QPalette::Midlight, QColor::fromRgb(kLight));
        classic.setColor(QPalette::Dark, QColor::fromRgb(kShadow));
        classic.setColor(QPalette::Mid, QColor::fromRgb(kShadow));
        classic.setColor(QPalette::Shadow, QColor::fromRgb(kDarkShadow));
        classic.setColor(QPalette::Base, QColor::fromRgb(kBase));
        for (QPalette::ColorRole role :
            { QPalette::WindowText, QPalette::ButtonText, QPalette::Text }) {
            classic.setColor(role, QColor::fromRgb(kMark));
            classic.setColor(QPalette::Disabled, role, QColor::fromRgb(kShadow));
        }
        return classic;
    }();
    return palette;
}

QStyle *classicStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new ClassicStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void setClassicLook(QScrollBar *bar)
{
    bar->setStyle(classicStyle());
    bar->setPalette(classicPalette());
}

} // namespace ui
