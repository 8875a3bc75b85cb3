// FAMAS: bullpup with the long carrying handle over the whole top, magazine seated in its
// well behind the grip, full-length trigger guard and a bipod folded along the handguard.
#include "catalog.h"

QUORVANE_PLATE(famas, 261, sizing::span())
{
    k.tube(180, 240, 36, 6.5);
    k.flashHider(234, 248, 36, 8);
    k.straightMag({ 52, 50 }, { 68, 50 }, 34, 4, mat::blued, 1);

    const QPainterPath body = Kit::rounded(
        {
            { 0, 26 },
            { 8, 22 },
            { 176, 22 },
            { 184, 28 },
            { 184, 46 },
            { 174, 52 },
            { 120, 52 },
            { 110, 54 },
            { 104, 52 },
            { 80, 52 },
            { 50, 52 },
            { 8, 62 },
            { 0, 62 },
        },
        3);
    k.part(body, mat::polymer);
    k.part(Kit::box(-3, 22, 6, 41, 2), mat::rubber);
    k.magWell({ 52, 50 }, { 68, 50 }, 9, 4.0 / 34, mat::polymer);
    for (double x = 128; x <= 170; x += 6)
        k.groove({ x, 36 }, { x, 50 }, 0.6);
    k.groove({ 10, 36 }, { 120, 36 }, 0.5);
    k.slot(Kit::box(20, 30, 24, 5, 1.5));
    // Grip inside a guard that runs its whole height.
    const QPainterPath grip =
        Kit::rounded({ { 82, 50 }, { 100, 50 }, { 96, 90 }, { 88, 92 }, { 78, 90 } }, 3);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 84, 56 }, { 96, 56 }, { 93, 84 }, { 82, 84 } }), 2.6, 60);
    k.guard(Kit::rounded(
                { { 96, 50 }, { 124, 50 }, { 120, 92 }, { 112, 98 }, { 86, 98 }, { 84, 90 } }, 4),
        Kit::rounded({ { 98, 54 }, { 118, 54 }, { 114, 88 }, { 108, 92 }, { 94, 92 } }, 4),
        mat::polymer);
    k.trigger({ 103, 54 }, 10);
    // Bipod legs folded along the handguard.
    k.part(Kit::rounded({ { 128, 28 }, { 196, 30 }, { 196, 33 }, { 128, 32 } }, 1.5), mat::blued,
        Shade::Tube);
    k.part(Kit::ellipse({ 128, 30 }, 3, 3), mat::steel, Shade::Dome);

    // Carrying handle along the top, sights at both ends.
    const QPainterPath handle =
        Kit::rounded({ { 30, 24 }, { 36, 4 }, { 40, 0 }, { 168, 0 }, { 174, 4 }, { 178, 24 },
                         { 160, 24 }, { 162, 10 }, { 50, 10 }, { 48, 24 } },
            3);
    k.part(handle, mat::polymer);
    k.groove({ 44, 5 }, { 166, 5 }, 0.5);
    k.part(Kit::box(38, -4, 10, 5, 1), mat::blued);
    k.frontPost(170, 0, 5, 3.5);
    k.part(Kit::rounded({ { 140, 10 }, { 150, 10 }, { 150, 16 }, { 140, 16 } }, 1), mat::steel);
}
