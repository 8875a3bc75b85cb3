// SG550: semi-automatic sniper rifle: a thumbhole stock whose butt plate stands off on its
// adjusting rods, a cheek rest on a post, the see-through magazine with its rounds, a
// heavy barrel, the bipod folded forward under the handguard, and a long scope in tall
// rings on the receiver's rail.
#include "catalog.h"

QUORVANE_PLATE(sg550, 195, sizing::span())
{
    k.tube(156, 242, 34, 7.5);
    k.muzzleBrake(236, 254, 34, 10);
    k.tube(150, 186, 25, 6);
    k.part(Kit::box(184, 20, 6, 20, 1), mat::blued);

    // Adjustable butt: the plate stands off the stock on two rods.
    k.tube(4, 16, 20, 3, mat::steel);
    k.tube(4, 16, 48, 3, mat::steel);
    k.part(Kit::rounded({ { 0, 10 }, { 7, 10 }, { 7, 60 }, { 0, 60 } }, 2.5), mat::rubber);
    // Thumbhole stock: the grip joins the lower bar, leaving a hole behind it.
    const QPainterPath stock = Kit::rounded(
        {
            { 14, 14 },
            { 64, 20 },
            { 72, 22 },
            { 74, 44 },
            { 86, 44 },
            { 82, 84 },
            { 72, 88 },
            { 62, 82 },
            { 40, 62 },
            { 14, 60 },
        },
        3);
    const QPainterPath thumb =
        Kit::rounded({ { 30, 34 }, { 66, 32 }, { 68, 44 }, { 64, 72 }, { 52, 66 }, { 30, 48 } }, 6);
    k.part(stock.subtracted(thumb), mat::polymerGrey);
    k.groove({ 16, 28 }, { 62, 26 }, 0.4);
    k.checker(Kit::poly({ { 72, 50 }, { 84, 50 }, { 80, 80 }, { 70, 80 } }), 2.6, 60);
    // Cheek rest on its post.
    k.part(Kit::box(34, 6, 5, 10, 1), mat::steel);
    k.part(Kit::rounded({ { 16, 4 }, { 54, 6 }, { 56, 11 }, { 16, 10 } }, 2.5), mat::polymerGrey);

    k.guard(Kit::rounded({ { 84, 44 }, { 108, 44 }, { 104, 60 }, { 86, 60 } }, 3),
        Kit::rounded({ { 87, 45 }, { 104, 45 }, { 101, 57 }, { 88, 57 } }, 3), mat::polymer);
    k.trigger({ 95, 46 }, 9);
    k.curvedMag({ 108, 45 }, { 125, 45 }, 40, 8, mat::glassSmoke, 0);

    const QPainterPath receiver = Kit::rounded(
        { { 66, 24 }, { 70, 18 }, { 146, 18 }, { 148, 24 }, { 148, 46 }, { 66, 46 } }, 2.5);
    k.part(receiver, mat::polymerGrey);
    k.groove({ 70, 38 }, { 146, 38 }, 0.5);
    k.groove({ 70, 30 }, { 146, 30 }, 0.3);
    k.screw({ 74, 42 }, 1.5);
    k.screw({ 140, 42 }, 1.5);

    const QPainterPath hand = Kit::rounded(
        { { 146, 22 }, { 182, 22 }, { 186, 30 }, { 184, 46 }, { 176, 48 }, { 146, 48 } }, 3);
    k.part(hand, mat::polymer);
    for (double x = 152; x <= 176; x += 6)
        k.slot(Kit::box(x, 28, 3.5, 12, 1.5));
    k.foldedBipod(160, 214, 48, 4);

    // Long scope in tall rings on the rail.
    k.rail(72, 146, 13, 5);
    k.scopeRing(88, -2, 11, 14, 8);
    k.scopeRing(128, -2, 11, 14, 8);
    k.scope(60, 164, -2, 11, 20, 16, mat::blued, 1.3);
}
