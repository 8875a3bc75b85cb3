// Kevlar vest with the helmet set down in front of it.
#include "catalog.h"

// The helmet is drawn in plate units around a centre c of (62, 78), so the whole helmet moves by
// changing c.
QUORVANE_PLATE(vesthelm, 261, sizing::span())
{
    k.vest({ 0, 0 }, 1.0);

    // Helmet at three-quarter view: dome, flared brim, chin strap.
    const QPointF c(62, 78);
    QPainterPath shell;
    shell.moveTo(c + QPointF(-48, 18));
    shell.cubicTo(c + QPointF(-52, -40), c + QPointF(40, -48), c + QPointF(50, 10));
    shell.quadTo(c + QPointF(54, 26), c + QPointF(46, 28));
    shell.quadTo(c + QPointF(0, 16), c + QPointF(-44, 30));
    shell.quadTo(c + QPointF(-54, 30), c + QPointF(-48, 18));
    shell.closeSubpath();
    QPainterPath strap;
    strap.moveTo(c + QPointF(-30, 22));
    strap.quadTo(c + QPointF(-6, 52), c + QPointF(30, 22));
    // The strap is stroked before the shell is filled, so the shell hides its ends; the 3-wide
    // colour stroke over the 5-wide dark one leaves a dark edge one unit wide on each side.
    k.p.strokePath(strap, QPen(QColor(0x0c, 0x0c, 0x0d), 5));
    k.p.strokePath(strap, QPen(QColor(0x3a, 0x3c, 0x34), 3));
    k.fill(shell, mat::olive, Shade::Dome);
    // The brim line runs from 56 left to 56 right of the centre, wider than the shell, so it is
    // clipped to the shell; restore lifts the clip before bevel and outline.
    k.p.save();
    k.p.setClipPath(shell);
    QPainterPath brim;
    brim.moveTo(c + QPointF(-56, 16));
    brim.quadTo(c + QPointF(0, 2), c + QPointF(56, 10));
    k.p.strokePath(brim, QPen(QColor(0, 0, 0, 90), 1.2));
    k.p.strokePath(brim.translated(0, 1.2), QPen(QColor(255, 255, 255, 40), 0.8));
    k.p.restore();
    k.bevel(shell, 0.7);
    k.outline(shell);
    k.glint(c + QPointF(-24, -18), c + QPointF(-8, -27), 2.0, 70);
    k.screw(c + QPointF(36, 14), 2.2);
}
