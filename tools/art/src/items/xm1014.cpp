// XM1014: semi-automatic shotgun with a collapsible skeleton stock, ghost-ring sight on a
// railed receiver, and a short plain fore-end over the magazine tube.
#include "catalog.h"

QUORVANE_PLATE(xm1014, 261, sizing::span())
{
    k.tube(118, 252, 27, 8);
    k.part(Kit::ellipse({ 247, 21 }, 1.8, 1.8), mat::brass, Shade::Dome);
    k.tube(116, 240, 38, 9);
    k.part(Kit::box(238, 32, 6, 12, 1.5), mat::blued);
    k.part(Kit::box(220, 23, 6, 20, 1), mat::blued);
    k.swivel({ 223, 47 }, 2.5);

    const QPainterPath fore =
        Kit::rounded({ { 124, 31 }, { 178, 31 }, { 182, 38 }, { 178, 47 }, { 124, 47 } }, 4);
    k.part(fore, mat::polymer);
    k.groove({ 130, 39 }, { 174, 39 }, 0.5);

    // Skeleton stock: two tubes and a butt plate.
    k.part(Kit::rounded({ { 0, 14 }, { 8, 14 }, { 8, 60 }, { 0, 60 } }, 2.5), mat::rubber);
    k.part(Kit::rounded({ { 7, 18 }, { 64, 24 }, { 64, 29 }, { 7, 24 } }, 1.5), mat::blued);
    k.part(Kit::rounded({ { 7, 48 }, { 60, 34 }, { 62, 39 }, { 7, 54 } }, 1.5), mat::blued);
    k.part(Kit::rounded({ { 6, 16 }, { 14, 18 }, { 14, 56 }, { 6, 57 } }, 2), mat::polymer);
    k.part(Kit::rounded({ { 50, 22 }, { 66, 23 }, { 66, 42 }, { 50, 38 } }, 2), mat::polymer);

    const QPainterPath grip =
        Kit::rounded({ { 60, 38 }, { 78, 40 }, { 74, 78 }, { 66, 81 }, { 54, 79 } }, 3);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 63, 46 }, { 75, 46 }, { 71, 74 }, { 58, 74 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 74, 40 }, { 102, 40 }, { 100, 56 }, { 80, 56 } }, 4),
        Kit::rounded({ { 78, 41 }, { 98, 41 }, { 97, 53 }, { 82, 53 } }, 3), mat::polymer);
    k.trigger({ 88, 42 }, 10);

    const QPainterPath receiver = Kit::rounded(
        { { 60, 22 }, { 64, 18 }, { 122, 18 }, { 124, 22 }, { 124, 44 }, { 60, 44 } }, 2.5);
    k.part(receiver, mat::polymerGrey);
    k.slot(Kit::box(84, 25, 26, 8, 1.5));
    k.part(Kit::box(98, 28, 8, 3, 1), mat::steel);
    k.rail(66, 118, 13, 5);
    // Ghost ring with protective ears.
    k.part(Kit::rounded({ { 66, 14 }, { 68, 4 }, { 80, 4 }, { 82, 14 } }, 1.5), mat::blued);
    k.p.fillPath(Kit::ellipse({ 74, 8 }, 2.2, 2.2), QColor(0x40, 0x40, 0x40));
    k.screw({ 116, 40 }, 1.6);
}
