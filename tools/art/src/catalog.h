// Registry of the pictures: each item's source file registers its painter here.
#pragma once

#include "kit.h"

#include <QString>
#include <functional>
#include <vector>

struct Plate
{
    const char *name; // buy name, also the file name
    int width; // pixels; every plate is 162 px high
    std::function<void(Kit &)> draw;
};

std::vector<Plate> &catalog();

struct PlateRegistrar
{
    PlateRegistrar(const char *name, int width, std::function<void(Kit &)> draw)
    {
        catalog().push_back({ name, width, std::move(draw) });
    }
};

#define QUORVANE_PLATE(id, width)                                                                  \
    static void draw_##id(Kit &k);                                                                 \
    static PlateRegistrar registrar_##id(#id, width, draw_##id);                                   \
    static void draw_##id(Kit &k)
