// M249: belt-fed machine gun with the ammunition box under the receiver, feed cover,
// the carrying handle clamped to the barrel ahead of the receiver, and a folding bipod.
#include "catalog.h"

QUORVANE_PLATE(m249, 208, sizing::span())
{
    k.tube(150, 240, 33, 9);
    k.flashHider(236, 250, 33, 9);
    k.tube(180, 222, 42, 5);
    k.frontPost(230, 29.5, 9, 4);
    k.bipodLeg({ 214, 44 }, { 196, 98 }, 3.6);
    k.bipodLeg({ 218, 44 }, { 238, 98 }, 3.6);
    k.part(Kit::box(208, 38, 14, 8, 2), mat::blued);

    const QPainterPath stock = Kit::rounded(
        { { 0, 10 }, { 8, 8 }, { 58, 18 }, { 58, 44 }, { 40, 48 }, { 8, 68 }, { 0, 68 } }, 3.5);
    k.part(stock, mat::polymer);
    k.part(Kit::box(-4, 8, 6, 61, 2), mat::rubber);
    k.groove({ 10, 24 }, { 54, 28 }, 0.5);

    const QPainterPath grip =
        Kit::rounded({ { 63, 46 }, { 81, 46 }, { 76, 88 }, { 68, 92 }, { 54, 90 } }, 3.5);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 65, 54 }, { 78, 54 }, { 73, 84 }, { 59, 84 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 76, 44 }, { 100, 44 }, { 98, 58 }, { 80, 58 } }, 3),
        Kit::rounded({ { 79, 45 }, { 96, 45 }, { 95, 55 }, { 82, 55 } }, 3), mat::blued);
    k.trigger({ 88, 46 }, 8);

    // Ammunition box clipped under the receiver; the belt runs up out of it into the feed
    // tray on the near side.
    const QPainterPath boxPath =
        Kit::rounded({ { 100, 44 }, { 152, 44 }, { 152, 98 }, { 100, 98 } }, 3);
    k.part(boxPath, mat::olive);
    k.p.save();
    k.p.setClipPath(boxPath);
    k.p.fillRect(QRectF(100, 44, 52, 54), QBrush(QColor(0, 0, 0, 28), Qt::BDiagPattern));
    k.p.restore();
    k.groove({ 102, 52 }, { 150, 52 }, 0.7);
    k.groove({ 102, 92 }, { 150, 92 }, 0.5);
    k.part(Kit::box(120, 62, 14, 20, 2), mat::blued);
    const QPainterPath receiver = Kit::rounded(
        { { 56, 20 }, { 60, 14 }, { 150, 14 }, { 152, 20 }, { 152, 48 }, { 56, 48 } }, 2.5);
    k.part(receiver, mat::blued);
    k.groove({ 60, 36 }, { 150, 36 }, 0.6);
    k.part(Kit::rounded({ { 82, 14 }, { 84, 6 }, { 140, 6 }, { 146, 14 } }, 2), mat::blued);
    for (double x = 92; x <= 132; x += 6)
        k.groove({ x, 7 }, { x, 13 }, 0.6);
    k.part(Kit::rounded({ { 62, 14 }, { 64, 7 }, { 74, 7 }, { 76, 14 } }, 1.5), mat::blued);
    k.screw({ 64, 42 }, 1.5);
    // Belt links climbing from the box into the feed tray.
    k.slot(Kit::box(124, 24, 22, 10, 1.5));
    for (int i = 0; i < 5; ++i) {
        const double x = 106 + i * 4.2, y = 44 - i * 3.2;
        k.part(Kit::rounded({ { x, y }, { x + 3, y }, { x + 3, y + 9 }, { x, y + 9 } }, 1),
            mat::brass, Shade::Upright);
    }

    const QPainterPath hand =
        Kit::rounded({ { 150, 22 }, { 188, 24 }, { 190, 44 }, { 150, 50 } }, 3);
    k.part(hand, mat::polymer);
    for (double x = 158; x <= 180; x += 6)
        k.groove({ x, 29 }, { x, 44 }, 0.6);
    // Carrying handle, clamped round the barrel just ahead of the receiver: the clamp wraps
    // the top of the handguard, and the handle's arm rises from it and runs forward.
    const QPainterPath handle =
        Kit::rounded({ { 152, 22 }, { 154, 12 }, { 160, 3 }, { 198, 3 }, { 201, 8 }, { 196, 11 },
                         { 168, 11 }, { 164, 22 } },
            2.5);
    k.part(handle, mat::polymer);
    k.groove({ 170, 5.5 }, { 194, 5.5 }, 0.5);
    k.part(Kit::rounded({ { 148, 18 }, { 170, 18 }, { 170, 28 }, { 148, 28 } }, 2), mat::blued);
    k.screw({ 159, 23 }, 1.8);
}
