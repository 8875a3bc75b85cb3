// TMP: small boxy machine pistol with a vertical foregrip, magazine in the pistol grip,
// railed top, and the suppressor it always carries in the game (weapon_tmp.cpp: IsSilenced()
// is always true), a long, fat tube screwed onto the muzzle. The body is drawn in units of
// 1.6 mm; the suppressor makes the whole about 420 mm long.
#include "catalog.h"

QUORVANE_PLATE(tmp, 261, sizing::machinePistol(420))
{
    k.silencer(164, 260, 27, 22);
    // Magazine running down through the grip.
    k.straightMag({ 44, 60 }, { 60, 60 }, 62, -9, mat::blued);

    const QPainterPath body = Kit::rounded(
        {
            { 20, 14 },
            { 150, 14 },
            { 158, 18 },
            { 168, 20 },
            { 168, 34 },
            { 150, 38 },
            { 130, 40 },
            { 132, 44 },
            { 138, 46 },
            { 136, 82 },
            { 126, 84 },
            { 120, 52 },
            { 104, 64 },
            { 64, 64 },
            { 58, 98 },
            { 42, 98 },
            { 40, 46 },
            { 18, 40 },
            { 14, 26 },
        },
        3);
    const QPainterPath hole =
        Kit::rounded({ { 62, 42 }, { 116, 42 }, { 104, 56 }, { 68, 56 }, { 62, 50 } }, 4);
    k.part(body.subtracted(hole), mat::polymer);
    k.trigger({ 78, 43 }, 11);
    k.checker(Kit::poly({ { 124, 48 }, { 134, 48 }, { 133, 78 }, { 127, 78 } }), 2.4, 60);
    k.checker(Kit::poly({ { 44, 66 }, { 58, 66 }, { 57, 94 }, { 44, 94 } }), 2.4, 60);
    k.groove({ 22, 30 }, { 150, 30 }, 0.6);
    k.slot(Kit::box(98, 18, 26, 8, 1.5));
    k.part(Kit::rounded({ { 30, 26 }, { 40, 22 }, { 44, 26 }, { 34, 30 } }, 1), mat::steel);
    k.rail(34, 150, 8, 6);
    // Sling loop at the back.
    k.part(Kit::rounded({ { 6, 18 }, { 18, 18 }, { 18, 36 }, { 6, 36 } }, 4)
               .subtracted(Kit::rounded({ { 10, 22 }, { 18, 22 }, { 18, 32 }, { 10, 32 } }, 2)),
        mat::blued);
    k.frontPost(160, 20, 6, 4);
}
