// AUG: green bullpup with the scope built into its carrying handle, a wide trigger guard
// around the grip, folding foregrip and translucent magazine seated in its well behind the
// grip.
#include "catalog.h"

QUORVANE_PLATE(aug, 235, sizing::span())
{
    k.tube(168, 222, 34, 6.5);
    k.flashHider(216, 232, 34, 8);
    k.straightMag({ 62, 50 }, { 78, 50 }, 36, 5, mat::glassSmoke, 0);

    const QPainterPath body =
        Kit::rounded({ { 0, 30 }, { 10, 22 }, { 150, 22 }, { 170, 26 }, { 172, 42 }, { 160, 48 },
                         { 100, 50 }, { 44, 52 }, { 10, 60 }, { 0, 54 } },
            6);
    k.part(body, mat::odGreen);
    k.groove({ 12, 38 }, { 160, 38 }, 0.5);
    k.part(Kit::box(-2, 28, 5, 28, 2), mat::polymer);
    k.magWell({ 62, 50 }, { 78, 50 }, 9, 5.0 / 36, mat::odGreen);
    // Steel barrel housing in front of the stock.
    k.part(Kit::rounded({ { 128, 26 }, { 172, 26 }, { 174, 42 }, { 128, 42 } }, 2), mat::blued,
        Shade::Tube);
    // Grip inside the wide guard, and the folding foregrip.
    const QPainterPath guard = Kit::rounded({ { 86, 48 }, { 134, 46 }, { 138, 52 }, { 120, 92 },
                                                { 80, 94 }, { 76, 88 }, { 98, 56 }, { 90, 54 } },
        4);
    const QPainterPath hole =
        Kit::rounded({ { 102, 54 }, { 128, 52 }, { 114, 86 }, { 86, 88 } }, 5);
    k.part(guard.subtracted(hole), mat::odGreen);
    k.part(Kit::rounded({ { 92, 50 }, { 104, 50 }, { 92, 86 }, { 82, 88 } }, 3), mat::odGreen);
    k.trigger({ 108, 56 }, 10);
    k.part(Kit::rounded({ { 140, 44 }, { 154, 44 }, { 150, 84 }, { 138, 84 } }, 4), mat::odGreen);
    for (double y = 52; y <= 80; y += 5)
        k.groove({ 141, y }, { 152, y }, 0.6);

    // Integrated scope in the carrying handle.
    const QPainterPath handle = Kit::rounded({ { 70, 24 }, { 80, 10 }, { 146, 10 }, { 154, 24 },
                                                 { 140, 24 }, { 136, 16 }, { 92, 16 }, { 86, 24 } },
        3);
    k.part(handle, mat::odGreen);
    k.scope(72, 152, 6, 9, 13, 11, mat::odGreen);
}
