// Smoke grenade: tall grey-green canister with a pale band and emission holes on top, fuse
// head, spoon and pin.
#include "catalog.h"

#include <cmath>

QUORVANE_PLATE(smokegrenade, 261, sizing::span())
{
    k.p.rotate(6);
    const Material body{ QColor(0x9a, 0xa4, 0x94), QColor(0x5c, 0x66, 0x58),
        QColor(0x26, 0x2c, 0x24), QColor(0xc8, 0xd0, 0xc0) };
    k.can(0, 0, 18, 66, body);
    for (double x : { -10.0, 0.0, 10.0 })
        k.hole({ x, 2 }, 1.4);
    const double r = 18, ry = r * 0.32;
    Pts pts;
    for (double x = -r; x <= r + 0.01; x += r / 10)
        pts.push_back({ x, 22 + ry * std::sqrt(std::max(0.0, 1 - (x / r) * (x / r))) });
    for (double x = r; x >= -r - 0.01; x -= r / 10)
        pts.push_back({ x, 34 + ry * std::sqrt(std::max(0.0, 1 - (x / r) * (x / r))) });
    const QPainterPath band = Kit::poly(pts);
    QLinearGradient g(QPointF(-18, 0), QPointF(18, 0));
    g.setColorAt(0, QColor(0xb8, 0xb8, 0xb0));
    g.setColorAt(0.3, QColor(0xf4, 0xf4, 0xee));
    g.setColorAt(1, QColor(0x70, 0x70, 0x68));
    k.p.fillPath(band, g);
    k.outline(band, 0.6);
    k.grenadeFuse(0, 0, false);
}
