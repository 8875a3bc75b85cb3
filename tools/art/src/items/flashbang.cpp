// Flashbang: bright steel cylinder with rows of vent holes and a blue band, fuse head,
// spoon and pin.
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
    const double r = 20;
    k.can(0, 0, r, 60, mat::stainless);
    for (int row = 0; row < 3; ++row) {
        const double y = 10 + row * 16;
        for (int i = -3; i <= 3; ++i) {
            const double x = i * 5.4;
            const double bulge = r * 0.32 * std::sqrt(1 - (x / r) * (x / r));
            k.hole({ x, y + bulge }, 1.0 - std::abs(i) * 0.08);
        }
    }
    const QPainterPath blue = band(r, 46, 50);
    k.p.fillPath(blue, QColor(0x2a, 0x6a, 0xc8, 200));
    k.outline(blue, 0.5);
    k.grenadeFuse(0, 0);
}
