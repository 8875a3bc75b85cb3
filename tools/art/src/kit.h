// Drawing kit for the guide's item plates: materials, shading and the shared gun parts
// (barrels, slides, grips, magazines, scopes...) every picture is composed from.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

using Pts = std::vector<QPointF>;

struct Material
{
    QColor hi; // lit top edge
    QColor mid; // body colour
    QColor lo; // shadowed underside
    QColor specular; // the bright streak of a reflection
};

namespace mat {
extern const Material blued; // dark blued steel
extern const Material blackSteel; // matte black nitrided steel
extern const Material steel; // machined grey steel
extern const Material stainless; // bright polished steel
extern const Material polymer; // black polymer
extern const Material polymerGrey; // charcoal polymer
extern const Material wood; // oiled walnut
extern const Material olive; // olive drab polymer/paint
extern const Material odGreen; // sniper green furniture
extern const Material tan; // sand polymer
extern const Material brass;
extern const Material rubber;
extern const Material fabric; // black ballistic nylon
extern const Material fabricOlive;
extern const Material glassSmoke; // translucent magazine
} // namespace mat

enum class Shade {
    Flat, // lit from above, darkening downwards
    Tube, // horizontal cylinder with a specular band
    Upright, // vertical cylinder, lit from the left
    Dome, // sphere-ish, radial light from upper left
};

class Kit
{
public:
    Kit(QPainter &painter, double unitsPerPixel);

    QPainter &p;
    double px; // model units per output pixel

    // Path helpers.
    static QPainterPath poly(const Pts &pts);
    static QPainterPath rounded(const Pts &pts, double radius);
    static QPainterPath box(double x, double y, double w, double h, double r = 0);
    static QPainterPath ellipse(QPointF c, double rx, double ry);

    // Fill a part with its material, bevel its edges and outline it.
    void part(const QPainterPath &path, const Material &m, Shade shade = Shade::Flat);
    void fill(const QPainterPath &path, const Material &m, Shade shade = Shade::Flat);
    void bevel(const QPainterPath &path, double strength = 1.0);
    void outline(const QPainterPath &path, double widthPx = 1.0);

    // Surface details.
    void groove(QPointF a, QPointF b, double alpha = 1.0); // engraved line
    void ridge(QPointF a, QPointF b, double alpha = 1.0); // raised line
    void slot(const QPainterPath &path); // dark recess (port, vent, window)
    void hole(QPointF c, double r);
    void screw(QPointF c, double r);
    void glint(QPointF a, QPointF b, double widthPx = 1.2, int alpha = 110);
    void serrations(double x0, double x1, double y0, double y1, double step);
    void checker(const QPainterPath &area, double step, int alpha = 60);
    void grain(const QPainterPath &area, int seed);
    void canvas(const QPainterPath &area, double step); // plain weave of a fabric
    void stipple(const QPainterPath &area, int seed, int alpha = 40); // moulded polymer texture
    void facet(const QPainterPath &band, double strength = 1.0); // lit chamfer along a top edge
    void checkered(const QPainterPath &panel, const Material &m, double step = 2.6);
    void castShadow(QPointF a, QPointF b, double thickness); // soft shadow of a loose part

    // Shared gun parts. Guns face right; x grows towards the muzzle.
    void tube(double x0, double x1, double yc, double d, const Material &m = mat::blued);
    void threaded(double x0, double x1, double yc, double d); // silencer-ready muzzle
    void silencer(double x0, double x1, double yc, double d);
    void muzzleBrake(double x0, double x1, double yc, double d);
    void flashHider(double x0, double x1, double yc, double d);
    // Riflescope; turret scales the elevation and windage knobs.
    void scope(double x0, double x1, double yc, double d, double bellFront, double bellRear,
        const Material &m = mat::blued, double turret = 1.0);
    // One-piece mount that clamps onto the receiver: a base with two saddles and two knobs.
    void clampMount(double x0, double x1, double yTube, double d, double yBase);
    void scopeRing(double x, double yTube, double d, double yBase, double w = 7);
    void rail(double x0, double x1, double yTop, double h = 4.5);
    void trigger(QPointF pivot, double len, bool safetyBlade = false);
    void hammer(QPointF pivot, double h, bool ring); // spur leaning back from its pivot
    void lever(QPointF pivot, QPointF tip, double w, const Material &m = mat::blued);
    void rearSight(double x0, double x1, double yBase, double h, const Material &m = mat::blued);
    void guard(const QPainterPath &outer, const QPainterPath &inner, const Material &m);
    void curvedMag(QPointF topRear, QPointF topFront, double length, double bend, const Material &m,
        int ribs = 0);
    void straightMag(QPointF topRear, QPointF topFront, double length, double lean,
        const Material &m, int ribs = 0);
    // The housing a magazine sits in: a collar `depth` deep around the magazine whose top
    // runs from topRear to topFront, leaning like it, shading the magazine below its lip.
    void magWell(QPointF topRear, QPointF topFront, double depth, double lean, const Material &m);
    void bipodLeg(QPointF top, QPointF foot, double w);
    // Bipod with its legs folded forward along the underside, hinged at x0.
    void foldedBipod(double x0, double x1, double y, double w);
    void frontPost(double x, double yBase, double h, double w = 3);
    void swivel(QPointF anchor, double r); // stud on the underside at anchor, loop below

    // Equipment parts, seen at three-quarter view.
    void can(double cx, double top, double r, double h, const Material &m); // upright cylinder
    // Head, spoon and pin ring; without `spoon` the item draws a spoon of its own shape.
    void grenadeFuse(double cx, double top, bool spoonRight = true, bool spoon = true);
    void vest(QPointF origin, double s); // armour vest, origin = neck centre
};
