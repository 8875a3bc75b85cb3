// AK-47: wooden stock and handguards, stamped receiver, curved steel magazine, tall front
// sight and gas tube over the barrel.
#include "catalog.h"

// Each part is painted over those before it, so the order below decides what covers what. The
// barrel and gas tube come first, and the stock, receiver and handguards are laid over them.
QUORVANE_PLATE(ak47, 250, sizing::span())
{
    // Barrel, cleaning rod and gas tube.
    k.tube(140, 244, 41, 7.5);
    k.tube(186, 236, 48, 2.2, mat::steel);
    k.tube(180, 208, 29, 7);
    // The gas block reaches from the gas tube's height at 29 down to the barrel at 41, joining the
    // two.
    k.part(Kit::rounded({ { 200, 25 }, { 210, 25 }, { 212, 45 }, { 198, 45 } }, 1.5), mat::blued);
    // Front sight block and hooded post.
    k.part(
        Kit::rounded(
            { { 224, 45 }, { 238, 45 }, { 236, 36 }, { 234, 24 }, { 229, 24 }, { 226, 36 } }, 1.2),
        mat::blued);
    k.tube(243, 252, 41, 8);

    // Stock.
    const QPainterPath stock = Kit::rounded({ { 0, 21 }, { 6, 18 }, { 66, 30 }, { 66, 49 },
                                                { 54, 51 }, { 30, 59 }, { 6, 68 }, { 0, 67 } },
        2.5);
    // Wooden pieces are built in four steps rather than with part: fill, then grain, then bevel
    // and outline over the grain.
    k.fill(stock, mat::wood);
    k.grain(stock, 7);
    k.bevel(stock);
    k.outline(stock);
    k.part(Kit::box(-3, 19, 5, 49, 1.5), mat::blued);
    k.screw({ 14, 30 }, 1.8);

    // Pistol grip.
    const QPainterPath grip =
        Kit::rounded({ { 69, 46 }, { 87, 46 }, { 81, 88 }, { 74, 92 }, { 60, 90 } }, 3.5);
    k.part(grip, mat::wood);
    // The checkered area is drawn after the grip, so it lies on the wood. Its corners, x 65 to 84,
    // stay inside the grip's outline.
    k.checker(Kit::poly({ { 71, 54 }, { 84, 54 }, { 79, 84 }, { 65, 84 } }), 2.6, 50);

    // Trigger guard and trigger.
    k.guard(Kit::rounded({ { 84, 46 }, { 110, 46 }, { 108, 62 }, { 88, 62 } }, 3),
        Kit::rounded({ { 87, 47 }, { 106, 47 }, { 105, 59 }, { 90, 59 } }, 3), mat::blued);
    k.trigger({ 96, 48 }, 10);

    // Magazine.
    k.curvedMag({ 108, 49 }, { 127, 49 }, 62, 30, mat::blued, 1);

    // Receiver.
    const QPainterPath receiver = Kit::rounded(
        { { 62, 31 }, { 70, 27 }, { 138, 27 }, { 142, 32 }, { 142, 50 }, { 62, 50 } }, 2);
    // The receiver's lower edge at 50 covers the tops of the grip (from 46) and the magazine (from
    // 49), both drawn before it.
    k.part(receiver, mat::blued);
    k.groove({ 66, 34 }, { 138, 34 });
    k.slot(Kit::box(100, 36, 30, 6, 1));
    k.part(Kit::rounded(
               { { 122, 37 }, { 132, 37 }, { 134, 34 }, { 137, 36 }, { 134, 41 }, { 122, 41 } }, 1),
        mat::steel);
    k.part(Kit::rounded({ { 78, 39 }, { 112, 43 }, { 112, 46 }, { 78, 43 } }, 1.5), mat::steel);
    k.screw({ 70, 44 }, 1.6);
    k.screw({ 136, 46 }, 1.6);
    // Rear sight block.
    k.part(Kit::rounded({ { 138, 32 }, { 141, 24 }, { 156, 25 }, { 158, 32 } }, 1.5), mat::blued);

    // Handguards.
    const QPainterPath lower = Kit::rounded(
        { { 142, 33 }, { 194, 34 }, { 192, 50 }, { 186, 54 }, { 146, 54 }, { 142, 50 } }, 3);
    k.fill(lower, mat::wood);
    k.grain(lower, 11);
    k.bevel(lower);
    k.outline(lower);
    // Five vertical grooves, at x 156, 162, 168, 174 and 180.
    for (double x = 156; x <= 180; x += 6)
        k.groove({ x, 38 }, { x, 50 }, 0.5);
    const QPainterPath upper =
        Kit::rounded({ { 156, 25 }, { 184, 25 }, { 186, 33 }, { 156, 33 } }, 2);
    k.fill(upper, mat::wood);
    k.grain(upper, 3);
    k.bevel(upper);
    k.outline(upper);
    // The two blued bands are drawn last, at the rear and front ends of the handguards, so they
    // sit over the wood.
    k.part(Kit::box(140, 27, 4, 26, 1), mat::blued);
    k.part(Kit::box(192, 30, 4, 24, 1), mat::blued);
    k.swivel({ 194, 54 }, 2.5);
}
