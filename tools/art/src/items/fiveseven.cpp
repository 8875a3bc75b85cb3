// Five-seveN: long, slim polymer pistol with a hooked trigger guard, accessory rail and a
// tall, thin grip.
#include "catalog.h"

QUORVANE_PLATE(fiveseven, 225)
{
    const QPainterPath frame = Kit::rounded(
        {
            { 4, 20 },
            { 150, 20 },
            { 151, 31 },
            { 106, 33 },
            { 104, 50 },
            { 108, 56 },
            { 98, 58 },
            { 60, 58 },
            { 52, 50 },
            { 47, 52 },
            { 33, 118 },
            { 2, 118 },
            { 8, 54 },
            { 2, 38 },
            { -6, 28 },
        },
        3);
    const QPainterPath hole = Kit::rounded(
        { { 56, 33 }, { 100, 33 }, { 99, 51 }, { 95, 54 }, { 62, 54 }, { 56, 46 } }, 4);
    // Olive-grey polymer frame, setting it apart from the all-black slide.
    const Material frameMat{ QColor(0x8c, 0x90, 0x78), QColor(0x56, 0x5a, 0x48),
        QColor(0x26, 0x28, 0x1e), QColor(0xb0, 0xb4, 0x9c) };
    k.part(frame.subtracted(hole), frameMat);
    k.checker(Kit::poly({ { 12, 60 }, { 42, 60 }, { 30, 110 }, { 5, 110 } }), 3, 55);
    k.groove({ 9, 56 }, { 46, 56 });
    for (double x = 112; x <= 144; x += 6.5)
        k.slot(Kit::box(x, 26, 3.5, 3, 0.6));
    k.part(Kit::box(0, 114, 37, 7, 2), mat::polymer);
    k.trigger({ 76, 35 }, 15);

    const QPainterPath slide = Kit::rounded(
        { { 0, 2 }, { 154, 1 }, { 160, 4 }, { 160, 17 }, { 155, 22 }, { 0, 22 } }, 2.5);
    k.part(slide, mat::polymer);
    k.serrations(8, 26, 6, 19, 3);
    k.slot(Kit::box(92, 2, 30, 8, 1));
    k.part(Kit::box(94, 3, 26, 6, 1), mat::steel, Shade::Tube);
    k.groove({ 30, 13 }, { 156, 13 }, 0.4);
    k.glint({ 30, 3 }, { 152, 3 }, 1.0, 70);
    k.part(Kit::rounded({ { 4, 2 }, { 6, -3 }, { 15, -3 }, { 16, 2 } }, 1), mat::polymer);
    k.frontPost(150, 2, 4, 3.2);
    k.tube(159, 163, 11, 6);
}
