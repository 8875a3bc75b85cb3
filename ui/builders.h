// Small builders shared by the windows and the pages: every control is
// placed, named and coloured through them.
#pragma once

#include "layout.h"

class QLabel;
class QWidget;

namespace ui {

// Text and background colours; kNoColour leaves the background transparent.
void setColours(QWidget *widget, QRgb text, QRgb background);

// Places a widget by its box in twips and names it.
void place(QWidget *widget, QStringView name, Twips box);

// A plain-text label placed and styled from its row. Its text wraps at word
// boundaries inside its box.
QLabel *makeLabel(QWidget *parent, const LabelRow &row);

} // namespace ui
