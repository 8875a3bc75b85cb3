// The pictures that are not item plates: the banner, the program icon and the link cursor.
#pragma once

#include <QImage>
#include <QStringList>

QImage drawBanner(); // 126 x 70
QImage drawIcon(int size); // square, transparent corners
QStringList cursorRows(); // 32 rows of '#', '.' and ' '
constexpr int cursorHotX = 5;
constexpr int cursorHotY = 0;
