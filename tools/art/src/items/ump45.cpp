// UMP45: boxy polymer carbine with a straight magazine, railed top, a folding skeleton
// stock and the big polymer trigger guard with its gap down the front of the grip.
#include "catalog.h"

QUORVANE_PLATE(ump45, 261, sizing::smg(690))
{
    k.tube(196, 230, 30, 7);
    k.part(Kit::box(224, 26, 8, 8, 1), mat::blued);
    k.straightMag({ 130, 44 }, { 148, 44 }, 56, 6, mat::polymer, 1);

    // Folding skeleton stock.
    const QPainterPath stock =
        Kit::rounded({ { 0, 16 }, { 10, 14 }, { 64, 22 }, { 64, 40 }, { 10, 60 }, { 0, 60 } }, 3);
    const QPainterPath gap = Kit::rounded({ { 12, 24 }, { 52, 28 }, { 52, 36 }, { 12, 50 } }, 4);
    k.part(stock.subtracted(gap), mat::polymer);
    k.part(Kit::box(-3, 14, 6, 47, 2), mat::rubber);
    k.part(Kit::ellipse({ 64, 31 }, 4, 4), mat::steel, Shade::Dome);

    const QPainterPath body = Kit::rounded(
        {
            { 62, 20 },
            { 68, 14 },
            { 196, 16 },
            { 202, 24 },
            { 202, 42 },
            { 190, 46 },
            { 152, 46 },
            { 124, 46 },
            { 118, 60 },
            { 94, 61 },
            { 84, 70 },
            { 82, 90 },
            { 68, 92 },
            { 62, 88 },
            { 64, 58 },
            { 62, 46 },
        },
        3.5);
    // The big polymer trigger guard, open down the front of the grip.
    const QPainterPath hole = Kit::rounded(
        { { 74, 46 }, { 114, 46 }, { 112, 55 }, { 92, 56 }, { 86, 64 }, { 80, 66 }, { 76, 54 } },
        3);
    k.part(body.subtracted(hole), mat::polymer);
    k.trigger({ 96, 47 }, 8);
    k.checker(Kit::poly({ { 68, 62 }, { 84, 62 }, { 80, 86 }, { 66, 86 } }), 2.6, 60);
    k.groove({ 66, 32 }, { 200, 32 }, 0.5);
    for (double x = 160; x <= 192; x += 8)
        k.slot(Kit::box(x, 36, 5, 6, 1));
    k.slot(Kit::box(112, 20, 26, 8, 1.5));
    k.part(Kit::rounded(
               { { 176, 18 }, { 188, 18 }, { 190, 12 }, { 194, 13 }, { 192, 20 }, { 176, 22 } }, 1),
        mat::blued);
    k.rail(74, 176, 9, 6);
    k.part(Kit::rounded({ { 78, 9 }, { 80, 2 }, { 90, 2 }, { 92, 9 } }, 1), mat::blued);
    k.frontPost(194, 16, 7, 4);
    k.screw({ 70, 40 }, 1.5);
}
