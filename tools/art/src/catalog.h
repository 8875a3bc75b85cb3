// Registry of the pictures: each item's source file registers its painter here.
#pragma once

#include "kit.h"

#include <QString>
#include <functional>
#include <vector>

// How big an item is drawn. Each class of item has one rule: pistols, machine pistols and
// sub-machine guns are drawn at their class's true scale (pixels per millimetre of the real
// item), so a heavy pistol looks heavier than a compact one; long guns and equipment span
// their plate's width.
struct Sizing
{
    double pxPerMm = 0; // 0: span the plate's width
    double lengthMm = 0; // real length of what the drawing spans, left to right
};

namespace sizing {
constexpr double pistolPxPerMm = 0.8;
// A pair of pistols, one lying behind and above the other, stands taller than one pistol: the
// pair is drawn a little smaller so both fit the plate whole.
constexpr double pistolPairPxPerMm = 0.75;
constexpr double machinePistolPxPerMm = 0.5;
constexpr double smgPxPerMm = 0.36;

constexpr Sizing span()
{
    return {};
}
constexpr Sizing pistol(double lengthMm)
{
    return { pistolPxPerMm, lengthMm };
}
constexpr Sizing pistolPair(double lengthMm)
{
    return { pistolPairPxPerMm, lengthMm };
}
constexpr Sizing machinePistol(double lengthMm)
{
    return { machinePistolPxPerMm, lengthMm };
}
constexpr Sizing smg(double lengthMm)
{
    return { smgPxPerMm, lengthMm };
}
} // namespace sizing

struct Plate
{
    const char *name; // buy name, also the file name
    int width; // pixels; every plate is 162 px high
    Sizing sizing;
    std::function<void(Kit &)> draw;
};

std::vector<Plate> &catalog();

struct PlateRegistrar
{
    PlateRegistrar(const char *name, int width, Sizing sizing, std::function<void(Kit &)> draw)
    {
        catalog().push_back({ name, width, sizing, std::move(draw) });
    }
};

#define QUORVANE_PLATE(id, width, sizing)                                                          \
    static void draw_##id(Kit &k);                                                                 \
    static PlateRegistrar registrar_##id(#id, width, sizing, draw_##id);                           \
    static void draw_##id(Kit &k)
