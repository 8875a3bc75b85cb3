// Glock 18: all black; the square, chamfered "brick" slide with the fire selector at its
// back, a raked polymer frame with finger grooves, a squared trigger guard and the trigger
// with its safety blade; no hammer. Its magazine holds 20 rounds (the game's figure), three
// more than one flush with the grip, so the long magazine stands out below the grip: the
// Glock's mark at a glance. Drawn in millimetres.
#include "catalog.h"

#include <cmath>
#include <numbers>

QUORVANE_PLATE(glock, 238, sizing::pistol(210))
{
    Pts outline = {
        { 2, 28 },
        { 172, 28 },
        { 173, 42 },
        { 116, 42 },
        // Squared guard with a flat front.
        { 117, 66 },
        { 111, 72 },
        { 74, 72 },
        { 64, 60 },
    };
    // Front strap raked back hard, with its three shallow finger grooves.
    for (int i = 0; i < 18; ++i) {
        const double y = 66 + i * 14.0 / 6;
        const double dip = 3 * std::sin(std::numbers::pi * (i % 6) / 6.0);
        outline.push_back({ 61 - 0.46 * (y - 66) - dip, y });
    }
    outline.insert(outline.end(),
        {
            { 41.7, 108 },
            { 37, 118 },
            { -26, 118 },
            // Back strap with its palm swell, under the beavertail.
            { -12, 76 },
            { -4, 52 },
            { -8, 42 },
            { -16, 36 },
            { -14, 30 },
        });
    // The long magazine, narrower than the grip and raked like it, in blued steel with its
    // wide polymer base plate.
    k.part(Kit::rounded({ { -14, 112 }, { 26, 112 }, { 14, 142 }, { -28, 142 } }, 2), mat::blued);
    k.groove({ -17, 124 }, { 21, 124 }, 0.6);
    k.glint({ -12, 128 }, { 16, 128 }, 0.8, 60);
    k.part(
        Kit::rounded({ { -34, 140 }, { 18, 140 }, { 17, 150 }, { -36, 150 } }, 2.5), mat::polymer);
    const QPainterPath frame = Kit::rounded(outline, 2.5);
    const QPainterPath hole = Kit::rounded(
        { { 70, 44 }, { 110, 44 }, { 110, 63 }, { 106, 67 }, { 78, 67 }, { 70, 57 } }, 2.5);
    k.part(frame.subtracted(hole), mat::polymer);
    k.stipple(frame.subtracted(hole), 18);
    k.checker(Kit::poly({ { 0, 60 }, { 58, 60 }, { 36, 112 }, { -20, 112 } }), 2.6, 70);
    k.groove({ 8, 56 }, { 62, 56 });
    // One-slot rail under the dust cover.
    k.slot(Kit::box(140, 35, 10, 4, 0.8));
    k.trigger({ 90, 45 }, 17, true);
    k.part(Kit::box(54, 31, 16, 4, 2), mat::blackSteel); // slide stop
    k.part(Kit::box(96, 31, 6, 6, 1), mat::blackSteel); // takedown catch

    // The brick slide, square in section with its top edges chamfered.
    const QPainterPath slide = Kit::rounded(
        { { 0, 1 }, { 1, 0 }, { 177, 0 }, { 179, 2 }, { 179, 26 }, { 176, 28 }, { 0, 28 } }, 1.2);
    k.part(slide, mat::blackSteel);
    k.facet(Kit::box(0.8, 0.8, 177.5, 5.5), 0.8);
    k.facet(Kit::box(176, 1, 2.5, 26), 0.5);
    k.serrations(8, 30, 10, 25, 3.4);
    // Fire selector at the back of the slide.
    k.lever({ 11, 13 }, { 26, 11 }, 4, mat::polymer);
    k.glint({ 40, 8 }, { 170, 8 }, 0.8, 50);
    k.rearSight(4, 18, 0.5, 5, mat::polymer);
    k.frontPost(170, 0.5, 4, 3.5);
    k.hole({ 179, 15 }, 1.2);
}
