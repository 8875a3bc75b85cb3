// M4A1: collapsible stock on a buffer tube, carrying handle with rear sight, ribbed round
// handguard, triangular front sight and its silencer screwed onto the muzzle: the long tube
// that sets the M4A1 apart from the other rifles.
#include "catalog.h"

QUORVANE_PLATE(m4a1, 234, sizing::span())
{
    k.tube(128, 222, 33, 5.5);
    k.silencer(218, 296, 33, 13);
    // Front sight on the gas block.
    k.part(
        Kit::rounded(
            { { 186, 38 }, { 198, 38 }, { 196, 28 }, { 193, 10 }, { 190, 10 }, { 188, 28 } }, 1.2),
        mat::blued);
    k.tube(150, 190, 26, 2.5, mat::steel);

    // Collapsible stock on the buffer tube.
    k.tube(26, 66, 29, 10);
    const QPainterPath stock = Kit::rounded({ { 0, 16 }, { 8, 16 }, { 40, 22 }, { 44, 24 },
                                                { 44, 38 }, { 30, 46 }, { 8, 62 }, { 0, 62 } },
        3);
    k.part(stock, mat::polymer);
    k.part(Kit::box(-3, 16, 6, 47, 2), mat::rubber);
    k.slot(Kit::rounded({ { 12, 46 }, { 28, 38 }, { 30, 41 }, { 14, 50 } }, 1.5));
    k.groove({ 10, 26 }, { 40, 30 }, 0.6);

    const QPainterPath grip =
        Kit::rounded({ { 70, 44 }, { 84, 44 }, { 79, 82 }, { 72, 86 }, { 60, 84 } }, 3);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 70, 52 }, { 81, 52 }, { 77, 78 }, { 65, 78 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 80, 45 }, { 106, 45 }, { 104, 58 }, { 84, 58 } }, 3),
        Kit::rounded({ { 83, 46 }, { 102, 46 }, { 101, 55 }, { 86, 55 } }, 3), mat::blued);
    k.trigger({ 92, 47 }, 8);
    k.curvedMag({ 104, 46 }, { 121, 46 }, 50, 9, mat::blued, 1);

    // Lower and upper receivers.
    const QPainterPath lower =
        Kit::rounded({ { 64, 34 }, { 124, 34 }, { 124, 48 }, { 104, 50 }, { 68, 48 } }, 2.5);
    k.part(lower, mat::blued);
    const QPainterPath upper = Kit::rounded(
        { { 62, 22 }, { 66, 18 }, { 130, 18 }, { 132, 22 }, { 132, 36 }, { 62, 36 } }, 2);
    k.part(upper, mat::blued);
    k.slot(Kit::box(90, 24, 24, 7, 1.5));
    k.part(Kit::ellipse({ 120, 30 }, 3.5, 3.5), mat::steel, Shade::Dome);
    k.screw({ 70, 40 }, 1.5);
    k.screw({ 116, 40 }, 1.5);
    // Carrying handle with its rail-topped bridge and drum rear sight.
    const QPainterPath handle = Kit::rounded({ { 66, 18 }, { 68, 6 }, { 126, 6 }, { 128, 18 },
                                                 { 118, 18 }, { 116, 12 }, { 80, 12 }, { 78, 18 } },
        2);
    k.part(handle, mat::blued);
    for (double x = 84; x <= 114; x += 5)
        k.groove({ x, 7 }, { x, 11 }, 0.6);
    k.part(Kit::rounded({ { 68, 6 }, { 70, 0 }, { 78, 0 }, { 80, 6 } }, 1.5), mat::blued);

    // Ribbed round handguard.
    const QPainterPath hand = Kit::rounded(
        { { 130, 20 }, { 182, 22 }, { 184, 26 }, { 184, 42 }, { 182, 46 }, { 130, 48 } }, 4);
    k.part(hand, mat::polymer, Shade::Tube);
    for (double x = 138; x <= 176; x += 5)
        k.groove({ x, 24 }, { x, 44 }, 0.7);
    k.part(Kit::box(128, 19, 5, 30, 1.5), mat::blued);
}
