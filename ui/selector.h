#pragma once

#include <QAbstractButton>

namespace ui {

// A check box or radio button that draws its indicator within its own small
// box, and wraps its caption, where it has one, over the rest of the box. A
// click anywhere in the box counts, as on the classic desktop controls. The
// caption takes the widget's text colour; the indicator is always a dark
// mark on a white base.
template <typename Button> class Selector : public Button
{
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent *) override;
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

} // namespace ui
