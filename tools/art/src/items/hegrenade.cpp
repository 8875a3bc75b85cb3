// HE grenade: ovoid olive fragmentation body with a yellow band, fuse head and pin, and the
// spoon pressed against the body all the way down its curve.
#include "catalog.h"

#include <cmath>

QUORVANE_PLATE(hegrenade, 261, sizing::span())
{
    k.p.translate(0, 0);
    k.p.rotate(-10);
    const QPainterPath body = Kit::ellipse({ 0, 34 }, 27, 33);
    k.fill(body, mat::olive, Shade::Dome);
    // Yellow identification band and the seam around the middle.
    k.p.save();
    k.p.setClipPath(body);
    Pts band;
    for (double x = -30; x <= 30.01; x += 2)
        band.push_back({ x, 9 + 5 * (1 - (x / 30) * (x / 30)) });
    for (double x = 30; x >= -30.01; x -= 2)
        band.push_back({ x, 14.5 + 5 * (1 - (x / 30) * (x / 30)) });
    k.p.fillPath(Kit::poly(band), QColor(0xe8, 0xc2, 0x30, 230));
    QPainterPath seam;
    seam.moveTo(-30, 38);
    seam.quadTo(0, 54, 30, 38);
    k.p.strokePath(seam, QPen(QColor(0, 0, 0, 110), 1.0));
    k.p.strokePath(seam.translated(0, 1), QPen(QColor(255, 255, 255, 40), 0.7));
    k.p.restore();
    k.bevel(body, 0.6);
    k.outline(body);
    k.can(0, 0, 9, 5, mat::olive);
    k.grenadeFuse(0, 0, true, false);
    // The spoon leaves the head and lies on the body, following its curve a little off it.
    auto onBody = [](double t, double off) {
        return QPointF((27 + off) * std::sin(t), 34 - (33 + off) * std::cos(t));
    };
    QPainterPath spoon;
    spoon.moveTo(-2, -14);
    spoon.lineTo(8, -14);
    spoon.quadTo(13, -13, 12.5, -5);
    spoon.quadTo(QPointF(12.5, -1), onBody(0.42, 3.2));
    for (double t = 0.5; t <= 1.36; t += 0.08)
        spoon.lineTo(onBody(t, 3.2));
    for (double t = 1.36; t >= 0.42; t -= 0.08)
        spoon.lineTo(onBody(t, 0.2));
    spoon.quadTo(QPointF(8.6, -1), QPointF(8.5, -5));
    spoon.quadTo(7.5, -10, -2, -10);
    spoon.closeSubpath();
    k.part(spoon, mat::steel, Shade::Upright);
}
