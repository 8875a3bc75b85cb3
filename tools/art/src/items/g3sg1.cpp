// G3SG1: long semi-automatic sniper rifle on the stamped steel receiver: the slim handguard
// with its rows of round holes, the cocking tube over the barrel with the big handle well
// forward, a hooded front sight on it, the drum rear sight, a scope on the clamp-style
// mount, a straight box magazine, the slim fixed stock with a cheek pad, a slotted flash
// hider and the bipod standing under the handguard.
#include "catalog.h"

QUORVANE_PLATE(g3sg1, 261, sizing::span())
{
    k.tube(196, 246, 36, 7);
    k.flashHider(238, 256, 36, 9);
    // Cocking tube with the big handle forward, folded up and forward, and the front sight.
    k.tube(146, 218, 25, 9);
    k.part(
        Kit::rounded(
            { { 190, 26 }, { 196, 26 }, { 208, 10 }, { 214, 12 }, { 202, 30 }, { 190, 30 } }, 1.5),
        mat::steel);
    k.part(Kit::ellipse({ 211, 10 }, 3.5, 3), mat::polymer, Shade::Dome);
    k.part(Kit::box(214, 18, 8, 12, 1), mat::blued);
    const QPainterPath hood =
        Kit::ellipse({ 218, 14 }, 5, 6.5).subtracted(Kit::ellipse({ 218, 14 }, 2.8, 4.2));
    k.part(hood, mat::blued, Shade::Dome);
    k.bipodLeg({ 200, 46 }, { 188, 86 }, 3.2);
    k.bipodLeg({ 203, 46 }, { 218, 86 }, 3.2);
    k.part(Kit::box(194, 40, 14, 8, 1.5), mat::blued);

    // Slim stock with the cheek pad clamped on top.
    const QPainterPath stock =
        Kit::rounded({ { 0, 13 }, { 6, 12 }, { 62, 19 }, { 62, 38 }, { 8, 58 }, { 0, 58 } }, 3.5);
    k.part(stock, mat::polymer);
    k.part(Kit::box(-4, 11, 6, 48, 2), mat::rubber);
    k.groove({ 12, 32 }, { 56, 29 }, 0.4);
    const QPainterPath cheek = Kit::rounded({ { 12, 8 }, { 46, 10 }, { 48, 17 }, { 12, 16 } }, 3);
    k.part(cheek, mat::rubber);
    k.part(Kit::box(24, 15, 10, 4, 1), mat::steel);
    k.screw({ 29, 17 }, 1.3);

    k.straightMag({ 115, 38 }, { 135, 38 }, 46, 5, mat::blued, 2);
    // Trigger housing and grip.
    const QPainterPath lower =
        Kit::rounded({ { 64, 36 }, { 114, 36 }, { 114, 46 }, { 98, 53 }, { 86, 54 }, { 78, 82 },
                         { 70, 87 }, { 58, 85 }, { 65, 60 }, { 62, 46 } },
            3);
    k.part(lower, mat::polymer);
    k.checker(Kit::poly({ { 67, 58 }, { 83, 58 }, { 77, 80 }, { 62, 80 } }), 2.6, 60);
    k.slot(Kit::rounded({ { 86, 42 }, { 106, 42 }, { 102, 50 }, { 88, 51 } }, 3));
    k.trigger({ 94, 43 }, 8);

    // Stamped receiver with the drum rear sight at its back.
    const QPainterPath receiver =
        Kit::rounded({ { 60, 20 }, { 64, 16 }, { 150, 16 }, { 150, 38 }, { 60, 38 } }, 3);
    k.part(receiver, mat::blued);
    k.groove({ 64, 31 }, { 148, 31 }, 0.6);
    k.groove({ 64, 22 }, { 148, 22 }, 0.3);
    k.screw({ 68, 35 }, 1.5);
    k.screw({ 112, 35 }, 1.5);
    k.part(Kit::rounded({ { 63, 16 }, { 63, 9 }, { 77, 9 }, { 77, 16 } }, 3), mat::blued,
        Shade::Upright);
    for (double x = 66; x <= 74; x += 4)
        k.groove({ x, 10 }, { x, 15 }, 0.6);

    // Slim handguard with rows of round holes.
    const QPainterPath hand = Kit::rounded(
        { { 146, 29 }, { 196, 30 }, { 200, 35 }, { 198, 46 }, { 192, 49 }, { 146, 49 } }, 4);
    k.part(hand, mat::polymer, Shade::Tube);
    for (double x = 154; x <= 190; x += 6) {
        k.hole({ x, 36 }, 1.7);
        k.hole({ x + 3, 43 }, 1.7);
    }

    // Scope on the clamp-style mount.
    k.clampMount(82, 136, 1, 9, 16);
    k.scope(66, 162, 1, 9, 17, 14, mat::blued, 1.1);
}
