// The program's pictures from its resources, sized for the screen.
#pragma once

class QIcon;
class QPixmap;
class QString;

namespace ui {

// The program's icon in all its sizes, transparent beyond its rounded
// corners.
QIcon programIcon();

// A picture from the resources. On a screen scaled above 100 % its twin
// drawn at twice the size ("name@2x.jpg") is shown in its place, at the
// same size on screen but with twice the detail.
QPixmap picture(const QString &path);

} // namespace ui
