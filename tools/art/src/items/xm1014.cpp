// XM1014: semi-automatic shotgun: the butt slides on a long tube with its row of
// adjustment holes, the ghost-ring rear sight sits in a tall protective block on the
// railed receiver, and a short plain fore-end covers the magazine tube.
#include "catalog.h"

QUORVANE_PLATE(xm1014, 261, sizing::span())
{
    k.tube(118, 252, 27, 8);
    k.part(Kit::ellipse({ 247, 21 }, 1.8, 1.8), mat::brass, Shade::Dome);
    k.tube(116, 240, 38, 9);
    k.part(Kit::box(238, 32, 6, 12, 1.5), mat::blued);
    k.part(Kit::box(220, 23, 6, 20, 1), mat::blued);
    k.swivel({ 223, 43 }, 2.5);

    const QPainterPath fore =
        Kit::rounded({ { 124, 31 }, { 178, 31 }, { 182, 38 }, { 178, 47 }, { 124, 47 } }, 4);
    k.part(fore, mat::polymer);
    k.groove({ 130, 39 }, { 174, 39 }, 0.5);

    // Adjustable stock: the butt and its cheek bar slide on a tube with adjustment holes.
    k.tube(10, 64, 28, 10);
    for (double x = 30; x <= 56; x += 6.5)
        k.hole({ x, 28 }, 1.6);
    k.part(Kit::rounded({ { 0, 12 }, { 8, 12 }, { 8, 60 }, { 0, 60 } }, 2.5), mat::rubber);
    const QPainterPath butt =
        Kit::rounded({ { 6, 14 }, { 30, 18 }, { 30, 24 }, { 16, 24 }, { 16, 32 }, { 30, 34 },
                         { 30, 38 }, { 14, 56 }, { 6, 58 } },
            2);
    k.part(butt, mat::polymer);
    k.part(Kit::box(30, 19, 22, 4, 1.5), mat::polymer); // cheek bar riding the tube
    k.lever({ 22, 40 }, { 30, 46 }, 3.5);
    k.part(Kit::rounded({ { 52, 22 }, { 66, 23 }, { 66, 42 }, { 52, 38 } }, 2), mat::polymer);

    const QPainterPath grip =
        Kit::rounded({ { 60, 38 }, { 78, 40 }, { 74, 78 }, { 66, 81 }, { 54, 79 } }, 3);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 63, 46 }, { 75, 46 }, { 71, 74 }, { 58, 74 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 74, 40 }, { 102, 40 }, { 100, 56 }, { 80, 56 } }, 4),
        Kit::rounded({ { 78, 41 }, { 98, 41 }, { 97, 53 }, { 82, 53 } }, 3), mat::polymer);
    k.trigger({ 88, 42 }, 10);

    const QPainterPath receiver = Kit::rounded(
        { { 60, 22 }, { 64, 18 }, { 122, 18 }, { 124, 22 }, { 124, 44 }, { 60, 44 } }, 2.5);
    k.part(receiver, mat::polymerGrey);
    k.slot(Kit::box(84, 25, 26, 8, 1.5));
    k.part(Kit::box(98, 28, 8, 3, 1), mat::steel);
    k.rail(66, 118, 13, 5);
    // Ghost-ring rear sight in its tall protective block.
    const QPainterPath block = Kit::rounded({ { 64, 14 }, { 65, 0 }, { 70, 0 }, { 71, 6 },
                                                { 81, 6 }, { 82, 0 }, { 87, 0 }, { 88, 14 } },
        1.2);
    k.part(block, mat::blued);
    const QPainterPath ring =
        Kit::ellipse({ 76, 5 }, 3.6, 3.6).subtracted(Kit::ellipse({ 76, 5 }, 1.8, 1.8));
    k.part(ring, mat::steel, Shade::Dome);
    k.screw({ 116, 40 }, 1.6);
}
