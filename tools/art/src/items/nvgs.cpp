// Night-vision goggles: twin tubes in a housing on a head harness, lenses glowing green.
#include "catalog.h"

QUORVANE_PLATE(nvgs, 261, sizing::span())
{
    // Head harness behind the housing.
    QPainterPath harness;
    harness.addEllipse(QPointF(60, 10), 66, 34);
    // The harness is stroked three times, each pen drawing over the last: an 8-wide dark stroke
    // under a 6-wide one leaves a 1-unit dark edge on each side, and the dashed 1.2 line then runs
    // down its middle.
    k.p.strokePath(harness, QPen(QColor(0x0c, 0x0c, 0x0d), 8));
    k.p.strokePath(harness, QPen(QColor(0x3b, 0x3d, 0x38), 6));
    k.p.strokePath(harness, QPen(QColor(0x55, 0x58, 0x50), 1.2, Qt::DashLine));
    k.part(Kit::rounded({ { 50, -28 }, { 70, -28 }, { 70, -18 }, { 50, -18 } }, 3), mat::polymer);

    // Housing and mount.
    k.part(Kit::rounded({ { 40, -4 }, { 80, -4 }, { 84, 8 }, { 36, 8 } }, 3), mat::polymer);
    const QPainterPath housing = Kit::rounded(
        { { 10, 10 }, { 110, 10 }, { 116, 30 }, { 106, 46 }, { 14, 46 }, { 4, 30 } }, 6);
    k.part(housing, mat::polymerGrey);
    k.screw({ 60, 18 }, 3);
    k.part(Kit::ellipse({ 60, 34 }, 6, 4), mat::polymer, Shade::Dome);

    // Objective tubes pointing at the viewer, slightly to the left.
    for (double cx : { 30.0, 90.0 }) {
        // Each front sits 10 left of and 20 below its back circle, which makes the tube seem to
        // point out at the viewer.
        const QPointF back(cx, 28), front(cx - 10, 48);
        QPainterPath tube = Kit::ellipse(back, 19, 19).united(Kit::ellipse(front, 18, 18));
        // The quad joins the horizontal diameters of the two circles, closing the gap between them
        // into one solid body.
        tube = tube.united(Kit::poly({ back + QPointF(-19, 0), back + QPointF(19, 0),
            front + QPointF(18, 0), front + QPointF(-18, 0) }));
        k.part(tube, mat::polymer);
        // The loop runs for t = 0.3, 0.5 and 0.7, drawing three faint rings along the tube; at 0.9
        // it stops.
        for (double t = 0.3; t < 0.8; t += 0.2) {
            const QPointF m = back + (front - back) * t;
            k.p.strokePath(Kit::ellipse(m, 18.5, 18.5), QPen(QColor(0, 0, 0, 60), 0.8));
        }
        const QPainterPath rim = Kit::ellipse(front, 16, 16);
        k.part(rim, mat::rubber, Shade::Dome);
        // The gradient's centre sits 4 up and 4 left of the lens centre, so the bright core lands
        // on the upper left. Its radius of 14 covers the whole 11.5 lens.
        QRadialGradient g(front + QPointF(-4, -4), 14);
        g.setColorAt(0, QColor(0xc8, 0xff, 0xb0));
        g.setColorAt(0.35, QColor(0x4c, 0xd0, 0x50));
        g.setColorAt(1, QColor(0x0a, 0x30, 0x14));
        const QPainterPath lens = Kit::ellipse(front, 11.5, 11.5);
        k.p.fillPath(lens, g);
        k.outline(lens, 0.8);
        k.glint(front + QPointF(-6, -4), front + QPointF(-2, -8), 2.0, 170);
    }
}
