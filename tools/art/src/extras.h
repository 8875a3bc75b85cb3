// The pictures that are not item plates: the banner, the program icon and the link cursor.
#pragma once

#include <QImage>
#include <QStringList>

// `factor` draws the same picture at that many times its size, for high-DPI screens.
QImage drawBanner(int factor = 1); // 126 x 70
// Square, transparent corners; each size has its own layout, which `factor` enlarges.
QImage drawIcon(int size, int factor = 1);
QStringList cursorRows(); // 32 rows of '#', '.' and ' '
constexpr int cursorHotX = 5;
constexpr int cursorHotY = 0;
