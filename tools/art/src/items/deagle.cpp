// Desert Eagle: a big, heavy stainless pistol. The fixed barrel runs ahead of the slide
// with its grooved top rib, its flat side and the lower face angled in (the triangular
// profile), ending in a flat square muzzle; the slide behind it is long, tall and
// flat-sided; a big trigger guard with a hooked front, a ring hammer and a deep rubber
// grip. Drawn in millimetres, so it comes out about 1.3 times the other pistols.
#include "catalog.h"

QUORVANE_PLATE(deagle, 271, sizing::pistol(292))
{
    k.hammer({ -2, 34 }, 30, true);

    const QPainterPath frame = Kit::rounded(
        {
            { 2, 36 },
            { 150, 36 },
            { 150, 52 },
            // Big trigger guard, its front swept down into a hook.
            { 142, 54 },
            { 140, 76 },
            { 150, 84 },
            { 146, 90 },
            { 132, 90 },
            { 88, 90 },
            { 74, 78 },
            // Deep grip.
            { 64, 134 },
            { -6, 134 },
            { 6, 60 },
            { -4, 46 },
            { -10, 38 },
        },
        3.5);
    const QPainterPath hole = Kit::rounded(
        { { 82, 54 }, { 134, 54 }, { 132, 78 }, { 126, 84 }, { 92, 84 }, { 82, 72 } }, 5);
    k.part(frame.subtracted(hole), mat::stainless);
    const QPainterPath panel = Kit::rounded({ { 14, 62 }, { 70, 62 }, { 61, 126 }, { 3, 126 } }, 5);
    k.checkered(panel, mat::rubber, 2.8);
    k.part(Kit::box(-10, 130, 78, 9, 2.5), mat::stainless);
    k.trigger({ 104, 56 }, 22);
    k.lever({ 70, 42 }, { 104, 42 }, 6, mat::steel); // slide stop
    k.screw({ 40, 48 }, 3);

    // Barrel, as deep as slide and frame together: top rib, flat upper side and the lower
    // face angled in (the triangular profile).
    const QPainterPath barrel = Kit::rounded(
        { { 128, 2 }, { 270, 2 }, { 272, 4 }, { 272, 48 }, { 268, 52 }, { 128, 52 } }, 2);
    k.part(barrel, mat::stainless);
    const QPainterPath lowerFace =
        Kit::poly({ { 129, 30 }, { 271, 30 }, { 271, 51 }, { 129, 51 } });
    QLinearGradient shade(QPointF(0, 30), QPointF(0, 52));
    shade.setColorAt(0, QColor(0, 0, 0, 40));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    k.p.fillPath(lowerFace, shade);
    k.groove({ 129, 30 }, { 271, 30 });
    k.facet(Kit::box(129, 3, 142, 8), 0.9);
    k.glint({ 140, 20 }, { 262, 20 }, 1.0, 60);
    // Flat square muzzle face with the bore.
    k.part(Kit::box(266, 2, 6, 50, 1), mat::steel, Shade::Upright);
    k.p.fillPath(Kit::ellipse({ 269, 17 }, 1.6, 7), QColor(0x08, 0x08, 0x08));
    // Grooved rib along the top.
    QPainterPath rib = Kit::box(130, -4, 138, 6, 1);
    k.part(rib, mat::stainless);
    for (double x = 134; x < 264; x += 4.2)
        k.slot(Kit::box(x, -3.5, 2, 3.2, 0.3));
    k.frontPost(264, -4, 5, 5);

    // Slide: long, tall and flat-sided.
    const QPainterPath slide =
        Kit::rounded({ { 0, 0 }, { 130, 0 }, { 132, 2 }, { 132, 38 }, { 0, 38 } }, 2.5);
    k.part(slide, mat::stainless);
    k.facet(Kit::box(1, 1, 130, 7), 0.9);
    k.serrations(10, 44, 14, 33, 3.4);
    k.groove({ 50, 30 }, { 128, 30 }, 0.35);
    k.glint({ 48, 12 }, { 126, 12 }, 1.1, 70);
    // Safety lever at the back of the slide.
    k.lever({ 12, 9 }, { 30, 7 }, 6, mat::steel);
    k.rearSight(2, 20, 0, 6, mat::blued);
}
