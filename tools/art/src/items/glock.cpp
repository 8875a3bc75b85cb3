// Glock: compact, squared slide over a grey polymer frame with finger grooves, square
// trigger guard and no hammer.
#include "catalog.h"

QUORVANE_PLATE(glock, 238)
{
    const QPainterPath frame = Kit::rounded(
        {
            { 4, 23 },
            { 140, 23 },
            { 141, 36 },
            { 98, 38 },
            { 97, 58 },
            { 93, 63 },
            { 58, 63 },
            { 50, 54 },
            { 45, 57 },
            { 43, 66 },
            { 40, 74 },
            { 41, 80 },
            { 37, 88 },
            { 38, 94 },
            { 33, 104 },
            { 31, 114 },
            { -7, 114 },
            { 4, 58 },
            { 0, 44 },
            { -7, 34 },
            { -2, 28 },
        },
        2.5);
    const QPainterPath hole =
        Kit::rounded({ { 56, 38 }, { 93, 38 }, { 93, 58 }, { 90, 59 }, { 61, 59 }, { 56, 52 } }, 2);
    k.part(frame.subtracted(hole), mat::polymerGrey);
    k.checker(Kit::poly({ { 8, 64 }, { 38, 64 }, { 28, 108 }, { -2, 108 } }), 2.6, 70);
    k.groove({ 6, 60 }, { 43, 60 });
    for (double x = 108; x <= 132; x += 8)
        k.slot(Kit::box(x, 30, 5, 3, 0.8));
    k.part(Kit::box(-9, 111, 42, 7, 1.5), mat::polymer);
    // Trigger with its safety blade.
    k.trigger({ 74, 40 }, 15);
    k.part(Kit::box(37, 27, 14, 4, 2), mat::blued);

    const QPainterPath slide = Kit::rounded(
        { { 0, 1 }, { 150, 1 }, { 152, 3 }, { 152, 23 }, { 148, 25 }, { 0, 25 } }, 1.2);
    k.part(slide, mat::polymer);
    k.serrations(7, 25, 5, 22, 3.4);
    k.slot(Kit::box(88, 2, 32, 9, 0.8));
    k.part(Kit::box(90, 4, 27, 6, 0.8), mat::steel, Shade::Tube);
    k.groove({ 0, 12 }, { 86, 12 }, 0.35);
    k.glint({ 30, 3 }, { 146, 3 }, 1.0, 80);
    k.part(Kit::box(5, -4, 12, 5, 0.8), mat::polymer);
    k.frontPost(142, 1, 4, 3.5);
}
