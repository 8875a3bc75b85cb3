// AWP: heavy bolt-action sniper rifle; thick green stock with a big open thumbhole behind
// the grip, a big scope with wide bells over the action, long barrel and a muzzle brake:
// the hole and the scope are its outline beside the Scout's slim stock.
#include "catalog.h"

QUORVANE_PLATE(awp, 261, sizing::span())
{
    k.tube(140, 240, 34, 9.5);
    k.muzzleBrake(234, 256, 34, 12);

    const QPainterPath stock = Kit::rounded(
        {
            { 0, 18 },
            { 8, 16 },
            { 50, 20 },
            { 84, 26 },
            { 196, 28 },
            { 200, 34 },
            { 196, 48 },
            { 124, 50 },
            { 100, 52 },
            { 94, 84 },
            { 80, 86 },
            { 64, 70 },
            { 12, 74 },
            { 0, 74 },
        },
        4);
    const QPainterPath thumb =
        Kit::rounded({ { 24, 36 }, { 78, 36 }, { 88, 46 }, { 84, 64 }, { 28, 66 } }, 8);
    k.part(stock.subtracted(thumb), mat::odGreen);
    k.stipple(stock.subtracted(thumb), 9, 34);
    k.part(Kit::box(-4, 16, 7, 59, 2.5), mat::rubber);
    k.checker(Kit::poly({ { 84, 54 }, { 96, 54 }, { 92, 80 }, { 82, 80 } }), 2.6, 60);
    k.groove({ 130, 40 }, { 192, 40 }, 0.6);
    // Adjustable cheek piece.
    k.part(Kit::rounded({ { 12, 12 }, { 52, 14 }, { 54, 22 }, { 12, 20 } }, 2), mat::odGreen);
    k.part(Kit::box(30, 18, 5, 6, 1), mat::blued);
    k.guard(Kit::rounded({ { 98, 48 }, { 122, 48 }, { 120, 62 }, { 100, 62 } }, 3),
        Kit::rounded({ { 101, 49 }, { 119, 49 }, { 117, 59 }, { 103, 59 } }, 2.5), mat::blued);
    k.trigger({ 108, 50 }, 8);
    k.straightMag({ 124, 48 }, { 142, 48 }, 16, 0, mat::blued, 1);
    k.swivel({ 186, 49 }, 2.6);

    const QPainterPath action =
        Kit::rounded({ { 78, 26 }, { 144, 26 }, { 146, 32 }, { 144, 40 }, { 78, 40 } }, 3);
    k.part(action, mat::blued, Shade::Tube);
    k.slot(Kit::box(106, 29, 22, 6, 1.5));
    k.part(Kit::rounded({ { 86, 32 }, { 93, 32 }, { 90, 48 }, { 85, 48 } }, 1), mat::steel);
    k.part(Kit::ellipse({ 87, 50 }, 5, 5), mat::steel, Shade::Dome);

    k.scopeRing(100, 8, 12, 27, 8);
    k.scopeRing(134, 8, 12, 27, 8);
    k.scope(58, 176, 8, 12, 24, 18, mat::blued, 1.4);
}
