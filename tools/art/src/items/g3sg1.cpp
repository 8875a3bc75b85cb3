// G3SG1: long semi-automatic sniper rifle: steel receiver and cocking tube, big scope on a
// claw mount, straight box magazine, cheek-piece stock and a bipod.
#include "catalog.h"

QUORVANE_PLATE(g3sg1, 261, sizing::span())
{
    k.tube(196, 246, 36, 6.5);
    k.flashHider(240, 256, 36, 8);
    k.tube(160, 214, 26, 9);
    k.part(Kit::rounded({ { 196, 24 }, { 200, 24 }, { 208, 14 }, { 212, 16 }, { 204, 28 } }, 1.2),
        mat::blued);
    k.part(Kit::box(212, 12, 7, 10, 1), mat::blued);
    k.bipodLeg({ 196, 48 }, { 182, 90 }, 3.2);
    k.bipodLeg({ 200, 48 }, { 216, 90 }, 3.2);
    k.part(Kit::box(192, 44, 12, 6, 1.5), mat::blued);

    const QPainterPath stock =
        Kit::rounded({ { 0, 16 }, { 6, 14 }, { 64, 22 }, { 64, 40 }, { 8, 60 }, { 0, 60 } }, 3);
    k.part(stock, mat::polymer);
    k.part(Kit::box(-4, 14, 6, 47, 2), mat::rubber);
    k.part(Kit::rounded({ { 10, 8 }, { 48, 12 }, { 50, 20 }, { 10, 16 } }, 2), mat::polymer);
    k.part(Kit::box(26, 14, 4, 6, 1), mat::steel);

    k.straightMag({ 118, 40 }, { 136, 40 }, 40, 4, mat::blued, 2);
    const QPainterPath lower =
        Kit::rounded({ { 64, 38 }, { 114, 38 }, { 114, 48 }, { 98, 56 }, { 86, 58 }, { 82, 84 },
                         { 70, 87 }, { 62, 84 }, { 64, 60 }, { 60, 46 } },
            3);
    k.part(lower, mat::polymer);
    k.checker(Kit::poly({ { 66, 58 }, { 80, 58 }, { 78, 80 }, { 66, 80 } }), 2.6, 60);
    k.slot(Kit::rounded({ { 86, 44 }, { 106, 44 }, { 102, 52 }, { 88, 53 } }, 3));
    k.trigger({ 94, 45 }, 8);

    const QPainterPath receiver =
        Kit::rounded({ { 60, 22 }, { 64, 16 }, { 164, 16 }, { 164, 40 }, { 60, 40 } }, 3);
    k.part(receiver, mat::blued);
    k.slot(Kit::box(124, 23, 24, 7, 1.5));
    k.groove({ 64, 33 }, { 162, 33 }, 0.6);
    k.screw({ 68, 37 }, 1.5);
    k.screw({ 112, 37 }, 1.5);

    const QPainterPath hand =
        Kit::rounded({ { 160, 30 }, { 196, 30 }, { 200, 38 }, { 198, 50 }, { 160, 52 } }, 4);
    k.part(hand, mat::polymer);
    for (double x = 166; x <= 192; x += 6.5)
        k.slot(Kit::box(x, 36, 3.5, 11, 1.5));

    // Claw mount and scope.
    k.part(Kit::rounded({ { 84, 16 }, { 86, 8 }, { 142, 8 }, { 144, 16 } }, 1.5), mat::blued);
    k.scopeRing(96, 0, 9, 9, 7);
    k.scopeRing(132, 0, 9, 9, 7);
    k.scope(64, 166, 0, 9, 16, 13);
}
