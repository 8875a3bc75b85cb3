// P90: bullpup with the translucent magazine lying along the top, sight housing in front of
// it, rear thumbhole grip and a front hand loop with the hand stop hooked down in front of
// it. A rounded, moulded body: the side panel raised from the frame, lit from above.
#include "catalog.h"

QUORVANE_PLATE(p90, 213, sizing::smg(500))
{
    k.flashHider(176, 196, 40, 8);
    const QPainterPath body = Kit::rounded(
        {
            { 0, 38 },
            { 8, 26 },
            { 162, 24 },
            { 176, 30 },
            { 184, 42 },
            { 180, 50 },
            { 160, 56 },
            // Hand stop hooked down in front of the loop.
            { 158, 84 },
            { 150, 86 },
            { 144, 74 },
            { 100, 74 },
            { 90, 60 },
            { 72, 60 },
            { 62, 78 },
            { 12, 78 },
            { 2, 66 },
        },
        4);
    const QPainterPath thumb =
        Kit::rounded({ { 20, 44 }, { 52, 44 }, { 60, 54 }, { 54, 68 }, { 24, 68 }, { 16, 56 } }, 6);
    const QPainterPath loop =
        Kit::rounded({ { 100, 48 }, { 142, 48 }, { 140, 64 }, { 104, 66 } }, 6);
    k.part(body.subtracted(thumb).subtracted(loop), mat::polymer);
    // The raised side panel and its moulded seam.
    const QPainterPath panel = Kit::rounded({ { 10, 30 }, { 160, 29 }, { 174, 36 }, { 176, 44 },
                                                { 156, 50 }, { 92, 46 }, { 64, 40 }, { 12, 40 } },
        4);
    k.fill(panel, mat::polymerGrey);
    k.bevel(panel, 1.2);
    k.outline(panel, 0.7);
    k.stipple(panel, 21, 30);
    k.trigger({ 112, 50 }, 10);
    k.checker(Kit::poly({ { 60, 44 }, { 74, 44 }, { 66, 58 }, { 58, 58 } }), 2.4, 50);
    k.slot(Kit::box(120, 30, 20, 5, 1));

    // Translucent magazine with the rounds showing through.
    const QPainterPath mag = Kit::rounded(
        { { 20, 12 }, { 150, 12 }, { 154, 18 }, { 150, 26 }, { 20, 26 }, { 16, 18 } }, 3);
    k.fill(mag, mat::glassSmoke, Shade::Tube);
    k.p.save();
    k.p.setClipPath(mag);
    for (double x = 24; x < 150; x += 3.6)
        k.part(Kit::box(x, 15, 2.6, 9, 1), mat::brass, Shade::Upright);
    k.p.restore();
    k.p.fillPath(mag, QColor(0x6a, 0x48, 0x20, 90));
    k.bevel(mag, 1.6);
    k.glint({ 24, 15 }, { 148, 15 }, 1.3, 140);
    k.outline(mag);
    // Sight housing at the front of the magazine.
    const QPainterPath sight =
        Kit::rounded({ { 140, 26 }, { 146, 4 }, { 170, 4 }, { 176, 14 }, { 178, 30 } }, 3);
    k.part(sight, mat::polymer);
    k.p.fillPath(Kit::ellipse({ 171, 12 }, 2.2, 5), QColor(0x4a, 0x9a, 0xd0));
    k.outline(Kit::ellipse({ 171, 12 }, 2.2, 5), 0.6);
    k.part(Kit::box(4, 24, 16, 6, 2), mat::polymer);
}
