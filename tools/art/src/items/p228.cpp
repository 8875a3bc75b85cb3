// P228: a compact service pistol: a short, tall slide with the rounded bevel along its
// top and its nose sloping down to the muzzle, a short grip with screwed panels, the
// decocking lever behind the trigger, the slide catch above it, a round trigger guard and
// the big spur hammer standing cocked behind the slide: the P228's mark at a glance.
// Drawn in millimetres.
#include "catalog.h"

QUORVANE_PLATE(p228, 227, sizing::pistol(188))
{
    k.hammer({ 2, 30 }, 32, false);

    const QPainterPath frame = Kit::rounded(
        {
            { 2, 30 },
            { 160, 30 },
            { 162, 36 },
            { 158, 44 },
            { 110, 44 },
            // Round trigger guard.
            { 118, 56 },
            { 114, 70 },
            { 102, 78 },
            { 74, 78 },
            { 58, 60 },
            // Short grip, raked back, rounded at the heel.
            { 56, 72 },
            { 50, 94 },
            { 42, 114 },
            { -14, 114 },
            { -4, 82 },
            { 6, 50 },
            { -2, 40 },
            { -6, 34 },
        },
        4);
    const QPainterPath hole = Kit::rounded(
        { { 66, 44 }, { 104, 44 }, { 110, 56 }, { 107, 66 }, { 98, 72 }, { 76, 72 }, { 64, 56 } },
        6);
    k.part(frame.subtracted(hole), mat::polymer);
    const QPainterPath panel =
        Kit::rounded({ { 10, 58 }, { 56, 58 }, { 42, 106 }, { -6, 106 } }, 5);
    k.checkered(panel, mat::rubber);
    k.screw({ 44, 63 }, 2);
    k.screw({ 2, 101 }, 2);
    k.part(Kit::box(-18, 110, 62, 8, 2.5), mat::polymer);
    k.trigger({ 86, 46 }, 17);
    // Decocker behind the trigger and the slide catch above it.
    k.lever({ 48, 40 }, { 60, 52 }, 6);
    k.lever({ 34, 35 }, { 74, 35 }, 4.5);

    // Short slide with the rounded bevel along its top.
    const QPainterPath slide = Kit::rounded(
        { { 0, 6 }, { 4, 0 }, { 146, 0 }, { 164, 7 }, { 169, 18 }, { 166, 31 }, { 0, 31 } }, 5);
    k.part(slide, mat::blued);
    k.facet(
        Kit::rounded({ { 2, 3 }, { 5, 1 }, { 146, 1 }, { 160, 7 }, { 160, 10 }, { 2, 10 } }, 3));
    k.serrations(8, 30, 13, 28, 3.2);
    k.glint({ 40, 3 }, { 144, 3 }, 1.0, 90);
    k.rearSight(6, 20, 1, 5);
    k.frontPost(144, 0.5, 4, 4);
    k.hole({ 168, 17 }, 1.4);
}
