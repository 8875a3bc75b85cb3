// Dual Elites: a matched pair of open-slide pistols lying head to tail, one over the other,
// so both show whole: two grips, two trigger guards. The barrel shows through the cut-away top of
// each slide; a ring hammer, the safety on the back of the slide and a rounded trigger guard with a
// squared front. Drawn in millimetres.
#include "catalog.h"

namespace {

void pistol(Kit &k, double dx, double dy, const Material &metal)
{
    auto at = [dx, dy](double x, double y) { return QPointF(x + dx, y + dy); };
    auto pts = [&at](std::initializer_list<QPointF> list) {
        Pts out;
        for (QPointF q : list)
            out.push_back(at(q.x(), q.y()));
        return out;
    };
    k.hammer(at(0, 30), 22, true);
    const QPainterPath frame =
        Kit::rounded(pts({ { 2, 30 }, { 164, 30 }, { 166, 36 }, { 162, 42 }, { 118, 42 },
                         { 119, 62 }, { 114, 70 }, { 76, 70 }, { 62, 58 }, { 58, 76 }, { 48, 110 },
                         { -16, 110 }, { -4, 78 }, { 6, 50 }, { -2, 40 }, { -6, 34 } }),
            4);
    const QPainterPath hole = Kit::rounded(
        pts({ { 68, 42 }, { 112, 42 }, { 112, 60 }, { 108, 65 }, { 78, 65 }, { 66, 54 } }), 5);
    k.part(frame.subtracted(hole), metal);
    k.checkered(
        Kit::rounded(pts({ { 10, 56 }, { 56, 56 }, { 42, 104 }, { -8, 104 } }), 5), mat::polymer);
    k.screw(at(44, 62), 2);
    k.part(Kit::box(dx - 20, dy + 106, 70, 7, 2), metal);
    k.trigger(at(88, 44), 17);

    // Barrel exposed by the open slide top.
    k.tube(dx + 44, dx + 198, dy + 8, 12, mat::steel);
    const QPainterPath slide =
        Kit::rounded(pts({ { 0, 3 }, { 44, 2 }, { 52, 14 }, { 172, 14 }, { 180, 3 }, { 194, 3 },
                         { 200, 7 }, { 200, 23 }, { 194, 30 }, { 0, 30 } }),
            2);
    k.part(slide, metal);
    k.serrations(dx + 26, dx + 44, dy + 16, dy + 27, 3);
    k.groove(at(50, 22), at(192, 22), 0.5);
    k.glint(at(56, 16), at(170, 16), 1.0, 90);
    k.lever(at(12, 14), at(28, 12), 5, mat::blued); // safety on the slide
    k.rearSight(dx + 2, dx + 16, dy + 3, 5);
    k.frontPost(dx + 192, dy + 3, 4, 3.5);
}

} // namespace

QUORVANE_PLATE(elite, 201, sizing::pistolPair(226))
{
    // A matched pair lying head to tail: the upper pistol faces left and lies on top of the
    // lower one, its grip over the lower one's muzzle, so each shows its grip and its guard
    // and the pair reads as two pistols at once.
    const Material shadowed{ QColor(0x8c, 0x90, 0x94), QColor(0x5e, 0x62, 0x66),
        QColor(0x30, 0x33, 0x36), QColor(0xb0, 0xb4, 0xb8) };
    pistol(k, 0, 0, shadowed);
    k.p.save();
    k.p.translate(184, -64);
    k.p.scale(-1, 1);
    // Its soft shadow on the lower pistol.
    k.castShadow({ 0, 118 }, { 58, 118 }, 8);
    pistol(k, 0, 0, mat::stainless);
    k.p.restore();
}
