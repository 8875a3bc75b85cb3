// MP5: slim steel receiver over the cocking tube, drum rear sight, ringed front sight hood,
// curved magazine, the one-piece trigger group with its open guard and fixed stock.
#include "catalog.h"

QUORVANE_PLATE(mp5navy, 261, sizing::smg(680))
{
    k.tube(180, 224, 40, 6);
    k.part(Kit::box(218, 36, 8, 8, 1.2), mat::blued);
    // Cocking tube and handle.
    k.tube(150, 206, 26, 10);
    k.part(Kit::rounded({ { 176, 24 }, { 182, 24 }, { 192, 12 }, { 196, 14 }, { 186, 28 } }, 1.5),
        mat::blued);

    // Stock.
    const QPainterPath stock =
        Kit::rounded({ { 0, 14 }, { 6, 12 }, { 62, 22 }, { 62, 38 }, { 8, 58 }, { 0, 58 } }, 3);
    k.part(stock, mat::polymer);
    k.part(Kit::box(-4, 12, 6, 47, 2), mat::rubber);
    k.groove({ 10, 20 }, { 56, 27 }, 0.5);

    k.curvedMag({ 116, 40 }, { 131, 40 }, 52, 16, mat::blued, 1);

    // Trigger group and grip in one piece, the guard open under the trigger.
    const QPainterPath lower =
        Kit::rounded({ { 62, 38 }, { 112, 38 }, { 110, 48 }, { 100, 55 }, { 84, 56 }, { 80, 84 },
                         { 72, 87 }, { 65, 84 }, { 67, 58 }, { 61, 46 } },
            3);
    const QPainterPath hole = Kit::rounded({ { 85, 43 }, { 104, 43 }, { 99, 51 }, { 87, 52 } }, 3);
    k.part(lower.subtracted(hole), mat::polymer);
    k.checker(Kit::poly({ { 68, 58 }, { 81, 58 }, { 78, 80 }, { 67, 80 } }), 2.6, 60);
    k.trigger({ 92, 45 }, 8);
    k.part(Kit::ellipse({ 70, 44 }, 3, 3), mat::steel, Shade::Dome);

    // Receiver.
    const QPainterPath receiver =
        Kit::rounded({ { 58, 22 }, { 62, 16 }, { 156, 16 }, { 156, 40 }, { 58, 40 } }, 3);
    k.part(receiver, mat::blued);
    k.slot(Kit::box(118, 23, 22, 7, 1.5));
    k.groove({ 62, 33 }, { 154, 33 }, 0.6);
    k.screw({ 66, 37 }, 1.5);
    k.screw({ 112, 37 }, 1.5);
    // Drum rear sight.
    k.part(Kit::box(64, 13, 14, 5, 1), mat::blued);
    k.part(Kit::rounded({ { 63, 13 }, { 63, 5 }, { 79, 5 }, { 79, 13 } }, 3), mat::blued,
        Shade::Upright);
    k.groove({ 67, 6 }, { 67, 12 }, 0.6);
    k.groove({ 71, 6 }, { 71, 12 }, 0.6);
    k.groove({ 75, 6 }, { 75, 12 }, 0.6);

    // Slim handguard.
    const QPainterPath hand = Kit::rounded(
        { { 150, 32 }, { 190, 32 }, { 196, 40 }, { 192, 54 }, { 176, 58 }, { 150, 58 } }, 5);
    k.part(hand, mat::polymer);
    for (double x = 160; x <= 184; x += 6)
        k.groove({ x, 38 }, { x, 54 }, 0.6);
    // Ringed front sight hood.
    k.part(Kit::box(200, 14, 8, 8, 1), mat::blued);
    const QPainterPath ring =
        Kit::ellipse({ 204, 10 }, 5.5, 7).subtracted(Kit::ellipse({ 204, 10 }, 3, 4.5));
    k.part(ring, mat::blued, Shade::Dome);
}
