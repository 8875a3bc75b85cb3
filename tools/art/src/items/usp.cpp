// USP .45 Tactical: black polymer frame with the long accessory rail under the slide, the
// big squared trigger guard and the control lever at the back of the frame; a spur hammer
// and the threaded barrel standing proud of the slide, with its silencer screwed on: the
// long tube ahead of the slide is what tells the USP from the other dark pistols. With it
// the pistol is too long for its plate at the pistols' scale, so it spans the plate.
// Drawn in millimetres.
#include "catalog.h"

QUORVANE_PLATE(usp, 261, sizing::span())
{
    k.hammer({ 2, 30 }, 26, false);

    const QPainterPath frame = Kit::rounded(
        {
            { 2, 30 },
            { 186, 30 },
            { 188, 34 },
            { 186, 46 },
            { 124, 46 },
            // Big squared trigger guard with a flat, slightly hooked front.
            { 126, 70 },
            { 122, 76 },
            { 74, 76 },
            { 62, 62 },
            // Grip, raked back, its front strap gently curved.
            { 60, 74 },
            { 54, 98 },
            { 46, 118 },
            { -20, 118 },
            { -8, 84 },
            { 6, 52 },
            { -4, 40 },
            { -8, 34 },
        },
        3);
    const QPainterPath guardHole = Kit::rounded(
        { { 74, 46 }, { 116, 46 }, { 117, 66 }, { 113, 70 }, { 80, 70 }, { 70, 58 } }, 4);
    k.part(frame.subtracted(guardHole), mat::polymer);
    k.checker(Kit::poly({ { 10, 62 }, { 60, 62 }, { 46, 112 }, { -12, 112 } }), 3.2);
    k.groove({ 10, 58 }, { 60, 58 });
    // Long accessory rail with its groove, under the slide.
    k.part(Kit::box(128, 38, 56, 6, 1), mat::polymer);
    k.groove({ 130, 41 }, { 182, 41 });
    k.part(Kit::box(-24, 114, 72, 9, 2.5), mat::polymer);
    k.trigger({ 92, 48 }, 18);
    // Slide stop and the control lever at the back of the frame.
    k.lever({ 60, 36 }, { 88, 36 }, 5);
    k.lever({ 22, 40 }, { 8, 50 }, 6);

    // Slide.
    const QPainterPath slide = Kit::rounded(
        { { 0, 2 }, { 3, 0 }, { 188, 0 }, { 194, 5 }, { 194, 24 }, { 186, 30 }, { 0, 30 } }, 2.5);
    k.part(slide, mat::blackSteel);
    k.facet(Kit::rounded({ { 1, 1 }, { 188, 1 }, { 193, 5 }, { 193, 7 }, { 1, 7 } }, 1.5), 0.7);
    k.serrations(8, 34, 11, 27, 3.2);
    k.groove({ 40, 19 }, { 178, 19 }, 0.35);
    k.glint({ 40, 3 }, { 180, 3 }, 1.0, 80);
    k.rearSight(4, 20, 0, 7);
    k.frontPost(184, 0, 6, 5);
    // Threaded barrel standing proud of the slide.
    k.tube(193, 200, 15, 13);
    k.silencer(198, 318, 15, 32);
}
