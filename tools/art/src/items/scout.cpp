// Scout: a light bolt-action rifle: grey synthetic stock with a smooth sporter grip, the
// bipod folded into the tip of the fore-end, the box magazine ahead of the trigger guard,
// a short fluted barrel, a round bolt knob and a slim, long-eye-relief scope mounted
// forward over the action.
#include "catalog.h"

QUORVANE_PLATE(scout, 261, sizing::span())
{
    // Short fluted barrel.
    k.tube(134, 248, 30, 6);
    for (double y : { 28.6, 31.4 })
        k.groove({ 160, y }, { 238, y }, 0.7);
    k.part(Kit::box(244, 26.5, 6, 7, 1), mat::blued);

    const Material stockMat{ QColor(0x8e, 0x91, 0x90), QColor(0x5a, 0x5d, 0x5c),
        QColor(0x2a, 0x2c, 0x2c), QColor(0xb4, 0xb7, 0xb6) };
    const QPainterPath stock = Kit::rounded(
        {
            { 0, 18 },
            { 6, 16 },
            { 62, 25 },
            { 80, 27 },
            { 150, 28 },
            { 150, 42 },
            { 128, 44 },
            { 92, 46 },
            // Sporter grip flowing down from the wrist.
            { 88, 52 },
            { 84, 62 },
            { 72, 64 },
            { 64, 52 },
            { 52, 48 },
            { 8, 56 },
            { 0, 56 },
        },
        3.5);
    k.part(stock, stockMat);
    k.part(Kit::box(-3, 16, 5, 41, 2), mat::rubber);
    k.checker(Kit::poly({ { 72, 48 }, { 86, 48 }, { 82, 60 }, { 74, 60 } }), 2.4, 60);
    k.groove({ 100, 36 }, { 146, 35 }, 0.4);
    // Bipod folded into the tip of the fore-end, its release button on the side.
    const QPainterPath bipod = Kit::rounded(
        { { 150, 28 }, { 180, 29 }, { 186, 33 }, { 184, 40 }, { 176, 42 }, { 150, 42 } }, 3);
    k.part(bipod, mat::polymer);
    k.groove({ 153, 35 }, { 182, 35 }, 0.6);
    k.part(Kit::ellipse({ 156, 35 }, 2, 2), mat::steel, Shade::Dome);
    k.swivel({ 170, 42 }, 2.3);
    k.swivel({ 20, 54 }, 2.3);
    // Box magazine ahead of the trigger guard.
    k.part(Kit::rounded({ { 112, 42 }, { 128, 42 }, { 128, 50 }, { 112, 50 } }, 1.5), mat::polymer);
    k.part(Kit::box(108, 46, 4, 3, 0.8), mat::steel);
    k.guard(Kit::rounded({ { 90, 44 }, { 108, 44 }, { 106, 56 }, { 92, 56 } }, 3),
        Kit::rounded({ { 93, 45 }, { 105, 45 }, { 103, 53 }, { 95, 53 } }, 2.5), mat::polymer);
    k.trigger({ 99, 46 }, 7);

    // Action, bolt and its round knob.
    const QPainterPath action =
        Kit::rounded({ { 76, 24 }, { 136, 24 }, { 138, 29 }, { 136, 35 }, { 76, 35 } }, 3);
    k.part(action, mat::blued, Shade::Tube);
    k.part(Kit::rounded({ { 82, 29 }, { 88, 29 }, { 84, 42 }, { 80, 42 } }, 1), mat::steel);
    k.part(Kit::ellipse({ 81, 44 }, 4.5, 4), mat::steel, Shade::Dome);

    // Slim scout scope mounted forward on a rail.
    k.rail(96, 140, 20, 4);
    k.scopeRing(106, 11, 6, 21, 5);
    k.scopeRing(132, 11, 6, 21, 5);
    k.scope(92, 176, 11, 6, 8, 8.5, mat::blued, 0.8);
}
