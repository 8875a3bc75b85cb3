// Dual Elites: a pair of open-slide pistols, one behind the other.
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
    k.part(Kit::rounded(pts({ { -9, 11 }, { -3, 8 }, { 4, 21 }, { 0, 27 }, { -7, 24 } }), 2),
        mat::steel);
    const QPainterPath frame =
        Kit::rounded(pts({ { 4, 24 }, { 126, 24 }, { 126, 33 }, { 90, 35 }, { 92, 50 }, { 98, 52 },
                         { 86, 58 }, { 54, 58 }, { 46, 50 }, { 41, 52 }, { 30, 108 }, { -5, 108 },
                         { 4, 52 }, { 0, 40 }, { -8, 30 } }),
            3);
    const QPainterPath hole = Kit::rounded(
        pts({ { 50, 35 }, { 86, 35 }, { 86, 50 }, { 82, 54 }, { 56, 54 }, { 50, 46 } }), 4);
    k.part(frame.subtracted(hole), metal);
    const QPainterPath panel =
        Kit::rounded(pts({ { 8, 56 }, { 37, 56 }, { 27, 100 }, { 0, 100 } }), 4);
    k.part(panel, mat::polymer);
    k.checker(panel, 2.6, 70);
    k.screw(at(22, 62), 1.5);
    k.part(Kit::box(dx - 8, dy + 104, 42, 6, 2), metal);
    k.trigger(at(66, 37), 13);

    // Barrel exposed by the open slide top.
    k.tube(dx + 36, dy + 140, dy + 8, 9, mat::steel);
    const QPainterPath slide =
        Kit::rounded(pts({ { 0, 3 }, { 40, 2 }, { 46, 11 }, { 118, 11 }, { 122, 3 }, { 134, 3 },
                         { 138, 6 }, { 138, 20 }, { 132, 27 }, { 0, 27 } }),
            2);
    k.part(slide, metal);
    k.serrations(dx + 7, dx + 26, dy + 9, dy + 24, 3);
    k.groove(at(44, 20), at(124, 20), 0.6);
    k.slot(Kit::box(dx + 60, dy + 12, 30, 5, 1));
    k.glint(at(50, 13), at(116, 13), 1.0, 90);
    k.part(Kit::rounded(pts({ { 4, 3 }, { 6, -2 }, { 15, -2 }, { 16, 3 } }), 1), mat::blued);
    k.frontPost(dx + 130, dy + 3, 4, 3.2);
}

} // namespace

QUORVANE_PLATE(elite, 201)
{
    pistol(k, 0, 0, mat::steel);
    pistol(k, 26, 34, mat::stainless);
}
