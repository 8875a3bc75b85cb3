// M3: pump-action shotgun; the ribbed pump fore-end rides on the magazine tube under the
// barrel, fixed stock with pistol grip.
#include "catalog.h"

QUORVANE_PLATE(m3, 261, sizing::span())
{
    k.tube(118, 252, 27, 8);
    k.part(Kit::box(128, 21, 122, 3, 0.8), mat::blued); // ventilated rib
    for (double x = 134; x < 246; x += 8)
        k.slot(Kit::box(x, 21.6, 4, 1.8, 0.4));
    k.part(Kit::ellipse({ 248, 19.5 }, 2, 2), mat::brass, Shade::Dome);
    k.tube(116, 236, 39, 10);
    k.part(Kit::box(234, 33, 7, 12, 1.5), mat::blued);
    k.part(Kit::box(226, 24, 5, 20, 1), mat::blued); // barrel clamp

    // Pump fore-end, ribbed for grip.
    const QPainterPath pump = Kit::rounded(
        { { 136, 32 }, { 194, 32 }, { 198, 38 }, { 194, 49 }, { 136, 49 }, { 132, 40 } }, 4);
    k.part(pump, mat::polymer);
    for (double x = 142; x <= 190; x += 4)
        k.groove({ x, 34 }, { x, 47 }, 0.8);

    // Stock and pistol grip.
    const QPainterPath stock = Kit::rounded(
        { { 0, 18 }, { 6, 15 }, { 64, 24 }, { 64, 38 }, { 50, 40 }, { 8, 58 }, { 0, 58 } }, 3);
    k.part(stock, mat::polymer);
    k.part(Kit::box(-4, 15, 6, 44, 2), mat::rubber);
    const QPainterPath grip =
        Kit::rounded({ { 60, 36 }, { 78, 40 }, { 74, 78 }, { 66, 81 }, { 54, 79 } }, 3);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 63, 46 }, { 75, 46 }, { 71, 74 }, { 58, 74 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 74, 40 }, { 102, 40 }, { 100, 56 }, { 80, 56 } }, 4),
        Kit::rounded({ { 78, 41 }, { 98, 41 }, { 97, 53 }, { 82, 53 } }, 3), mat::blued);
    k.trigger({ 88, 42 }, 10);

    // Receiver.
    const QPainterPath receiver = Kit::rounded(
        { { 60, 24 }, { 66, 18 }, { 120, 18 }, { 122, 24 }, { 122, 44 }, { 60, 44 } }, 2.5);
    k.part(receiver, mat::blued);
    k.slot(Kit::box(80, 24, 30, 9, 1.5));
    k.groove({ 64, 37 }, { 120, 37 }, 0.5);
    k.part(Kit::rounded({ { 64, 18 }, { 66, 10 }, { 74, 10 }, { 76, 18 } }, 1), mat::blued);
    k.screw({ 114, 40 }, 1.6);
    k.screw({ 68, 40 }, 1.6);
}
