// SG552: short carbine with a skeleton folding stock, a scope on top, translucent curved
// magazine and a short handguard.
#include "catalog.h"

QUORVANE_PLATE(sg552, 209, sizing::span())
{
    k.tube(164, 200, 34, 6);
    k.flashHider(196, 210, 34, 7.5);
    k.tube(160, 184, 26, 6);

    const QPainterPath stock =
        Kit::rounded({ { 0, 16 }, { 8, 14 }, { 58, 22 }, { 58, 42 }, { 8, 62 }, { 0, 62 } }, 3);
    const QPainterPath gap = Kit::rounded({ { 9, 23 }, { 48, 28 }, { 48, 37 }, { 9, 52 } }, 4);
    k.part(stock.subtracted(gap), mat::polymer);
    k.part(Kit::box(-3, 14, 6, 49, 2), mat::rubber);

    const QPainterPath grip =
        Kit::rounded({ { 64, 42 }, { 80, 42 }, { 76, 80 }, { 68, 84 }, { 56, 82 } }, 3);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 65, 50 }, { 77, 50 }, { 73, 76 }, { 60, 76 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 78, 42 }, { 104, 42 }, { 100, 58 }, { 82, 58 } }, 3),
        Kit::rounded({ { 81, 43 }, { 100, 43 }, { 97, 55 }, { 84, 55 } }, 3), mat::polymer);
    k.trigger({ 90, 44 }, 9);
    k.curvedMag({ 106, 44 }, { 122, 44 }, 46, 12, mat::glassSmoke, 0);
    k.p.save();
    k.p.setClipPath(Kit::box(104, 46, 24, 30));
    for (double y = 48; y < 74; y += 4)
        k.part(Kit::rounded({ { 108, y }, { 120, y + 0.6 }, { 120, y + 3 }, { 108, y + 2.4 } }, 1),
            mat::brass, Shade::Tube);
    k.p.restore();

    const QPainterPath receiver = Kit::rounded(
        { { 56, 24 }, { 62, 18 }, { 138, 18 }, { 140, 24 }, { 140, 46 }, { 56, 46 } }, 2.5);
    k.part(receiver, mat::polymerGrey);
    k.slot(Kit::box(96, 26, 26, 7, 1.5));
    k.part(Kit::rounded(
               { { 124, 30 }, { 134, 30 }, { 138, 26 }, { 142, 28 }, { 136, 35 }, { 124, 35 } }, 1),
        mat::steel);
    k.groove({ 60, 38 }, { 138, 38 }, 0.5);
    k.screw({ 64, 42 }, 1.5);

    const QPainterPath hand =
        Kit::rounded({ { 138, 22 }, { 166, 22 }, { 170, 30 }, { 168, 46 }, { 138, 48 } }, 3);
    k.part(hand, mat::polymer);
    for (double x = 146; x <= 162; x += 6)
        k.slot(Kit::box(x, 30, 3.5, 12, 1.5));

    // Scope on a rail mount.
    k.rail(66, 134, 13, 5);
    k.scopeRing(82, 4, 8, 14, 7);
    k.scopeRing(118, 4, 8, 14, 7);
    k.scope(64, 140, 4, 8, 13, 11);
    k.frontPost(168, 22, 6, 3.5);
}
