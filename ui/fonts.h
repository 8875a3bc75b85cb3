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

// Loads the bundled fonts and makes the program's default font the
// application's. Call once, after the application object exists.
void loadFonts();

QFont makeFont(const FontSpec &wanted);

} // namespace ui
