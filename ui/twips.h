// Every position of the program is given in twips, 15 to a logical pixel at
// the standard 96 dots per inch; Qt's high-DPI scaling takes it from there.
//
// Two decisions, made once: a twip value becomes the nearest pixel (halves
// cannot occur, 15 being odd), and a box's size is derived from its rounded
// edges, so boxes that touch in twips still touch in pixels.
#pragma once

#include <QRect>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

constexpr QRect toPixels(Twips t)
{
    return QRect(
        px(t.left), px(t.top), px(t.left + t.width) - px(t.left), px(t.top + t.height) - px(t.top));
}

static_assert(px(15) == 1 && px(22) == 1 && px(23) == 2);
static_assert(px(-74800) == -px(74800));
static_assert(toPixels({ 7, 0, 8, 15 }).width() == 1, "edges round, sizes follow");
static_assert(toPixels({ 0, 0, 15, 15 }).right() + 1 == toPixels({ 15, 0, 15, 15 }).left());

} // namespace ui
