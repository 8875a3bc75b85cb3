// M3: pump-action shotgun; the ribbed pump fore-end rides on the magazine tube under the
// barrel, fixed stock with pistol grip.
#include "catalog.h"

QUORVANE_PLATE(m3, 261, sizing::span())
{
    k.tube(118, 252, 26, 9.5);
    k.part(Kit::box(128, 19, 122, 3.5, 0.8), mat::blued); // ventilated rib
    for (double x = 134; x < 246; x += 8)
        k.slot(Kit::box(x, 19.8, 4, 2, 0.4));
    k.part(Kit::ellipse({ 248, 17.5 }, 2.2, 2.2), mat::brass, Shade::Dome);
    k.tube(116, 236, 40, 12);
    k.part(Kit::box(234, 33, 7, 14, 1.5), mat::blued);
    k.part(Kit::box(226, 22, 5, 24, 1), mat::blued); // barrel clamp

    // Pump fore-end, ribbed for grip.
    const QPainterPath pump = Kit::rounded(
        { { 136, 31 }, { 194, 31 }, { 198, 38 }, { 194, 52 }, { 136, 52 }, { 132, 41 } }, 4);
    k.part(pump, mat::polymer);
    for (double x = 142; x <= 190; x += 4)
        k.groove({ x, 33 }, { x, 50 }, 0.8);

    // Stock and pistol grip.
    const QPainterPath stock = Kit::rounded(
        { { 0, 14 }, { 6, 11 }, { 64, 20 }, { 64, 42 }, { 50, 44 }, { 8, 66 }, { 0, 66 } }, 3.5);
    k.part(stock, mat::polymer);
    k.stipple(stock, 4);
    k.part(Kit::box(-4, 11, 6, 56, 2), mat::rubber);
    const QPainterPath grip =
        Kit::rounded({ { 60, 40 }, { 80, 44 }, { 74, 84 }, { 66, 87 }, { 52, 85 } }, 3.5);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 63, 50 }, { 77, 50 }, { 72, 80 }, { 57, 80 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 76, 44 }, { 104, 44 }, { 102, 60 }, { 82, 60 } }, 4),
        Kit::rounded({ { 80, 45 }, { 100, 45 }, { 99, 57 }, { 84, 57 } }, 3), mat::blued);
    k.trigger({ 90, 46 }, 10);

    // Receiver.
    const QPainterPath receiver = Kit::rounded(
        { { 60, 21 }, { 66, 15 }, { 120, 15 }, { 122, 21 }, { 122, 47 }, { 60, 47 } }, 2.5);
    k.part(receiver, mat::blued);
    k.slot(Kit::box(80, 22, 30, 10, 1.5));
    k.groove({ 64, 38 }, { 120, 38 }, 0.5);
    k.part(Kit::rounded({ { 64, 15 }, { 66, 7 }, { 74, 7 }, { 76, 15 } }, 1), mat::blued);
    k.screw({ 114, 43 }, 1.6);
    k.screw({ 68, 43 }, 1.6);
}
