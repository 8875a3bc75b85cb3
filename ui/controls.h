// Small builders shared by the windows and the pages.
#pragma once

#include "layout.h"

#include <QAbstractButton>

class QIcon;
class QPixmap;
class QLabel;
class QScrollBar;
class QWidget;

namespace ui {

// Text and background colours; kNoColour leaves the background transparent.
void setColours(QWidget *widget, QRgb text, QRgb background);

// A plain-text label placed and styled from its row. Its text wraps at word
// boundaries inside its box.
QLabel *makeLabel(QWidget *parent, const LabelRow &row);

// Places a widget by its box in twips and names it.
void place(QWidget *widget, QStringView name, Twips box);

// The program's icon in all its sizes, transparent beyond its rounded
// corners.
QIcon programIcon();

// A picture from the resources. On a screen scaled above 100 % its twin
// drawn at twice the size ("name@2x.jpg") is shown in its place, at the
// same size on screen but with twice the detail.
QPixmap picture(const QString &path);

// Gives a scroll bar the classic desktop look in fixed colours: a light
// dotted trough, raised grey buttons with black arrows and a raised thumb.
// It stands out on the black window whatever the desktop's colours are.
void setClassicLook(QScrollBar *bar);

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
