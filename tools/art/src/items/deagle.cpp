// Desert Eagle: a big, heavy stainless pistol. The fixed barrel runs ahead of the slide,
// flush with it, with its grooved top rib, its flat side and the lower face angled in (the
// triangular profile), ending in a flat square muzzle, and sits on the frame's dust cover
// that runs to the muzzle; the slide is long, tall and flat-sided; a big trigger guard with
// a hooked front, a solid spur hammer and a deep, raked rubber grip. Drawn in millimetres, so it
// comes out about 1.3 times the other pistols.
#include "catalog.h"

QUORVANE_PLATE(deagle, 271, sizing::pistol(302))
{
    k.hammer({ -2, 34 }, 30, false);

    // One frame from the tang to the muzzle: the dust cover runs forward under the barrel.
    const QPainterPath frame = Kit::rounded(
        {
            { 2, 36 },
            { 266, 36 },
            { 268, 40 },
            { 266, 52 },
            { 150, 52 },
            // Big trigger guard, its front swept down into a hook.
            { 142, 54 },
            { 140, 76 },
            { 150, 84 },
            { 146, 90 },
            { 132, 90 },
            { 88, 90 },
            { 76, 82 },
            // Deep rubber grip, raked back, with a swell on the front strap.
            { 70, 96 },
            { 66, 112 },
            { 54, 136 },
            { -26, 136 },
            { -12, 84 },
            { -4, 58 },
            { -6, 46 },
            { -12, 38 },
        },
        3.5);
    const QPainterPath hole = Kit::rounded(
        { { 82, 54 }, { 134, 54 }, { 132, 78 }, { 126, 84 }, { 92, 84 }, { 82, 72 } }, 5);
    k.part(frame.subtracted(hole), mat::stainless);
    k.groove({ 150, 44 }, { 262, 44 }, 0.5);
    const QPainterPath panel = Kit::rounded(
        { { 0, 58 }, { 72, 84 }, { 67, 96 }, { 63, 112 }, { 52, 132 }, { -22, 132 }, { -9, 84 } },
        5);
    k.checkered(panel, mat::rubber, 2.8);
    k.part(Kit::poly({ { -30, 132 }, { 58, 132 }, { 56, 141 }, { -30, 141 } }), mat::stainless);
    k.trigger({ 104, 56 }, 22);
    k.lever({ 70, 42 }, { 104, 42 }, 6, mat::steel); // slide stop
    k.screw({ 40, 48 }, 3);

    // Barrel, flush with the slide: top rib, flat upper side and the lower face angled in
    // (the triangular profile), seated on the frame's dust cover.
    const QPainterPath barrel = Kit::rounded(
        { { 128, 0 }, { 270, 0 }, { 272, 2 }, { 272, 36 }, { 268, 38 }, { 128, 38 } }, 2);
    k.part(barrel, mat::stainless);
    const QPainterPath lowerFace =
        Kit::poly({ { 129, 24 }, { 271, 24 }, { 271, 37 }, { 129, 37 } });
    QLinearGradient shade(QPointF(0, 24), QPointF(0, 38));
    shade.setColorAt(0, QColor(0, 0, 0, 40));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    k.p.fillPath(lowerFace, shade);
    k.groove({ 129, 24 }, { 271, 24 });
    k.facet(Kit::box(129, 1, 142, 7), 0.9);
    k.glint({ 140, 14 }, { 262, 14 }, 1.0, 60);
    // Flat square muzzle face with the bore.
    k.part(Kit::box(266, 0, 6, 38, 1), mat::steel, Shade::Upright);
    k.p.fillPath(Kit::ellipse({ 269, 14 }, 1.6, 6), QColor(0x08, 0x08, 0x08));
    // Grooved rib along the top.
    QPainterPath rib = Kit::box(130, -5, 138, 6, 1);
    k.part(rib, mat::stainless);
    for (double x = 134; x < 264; x += 4.2)
        k.slot(Kit::box(x, -4.5, 2, 3.2, 0.3));
    k.frontPost(264, -5, 5, 5);

    // Slide: long, tall and flat-sided, its front face stepping down onto the barrel.
    const QPainterPath slide = Kit::rounded(
        { { 0, 0 }, { 128, 0 }, { 134, 3 }, { 134, 35 }, { 130, 38 }, { 0, 38 } }, 2.5);
    k.part(slide, mat::stainless);
    k.facet(Kit::box(1, 1, 130, 7), 0.9);
    k.serrations(10, 44, 14, 33, 3.4);
    k.groove({ 50, 30 }, { 128, 30 }, 0.35);
    k.glint({ 48, 12 }, { 126, 12 }, 1.1, 70);
    // Safety lever at the back of the slide.
    k.lever({ 12, 9 }, { 30, 7 }, 6, mat::steel);
    k.rearSight(2, 20, 0, 6, mat::blued);
}
