// SG552: a short carbine: the skeleton stock that folds on its hinge at the receiver, a
// short handguard and barrel with the front sight on the gas block, the see-through
// magazine with its rounds, and a small, low scope on a one-piece mount; no bipod. At
// 730 mm it is far shorter than the SG550, and is drawn so beside it: at 0.2 px a
// millimetre, where the SG550 (1130 mm) spans its narrower plate at 0.16.
#include "catalog.h"

QUORVANE_PLATE(sg552, 209, (Sizing{ 0.2, 730 }))
{
    k.tube(150, 186, 32, 6);
    k.flashHider(182, 198, 32, 7.5);
    k.tube(144, 170, 24, 6);
    k.part(Kit::box(166, 18, 8, 18, 1), mat::blued);
    k.frontPost(170, 18, 7, 3.5);

    // Skeleton folding stock: an open frame on its hinge.
    const QPainterPath stock =
        Kit::rounded({ { 0, 16 }, { 8, 15 }, { 54, 22 }, { 54, 40 }, { 8, 60 }, { 0, 60 } }, 3);
    const QPainterPath gap = Kit::rounded({ { 9, 22 }, { 46, 27 }, { 46, 36 }, { 9, 51 } }, 4);
    k.part(stock.subtracted(gap), mat::polymer);
    k.part(Kit::box(-3, 14, 6, 47, 2), mat::rubber);
    k.part(Kit::rounded({ { 52, 20 }, { 60, 20 }, { 60, 44 }, { 52, 44 } }, 2), mat::blued);
    k.part(Kit::ellipse({ 56, 25 }, 3.2, 3.2), mat::steel, Shade::Dome);
    k.part(Kit::ellipse({ 56, 39 }, 3.2, 3.2), mat::steel, Shade::Dome);

    const QPainterPath grip =
        Kit::rounded({ { 64, 42 }, { 80, 42 }, { 76, 80 }, { 68, 84 }, { 56, 82 } }, 3);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 65, 50 }, { 77, 50 }, { 73, 76 }, { 60, 76 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 78, 42 }, { 102, 42 }, { 98, 58 }, { 82, 58 } }, 3),
        Kit::rounded({ { 81, 43 }, { 98, 43 }, { 95, 55 }, { 84, 55 } }, 3), mat::polymer);
    k.trigger({ 90, 44 }, 9);
    k.curvedMag({ 104, 44 }, { 121, 44 }, 44, 9, mat::glassSmoke, 0);

    const QPainterPath receiver = Kit::rounded(
        { { 58, 22 }, { 62, 18 }, { 132, 18 }, { 134, 22 }, { 134, 44 }, { 58, 44 } }, 2.5);
    k.part(receiver, mat::polymerGrey);
    k.groove({ 62, 36 }, { 132, 36 }, 0.5);
    k.screw({ 66, 40 }, 1.5);
    k.screw({ 126, 40 }, 1.5);

    // Short ribbed handguard.
    const QPainterPath hand = Kit::rounded(
        { { 132, 20 }, { 160, 20 }, { 164, 28 }, { 162, 44 }, { 156, 46 }, { 132, 46 } }, 3);
    k.part(hand, mat::polymer);
    for (double x = 138; x <= 156; x += 4.5)
        k.groove({ x, 25 }, { x, 42 }, 0.7);

    // Small, low scope on a one-piece mount.
    k.part(Kit::rounded({ { 78, 18 }, { 82, 11 }, { 118, 11 }, { 122, 18 } }, 1.5), mat::blued);
    k.scope(76, 126, 6, 7, 10, 10, mat::polymer, 0.8);
}
