// M249: belt-fed machine gun with the ammunition box under the receiver, feed cover,
// carrying handle over the barrel and a folding bipod.
#include "catalog.h"

QUORVANE_PLATE(m249, 208, sizing::span())
{
    k.tube(150, 240, 33, 7.5);
    k.flashHider(236, 250, 33, 9);
    k.tube(180, 222, 42, 5);
    k.frontPost(230, 29.5, 9, 4);
    k.bipodLeg({ 214, 44 }, { 198, 92 }, 3.2);
    k.bipodLeg({ 218, 44 }, { 236, 92 }, 3.2);
    k.part(Kit::box(208, 38, 14, 8, 2), mat::blued);

    const QPainterPath stock = Kit::rounded(
        { { 0, 14 }, { 8, 12 }, { 58, 20 }, { 58, 42 }, { 40, 46 }, { 8, 62 }, { 0, 62 } }, 3);
    k.part(stock, mat::polymer);
    k.part(Kit::box(-4, 12, 6, 51, 2), mat::rubber);
    k.groove({ 10, 24 }, { 54, 28 }, 0.5);

    const QPainterPath grip =
        Kit::rounded({ { 64, 44 }, { 80, 44 }, { 76, 82 }, { 68, 86 }, { 56, 84 } }, 3);
    k.part(grip, mat::polymer);
    k.checker(Kit::poly({ { 65, 52 }, { 77, 52 }, { 73, 78 }, { 60, 78 } }), 2.6, 60);
    k.guard(Kit::rounded({ { 76, 44 }, { 100, 44 }, { 98, 58 }, { 80, 58 } }, 3),
        Kit::rounded({ { 79, 45 }, { 96, 45 }, { 95, 55 }, { 82, 55 } }, 3), mat::blued);
    k.trigger({ 88, 46 }, 8);

    // Ammunition box clipped under the receiver; the belt runs up out of it into the feed
    // tray on the near side.
    const QPainterPath boxPath =
        Kit::rounded({ { 102, 44 }, { 150, 44 }, { 150, 90 }, { 102, 90 } }, 3);
    k.part(boxPath, mat::olive);
    k.p.save();
    k.p.setClipPath(boxPath);
    k.p.fillRect(QRectF(102, 44, 48, 46), QBrush(QColor(0, 0, 0, 28), Qt::BDiagPattern));
    k.p.restore();
    k.groove({ 104, 52 }, { 148, 52 }, 0.7);
    k.groove({ 104, 84 }, { 148, 84 }, 0.5);
    k.part(Kit::box(120, 60, 12, 16, 2), mat::blued);
    const QPainterPath receiver = Kit::rounded(
        { { 56, 22 }, { 60, 16 }, { 150, 16 }, { 152, 22 }, { 152, 46 }, { 56, 46 } }, 2.5);
    k.part(receiver, mat::blued);
    k.groove({ 60, 36 }, { 150, 36 }, 0.6);
    k.part(Kit::rounded({ { 82, 16 }, { 84, 9 }, { 140, 9 }, { 146, 16 } }, 2), mat::blued);
    for (double x = 92; x <= 132; x += 6)
        k.groove({ x, 10 }, { x, 15 }, 0.6);
    k.part(Kit::rounded({ { 62, 16 }, { 64, 9 }, { 74, 9 }, { 76, 16 } }, 1.5), mat::blued);
    k.screw({ 64, 42 }, 1.5);
    // Belt links climbing from the box into the feed tray.
    k.slot(Kit::box(124, 24, 22, 10, 1.5));
    for (int i = 0; i < 5; ++i) {
        const double x = 106 + i * 4.2, y = 44 - i * 3.2;
        k.part(Kit::rounded({ { x, y }, { x + 3, y }, { x + 3, y + 9 }, { x, y + 9 } }, 1),
            mat::brass, Shade::Upright);
    }

    const QPainterPath hand =
        Kit::rounded({ { 150, 24 }, { 186, 26 }, { 188, 42 }, { 150, 48 } }, 3);
    k.part(hand, mat::polymer);
    for (double x = 158; x <= 180; x += 6)
        k.groove({ x, 29 }, { x, 44 }, 0.6);
    // Carrying handle over the barrel.
    k.part(Kit::rounded({ { 160, 24 }, { 164, 8 }, { 196, 8 }, { 198, 14 }, { 190, 14 },
                            { 168, 16 }, { 166, 24 } },
               2),
        mat::polymer);
}
