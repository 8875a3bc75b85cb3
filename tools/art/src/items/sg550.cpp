// SG550: semi-automatic sniper rifle, long and low: a thumbhole stock whose butt plate
// stands off on its adjusting rods, a cheek rest, a steel trigger guard, the see-through
// magazine with its rounds, a long heavy barrel with its muzzle brake, the bipod standing
// on its legs under the handguard, and a long scope in tall rings on the receiver's rail.
// The bipod and the long barrel set it apart from the short SG552.
#include "catalog.h"

QUORVANE_PLATE(sg550, 195, sizing::span())
{
    k.tube(156, 318, 34, 8.5);
    k.muzzleBrake(312, 330, 34, 11);
    // Bipod on its legs, hinged under the front of the handguard; the far leg is in shade.
    k.bipodLeg({ 190, 48 }, { 206, 104 }, 4);
    k.part(Kit::box(184, 44, 12, 8, 1.5), mat::blued);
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

    k.guard(Kit::rounded({ { 80, 44 }, { 114, 44 }, { 112, 70 }, { 84, 70 } }, 5),
        Kit::rounded({ { 89, 45 }, { 106, 45 }, { 104, 61 }, { 91, 61 } }, 4), mat::steel);
    k.trigger({ 95, 46 }, 9);
    k.curvedMag({ 116, 45 }, { 133, 45 }, 40, 8, mat::glassSmoke, 0);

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
    k.bipodLeg({ 194, 48 }, { 216, 104 }, 4.5);

    // Long scope in tall rings on the rail.
    k.rail(72, 146, 13, 5);
    k.scopeRing(88, -2, 11, 14, 8);
    k.scopeRing(128, -2, 11, 14, 8);
    k.scope(60, 164, -2, 11, 20, 16, mat::blued, 1.3);
}
