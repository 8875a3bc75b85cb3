// Scout: a light bolt-action rifle: grey synthetic stock with a smooth sporter grip, the
// bipod folded into the tip of the fore-end, the box magazine ahead of the trigger guard,
// a short fluted barrel, a round bolt knob and a slim, long-eye-relief scope mounted
// far forward, ahead of the action, leaving the wrist and the bolt clear: with the slim
// solid stock, the Scout's outline beside the AWP's thumbhole stock and big scope.
#include "catalog.h"

QUORVANE_PLATE(scout, 261, sizing::span())
{
    // Short fluted barrel.
    k.tube(134, 248, 30, 7.5);
    for (double y : { 28.4, 31.6 })
        k.groove({ 160, y }, { 238, y }, 0.7);
    k.part(Kit::box(244, 25.5, 6, 9, 1), mat::blued);

    const Material stockMat{ QColor(0x8e, 0x91, 0x90), QColor(0x5a, 0x5d, 0x5c),
        QColor(0x2a, 0x2c, 0x2c), QColor(0xb4, 0xb7, 0xb6) };
    const QPainterPath stock = Kit::rounded(
        {
            { 0, 14 },
            { 6, 12 },
            { 62, 22 },
            { 80, 24 },
            { 150, 25 },
            // Fore-end tip holding the folded bipod.
            { 180, 26 },
            { 187, 32 },
            { 185, 42 },
            { 176, 46 },
            { 150, 46 },
            { 128, 48 },
            { 94, 50 },
            // Sporter grip flowing down from the wrist.
            { 90, 56 },
            { 86, 67 },
            { 72, 69 },
            { 64, 56 },
            { 52, 52 },
            { 8, 62 },
            { 0, 62 },
        },
        3.5);
    k.part(stock, stockMat);
    k.stipple(stock, 5, 34);
    k.part(Kit::box(-3, 12, 5, 51, 2), mat::rubber);
    k.checker(Kit::poly({ { 72, 52 }, { 88, 52 }, { 84, 64 }, { 74, 64 } }), 2.4, 60);
    k.groove({ 100, 38 }, { 146, 37 }, 0.4);
    k.groove({ 10, 40 }, { 56, 40 }, 0.3);
    // Bipod folded into the tip of the fore-end: the seam of its legs and the release button.
    k.groove({ 150, 27 }, { 150, 45 }, 0.5);
    k.groove({ 153, 36 }, { 183, 36 }, 0.6);
    k.part(Kit::ellipse({ 156, 36 }, 2.2, 2.2), mat::steel, Shade::Dome);
    k.swivel({ 170, 46 }, 2.3);
    k.swivel({ 20, 59.5 }, 2.3);
    // Box magazine ahead of the trigger guard.
    k.part(Kit::rounded({ { 112, 46 }, { 129, 46 }, { 129, 57 }, { 112, 57 } }, 1.5), mat::polymer);
    k.groove({ 113, 53 }, { 128, 53 }, 0.5);
    k.part(Kit::box(108, 50, 4, 3, 0.8), mat::steel);
    k.guard(Kit::rounded({ { 92, 48 }, { 110, 48 }, { 108, 61 }, { 94, 61 } }, 3),
        Kit::rounded({ { 95, 49 }, { 107, 49 }, { 105, 58 }, { 97, 58 } }, 2.5), mat::polymer);
    k.trigger({ 101, 50 }, 7);

    // Action, bolt and its round knob.
    const QPainterPath action =
        Kit::rounded({ { 76, 21 }, { 136, 21 }, { 138, 28 }, { 136, 36 }, { 76, 36 } }, 3);
    k.part(action, mat::blued, Shade::Tube);
    k.slot(Kit::box(100, 25, 22, 5, 1.5));
    k.part(Kit::rounded({ { 82, 28 }, { 88, 28 }, { 84, 44 }, { 80, 44 } }, 1), mat::steel);
    k.part(Kit::ellipse({ 81, 47 }, 5, 4.6), mat::steel, Shade::Dome);

    // Slim scout scope mounted far forward on a rail over the barrel.
    k.rail(120, 176, 17, 4);
    k.scopeRing(130, 8, 7, 18, 5);
    k.scopeRing(166, 8, 7, 18, 5);
    k.scope(116, 212, 8, 7, 9, 9.5, mat::blued, 0.8);
}
