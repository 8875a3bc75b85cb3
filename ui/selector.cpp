/*
 * Paints Selector's indicator with the classic style and palette, sized to the smaller of the
 * style's natural size and the widget, at the left edge and centred vertically. The caption, where
 * there is one, is wrapped into the rest of the box, and a focus frame appears only on keyboard
 * focus. The explicit instantiations at the end let the template body live in this source file for
 * the two button types.
 */
#include "selector.h"

#include "classicstyle.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace ui {

template <typename Button> void Selector<Button>::paintEvent(QPaintEvent *)
{
    constexpr bool isRadio = std::is_same_v<Button, QRadioButton>;
    QStylePainter painter(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);

    // The indicator is a classic one in fixed colours; the caption's colour
    // stays with the caption.
    QStyle *classic = classicStyle();
    const int natural = classic->pixelMetric(
        isRadio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, this);
    // Capping by width and height keeps the mark inside small boxes: with a natural size of 13 and
    // a height of 10, the side is 10 and the top is 0.
    const int side = std::min({ natural, this->width(), this->height() });
    const QRect box = this->rect();
    option.rect = QRect(0, (box.height() - side) / 2, side, side);
    option.palette = classicPalette();
    classic->drawPrimitive(isRadio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
        &option, &painter, this);

    // Keyboard focus shows as a dotted frame around the caption, or around
    // the whole box where there is none.
    QRect focusBox = box;
    if (!this->text().isEmpty()) {
        // The gap grows with the mark: a side of 13 gives 5, so the caption starts at x 18.
        const int gap = side / 3 + 1;
        const QRect textBox = box.adjusted(side + gap, 0, 0, 0);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        painter.setPen(this->palette().color(QPalette::WindowText));
        painter.drawText(textBox, flags, this->text());
        // The focus frame hugs the measured text, one pixel out on each side, clipped to the
        // widget.
        focusBox =
            painter.fontMetrics().boundingRect(textBox, flags, this->text()).adjusted(-1, -1, 1, 1)
            & box;
    }
    // A mouse click gives focus without a frame; only focus reached from the keyboard is outlined.
    if ((option.state & QStyle::State_HasFocus)
        && (option.state & QStyle::State_KeyboardFocusChange)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = focusBox;
        focus.backgroundColor = this->palette().color(QPalette::Window);
        classic->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

template class Selector<QCheckBox>;
template class Selector<QRadioButton>;

} // namespace ui
