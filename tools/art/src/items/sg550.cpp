// SG550: semi-automatic sniper rifle with a thumbhole stock and cheek rest, big scope,
// translucent magazine, long heavy barrel and a bipod.
#include "catalog.h"

QUORVANE_PLATE(sg550, 195, sizing::span())
{
    k.tube(160, 244, 34, 6.5);
    k.flashHider(240, 254, 34, 8);
    k.tube(156, 184, 26, 6);
    k.bipodLeg({ 176, 44 }, { 164, 88 }, 3);
    k.bipodLeg({ 180, 44 }, { 194, 88 }, 3);

    const QPainterPath stock =
        Kit::rounded({ { 0, 14 }, { 8, 12 }, { 60, 22 }, { 60, 44 }, { 78, 44 }, { 74, 84 },
                         { 60, 86 }, { 50, 60 }, { 8, 64 }, { 0, 64 } },
            3);
    const QPainterPath thumb =
        Kit::rounded({ { 30, 32 }, { 54, 32 }, { 58, 42 }, { 50, 52 }, { 32, 52 } }, 5);
    k.part(stock.subtracted(thumb), mat::polymerGrey);
    k.part(Kit::box(-3, 12, 6, 53, 2), mat::rubber);
    k.part(Kit::rounded({ { 8, 6 }, { 44, 10 }, { 46, 18 }, { 8, 14 } }, 2), mat::polymerGrey);
    k.checker(Kit::poly({ { 62, 50 }, { 74, 50 }, { 71, 80 }, { 62, 80 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 76, 42 }, { 102, 42 }, { 98, 58 }, { 80, 58 } }, 3),
        Kit::rounded({ { 79, 43 }, { 98, 43 }, { 95, 55 }, { 82, 55 } }, 3), mat::polymer);
    k.trigger({ 88, 44 }, 9);
    k.curvedMag({ 104, 44 }, { 120, 44 }, 40, 8, mat::glassSmoke, 0);

    const QPainterPath receiver = Kit::rounded(
        { { 56, 24 }, { 62, 18 }, { 138, 18 }, { 140, 24 }, { 140, 46 }, { 56, 46 } }, 2.5);
    k.part(receiver, mat::polymerGrey);
    k.slot(Kit::box(96, 26, 26, 7, 1.5));
    k.part(Kit::rounded(
               { { 124, 30 }, { 134, 30 }, { 138, 26 }, { 142, 28 }, { 136, 35 }, { 124, 35 } }, 1),
        mat::steel);
    k.groove({ 60, 38 }, { 138, 38 }, 0.5);

    const QPainterPath hand =
        Kit::rounded({ { 138, 22 }, { 176, 22 }, { 180, 30 }, { 178, 46 }, { 138, 48 } }, 3);
    k.part(hand, mat::polymer);
    for (double x = 146; x <= 170; x += 6)
        k.slot(Kit::box(x, 30, 3.5, 12, 1.5));

    k.rail(62, 138, 13, 5);
    k.scopeRing(82, 2, 10, 14, 7);
    k.scopeRing(120, 2, 10, 14, 7);
    k.scope(56, 150, 2, 10, 18, 14);
}
