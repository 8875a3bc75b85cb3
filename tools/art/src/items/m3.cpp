// M3: pump-action shotgun; the big ribbed pump fore-end rides on the magazine tube under the
// barrel, and a solid sporting stock runs straight from the receiver to the butt, with no
// pistol grip below it: the M3's outline beside the XM1014's skeleton stock and grip.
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

    // Big pump fore-end, deeply ribbed for grip, hanging well below the magazine tube.
    const QPainterPath pump = Kit::rounded(
        { { 132, 29 }, { 200, 29 }, { 206, 38 }, { 202, 58 }, { 134, 58 }, { 128, 42 } }, 5);
    k.part(pump, mat::polymer);
    for (double x = 138; x <= 198; x += 5)
        k.groove({ x, 31 }, { x, 56 }, 0.9);

    // Sporting stock: the comb and the wrist run straight into the receiver, the underside
    // sweeps down to the butt.
    const QPainterPath stock = Kit::rounded({ { 0, 14 }, { 6, 11 }, { 64, 20 }, { 64, 50 },
                                                { 56, 52 }, { 40, 56 }, { 8, 72 }, { 0, 72 } },
        3.5);
    k.part(stock, mat::polymer);
    k.stipple(stock, 4);
    k.groove({ 14, 22 }, { 58, 30 }, 0.5);
    k.part(Kit::box(-4, 11, 6, 62, 2), mat::rubber);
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
