// Galil: stamped receiver with the L-shaped charging handle turned up over its top, a
// straighter magazine, folding tube stock, ventilated handguard with the bipod folded
// under it, the carrying handle over the gas block and a tall protected front sight.
#include "catalog.h"

QUORVANE_PLATE(galil, 261, sizing::span())
{
    k.tube(150, 244, 38, 6.5);
    k.flashHider(238, 254, 38, 8);
    k.tube(192, 216, 27, 7);
    k.part(Kit::rounded({ { 210, 22 }, { 218, 22 }, { 220, 42 }, { 208, 42 } }, 1.5), mat::blued);
    k.part(
        Kit::rounded(
            { { 226, 42 }, { 236, 42 }, { 236, 20 }, { 232, 18 }, { 230, 18 }, { 226, 20 } }, 1.2),
        mat::blued);
    k.p.fillPath(Kit::box(229, 22, 4, 12, 1), QColor(0x22, 0x22, 0x22));
    k.tube(196, 228, 46, 2.2, mat::steel);

    // Folding tube stock.
    k.part(Kit::rounded({ { 0, 16 }, { 7, 16 }, { 7, 62 }, { 0, 62 } }, 2.5), mat::rubber);
    k.part(
        Kit::rounded({ { 5, 19 }, { 64, 27 }, { 64, 32 }, { 5, 25 } }, 2), mat::blued, Shade::Tube);
    k.part(
        Kit::rounded({ { 5, 52 }, { 62, 38 }, { 64, 43 }, { 5, 58 } }, 2), mat::blued, Shade::Tube);
    k.part(Kit::ellipse({ 64, 36 }, 4.5, 4.5), mat::steel, Shade::Dome);

    const QPainterPath grip =
        Kit::rounded({ { 70, 44 }, { 86, 44 }, { 81, 84 }, { 74, 88 }, { 62, 86 } }, 3);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 71, 52 }, { 83, 52 }, { 79, 80 }, { 66, 80 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 84, 44 }, { 110, 44 }, { 108, 60 }, { 88, 60 } }, 3),
        Kit::rounded({ { 87, 45 }, { 106, 45 }, { 105, 57 }, { 90, 57 } }, 3), mat::blued);
    k.trigger({ 96, 46 }, 10);
    k.curvedMag({ 109, 47 }, { 128, 47 }, 60, 12, mat::blued, 1);

    const QPainterPath receiver = Kit::rounded(
        { { 62, 30 }, { 68, 24 }, { 146, 24 }, { 150, 30 }, { 150, 48 }, { 62, 48 } }, 2);
    k.part(receiver, mat::blued);
    k.groove({ 66, 32 }, { 146, 32 });
    k.slot(Kit::box(104, 35, 28, 6, 1));
    // Charging handle on the far side, its L-shaped end turned up over the receiver.
    k.part(Kit::rounded(
               { { 136, 26 }, { 140, 26 }, { 141, 10 }, { 126, 10 }, { 126, 14 }, { 137, 14 } }, 1),
        mat::steel);
    k.part(Kit::rounded({ { 122, 8.5 }, { 130, 8.5 }, { 130, 15.5 }, { 122, 15.5 } }, 2),
        mat::polymer, Shade::Upright);
    k.part(Kit::rounded({ { 72, 24 }, { 74, 16 }, { 86, 16 }, { 88, 24 } }, 1.5), mat::blued);
    k.screw({ 70, 44 }, 1.6);

    const QPainterPath hand =
        Kit::rounded({ { 148, 24 }, { 196, 26 }, { 196, 48 }, { 190, 52 }, { 148, 52 } }, 3);
    k.part(hand, mat::polymer);
    for (double x = 156; x <= 186; x += 7.5)
        k.slot(Kit::box(x, 31, 4, 14, 1.5));
    k.foldedBipod(214, 160, 52, 3.5);
    // Carrying handle over the gas block, a tall loop that rises above the receiver: the
    // Galil's mark beside the SG rifles.
    const QPainterPath carry = Kit::rounded({ { 186, 24 }, { 190, 0 }, { 224, 0 }, { 228, 24 },
                                                { 220, 24 }, { 217, 8 }, { 197, 8 }, { 194, 24 } },
        3);
    k.part(carry, mat::polymer);
    k.groove({ 196, 3 }, { 218, 3 }, 0.5);
}
