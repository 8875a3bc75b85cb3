// Smoke grenade: a fat, squat grey-green canister with a pale band and emission holes on
// top, fuse head, spoon and pin, and a curl of grey smoke rising from the holes: fat and
// smoking beside the flashbang's slim, bright tube.
#include "catalog.h"

#include <QRadialGradient>
#include <cmath>
#include <iterator>

QUORVANE_PLATE(smokegrenade, 261, sizing::span())
{
    k.p.rotate(6);
    const Material body{ QColor(0x9a, 0xa4, 0x94), QColor(0x5c, 0x66, 0x58),
        QColor(0x26, 0x2c, 0x24), QColor(0xc8, 0xd0, 0xc0) };
    // Smoke curling up from the vents, behind the fuse head.
    const QPointF puffs[] = { { -12, -4 }, { -17, -12 }, { -20, -21 }, { -27, -27 }, { -28, -37 },
        { -37, -41 }, { -20, -34 } };
    const double radii[] = { 6, 7.5, 8.5, 9, 9.5, 8.5, 7 };
    QPainterPath cloud;
    for (std::size_t i = 0; i < std::size(puffs); ++i)
        cloud = cloud.united(Kit::ellipse(puffs[i], radii[i], radii[i] * 0.85));
    QRadialGradient smoke(QPointF(-30, -40), 34);
    smoke.setColorAt(0, QColor(0xd8, 0xda, 0xd6, 235));
    smoke.setColorAt(1, QColor(0x9a, 0x9c, 0x98, 220));
    k.p.fillPath(cloud, smoke);
    k.outline(cloud, 0.6);
    k.can(0, 0, 24, 56, body);
    for (double x : { -14.0, -5.0, 5.0, 14.0 })
        k.hole({ x, 2 }, 1.6);
    const double r = 24, ry = r * 0.32;
    Pts pts;
    for (double x = -r; x <= r + 0.01; x += r / 10)
        pts.push_back({ x, 20 + ry * std::sqrt(std::max(0.0, 1 - (x / r) * (x / r))) });
    for (double x = r; x >= -r - 0.01; x -= r / 10)
        pts.push_back({ x, 32 + ry * std::sqrt(std::max(0.0, 1 - (x / r) * (x / r))) });
    const QPainterPath band = Kit::poly(pts);
    QLinearGradient g(QPointF(-24, 0), QPointF(24, 0));
    g.setColorAt(0, QColor(0xb8, 0xb8, 0xb0));
    g.setColorAt(0.3, QColor(0xf4, 0xf4, 0xee));
    g.setColorAt(1, QColor(0x70, 0x70, 0x68));
    k.p.fillPath(band, g);
    k.outline(band, 0.6);
    k.grenadeFuse(0, 0, false);
}
