/*
 * Paints shaded, outlined machine parts onto one shared QPainter for the item plates. Static
 * helpers (poly, rounded, box, ellipse) build QPainterPaths in drawing units, and the member
 * methods paint them. Most drawing goes through part(), which calls fill() for a gradient picked
 * by Shade, then bevel() for a lit top edge and shaded bottom edge, then outline(). The larger
 * pieces (tubes, scopes, rails, magazines, the vest) are built from part() plus detail strokes
 * such as groove, slot and checker. Widths given in pixels are multiplied by px, and paint order
 * is stacking order, so callers draw rear pieces first.
 */
#include "kit.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace mat {
// Each Material carries the four colours that fill() reads as hi, mid, lo and specular, and every
// material is shared by all plates.
const Material blued{ QColor(0x80, 0x87, 0x91), QColor(0x3a, 0x3e, 0x45), QColor(0x16, 0x18, 0x1c),
    QColor(0xc4, 0xcb, 0xd4) };
const Material blackSteel{ QColor(0x6c, 0x70, 0x76), QColor(0x2a, 0x2c, 0x30),
    QColor(0x0f, 0x10, 0x12), QColor(0xa2, 0xa8, 0xb0) };
const Material steel{ QColor(0xa9, 0xaf, 0xb6), QColor(0x62, 0x68, 0x70), QColor(0x2a, 0x2d, 0x32),
    QColor(0xe6, 0xea, 0xee) };
const Material stainless{ QColor(0xe4, 0xe7, 0xea), QColor(0xa3, 0xa9, 0xb0),
    QColor(0x55, 0x5a, 0x61), QColor(0xff, 0xff, 0xff) };
const Material polymer{ QColor(0x5d, 0x60, 0x64), QColor(0x2d, 0x2f, 0x32),
    QColor(0x14, 0x15, 0x17), QColor(0x8a, 0x8e, 0x93) };
const Material polymerGrey{ QColor(0x7a, 0x7d, 0x80), QColor(0x48, 0x4a, 0x4d),
    QColor(0x22, 0x23, 0x25), QColor(0xa4, 0xa7, 0xaa) };
const Material wood{ QColor(0xc9, 0x86, 0x46), QColor(0x8e, 0x50, 0x22), QColor(0x4a, 0x25, 0x0c),
    QColor(0xe9, 0xb0, 0x72) };
const Material olive{ QColor(0x98, 0xa0, 0x6a), QColor(0x5a, 0x63, 0x37), QColor(0x2a, 0x30, 0x17),
    QColor(0xc2, 0xc9, 0x94) };
const Material odGreen{ QColor(0x86, 0x9a, 0x6a), QColor(0x4a, 0x5e, 0x36),
    QColor(0x1f, 0x2a, 0x15), QColor(0xb4, 0xc6, 0x98) };
const Material tan{ QColor(0xd9, 0xc3, 0x96), QColor(0xa8, 0x8e, 0x5e), QColor(0x5c, 0x4a, 0x2a),
    QColor(0xf3, 0xe4, 0xc2) };
const Material brass{ QColor(0xf6, 0xd9, 0x7a), QColor(0xc2, 0x94, 0x3a), QColor(0x6a, 0x4a, 0x12),
    QColor(0xff, 0xf4, 0xc8) };
const Material rubber{ QColor(0x4a, 0x4a, 0x4a), QColor(0x24, 0x24, 0x24), QColor(0x0e, 0x0e, 0x0e),
    QColor(0x60, 0x60, 0x60) };
const Material fabric{ QColor(0x5b, 0x5e, 0x5a), QColor(0x33, 0x35, 0x32), QColor(0x17, 0x18, 0x16),
    QColor(0x70, 0x73, 0x6e) };
const Material fabricOlive{ QColor(0x8a, 0x8c, 0x62), QColor(0x56, 0x59, 0x38),
    QColor(0x27, 0x29, 0x17), QColor(0xa8, 0xaa, 0x80) };
// glassSmoke is the only material built with translucent colours, which is what makes curvedMag
// draw rounds inside the body.
const Material glassSmoke{ QColor(0xc8, 0x9a, 0x58, 150), QColor(0x8a, 0x60, 0x2c, 150),
    QColor(0x40, 0x28, 0x10, 190), QColor(0xff, 0xe8, 0xc0, 170) };
} // namespace mat

// Only a reference to the painter is kept, so the painter must outlive the Kit. px is multiplied
// into every pixel-sized width and offset.
Kit::Kit(QPainter &painter, double unitsPerPixel) : p(painter), px(unitsPerPixel) { }

// Joins the points in order with straight edges and closes the shape. An empty list gives an empty
// path.
QPainterPath Kit::poly(const Pts &pts)
{
    QPainterPath path;
    if (pts.empty())
        return path;
    path.moveTo(pts.front());
    for (size_t i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    path.closeSubpath();
    return path;
}

// Each corner is replaced by a quadratic curve whose control point is the corner itself, running
// between two points a radius away along its edges. Example: for corner (10,0) between (0,0) and
// (10,10) with radius 3, the curve runs from (7,0) through (10,0) to (10,3). Fewer than three
// points have no corner to round, so they go to poly.
QPainterPath Kit::rounded(const Pts &pts, double radius)
{
    const size_t n = pts.size();
    QPainterPath path;
    if (n < 3)
        return poly(pts);
    auto cut = [&](size_t i, size_t j) {
        // Point on edge i->j, radius away from i (at most half the edge).
        const QPointF d = pts[j] - pts[i];
        const double len = std::hypot(d.x(), d.y());
        // The cut is capped at half the edge, so on a 4-long edge with radius 3 both cuts meet at
        // the midpoint instead of crossing. A zero-length edge from a repeated point gives t = 0,
        // which avoids dividing by zero.
        const double t = len > 0 ? std::min(radius, len / 2) / len : 0;
        return pts[i] + d * t;
    };
    for (size_t i = 0; i < n; ++i) {
        // The indices wrap, so at i = 0 prev is the last point and the closing corner is rounded
        // too.
        const size_t prev = (i + n - 1) % n;
        const size_t next = (i + 1) % n;
        const QPointF a = cut(i, prev);
        const QPointF b = cut(i, next);
        // Only the first corner's entry point starts the path; closeSubpath draws the straight run
        // from the last corner back to it.
        if (i == 0)
            path.moveTo(a);
        else
            path.lineTo(a);
        path.quadTo(pts[i], b);
    }
    path.closeSubpath();
    return path;
}

// A positive r rounds all four corners by r in both directions, in drawing units. Zero or a
// negative r gives square corners.
QPainterPath Kit::box(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    if (r > 0)
        path.addRoundedRect(QRectF(x, y, w, h), r, r);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath Kit::ellipse(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// The gradient is laid over the path's bounding box, so it stretches to any part size. For a part
// 20 units tall, Tube puts the specular stripe 6 units below the top.
void Kit::fill(const QPainterPath &path, const Material &m, Shade shade)
{
    const QRectF b = path.boundingRect();
    // Each shade runs the material's colours across the part: down it, across
    // an upright one, or out from a highlight on a dome. A tube and an upright
    // part carry a band of shine a third of the way in.
    const auto paint = [&](QGradient gradient, const QGradientStops &stops) {
        gradient.setStops(stops);
        p.fillPath(path, gradient);
    };
    switch (shade) {
    case Shade::Flat:
        paint(QLinearGradient(b.topLeft(), b.bottomLeft()),
            { { 0, m.hi }, { 0.3, m.mid }, { 0.75, m.mid.darker(125) }, { 1, m.lo } });
        break;
    case Shade::Tube:
        paint(QLinearGradient(b.topLeft(), b.bottomLeft()),
            { { 0, m.mid }, { 0.18, m.hi }, { 0.3, m.specular }, { 0.42, m.hi }, { 0.62, m.mid },
                { 1, m.lo } });
        break;
    case Shade::Upright:
        paint(QLinearGradient(b.topLeft(), b.topRight()),
            { { 0, m.mid }, { 0.2, m.hi }, { 0.32, m.specular }, { 0.45, m.hi }, { 0.7, m.mid },
                { 1, m.lo } });
        break;
    case Shade::Dome: {
        // The highlight sits 34% across and 30% down the box, with a radius of 0.85 of the longer
        // side. For a 10 by 10 screw this gives a focus at (3.4, 3) and a radius of 8.5; the far
        // corner lies about 9.6 away, so the pad spread keeps it at lo.
        const QPointF focus(b.left() + b.width() * 0.34, b.top() + b.height() * 0.3);
        paint(QRadialGradient(focus, std::max(b.width(), b.height()) * 0.85, focus),
            { { 0, m.specular }, { 0.18, m.hi }, { 0.55, m.mid }, { 1, m.lo } });
        break;
    }
    }
}

// A shape minus itself moved down by d leaves only a sliver along its upper edges, which is
// whitened; moving it up leaves the lower sliver, which is darkened. d is 1.3 pixels, and strength
// scales the alpha: 0.7 gives white 42 and black 56.
void Kit::bevel(const QPainterPath &path, double strength)
{
    const double d = 1.3 * px;
    const QPainterPath top = path.subtracted(path.translated(0, d));
    const QPainterPath bottom = path.subtracted(path.translated(0, -d));
    p.fillPath(top, QColor(255, 255, 255, int(60 * strength)));
    p.fillPath(bottom, QColor(0, 0, 0, int(80 * strength)));
}

// The pen is centred on the path, so half its width falls outside the shape. Round joins and caps
// keep corners and open ends smooth.
void Kit::outline(const QPainterPath &path, double widthPx)
{
    QPen pen(QColor(0x0c, 0x0c, 0x0d), widthPx * px);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.strokePath(path, pen);
}

// The outline comes last so the dark line covers the edges of the bevel slivers.
void Kit::part(const QPainterPath &path, const Material &m, Shade shade)
{
    fill(path, m, shade);
    bevel(path);
    outline(path);
}

// A light line offset (0.35, 0.8) pixels down and right is drawn first and the dark line over it,
// so only a lit lower lip shows and the mark reads as cut in. alpha scales both lines: 0.5 gives
// 85 dark and 22 light. Flat caps end the lines exactly at a and b.
void Kit::groove(QPointF a, QPointF b, double alpha)
{
    QPen dark(QColor(0, 0, 0, int(170 * alpha)), 0.9 * px);
    dark.setCapStyle(Qt::FlatCap);
    QPen light(QColor(255, 255, 255, int(45 * alpha)), 0.8 * px);
    light.setCapStyle(Qt::FlatCap);
    const QPointF off(0.35 * px, 0.8 * px);
    p.setPen(light);
    p.drawLine(a + off, b + off);
    p.setPen(dark);
    p.drawLine(a, b);
    // The pen is reset so later draw calls do not inherit the groove pen.
    p.setPen(Qt::NoPen);
}

// This is the reverse of groove: the dark line sits 0.9 pixels below and the light line on top, so
// the mark reads as raised.
void Kit::ridge(QPointF a, QPointF b, double alpha)
{
    QPen light(QColor(255, 255, 255, int(70 * alpha)), 0.9 * px);
    QPen dark(QColor(0, 0, 0, int(130 * alpha)), 0.9 * px);
    light.setCapStyle(Qt::FlatCap);
    dark.setCapStyle(Qt::FlatCap);
    const QPointF off(0, 0.9 * px);
    p.setPen(dark);
    p.drawLine(a + off, b + off);
    p.setPen(light);
    p.drawLine(a, b);
    p.setPen(Qt::NoPen);
}

// A recess is drawn with near-black at its top, lightening downward. A 0.9-pixel light lip is left
// where the shape, moved up, no longer covers its bottom edge, and a thin 0.7-pixel outline goes
// round it.
void Kit::slot(const QPainterPath &path)
{
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, QColor(0x03, 0x03, 0x04));
    g.setColorAt(1, QColor(0x1d, 0x1e, 0x21));
    p.fillPath(path, g);
    p.fillPath(path.subtracted(path.translated(0, -0.9 * px)), QColor(255, 255, 255, 40));
    outline(path, 0.7);
}

void Kit::hole(QPointF c, double r)
{
    slot(ellipse(c, r, r));
}

// The slot line crosses the centre rising to the right. For r = 2 it runs from (-1.2, 0.6) to
// (1.2, -0.6) about c.
void Kit::screw(QPointF c, double r)
{
    part(ellipse(c, r, r), mat::steel, Shade::Dome);
    QPen pen(QColor(0, 0, 0, 160), 0.7 * px);
    p.setPen(pen);
    p.drawLine(c + QPointF(-r * 0.6, r * 0.3), c + QPointF(r * 0.6, -r * 0.3));
    p.setPen(Qt::NoPen);
}

// A white streak with round caps. widthPx is in pixels and alpha is from 0 to 255.
void Kit::glint(QPointF a, QPointF b, double widthPx, int alpha)
{
    QPen pen(QColor(255, 255, 255, alpha), widthPx * px);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
    p.setPen(Qt::NoPen);
}

// The 1e-6 slack keeps x1 itself despite rounding as step accumulates. The USP's call (8, 34, step
// 3.2) gives grooves from 8 to 33.6, nine in all.
void Kit::serrations(double x0, double x1, double y0, double y1, double step)
{
    for (double x = x0; x <= x1 + 1e-6; x += step)
        groove(QPointF(x, y0), QPointF(x, y1));
}

// Two families of lines at one-to-one slope are drawn: one starts from the left edge of the box
// and the other is mirrored from the right. s runs from minus to plus the box's width plus height,
// so lines starting outside the box still sweep across it, and the clip trims them to the area.
// IntersectClip keeps any clip the caller already set, and restore removes this one.
void Kit::checker(const QPainterPath &area, double step, int alpha)
{
    const QRectF b = area.boundingRect();
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    QPen dark(QColor(0, 0, 0, alpha), 0.6 * px);
    QPen light(QColor(255, 255, 255, alpha / 3), 0.5 * px);
    const double span = b.width() + b.height();
    for (double s = -span; s <= span; s += step) {
        const QPointF a1(b.left() + s, b.top());
        const QPointF b1(b.left() + s + b.height(), b.bottom());
        const QPointF a2(b.right() - s, b.top());
        const QPointF b2(b.right() - s - b.height(), b.bottom());
        // Each dark line has a light line at a third of its alpha 0.6 pixels below it, which gives
        // the cuts a lit lower edge.
        p.setPen(light);
        p.drawLine(a1 + QPointF(0, 0.6 * px), b1 + QPointF(0, 0.6 * px));
        p.drawLine(a2 + QPointF(0, 0.6 * px), b2 + QPointF(0, 0.6 * px));
        p.setPen(dark);
        p.drawLine(a1, b1);
        p.drawLine(a2, b2);
    }
    p.restore();
    p.setPen(Qt::NoPen);
}

namespace {

// Deterministic noise for textures, so every render of a picture is the same.
class SeededRandom
{
public:
    // The seed is xored into a fixed start value, so the same seed always replays the same
    // sequence.
    explicit SeededRandom(int seed) : state(2166136261u ^ unsigned(seed)) { }
    double operator()() // in [0, 1]
    {
        // This is a multiply-and-add step that wraps as unsigned arithmetic. The low bits of such
        // a generator repeat quickly, so bits 8 to 23 are used, and dividing by 65535 makes both 0
        // and 1 reachable.
        state = state * 1664525u + 1013904223u;
        return double((state >> 8) & 0xffff) / 65535.0;
    }

private:
    unsigned state;
};

} // namespace

// Each band of height step gets a dark strip 32% of step tall at its top and a faint warm strip
// 20% tall at its middle. Vertical dark strips 28% of step wide then cross the bands. With px at
// 1.5, the vest's step of 2.2 is raised to 3.3.
void Kit::canvas(const QPainterPath &area, double step)
{
    // Warp and weft threads, each with a lit and a shaded edge, at least two pixels apart.
    step = std::max(step, 2.2 * px);
    const QRectF b = area.boundingRect();
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    for (double y = b.top(); y < b.bottom(); y += step) {
        p.fillRect(QRectF(b.left(), y, b.width(), step * 0.32), QColor(0, 0, 0, 26));
        p.fillRect(
            QRectF(b.left(), y + step * 0.5, b.width(), step * 0.2), QColor(255, 255, 220, 12));
    }
    for (double x = b.left(); x < b.right(); x += step) {
        p.fillRect(QRectF(x, b.top(), step * 0.28, b.height()), QColor(0, 0, 0, 14));
    }
    p.restore();
}

// The area is split into square cells 1.6 pixels on a side, and each cell draws one number. Above
// 0.5 the cell stays empty, below 0.3 it gets a dark speck at alpha, and in between a light speck
// at half alpha. Each speck is 0.8 pixels square and is jittered by two more draws within the
// first half of its cell. Because how many draws a cell uses depends on its branch, the pattern
// depends on both the seed and the size of the box.
void Kit::stipple(const QPainterPath &area, int seed, int alpha)
{
    const QRectF b = area.boundingRect();
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    SeededRandom rnd(seed);
    const double cell = 1.6 * px;
    for (double y = b.top(); y < b.bottom(); y += cell)
        for (double x = b.left(); x < b.right(); x += cell) {
            const double r = rnd();
            if (r > 0.5)
                continue;
            const QColor c = r < 0.3 ? QColor(0, 0, 0, alpha) : QColor(255, 255, 255, alpha / 2);
            p.fillRect(
                QRectF(x + rnd() * cell * 0.5, y + rnd() * cell * 0.5, 0.8 * px, 0.8 * px), c);
        }
    p.restore();
}

// One wavy line is drawn per 2.2 pixels of height, and never fewer than 4; a box 44 units tall at
// px 1 gives 20 lines. Each line sits at a random point in the first 80% of its slot. Its
// amplitude is 0.6 to 2.2 pixels and its wavelength is the width divided by 1 to 3.5, so one to
// three and a half waves cross the box. 6.28 stands in for a full turn.
void Kit::grain(const QPainterPath &area, int seed)
{
    const QRectF b = area.boundingRect();
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    SeededRandom rnd(seed);
    const int lines = std::max(4, int(b.height() / (2.2 * px)));
    for (int i = 0; i < lines; ++i) {
        const double y = b.top() + (i + rnd() * 0.8) * b.height() / lines;
        const double amp = (0.6 + rnd() * 1.6) * px;
        const double wave = b.width() / (1.0 + rnd() * 2.5);
        const double phase = rnd() * 6.28;
        QPainterPath line;
        for (double x = b.left(); x <= b.right() + 1; x += 2 * px) {
            // The 0.02 term makes each line drift down by 2 units over 100 units of width. The
            // exact comparison with b.left() holds because x starts at that very value.
            const double yy =
                y + amp * std::sin(phase + (x - b.left()) / wave * 6.28) + (x - b.left()) * 0.02;
            if (x == b.left())
                line.moveTo(x, yy);
            else
                line.lineTo(x, yy);
        }
        // About 70% of lines are dark brown and the rest faint light, and each line's width comes
        // from its own draw.
        const bool darkLine = rnd() < 0.7;
        QPen pen(darkLine ? QColor(0x2a, 0x12, 0x04, 70) : QColor(0xff, 0xd0, 0x90, 35),
            (0.5 + rnd() * 0.6) * px);
        p.strokePath(line, pen);
    }
    p.restore();
}

// A white wash fades from 120 times strength at the top of the band to nothing at the bottom, and
// a groove is drawn along the bottom edge, inset half a pixel at each end. The USP's strength of
// 0.7 gives a top alpha of 84 and a groove at 0.42.
void Kit::facet(const QPainterPath &band, double strength)
{
    const QRectF b = band.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255, int(120 * strength)));
    g.setColorAt(0.45, QColor(255, 255, 255, int(50 * strength)));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(band, g);
    const QPointF a(b.left() + 0.5 * px, b.bottom()), c(b.right() - 0.5 * px, b.bottom());
    groove(a, c, 0.6 * strength);
}

// The panel is painted first so the checker lines lie on its shaded surface.
void Kit::checkered(const QPainterPath &panel, const Material &m, double step)
{
    part(panel, m);
    checker(panel, step, 70);
}

// The gradient is built on the unit circle, and the painter transform stretches the square from -1
// to 1 into an ellipse centred between a and b, rotated along a to b. Along the line the ellipse
// reaches half the length plus thickness, and across it reaches thickness. Example: a (0,0), b
// (20,0), thickness 3 cover x from -3 to 23 and y from -3 to 3. save and restore keep the
// transform local.
void Kit::castShadow(QPointF a, QPointF b, double thickness)
{
    const QPointF c = (a + b) / 2;
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    QRadialGradient g(QPointF(0, 0), 1);
    g.setColorAt(0, QColor(0, 0, 0, 120));
    g.setColorAt(0.6, QColor(0, 0, 0, 60));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(c);
    p.rotate(qRadiansToDegrees(std::atan2(d.y(), d.x())));
    p.scale(len / 2 + thickness, thickness);
    p.fillRect(QRectF(-1, -1, 2, 2), g);
    p.restore();
}

void Kit::tube(double x0, double x1, double yc, double d, const Material &m)
{
    // The corner radius is 20% of the diameter, capped at 1.2 units: d of 7 gives 1.2, and d of 3
    // gives 0.6.
    part(box(x0, yc - d / 2, x1 - x0, d, std::min(d * 0.2, 1.2)), m, Shade::Tube);
}

void Kit::threaded(double x0, double x1, double yc, double d)
{
    tube(x0, x1, yc, d, mat::steel);
    // Thread lines are drawn every 1.4 pixels, each leaning 0.5 pixels, and each stops 0.4 pixels
    // inside the edges.
    for (double x = x0 + 1.0 * px; x < x1 - 0.5 * px; x += 1.4 * px) {
        QPen pen(QColor(0, 0, 0, 120), 0.6 * px);
        p.setPen(pen);
        p.drawLine(QPointF(x, yc - d / 2 + 0.4 * px), QPointF(x + 0.5 * px, yc + d / 2 - 0.4 * px));
    }
    p.setPen(Qt::NoPen);
    // The outline is drawn again over the thread lines so the tube's border stays crisp.
    outline(box(x0, yc - d / 2, x1 - x0, d, std::min(d * 0.2, 1.2)));
}

void Kit::silencer(double x0, double x1, double yc, double d)
{
    const QPainterPath body = box(x0, yc - d / 2, x1 - x0, d, d * 0.22);
    part(body, mat::polymerGrey, Shade::Tube);
    const double l = x1 - x0;
    groove(QPointF(x0 + l * 0.08, yc - d / 2 + px), QPointF(x0 + l * 0.08, yc + d / 2 - px));
    groove(QPointF(x1 - l * 0.08, yc - d / 2 + px), QPointF(x1 - l * 0.08, yc + d / 2 - px));
    glint(QPointF(x0 + l * 0.14, yc - d * 0.22), QPointF(x1 - l * 0.14, yc - d * 0.22), 1.0, 70);
}

void Kit::muzzleBrake(double x0, double x1, double yc, double d)
{
    part(box(x0, yc - d / 2, x1 - x0, d, 1.0 * px), mat::blued, Shade::Tube);
    const double l = x1 - x0;
    // The ports start at 18%, 44% and 70% of the length and are each 13% long, so the last one
    // ends at 83%.
    for (int i = 0; i < 3; ++i) {
        const double x = x0 + l * (0.18 + i * 0.26);
        slot(box(x, yc - d * 0.32, l * 0.13, d * 0.64, 0.5 * px));
    }
}

void Kit::flashHider(double x0, double x1, double yc, double d)
{
    part(box(x0, yc - d / 2, x1 - x0, d, 0.8 * px), mat::blued, Shade::Tube);
    const double l = x1 - x0;
    slot(box(x0 + l * 0.35, yc - d * 0.14, l * 0.6, d * 0.28, 0.4 * px));
}

// The outline is built from 12 points mirrored about yc. The rear bell takes 16% of the length, a
// taper 8%, then the tube, a front taper 12%, and the front bell 20%. For x0 of 0 and a length of
// 100 that gives a bell from 0 to 16, a taper to 24, the tube to 68, a taper to 80, and a bell to
// 100. turret scales the turret and the knob.
void Kit::scope(double x0, double x1, double yc, double d, double bellFront, double bellRear,
    const Material &m, double turret)
{
    const double l = x1 - x0;
    const double rearLen = l * 0.16, rearTaper = l * 0.08;
    const double frontLen = l * 0.2, frontTaper = l * 0.12;
    const double r = d / 2, rf = bellFront / 2, rr = bellRear / 2;
    // Elevation turret sits on top of the tube, drawn first so the tube covers its foot.
    const double xm = x0 + l * 0.47;
    // The turret box reaches 0.2 times the diameter down into the tube. Its grooves step by 0.45
    // times tw from -0.7 times tw, giving four of them.
    const double tw = d * 0.42 * turret, th = d * 0.55 * turret;
    part(box(xm - tw, yc - r - th, tw * 2, th + d * 0.2, 0.8 * px), m, Shade::Upright);
    for (double gx = xm - tw * 0.7; gx <= xm + tw * 0.7; gx += tw * 0.45)
        groove(QPointF(gx, yc - r - th * 0.9), QPointF(gx, yc - r - d * 0.05), 0.6);
    const Pts pts{
        { x0, yc - rr },
        { x0 + rearLen, yc - rr },
        { x0 + rearLen + rearTaper, yc - r },
        { x1 - frontLen - frontTaper, yc - r },
        { x1 - frontLen, yc - rf },
        { x1, yc - rf },
        { x1, yc + rf },
        { x1 - frontLen, yc + rf },
        { x1 - frontLen - frontTaper, yc + r },
        { x0 + rearLen + rearTaper, yc + r },
        { x0 + rearLen, yc + rr },
        { x0, yc + rr },
    };
    const QPainterPath body = rounded(pts, 1.2 * px);
    part(body, m, Shade::Tube);
    // Lens glass catching light at both ends.
    for (double x : { x1, x0 }) {
        const double rad = (x == x1 ? rf : rr) - 0.8 * px;
        QLinearGradient g(QPointF(x, yc - rad), QPointF(x, yc + rad));
        g.setColorAt(0, QColor(0x9f, 0xd8, 0xff));
        g.setColorAt(0.5, QColor(0x2a, 0x5a, 0x8a));
        g.setColorAt(1, QColor(0x10, 0x20, 0x38));
        const QPainterPath lens = ellipse(QPointF(x, yc), 1.3 * px, rad);
        p.fillPath(lens, g);
        outline(lens, 0.6);
    }
    groove(QPointF(x0 + rearLen, yc - rr + px), QPointF(x0 + rearLen, yc + rr - px));
    groove(QPointF(x1 - frontLen, yc - rf + px), QPointF(x1 - frontLen, yc + rf - px));
    // The fainter ring sits inside the front bell, 45% of the bell's length back from the front
    // end.
    groove(QPointF(x1 - frontLen * 0.45, yc - rf + px), QPointF(x1 - frontLen * 0.45, yc + rf - px),
        0.6);
    // Windage knob on the near side.
    part(ellipse(QPointF(xm, yc), d * 0.36 * turret, d * 0.36 * turret), m, Shade::Dome);
    p.fillPath(
        ellipse(QPointF(xm, yc), d * 0.14 * turret, d * 0.14 * turret), QColor(0, 0, 0, 120));
}

void Kit::scopeRing(double x, double yTube, double d, double yBase, double w)
{
    // The ring block starts 1.2 pixels above the top of the tube and runs down to yBase. Its screw
    // sits halfway between the bottom of the tube and the base, with a radius of 22% of w capped
    // at 1.6 pixels.
    const double top = yTube - d / 2 - 1.2 * px;
    part(box(x - w / 2, top, w, yBase - top, 0.8 * px), mat::blued, Shade::Flat);
    screw(QPointF(x, yTube + d / 2 + (yBase - yTube - d / 2) * 0.5), std::min(w * 0.22, 1.6 * px));
}

void Kit::clampMount(double x0, double x1, double yTube, double d, double yBase)
{
    // top is just below the tube's centre line. The base trapezoid narrows by 8% of the length at
    // each end as it rises to it.
    const double l = x1 - x0, top = yTube + d * 0.1;
    part(rounded({ { x0, yBase }, { x0 + l * 0.08, top }, { x1 - l * 0.08, top }, { x1, yBase } },
             1.2 * px),
        mat::blued);
    // Two ring uprights at 20% from each end, each 0.7 times the diameter wide, rise to 1.2 pixels
    // above the top of the tube.
    for (double x : { x0 + l * 0.2, x1 - l * 0.2 })
        part(box(x - d * 0.35, yTube - d / 2 - 1.2 * px, d * 0.7, top - yTube + d / 2 + 1.2 * px,
                 0.8 * px),
            mat::blued);
    // The two knobs that clamp the mount to the receiver.
    for (double x : { x0 + l * 0.34, x1 - l * 0.34 }) {
        const QPointF c(x, (top + yBase) / 2);
        // Each knob is centred between top and yBase, with a radius of 38% of that gap. Its four
        // spokes at 0, 45, 90 and 135 degrees run from 35% to 85% of the radius.
        const double r = (yBase - top) * 0.38;
        part(ellipse(c, r, r), mat::steel, Shade::Dome);
        for (double a = 0; a < 180; a += 45) {
            const QPointF dir(std::cos(qDegreesToRadians(a)), std::sin(qDegreesToRadians(a)));
            groove(c + dir * r * 0.35, c + dir * r * 0.85, 0.4);
        }
    }
}

void Kit::rail(double x0, double x1, double yTop, double h)
{
    // The base strip takes the lower 55% of h, and the teeth take the upper 60%, so they overlap
    // by 15% and simplified() merges everything into one outline.
    QPainterPath path = box(x0, yTop + h * 0.45, x1 - x0, h * 0.55);
    // A tooth is 2 pixels wide, and one is drawn every 3.4 pixels while it still fits before x1.
    // At px 1, a rail from 34 to 150 has teeth from 34.8 to 147.0, 34 in all.
    for (double x = x0 + 0.8 * px; x + 1.8 * px <= x1; x += 3.4 * px)
        path.addRect(QRectF(x, yTop, 2.0 * px, h * 0.6));
    path = path.simplified();
    part(path, mat::blued, Shade::Flat);
}

void Kit::trigger(QPointF pivot, double len, bool safetyBlade)
{
    QPainterPath path;
    path.moveTo(pivot + QPointF(-len * 0.12, 0));
    path.quadTo(pivot + QPointF(len * 0.28, len * 0.45), pivot + QPointF(-len * 0.1, len));
    path.quadTo(pivot + QPointF(len * 0.02, len * 0.45), pivot + QPointF(-len * 0.32, 0));
    path.closeSubpath();
    // With a safety blade the trigger is polymer with a grey blade over its face; without one it
    // is plain steel.
    part(path, safetyBlade ? mat::polymer : mat::steel, Shade::Flat);
    if (safetyBlade) {
        // The small blade in the trigger's face that must be pressed first.
        part(box(pivot.x() - len * 0.02, pivot.y() + len * 0.3, len * 0.16, len * 0.42, len * 0.05),
            mat::polymerGrey, Shade::Upright);
    }
}

void Kit::hammer(QPointF pivot, double h, bool ring)
{
    const QPointF o = pivot;
    // The spur's five points scale with h about the pivot and reach up to 0.92 h above it. The
    // ring option cuts an oval hole near the spur's top.
    const QPainterPath spur =
        rounded({ o + QPointF(h * 0.25, h * 0.15), o + QPointF(h * 0.1, -h * 0.6),
                    o + QPointF(-h * 0.3, -h * 0.92), o + QPointF(-h * 0.6, -h * 0.8),
                    o + QPointF(-h * 0.32, h * 0.1) },
            h * 0.18);
    QPainterPath shape = spur;
    if (ring)
        shape = shape.subtracted(ellipse(o + QPointF(-h * 0.3, -h * 0.55), h * 0.14, h * 0.16));
    part(shape, mat::steel);
    // Grip grooves are laid across the spur's head as t steps from 0.3 by 0.25.
    for (double t = 0.3; t <= 0.8; t += 0.25)
        groove(o + QPointF(-h * (0.45 + t * 0.1), -h * (0.95 - t * 0.25)),
            o + QPointF(-h * (0.62 - t * 0.1), -h * (0.75 - t * 0.3)), 0.5);
}

void Kit::lever(QPointF pivot, QPointF tip, double w, const Material &m)
{
    const QPointF d = tip - pivot;
    const double len = std::hypot(d.x(), d.y());
    // n is the unit normal of the pivot-to-tip line, so pivot and tip must be apart. The bar is w
    // wide at the pivot and 0.7 w at the tip.
    const QPointF n(-d.y() / len, d.x() / len);
    part(rounded(
             { pivot + n * w * 0.5, tip + n * w * 0.35, tip - n * w * 0.35, pivot - n * w * 0.5 },
             w * 0.3),
        m);
    // The domed boss at the pivot, 0.62 w in radius, is drawn last and covers the root of the bar.
    part(ellipse(pivot, w * 0.62, w * 0.62), m, Shade::Dome);
}

void Kit::rearSight(double x0, double x1, double yBase, double h, const Material &m)
{
    const double w = x1 - x0;
    // The sight is a trapezoid narrowing by 10% of its width on each side as it rises h above
    // yBase. Its corner radius is 0.3 h, capped at 1.
    part(rounded({ { x0, yBase }, { x0 + w * 0.1, yBase - h }, { x1 - w * 0.1, yBase - h },
                     { x1, yBase } },
             std::min(1.0, h * 0.3)),
        m);
    // The notch the eye looks through.
    slot(box(x0 + w * 0.42, yBase - h - 0.2 * px, w * 0.16, h * 0.55, 0.3 * px));
}

void Kit::guard(const QPainterPath &outer, const QPainterPath &inner, const Material &m)
{
    part(outer.subtracted(inner), m, Shade::Flat);
}

// A point on the quadratic Bézier curve a, b, c at parameter t.
static QPointF bezier(QPointF a, QPointF b, QPointF c, double t)
{
    return a * (1 - t) * (1 - t) + b * 2 * t * (1 - t) + c * t * t;
}

void Kit::curvedMag(
    QPointF topRear, QPointF topFront, double length, double bend, const Material &m, int ribs)
{
    // The spine leaves the top midpoint straight down, since its control point is 55% of the
    // length below it, and ends offset sideways by bend at full length. It is sampled at 29
    // points.
    const QPointF s0 = (topRear + topFront) / 2;
    const QPointF s1 = s0 + QPointF(0, length * 0.55);
    const QPointF s2 = s0 + QPointF(bend, length);
    const double w = topFront.x() - topRear.x();
    const int n = 28;
    Pts front, rear;
    std::vector<QPointF> normals;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const QPointF c = bezier(s0, s1, s2, t);
        const QPointF tan = (s1 - s0) * 2 * (1 - t) + (s2 - s1) * 2 * t;
        const double len = std::hypot(tan.x(), tan.y());
        const QPointF nrm(-tan.y() / len, tan.x() / len); // points to the rear (-x)
        // The magazine widens by up to 8% towards the bottom. Its outline runs down the front side
        // and back up the rear.
        const double half = w / 2 * (1 + 0.08 * t);
        rear.push_back(c + nrm * half);
        front.push_back(c - nrm * half);
        normals.push_back(nrm);
    }
    Pts outlinePts = front;
    outlinePts.insert(outlinePts.end(), rear.rbegin(), rear.rend());
    const QPainterPath body = poly(outlinePts);
    // Opaque magazines skip the rounds because the fill would hide them; glassSmoke's colours are
    // translucent, so the rounds show.
    if (m.mid.alpha() < 255) {
        // See-through body: the stacked rounds show inside it.
        p.save();
        p.setClipPath(body, Qt::IntersectClip);
        const double step = w * 0.22;
        // Rounds are spaced 0.22 w apart along the spine, and the first comes at 0.8 of that
        // spacing. Distance is summed from the chords between samples, and each round is placed at
        // the first sample past its mark.
        double along = 0, next = step * 0.8;
        for (int i = 1; i <= n; ++i) {
            const QPointF c = bezier(s0, s1, s2, double(i) / n);
            const QPointF d = c - bezier(s0, s1, s2, double(i - 1) / n);
            along += std::hypot(d.x(), d.y());
            if (along < next)
                continue;
            next += step;
            const QPointF nrm = normals[size_t(i)];
            const QPointF dir(nrm.y(), -nrm.x());
            // Each round spans 80% of the width. Its rear end is full height and its front end is
            // 0.6 of that.
            const QPointF a = c + nrm * w * 0.4, b = c - nrm * w * 0.4;
            const double r = step * 0.4;
            part(rounded(
                     { a - dir * r, b - dir * r * 0.6, b + dir * r * 0.6, a + dir * r }, r * 0.5),
                mat::brass, Shade::Tube);
        }
        p.restore();
    }
    fill(body, m, Shade::Flat);
    // Side shading across the magazine's width: light towards the front face.
    {
        QLinearGradient g(rear.front(), front.front());
        g.setColorAt(0, QColor(0, 0, 0, 50));
        g.setColorAt(0.6, QColor(255, 255, 255, 0));
        g.setColorAt(1, QColor(255, 255, 255, 30));
        p.fillPath(body, g);
    }
    // The ribs sit at evenly spaced fractions across 90% of the width: one rib runs down the
    // centre, and two sit a sixth of the way either side of it. They follow samples 2 to n-3, so
    // they stop short of both ends.
    for (int r = 1; r <= ribs; ++r) {
        const double f = double(r) / (ribs + 1) - 0.5;
        QPainterPath rib;
        for (int i = 2; i <= n - 3; ++i) {
            const QPointF c = (front[i] + rear[i]) / 2 - normals[i] * (f * w * 0.9);
            if (i == 2)
                rib.moveTo(c);
            else
                rib.lineTo(c);
        }
        p.strokePath(rib, QPen(QColor(0, 0, 0, 140), 0.9 * px));
        p.strokePath(
            rib.translated(-0.8 * px, 0.3 * px), QPen(QColor(255, 255, 255, 40), 0.7 * px));
    }
    // The floor plate is drawn after the outline so it sits over the bottom end. It lies along the
    // last sample's direction, 2.6 pixels above the end and 0.6 below, and 14% wider than the top.
    outline(body);
    // Floor plate.
    const QPointF e = bezier(s0, s1, s2, 1);
    const QPointF nrm = normals.back();
    const QPointF tanDir(nrm.y(), -nrm.x());
    const double half = w / 2 * 1.14;
    const double th = 2.6 * px;
    const Pts plate{ e + nrm * half - tanDir * th, e - nrm * half - tanDir * th,
        e - nrm * half + tanDir * 0.6 * px, e + nrm * half + tanDir * 0.6 * px };
    part(rounded(plate, 0.8 * px), m, Shade::Flat);
}

void Kit::straightMag(
    QPointF topRear, QPointF topFront, double length, double lean, const Material &m, int ribs)
{
    const QPointF down(lean, length);
    // lean here is a sideways offset in units, unlike magWell's slope. The UMP45's call from
    // (130,44) to (148,44), length 56, lean 6, puts the bottom corners at (136,100) and (154,100).
    const Pts pts{ topRear, topFront, topFront + down, topRear + down };
    const QPainterPath body = rounded(pts, 0.8 * px);
    fill(body, m, Shade::Flat);
    QLinearGradient g(topRear, topFront);
    g.setColorAt(0, QColor(0, 0, 0, 50));
    g.setColorAt(0.6, QColor(255, 255, 255, 0));
    g.setColorAt(1, QColor(255, 255, 255, 30));
    p.fillPath(body, g);
    const double w = topFront.x() - topRear.x();
    // The ribs are evenly spaced across the width and run 85% of the length, starting 6% down. The
    // UMP45's single rib runs from about (139.4, 47.4) to (144.5, 95.0).
    for (int r = 1; r <= ribs; ++r) {
        const double f = double(r) / (ribs + 1);
        const QPointF a = topRear + QPointF(w * f, 0) + down * 0.06;
        groove(a, a + down * 0.85);
    }
    outline(body);
    const QPointF e = topRear + down;
    // The floor plate overhangs each side by 1.2 pixels and spans from 2.6 pixels above the bottom
    // to 0.6 below.
    const Pts plate{ e + QPointF(-1.2 * px, -2.6 * px), e + QPointF(w + 1.2 * px, -2.6 * px),
        e + QPointF(w + 1.2 * px, 0.6 * px), e + QPointF(-1.2 * px, 0.6 * px) };
    part(rounded(plate, 0.8 * px), m, Shade::Flat);
}

void Kit::magWell(QPointF topRear, QPointF topFront, double depth, double lean, const Material &m)
{
    // lean is a slope, so the collar's bottom moves lean times depth sideways. side and up are in
    // plate units and widen the collar 2.2 each side and raise it 4 above the top line.
    const QPointF down(lean * depth, depth), side(2.2, 0), up(0, -4);
    const Pts collar{ topRear - side + up, topFront + side + up, topFront + side + down,
        topRear - side + down };
    // Shade on the magazine just below the lip.
    const QPointF d2 = down * (1 + 6 / depth);
    QLinearGradient g(topRear + down, topRear + d2);
    g.setColorAt(0, QColor(0, 0, 0, 110));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillPath(poly({ topRear + down, topFront + down, topFront + d2, topRear + d2 }), g);
    part(rounded(collar, 1.5), m);
    groove(topRear - side + down * 0.45, topFront + side + down * 0.45, 0.5);
}

void Kit::bipodLeg(QPointF top, QPointF foot, double w)
{
    const QPointF d = foot - top;
    const double len = std::hypot(d.x(), d.y());
    // n is half the width along the leg's normal, so the leg is a strip w wide; top and foot must
    // be apart.
    const QPointF n(-d.y() / len * w / 2, d.x() / len * w / 2);
    part(poly({ top + n, foot + n, foot - n, top - n }), mat::blued, Shade::Upright);
    part(ellipse(foot, w * 0.9, w * 0.55), mat::rubber, Shade::Dome);
}

void Kit::foldedBipod(double x0, double x1, double y, double w)
{
    // Hinge block, then the two legs: the far one shows as a sliver above the near one.
    for (double dy : { -w * 0.45, 0.0 }) {
        const Pts leg{ { x0 + w, y + dy }, { x1, y + dy + w * 0.1 }, { x1, y + dy + w },
            { x0 + w, y + dy + w } };
        part(rounded(leg, w * 0.3), dy < 0 ? mat::blackSteel : mat::blued, Shade::Tube);
    }
    // The rubber foot and then the hinge block are drawn after the legs, so the block covers their
    // roots.
    part(ellipse(QPointF(x1 - w * 0.2, y + w * 0.5), w * 0.75, w * 0.6), mat::rubber, Shade::Dome);
    part(box(x0 - w * 0.4, y - w * 0.7, w * 1.8, w * 1.9, w * 0.3), mat::blued);
    screw(QPointF(x0 + w * 0.5, y + w * 0.25), w * 0.4);
}

void Kit::frontPost(double x, double yBase, double h, double w)
{
    // The post is 1.6 w wide at its base and 0.7 w wide at its top, h above yBase. The USP's call
    // (184, 0, 6, 5) spans x 180 to 188 at the base and 182.25 to 185.75 at y -6.
    part(poly({ { x - w * 0.8, yBase }, { x - w * 0.35, yBase - h }, { x + w * 0.35, yBase - h },
             { x + w * 0.8, yBase } }),
        mat::blued, Shade::Flat);
}

void Kit::swivel(QPointF anchor, double r)
{
    // The ring hangs 1.55 r below the anchor and is stroked twice, dark and wide, then metal and
    // narrow. The stud drawn last covers its top: for the XM1014's call, the ring's top at y
    // 46.375 lies under a stud that reaches down to 46.625.
    const QPointF c = anchor + QPointF(0, r * 1.55);
    p.strokePath(ellipse(c, r, r), QPen(QColor(0x0c, 0x0c, 0x0d), 1.9 * px));
    p.strokePath(ellipse(c, r, r), QPen(QColor(0x80, 0x86, 0x8e), 0.8 * px));
    part(box(anchor.x() - r * 0.4, anchor.y() - r * 0.2, r * 0.8, r * 0.85, r * 0.2), mat::steel);
}

void Kit::can(double cx, double top, double r, double h, const Material &m)
{
    // The rim ellipse is 0.32 r tall. The arc from 180 sweeping 180 degrees follows its lower
    // half, so the side ends in a round bottom.
    const double ry = r * 0.32;
    QPainterPath side;
    side.moveTo(cx - r, top);
    side.lineTo(cx - r, top + h);
    side.arcTo(QRectF(cx - r, top + h - ry, 2 * r, 2 * ry), 180, 180);
    side.lineTo(cx + r, top);
    side.closeSubpath();
    fill(side, m, Shade::Upright);
    outline(side);
    // The cap is painted after the side so it covers the side's top edge, lit diagonally from
    // specular down to mid.
    const QPainterPath cap = ellipse(QPointF(cx, top), r, ry);
    QLinearGradient g(QPointF(cx - r, top - ry), QPointF(cx + r, top + ry));
    g.setColorAt(0, m.specular);
    g.setColorAt(0.5, m.hi);
    g.setColorAt(1, m.mid);
    p.fillPath(cap, g);
    outline(cap);
}

void Kit::grenadeFuse(double cx, double top, bool spoonRight, bool withSpoon)
{
    // dir mirrors every x offset: the spoon goes on the dir side and the pin ring 13 units across
    // on the other. All sizes here are in plate units, not pixels.
    const double dir = spoonRight ? 1 : -1;
    // Fuse body.
    can(cx, top - 10, 6.5, 11, mat::steel);
    part(box(cx - 3, top - 15, 6, 5, 1), mat::steel, Shade::Upright);
    // Pin ring, hanging off the far side of the head.
    const QPointF ringC(cx - dir * 13, top - 9);
    p.strokePath(ellipse(ringC, 7, 6), QPen(QColor(0x0c, 0x0c, 0x0d), 3.0));
    p.strokePath(ellipse(ringC, 7, 6), QPen(QColor(0xc9, 0xcf, 0xd6), 1.4));
    p.strokePath(ellipse(ringC, 7, 6).translated(0.4, -0.4), QPen(QColor(255, 255, 255, 140), 0.5));
    // Taking the smaller x keeps the 4-wide pin box spanning 3 to 7 units out from the centre on
    // the ring's side, whichever way dir points.
    part(box(std::min(cx - dir * 7, cx - dir * 3), top - 8, 4, 2.5, 1), mat::steel, Shade::Tube);
    // Without the spoon only the fuse body, head, ring and pin are drawn.
    if (!withSpoon)
        return;
    // Spoon running from the head down the side of the body.
    QPainterPath spoon;
    // The spoon rises from the head, curves over the shoulder 13 units out, and runs down to 30
    // below top, then comes back along an inner edge about 4 units in.
    spoon.moveTo(cx - dir * 2, top - 14);
    spoon.lineTo(cx + dir * 8, top - 14);
    spoon.quadTo(cx + dir * 13, top - 13, cx + dir * 13, top - 6);
    spoon.quadTo(cx + dir * 14, top + 14, cx + dir * 9, top + 30);
    spoon.lineTo(cx + dir * 5.5, top + 28);
    spoon.quadTo(cx + dir * 9.5, top + 12, cx + dir * 8, top - 6);
    spoon.quadTo(cx + dir * 7, top - 10, cx - dir * 2, top - 10);
    spoon.closeSubpath();
    part(spoon, mat::steel, Shade::Upright);
}

void Kit::vest(QPointF o, double s)
{
    // The vest is designed in units about o and scaled by s, spanning about -58 to 58 across and
    // -6 to 126 down. Widths in this method scale with s, not px.
    auto at = [o, s](double x, double y) { return o + QPointF(x * s, y * s); };
    // Back panel seen through the neck and arm openings.
    QPainterPath back;
    back.moveTo(at(-30, 2));
    back.quadTo(at(0, -6), at(30, 2));
    back.lineTo(at(34, 30));
    back.lineTo(at(-34, 30));
    back.closeSubpath();
    // The back panel is drawn first, so the front panel hides all of it except what shows through
    // the neck opening.
    part(back, mat::fabric);
    // Front panel.
    QPainterPath front;
    front.moveTo(at(-44, 0));
    front.lineTo(at(-24, -2));
    front.quadTo(at(-22, 30), at(0, 32));
    front.quadTo(at(22, 30), at(24, -2));
    front.lineTo(at(44, 0));
    front.quadTo(at(42, 30), at(58, 46));
    front.lineTo(at(58, 112));
    front.quadTo(at(0, 126), at(-58, 112));
    front.lineTo(at(-58, 46));
    front.quadTo(at(-42, 30), at(-44, 0));
    front.closeSubpath();
    fill(front, mat::fabricOlive);
    canvas(front, 2.2 * s);
    p.save();
    p.setClipPath(front);
    // Light from the upper left across the chest.
    QRadialGradient lg(at(-20, 30), 90 * s);
    lg.setColorAt(0, QColor(255, 255, 255, 40));
    lg.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillPath(front, lg);
    p.restore();
    bevel(front);
    // Stitching along the edges.
    QPainterPathStroker st;
    st.setWidth(8 * s);
    // The dashed pen is centred on the front's edge, and the clip keeps only the inner half of
    // each dash.
    QPen stitch(QColor(0xd8, 0xd8, 0xb8, 110), 0.7 * s, Qt::DashLine);
    p.save();
    p.setClipPath(front);
    p.strokePath(front, stitch);
    p.restore();
    outline(front);
    // Shoulder pads.
    for (double sx : { -1.0, 1.0 }) {
        const QPainterPath pad =
            rounded({ at(sx * 26, -4), at(sx * 44, -2), at(sx * 42, 14), at(sx * 25, 12) }, 3 * s);
        part(pad, mat::fabric);
    }
    // Chest panel with hook-and-loop field.
    const QPainterPath panel = rounded({ at(-30, 44), at(30, 44), at(32, 76), at(-32, 76) }, 4 * s);
    fill(panel, mat::fabricOlive);
    canvas(panel, 2.2 * s);
    bevel(panel);
    outline(panel);
    const QPainterPath loop = rounded({ at(-20, 50), at(20, 50), at(20, 60), at(-20, 60) }, 2 * s);
    fill(loop, mat::fabric);
    outline(loop, 0.7);
    // Side straps with buckles.
    for (double sx : { -1.0, 1.0 }) {
        const QPainterPath strap = rounded(
            { at(sx * 40, 84), at(sx * 60, 82), at(sx * 60, 100), at(sx * 40, 102) }, 2 * s);
        part(strap, mat::fabric);
        // Each buckle is a polymer block drawn over the inner end of its strap.
        part(rounded(
                 { at(sx * 42, 86), at(sx * 50, 86), at(sx * 50, 98), at(sx * 42, 98) }, 1.5 * s),
            mat::polymer);
    }
    // The groove marks the hem just above the curved bottom edge.
    groove(at(-50, 108), at(50, 108), 0.6);
}
