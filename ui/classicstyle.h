// The classic desktop's look in fixed colours, for the controls that must
// stand out on the black window whatever the desktop's colours are: the
// scroll bars and the selectors' indicators.
#pragma once

class QPalette;
class QScrollBar;
class QStyle;

namespace ui {

// Grey faces with raised or sunken edges, white where a mark goes, and black
// marks and arrows.
const QPalette &classicPalette();

// The classic style, one for the whole program, owned by the application.
QStyle *classicStyle();

// Gives a scroll bar the classic look: a light dotted trough, raised grey
// buttons with black arrows and a raised thumb.
void setClassicLook(QScrollBar *bar);

} // namespace ui
