// Scout: slim bolt-action rifle, light synthetic stock, thin barrel and a compact scope;
// the bolt handle turns down behind the scope.
#include "catalog.h"

QUORVANE_PLATE(scout, 261, sizing::span())
{
    k.tube(126, 252, 31, 4.5);
    k.part(Kit::box(248, 28.5, 5, 5, 0.8), mat::blued);
    const QPainterPath stock = Kit::rounded(
        {
            { 0, 20 },
            { 6, 18 },
            { 62, 28 },
            { 80, 30 },
            { 176, 32 },
            { 180, 36 },
            { 176, 42 },
            { 120, 44 },
            { 100, 46 },
            { 92, 48 },
            { 86, 68 },
            { 76, 70 },
            { 70, 50 },
            { 58, 46 },
            { 8, 58 },
            { 0, 58 },
        },
        3);
    k.part(stock, mat::polymerGrey);
    k.part(Kit::box(-3, 18, 5, 41, 2), mat::rubber);
    k.checker(Kit::poly({ { 74, 48 }, { 88, 48 }, { 84, 64 }, { 78, 64 } }), 2.4, 60);
    k.groove({ 120, 38 }, { 172, 37 }, 0.5);
    k.swivel({ 20, 60 }, 2.5);
    k.swivel({ 160, 46 }, 2.5);
    k.guard(Kit::rounded({ { 92, 44 }, { 114, 44 }, { 112, 56 }, { 94, 56 } }, 3),
        Kit::rounded({ { 95, 45 }, { 111, 45 }, { 109, 53 }, { 97, 53 } }, 2.5), mat::blued);
    k.trigger({ 102, 46 }, 7);
    k.part(Kit::box(114, 42, 12, 7, 1), mat::polymer);

    // Action and bolt.
    const QPainterPath action =
        Kit::rounded({ { 76, 26 }, { 132, 26 }, { 134, 30 }, { 132, 36 }, { 76, 36 } }, 3);
    k.part(action, mat::blued, Shade::Tube);
    k.slot(Kit::box(100, 28, 18, 5, 1.5));
    k.part(Kit::rounded({ { 84, 30 }, { 90, 30 }, { 86, 44 }, { 82, 44 } }, 1), mat::steel);
    k.part(Kit::ellipse({ 84, 46 }, 4, 4), mat::steel, Shade::Dome);

    k.scopeRing(96, 14, 7, 27, 6);
    k.scopeRing(124, 14, 7, 27, 6);
    k.scope(72, 152, 14, 7, 12, 10);
}
