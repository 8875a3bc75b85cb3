// Flashbang: a slim, tall, bright steel tube pierced all over with rows of big vent holes,
// a blue band near its foot, fuse head, spoon and pin. Slim and bright beside the smoke
// grenade's fat, dull canister.
#include "catalog.h"

#include <cmath>

namespace {

// A band around the cylinder, following its curvature at three-quarter view.
QPainterPath band(double r, double y0, double y1)
{
    const double ry = r * 0.32;
    Pts pts;
    for (double x = -r; x <= r + 0.01; x += r / 10)
        pts.push_back({ x, y0 + ry * std::sqrt(std::max(0.0, 1 - (x / r) * (x / r))) });
    for (double x = r; x >= -r - 0.01; x -= r / 10)
        pts.push_back({ x, y1 + ry * std::sqrt(std::max(0.0, 1 - (x / r) * (x / r))) });
    return Kit::poly(pts);
}

} // namespace

QUORVANE_PLATE(flashbang, 261, sizing::span())
{
    k.p.rotate(-8);
    const double r = 14;
    k.can(0, 0, r, 74, mat::stainless);
    for (int row = 0; row < 5; ++row) {
        const double y = 9 + row * 11;
        for (int i = -2; i <= 2; ++i) {
            const double x = i * 5.2 + (row % 2 ? 2.6 : 0);
            if (std::abs(x) > r - 3)
                continue;
            const double bulge = r * 0.32 * std::sqrt(1 - (x / r) * (x / r));
            k.hole({ x, y + bulge }, 1.7 - std::abs(x) / r * 0.6);
        }
    }
    const QPainterPath blue = band(r, 62, 67);
    k.p.fillPath(blue, QColor(0x2a, 0x6a, 0xc8, 220));
    k.outline(blue, 0.5);
    k.grenadeFuse(0, 0);
}
