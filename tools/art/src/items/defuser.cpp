// Defuse kit: a nylon pouch with its flap, and wire cutters laid across it.
#include "catalog.h"

QUORVANE_PLATE(defuser, 261, sizing::span())
{
    // Pouch.
    const QPainterPath pouch = Kit::rounded({ { 0, 10 }, { 120, 6 }, { 128, 84 }, { 4, 88 } }, 8);
    // The pouch is filled, textured and bevelled before its stitching and outline, so the later
    // strokes sit on top of the texture.
    k.fill(pouch, mat::fabricOlive);
    k.canvas(pouch, 2.2);
    k.bevel(pouch);
    // The dashed stitch line follows the pouch about 5 units inside its edge, for example from (0,
    // 10) in to (5, 15).
    k.p.strokePath(Kit::rounded({ { 5, 15 }, { 115, 11 }, { 122, 79 }, { 9, 83 } }, 6),
        QPen(QColor(0xd8, 0xd8, 0xb8, 100), 0.7, Qt::DashLine));
    k.outline(pouch);
    const QPainterPath flap =
        Kit::rounded({ { -2, 8 }, { 122, 4 }, { 124, 34 }, { 62, 44 }, { 0, 36 } }, 6);
    // Drawn after the pouch outline, the flap covers its top edge and overhangs it slightly on the
    // left (x from -2 instead of 0).
    k.fill(flap, mat::fabricOlive);
    k.canvas(flap, 2.2);
    k.bevel(flap);
    k.outline(flap);
    k.p.strokePath(Kit::rounded({ { 4, 12 }, { 117, 8 }, { 118, 30 }, { 62, 39 }, { 5, 32 } }, 5),
        QPen(QColor(0xd8, 0xd8, 0xb8, 100), 0.7, Qt::DashLine));
    // This tab is centred on x 62, the flap's lower point at (62, 44), and straddles that edge.
    k.part(Kit::rounded({ { 52, 34 }, { 72, 34 }, { 72, 48 }, { 52, 48 } }, 3), mat::polymer);
    k.part(Kit::rounded({ { 20, 56 }, { 50, 56 }, { 50, 70 }, { 20, 70 } }, 2), mat::fabric);

    // Wire cutters lying diagonally over the pouch.
    k.p.save();
    // Translating, then rotating, sets up a local frame for the cutters: the handles run toward
    // negative x, the jaws toward positive x, and the pivot sits near the origin. Restoring at the
    // end stops the rotation from reaching later drawing.
    k.p.translate(92, 64);
    k.p.rotate(-32);
    const Material grip{ QColor(0xf0, 0x6a, 0x4a), QColor(0xc0, 0x2a, 0x1a),
        QColor(0x60, 0x0e, 0x08), QColor(0xff, 0xb0, 0x90) };
    k.part(Kit::rounded({ { -70, -12 }, { -20, -5 }, { -20, 1 }, { -72, -3 } }, 4), grip);
    k.part(Kit::rounded({ { -72, 5 }, { -20, 1 }, { -20, 7 }, { -70, 14 } }, 4), grip);
    k.part(Kit::rounded({ { -22, -5 }, { 0, -3 }, { 2, 3 }, { -22, 7 } }, 2), mat::steel);
    QPainterPath jaws;
    // The two curves bulge apart with their control points at y -9 and 9. They meet in a blunt tip
    // 2 units high at x 30, and the groove along y 0 splits the tip into two jaws.
    jaws.moveTo(-2, -4);
    jaws.quadTo(14, -9, 30, -1);
    jaws.lineTo(30, 1);
    jaws.quadTo(14, 9, -2, 4);
    jaws.closeSubpath();
    k.part(jaws, mat::steel);
    k.groove({ 0, 0 }, { 29, 0 });
    k.screw({ -4, 0 }, 3.5);
    k.p.restore();
}
