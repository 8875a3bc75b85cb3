// Five-seveN: long, slim slide with a squared nose over an olive polymer frame; the grip is
// short but deep front to back (it holds a long cartridge), the trigger guard hooked, a
// rail under the dust cover. The grip takes about a quarter of the pistol's length, the slide
// and the long dust cover ahead of it the rest. Drawn in millimetres.
#include "catalog.h"

QUORVANE_PLATE(fiveseven, 225, sizing::pistol(204))
{
    const QPainterPath frame = Kit::rounded(
        {
            { 2, 24 },
            { 196, 24 },
            { 197, 40 },
            { 124, 40 },
            // Guard with a pronounced hook at the front.
            { 122, 62 },
            { 132, 68 },
            { 128, 74 },
            { 116, 74 },
            { 78, 74 },
            { 64, 60 },
            // Grip, raked back.
            { 62, 72 },
            { 58, 94 },
            { 54, 114 },
            { 2, 114 },
            { 8, 82 },
            { 14, 50 },
            { 6, 36 },
            { 0, 28 },
        },
        3);
    const QPainterPath hole = Kit::rounded(
        { { 72, 40 }, { 116, 40 }, { 115, 62 }, { 108, 68 }, { 82, 68 }, { 70, 56 } }, 5);
    // Olive-grey polymer frame, setting it apart from the all-black slide.
    const Material frameMat{ QColor(0x8c, 0x90, 0x78), QColor(0x56, 0x5a, 0x48),
        QColor(0x26, 0x28, 0x1e), QColor(0xb0, 0xb4, 0x9c) };
    k.part(frame.subtracted(hole), frameMat);
    k.checker(Kit::poly({ { 16, 58 }, { 60, 58 }, { 52, 106 }, { 8, 106 } }), 3, 55);
    k.groove({ 14, 54 }, { 62, 54 });
    // Rail under the dust cover.
    for (double x = 154; x <= 184; x += 15)
        k.slot(Kit::box(x, 33, 6, 7, 0.8));
    k.part(Kit::box(-2, 110, 60, 8, 2.5), mat::polymer);
    k.trigger({ 92, 42 }, 18);
    k.lever({ 76, 32 }, { 88, 32 }, 4, mat::polymer); // safety

    // Slim slide with a squared nose.
    const QPainterPath slide =
        Kit::rounded({ { 0, 1 }, { 2, 0 }, { 199, 0 }, { 200, 1 }, { 200, 24 }, { 0, 24 } }, 1.5);
    k.part(slide, mat::polymer);
    k.facet(Kit::box(1, 1, 198, 4), 0.5);
    k.serrations(8, 28, 8, 21, 3);
    k.groove({ 34, 14 }, { 196, 14 }, 0.4);
    k.glint({ 34, 3 }, { 194, 3 }, 1.0, 70);
    k.rearSight(4, 16, 0.5, 5, mat::polymer);
    k.frontPost(192, 0.5, 4, 3.2);
    k.hole({ 200, 12 }, 1.1);
}
