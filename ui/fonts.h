#pragma once

#include <QStringView>

class QFont;

namespace ui {

// A font as the window's tables give it: a face, a size in points at 96
// dots per inch, and a style. An empty face is the window's default font.
struct FontSpec
{
    QStringView face;
    double points = 0;
    bool bold = false;
    bool underline = false;
};

inline constexpr QStringView kSansSerif = u"MS Sans Serif";
inline constexpr QStringView kSerif = u"MS Serif";
inline constexpr QStringView kComic = u"Comic Sans MS";

// Gives the application the one look the window is laid out for: the Fusion
// style, the menu bar inside the window, and the bundled fonts, with the
// program's default font.
// Call once, after the application object exists and before any window.
void prepareApplication();

QFont makeFont(const FontSpec &wanted);

} // namespace ui
