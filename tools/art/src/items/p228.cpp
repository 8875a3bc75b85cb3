// P228: compact service pistol, rounded slide with an open chamber block, spur hammer,
// decocking lever and tall grip with panels.
#include "catalog.h"

QUORVANE_PLATE(p228, 227)
{
    k.part(
        Kit::rounded({ { -10, 12 }, { -4, 9 }, { 4, 22 }, { 0, 28 }, { -7, 25 } }, 2), mat::steel);

    const QPainterPath frame = Kit::rounded(
        {
            { 4, 25 },
            { 128, 25 },
            { 128, 36 },
            { 92, 38 },
            { 94, 54 },
            { 88, 62 },
            { 54, 62 },
            { 47, 54 },
            { 42, 56 },
            { 30, 114 },
            { -6, 114 },
            { 4, 56 },
            { 0, 42 },
            { -9, 31 },
        },
        3.5);
    const QPainterPath hole =
        Kit::rounded({ { 52, 38 }, { 88, 38 }, { 88, 54 }, { 84, 58 }, { 58, 58 }, { 52, 50 } }, 4);
    k.part(frame.subtracted(hole), mat::polymer);
    const QPainterPath panel = Kit::rounded({ { 8, 60 }, { 38, 60 }, { 28, 106 }, { -1, 106 } }, 4);
    k.part(panel, mat::rubber);
    k.checker(panel, 2.6, 70);
    k.screw({ 22, 64 }, 1.6);
    k.screw({ 12, 102 }, 1.6);
    k.part(Kit::box(-9, 110, 42, 7, 2), mat::polymer);
    k.trigger({ 68, 40 }, 14);
    // Decocker and slide catch.
    k.part(Kit::rounded({ { 34, 36 }, { 46, 34 }, { 48, 44 }, { 44, 46 } }, 1.5), mat::blued);
    k.part(Kit::box(12, 28, 22, 4, 2), mat::blued);

    const QPainterPath slide =
        Kit::rounded({ { 0, 4 }, { 134, 2 }, { 139, 6 }, { 139, 24 }, { 134, 28 }, { 0, 28 } }, 5);
    k.part(slide, mat::blued);
    k.serrations(8, 28, 11, 25, 3.2);
    k.slot(Kit::box(76, 2, 36, 11, 1));
    k.part(Kit::box(78, 3, 32, 8, 1), mat::steel, Shade::Flat);
    k.groove({ 2, 15 }, { 70, 15 }, 0.35);
    k.glint({ 20, 5 }, { 130, 4 }, 1.0, 80);
    k.part(Kit::rounded({ { 4, 4 }, { 6, -2 }, { 16, -2 }, { 17, 4 } }, 1), mat::blued);
    k.frontPost(130, 3, 4, 3.5);
}
