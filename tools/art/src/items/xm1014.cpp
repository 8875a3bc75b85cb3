// XM1014: semi-automatic shotgun: the butt slides on a long tube with its row of
// adjustment holes, the ghost-ring rear sight sits in a tall protective block on the
// railed receiver, a pistol grip hangs below it, and a short plain fore-end covers the
// magazine tube. The open stock and the grip are its outline beside the M3's solid one.
#include "catalog.h"

QUORVANE_PLATE(xm1014, 261, sizing::span())
{
    k.tube(118, 252, 27, 9.5);
    k.part(Kit::ellipse({ 247, 21 }, 1.8, 1.8), mat::brass, Shade::Dome);
    k.tube(116, 240, 39, 11);
    k.part(Kit::box(238, 32, 6, 14, 1.5), mat::blued);
    k.part(Kit::box(220, 22, 6, 23, 1), mat::blued);
    k.swivel({ 223, 45 }, 2.5);

    const QPainterPath fore =
        Kit::rounded({ { 124, 30 }, { 178, 30 }, { 182, 39 }, { 178, 50 }, { 124, 50 } }, 4);
    k.part(fore, mat::polymer);
    k.groove({ 130, 40 }, { 174, 40 }, 0.5);

    // Adjustable stock: the butt and its cheek bar slide on a tube with adjustment holes.
    k.tube(10, 64, 28, 12);
    for (double x = 30; x <= 56; x += 6.5)
        k.hole({ x, 28 }, 1.6);
    k.part(Kit::rounded({ { 0, 8 }, { 8, 8 }, { 8, 64 }, { 0, 64 } }, 2.5), mat::rubber);
    const QPainterPath butt =
        Kit::rounded({ { 6, 10 }, { 30, 16 }, { 30, 23 }, { 16, 23 }, { 16, 33 }, { 30, 35 },
                         { 30, 40 }, { 16, 60 }, { 6, 62 } },
            2);
    k.part(butt, mat::polymer);
    k.part(Kit::box(30, 19, 22, 4, 1.5), mat::polymer); // cheek bar riding the tube
    k.lever({ 22, 40 }, { 30, 46 }, 3.5);
    k.part(Kit::rounded({ { 52, 21 }, { 66, 22 }, { 66, 46 }, { 52, 40 } }, 2), mat::polymer);

    const QPainterPath grip =
        Kit::rounded({ { 60, 42 }, { 80, 44 }, { 74, 84 }, { 66, 87 }, { 52, 85 } }, 3.5);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 63, 50 }, { 77, 50 }, { 72, 80 }, { 57, 80 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 76, 44 }, { 104, 44 }, { 102, 60 }, { 82, 60 } }, 4),
        Kit::rounded({ { 80, 45 }, { 100, 45 }, { 99, 57 }, { 84, 57 } }, 3), mat::polymer);
    k.trigger({ 90, 46 }, 10);

    const QPainterPath receiver = Kit::rounded(
        { { 60, 22 }, { 64, 18 }, { 122, 18 }, { 124, 22 }, { 124, 47 }, { 60, 47 } }, 2.5);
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
    k.screw({ 116, 43 }, 1.6);
}
