// The program icon: a scope reticle shaped as the letter Q on a dark plate. Each size is
// laid out for its own pixel grid so the 16 px one keeps a clean ring and tail.
#include "extras.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

struct Layout
{
    int size;
    double centre; // ring centre (x = y)
    double radius; // ring centre line
    double stroke; // ring thickness
    double tick; // reticle tick length inside the ring (0: none)
    double dot; // centre dot half-size
    double tail; // tail thickness
    double corner; // plate corner radius
};

const Layout layouts[] = {
    { 64, 29, 18.5, 6, 6, 3, 8, 11 },
    { 48, 22, 14, 5, 4.5, 2.5, 6, 8 },
    { 32, 14.5, 9, 3, 3, 2, 4.5, 5 },
    { 24, 11, 6.5, 3, 0, 1.5, 3.5, 4 },
    { 16, 7, 4.5, 2, 0, 1, 2.5, 3 },
};

} // namespace

QImage drawIcon(int size, int factor)
{
    const Layout *l = &layouts[0];
    for (const Layout &candidate : layouts)
        if (candidate.size == size)
            l = &candidate;
    QImage img(size * factor, size * factor, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (factor != 1)
        p.scale(factor, factor);

    const QColor amber(0xf6, 0xa8, 0x28);
    const QColor amberDark(0x8a, 0x52, 0x08);
    // The plate's outline lies wholly inside the picture, so that nothing is
    // drawn beyond the rounded corners: there the icon file's mask shows
    // whatever the icon sits on.
    const double edge = size >= 32 ? 2 : 1;
    QPainterPath plate;
    plate.addRoundedRect(
        QRectF(0, 0, size, size).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), l->corner,
        l->corner);
    QLinearGradient bg(0, 0, 0, size);
    bg.setColorAt(0, QColor(0x4a, 0x4c, 0x50));
    bg.setColorAt(1, QColor(0x1c, 0x1d, 0x20));
    p.fillPath(plate, bg);
    p.strokePath(plate, QPen(QColor(0x0a, 0x0a, 0x0a), edge));

    const QPointF c(l->centre, l->centre);
    // Tail of the Q, running to the lower right corner.
    const double t0 = l->radius * 0.55, t1 = (size - l->centre) * 0.8;
    QPen tailPen(amber, l->tail, Qt::SolidLine, Qt::FlatCap);
    p.setPen(QPen(amberDark, l->tail + 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c + QPointF(t0, t0), c + QPointF(t1, t1));
    p.setPen(tailPen);
    p.drawLine(c + QPointF(t0, t0), c + QPointF(t1, t1));
    // Ring.
    p.setBrush(Qt::NoBrush);
    if (size >= 32) {
        p.setPen(QPen(amberDark, l->stroke + 2));
        p.drawEllipse(c, l->radius, l->radius);
    }
    p.setPen(QPen(amber, l->stroke));
    p.drawEllipse(c, l->radius, l->radius);
    // Reticle ticks pointing at the centre.
    if (l->tick > 0) {
        const double inner = l->radius - l->stroke / 2;
        QPen tickPen(amber, std::max(1.5, l->stroke * 0.5), Qt::SolidLine, Qt::FlatCap);
        p.setPen(tickPen);
        p.drawLine(c + QPointF(0, -inner), c + QPointF(0, -inner + l->tick));
        p.drawLine(c + QPointF(-inner, 0), c + QPointF(-inner + l->tick, 0));
        p.drawLine(c + QPointF(inner, 0), c + QPointF(inner - l->tick, 0));
        p.drawLine(c + QPointF(0, inner), c + QPointF(0, inner - l->tick));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0x4a, 0x2a));
    p.drawRect(QRectF(c.x() - l->dot, c.y() - l->dot, 2 * l->dot, 2 * l->dot));
    p.end();
    return img;
}
