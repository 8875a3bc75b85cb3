// Small builders shared by the windows and the pages.
#pragma once

#include "layout.h"

#include <QAbstractButton>

class QIcon;
class QLabel;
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

// A check box or radio button that draws its indicator within its own small
// box, and wraps its caption, where it has one, over the rest of the box. A
// click anywhere in the box counts, as on the classic desktop controls.
template <typename Button> class Selector : public Button
{
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent *) override;
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

} // namespace ui
