// Desert Eagle: massive steel pistol; the heavy slide's sloping upper facet gives its
// triangular look, the barrel runs the full length with a flat top.
#include "catalog.h"

QUORVANE_PLATE(deagle, 271)
{
    k.part(Kit::rounded({ { -12, 18 }, { -4, 14 }, { 4, 28 }, { -2, 34 }, { -9, 30 } }, 2),
        mat::steel);

    const QPainterPath frame = Kit::rounded(
        {
            { 4, 34 },
            { 166, 34 },
            { 166, 46 },
            { 112, 48 },
            { 110, 70 },
            { 104, 76 },
            { 66, 76 },
            { 58, 66 },
            { 52, 68 },
            { 38, 134 },
            { -6, 134 },
            { 6, 66 },
            { 0, 50 },
            { -10, 40 },
        },
        3);
    const QPainterPath hole = Kit::rounded(
        { { 62, 49 }, { 105, 49 }, { 104, 69 }, { 99, 72 }, { 70, 72 }, { 62, 62 } }, 4);
    k.part(frame.subtracted(hole), mat::steel);
    const QPainterPath panel =
        Kit::rounded({ { 10, 66 }, { 46, 66 }, { 34, 126 }, { -1, 126 } }, 4);
    k.part(panel, mat::rubber);
    k.checker(panel, 2.8, 70);
    k.part(Kit::box(-8, 130, 49, 7, 2), mat::steel);
    k.trigger({ 82, 50 }, 16);
    k.screw({ 28, 44 }, 2.6);
    k.part(Kit::box(42, 37, 34, 5, 2.5), mat::blued);

    // Slide and barrel block.
    const QPainterPath slide = Kit::rounded(
        { { 0, 3 }, { 190, 0 }, { 194, 3 }, { 194, 26 }, { 186, 38 }, { 0, 38 } }, 2.5);
    k.part(slide, mat::stainless);
    // Upper facet sloping away from the eye: the triangular slide.
    const QPainterPath facet =
        Kit::rounded({ { 1, 4 }, { 189, 1 }, { 193, 4 }, { 193, 13 }, { 1, 14 } }, 2);
    QLinearGradient g(QPointF(0, 0), QPointF(0, 14));
    g.setColorAt(0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(0.5, QColor(0xd0, 0xd5, 0xda));
    g.setColorAt(1, QColor(0x8c, 0x92, 0x99));
    k.p.fillPath(facet, g);
    k.groove({ 1, 14 }, { 193, 13 });
    k.groove({ 124, 14 }, { 124, 38 });
    k.serrations(10, 38, 18, 35, 3.2);
    k.slot(Kit::box(84, 16, 34, 12, 1));
    k.part(Kit::box(87, 18, 28, 8, 1), mat::steel, Shade::Tube);
    k.glint({ 20, 16 }, { 120, 16 }, 1.0, 70);
    // Bore at the muzzle's slanted face.
    k.p.fillPath(Kit::ellipse({ 192, 14 }, 1.6, 5), QColor(0x08, 0x08, 0x08));
    k.part(Kit::rounded({ { 4, 3 }, { 6, -4 }, { 20, -4 }, { 21, 3 } }, 1), mat::blued);
    k.frontPost(182, 1, 5, 4);
}
