// MAC-10: tiny stamped steel box, the magazine in its grip, a cocking knob on top, a folded
// wire stock and a threaded barrel.
#include "catalog.h"

QUORVANE_PLATE(mac10, 170, sizing::machinePistol(295))
{
    k.threaded(118, 138, 24, 8);
    k.straightMag({ 46, 86 }, { 62, 86 }, 36, -2, mat::blued);
    // Folded wire stock along the side.
    k.part(Kit::rounded({ { 2, 8 }, { 8, 8 }, { 8, 52 }, { 2, 52 } }, 2), mat::rubber);
    k.tube(6, 110, 14, 3, mat::steel);
    k.tube(6, 110, 44, 3, mat::steel);

    const QPainterPath body = Kit::rounded(
        {
            { 16, 10 },
            { 118, 10 },
            { 120, 14 },
            { 120, 40 },
            { 100, 42 },
            { 98, 58 },
            { 92, 62 },
            { 68, 62 },
            { 62, 56 },
            { 62, 90 },
            { 44, 90 },
            { 44, 50 },
            { 16, 42 },
        },
        2.5);
    const QPainterPath hole =
        Kit::rounded({ { 66, 44 }, { 94, 44 }, { 93, 56 }, { 90, 58 }, { 70, 58 }, { 66, 52 } }, 3);
    k.part(body.subtracted(hole), mat::blued);
    k.trigger({ 76, 45 }, 10);
    k.part(Kit::box(46, 48, 14, 40, 3), mat::polymer);
    k.checker(Kit::box(47, 52, 12, 34), 2.4, 70);
    k.groove({ 18, 24 }, { 118, 24 }, 0.4);
    k.groove({ 18, 40 }, { 116, 40 }, 0.4);
    k.slot(Kit::box(74, 18, 30, 5, 1));
    k.screw({ 26, 32 }, 1.6);
    k.screw({ 110, 32 }, 1.6);
    // Cocking knob.
    k.part(Kit::box(86, 4, 4, 8, 1), mat::steel);
    k.part(Kit::ellipse({ 88, 3 }, 5, 3.5), mat::polymer, Shade::Dome);
    k.part(Kit::box(20, 4, 10, 7, 1), mat::blued);
    k.frontPost(112, 10, 5, 4);
    // Strap loop at the front.
    k.swivel({ 112, 41 }, 3.5);
}
