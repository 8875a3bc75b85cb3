// USP: black polymer pistol with an external hammer and a threaded barrel standing proud
// of the slide, its screw-on silencer laid beside it.
#include "catalog.h"

QUORVANE_PLATE(usp, 261)
{
    // Silencer, resting below the muzzle.
    k.silencer(102, 190, 78, 18);
    k.threaded(93, 102, 78, 9);

    // Hammer behind the slide.
    k.part(
        Kit::rounded({ { -9, 17 }, { -3, 15 }, { 4, 26 }, { 0, 32 }, { -7, 30 } }, 2), mat::steel);

    const QPainterPath frame = Kit::rounded(
        {
            { 4, 27 },
            { 152, 27 },
            { 152, 41 },
            { 108, 43 },
            { 106, 62 },
            { 100, 69 },
            { 62, 69 },
            { 54, 60 },
            { 48, 62 },
            { 35, 122 },
            { -5, 122 },
            { 6, 60 },
            { 2, 44 },
            { -9, 35 },
        },
        3);
    const QPainterPath guardHole = Kit::rounded(
        { { 58, 43 }, { 100, 43 }, { 99, 61 }, { 95, 64 }, { 64, 64 }, { 58, 56 } }, 4);
    k.part(frame.subtracted(guardHole), mat::polymer);
    k.checker(Kit::poly({ { 10, 64 }, { 44, 64 }, { 33, 116 }, { 0, 116 } }), 3.2);
    k.groove({ 7, 60 }, { 46, 60 });
    k.groove({ 110, 37 }, { 150, 37 }, 0.7);
    k.part(Kit::box(-8, 118, 46, 7, 2), mat::polymer);
    k.trigger({ 74, 44 }, 16);
    k.part(Kit::box(40, 30, 30, 5, 2.5), mat::blued);
    k.screw({ 28, 38 }, 2.5);

    // Slide.
    const QPainterPath slide = Kit::rounded(
        { { 0, 2 }, { 162, 1 }, { 167, 5 }, { 167, 22 }, { 160, 29 }, { 0, 29 } }, 2.5);
    k.part(slide, mat::blued);
    k.serrations(8, 32, 9, 26, 3);
    k.slot(Kit::box(96, 3, 38, 10, 1));
    k.part(Kit::box(99, 5, 32, 7, 1), mat::steel, Shade::Tube);
    k.groove({ 2, 16 }, { 165, 16 }, 0.35);
    k.glint({ 40, 4 }, { 150, 4 }, 1.0, 90);
    // Sights.
    k.part(Kit::rounded({ { 3, 2 }, { 5, -4 }, { 16, -4 }, { 17, 2 } }, 1), mat::blued);
    k.frontPost(153, 2, 5, 4);
    // Threaded barrel standing proud of the slide.
    k.tube(166, 172, 14, 11);
    k.threaded(172, 186, 14, 9);
}
