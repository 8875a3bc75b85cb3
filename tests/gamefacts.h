// What the game itself says of the guide's items and rules: the figures the
// descriptions are checked against (tst_facts). The program reads none of
// them; what it does read (price, team, magazine) is in model/items.h.
//
// Every figure's public source is listed in docs/game-data.md, under the
// short names these comments use: the weapon scripts (damage, interval,
// penetration, armour and range figures, running speed, accuracy keys), the
// game code and its file (the reserve and carry limits, the burst, silencer
// and scope modes, the damage rules, the grenades, what a hit does to the
// victim) and the default configuration (the night-vision key). Shotgun
// pellets pass through nothing (game code: cs_player_shared.cpp, buckshot
// has no penetration power), whatever their script says.
#pragma once

#include "model/items.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cmath>
#include <optional>

namespace gamefacts {

// A silencer screwed on with the right mouse button.
struct Silencer
{
    int damage; // per bullet with the silencer on
    std::optional<double> rangeModifier = {}; // likewise
};

// Bursts of a few rounds, the other mode of the right mouse button.
struct Burst
{
    int rounds;
    double roundInterval; // seconds between the rounds of one burst
    double burstInterval; // seconds from one burst to the next
    std::optional<int> laterDamage = {}; // of the rounds after the first, where less
};

// A telescopic sight on the right mouse button.
struct Scope
{
    int zoomLevels;
    int speed; // running speed while looking through it
    std::optional<double> interval = {}; // seconds between shots, where it changes
};

// A field the game has no value for, or whose value is not known, stays
// empty.
struct ItemFacts
{
    std::optional<int> damage = {}; // per bullet, or per pellet
    int pellets = 1; // per shot
    std::optional<double> interval = {}; // seconds from shot to shot
    std::optional<Burst> burst = {};
    std::optional<int> reserve = {}; // rounds carried besides the magazine
    QStringView ammo = {}; // guns of one calibre share one reserve
    std::optional<int> speed = {}; // running speed, units a second, while held
    std::optional<int> penetration = {}; // obstacles a bullet passes after the first
    // Share of the damage that a vest lets through is armourRatio / 2.
    std::optional<double> armourRatio = {};
    // Damage is multiplied by this for every 500 units of distance.
    std::optional<double> rangeModifier = {};
    std::optional<Silencer> silencer = {};
    std::optional<Scope> scope = {};
    int carryLimit = 1; // how many one player may hold
};

struct FactsRow
{
    QStringView id;
    ItemFacts facts;
};

// In the order of model::kItems.
// clang-format off
inline constexpr auto kFacts = std::to_array<FactsRow>({
    {u"usp",         {.damage = 34, .interval = 0.15, .reserve = 100, .ammo = u".45 ACP", .speed = 250, .penetration = 1, .armourRatio = 1.0, .rangeModifier = 0.79, .silencer = Silencer{30}}},
    {u"glock",       {.damage = 25, .interval = 0.15, .burst = Burst{3, 0.06, 0.5, 18}, .reserve = 120, .ammo = u"9 mm", .speed = 250, .penetration = 1, .armourRatio = 1.05, .rangeModifier = 0.75}},
    {u"deagle",      {.damage = 54, .interval = 0.225, .reserve = 35, .ammo = u".50 AE", .speed = 250, .penetration = 2, .armourRatio = 1.5, .rangeModifier = 0.81}},
    {u"p228",        {.damage = 40, .interval = 0.15, .reserve = 52, .ammo = u".357 SIG", .speed = 250, .penetration = 1, .armourRatio = 1.25, .rangeModifier = 0.8}},
    {u"elite",       {.damage = 45, .interval = 0.12, .reserve = 120, .ammo = u"9 mm", .speed = 250, .penetration = 1, .armourRatio = 1.05, .rangeModifier = 0.75}},
    {u"fiveseven",   {.damage = 25, .interval = 0.15, .reserve = 100, .ammo = u"5.7 mm", .speed = 250, .penetration = 1, .armourRatio = 1.5, .rangeModifier = 0.885}},
    {u"m3",          {.damage = 26, .pellets = 9, .interval = 0.88, .reserve = 32, .ammo = u"buckshot", .speed = 220, .penetration = 0, .armourRatio = 1.0, .rangeModifier = 0.70}},
    {u"xm1014",      {.damage = 22, .pellets = 6, .interval = 0.25, .reserve = 32, .ammo = u"buckshot", .speed = 240, .penetration = 0, .armourRatio = 1.0, .rangeModifier = 0.70}},
    {u"mp5navy",     {.damage = 26, .interval = 0.08, .reserve = 120, .ammo = u"9 mm", .speed = 250, .penetration = 1, .armourRatio = 1.0, .rangeModifier = 0.84}},
    {u"tmp",         {.damage = 26, .interval = 0.07, .reserve = 120, .ammo = u"9 mm", .speed = 250, .penetration = 1, .armourRatio = 1.0, .rangeModifier = 0.84}},
    {u"p90",         {.damage = 26, .interval = 0.07, .reserve = 100, .ammo = u"5.7 mm", .speed = 245, .penetration = 1, .armourRatio = 1.5, .rangeModifier = 0.84}},
    {u"mac10",       {.damage = 29, .interval = 0.075, .reserve = 100, .ammo = u".45 ACP", .speed = 250, .penetration = 1, .armourRatio = 0.95, .rangeModifier = 0.82}},
    {u"ump45",       {.damage = 30, .interval = 0.105, .reserve = 100, .ammo = u".45 ACP", .speed = 250, .penetration = 1, .armourRatio = 1.0, .rangeModifier = 0.82}},
    {u"galil",       {.damage = 30, .interval = 0.09, .reserve = 90, .ammo = u"5.56 mm", .speed = 215, .penetration = 2, .armourRatio = 1.55, .rangeModifier = 0.98}},
    {u"ak47",        {.damage = 36, .interval = 0.10, .reserve = 90, .ammo = u"7.62 mm", .speed = 221, .penetration = 2, .armourRatio = 1.55, .rangeModifier = 0.98}},
    {u"famas",       {.damage = 30, .interval = 0.09, .burst = Burst{3, 0.075, 0.55}, .reserve = 90, .ammo = u"5.56 mm", .speed = 220, .penetration = 2, .armourRatio = 1.4, .rangeModifier = 0.96}},
    {u"sg552",       {.damage = 33, .interval = 0.09, .reserve = 90, .ammo = u"5.56 mm", .speed = 235, .penetration = 2, .armourRatio = 1.4, .rangeModifier = 0.955, .scope = Scope{1, 200, 0.135}}},
    {u"m4a1",        {.damage = 33, .interval = 0.09, .reserve = 90, .ammo = u"5.56 mm", .speed = 230, .penetration = 2, .armourRatio = 1.4, .rangeModifier = 0.97, .silencer = Silencer{33, 0.95}}},
    {u"aug",         {.damage = 32, .interval = 0.09, .reserve = 90, .ammo = u"7.62 mm", .speed = 221, .penetration = 2, .armourRatio = 1.4, .rangeModifier = 0.96, .scope = Scope{1, 221, 0.135}}},
    {u"scout",       {.damage = 75, .interval = 1.25, .reserve = 90, .ammo = u"7.62 mm", .speed = 260, .penetration = 3, .armourRatio = 1.7, .rangeModifier = 0.98, .scope = Scope{2, 220}}},
    {u"awp",         {.damage = 115, .interval = 1.5, .reserve = 30, .ammo = u".338 Magnum", .speed = 210, .penetration = 3, .armourRatio = 1.95, .rangeModifier = 0.99, .scope = Scope{2, 150}}},
    {u"g3sg1",       {.damage = 80, .interval = 0.25, .reserve = 90, .ammo = u"7.62 mm", .speed = 210, .penetration = 3, .armourRatio = 1.65, .rangeModifier = 0.98, .scope = Scope{2, 150}}},
    {u"sg550",       {.damage = 70, .interval = 0.25, .reserve = 90, .ammo = u"5.56 mm", .speed = 210, .penetration = 2, .armourRatio = 1.45, .rangeModifier = 0.98, .scope = Scope{2, 150}}},
    {u"m249",        {.damage = 35, .interval = 0.08, .reserve = 200, .ammo = u"5.56 mm box", .speed = 220, .penetration = 2, .armourRatio = 1.6, .rangeModifier = 0.97}},
    {u"flashbang",   {.speed = 250, .carryLimit = 2}},
    {u"hegrenade",   {.speed = 250}},
    {u"smokegrenade",{.speed = 245}},
    {u"vest",        {}},
    {u"vesthelm",    {}},
    {u"nvgs",        {}},
    {u"defuser",     {}},
});
// clang-format on

static_assert(model::followsItems(kFacts, [](const FactsRow &row) { return row.id; }),
    "one facts row per item, in the item table's order");

// The item table's row and the facts of the item with this buy name; a name
// outside the table ends the test.
inline const model::Item &item(QStringView id)
{
    const model::Item *found = model::findItem(id);
    if (!found)
        qFatal("no item %s", qPrintable(id.toString()));
    return *found;
}

inline const ItemFacts &facts(QStringView id)
{
    return kFacts[model::rowOf(item(id))].facts;
}

// The rules of the game that the descriptions speak of.
// A player's health at every spawn (game code: game/server/player.cpp,
// CBasePlayer::Spawn).
inline constexpr int kHealth = 100;
// Money at the start and the most a player can hold (game code:
// cs_gamerules.cpp mp_startmoney, cs_player.cpp AddAccount).
inline constexpr int kStartMoney = 800;
inline constexpr int kMoneyCap = 16000;
// Seconds to defuse the bomb without and with the kit (game code:
// weapon_c4.cpp).
inline constexpr int kDefuseSeconds = 10;
inline constexpr int kDefuseWithKitSeconds = 5;
// A flashbang going off close in front of the eyes: seconds in all, and of
// them seconds of pure white (derived from the game code's formulas:
// flashbang_projectile.cpp, cs_player.cpp Blind, cs_view_scene.cpp).
inline constexpr double kFlashPointBlankSeconds = 7.1;
inline constexpr double kFlashPointBlankWhiteSeconds = 4.1;
// The HE grenade's blast: damage at its centre, and whether solid walls
// between it and a player stop it (game code: hegrenade_projectile.cpp,
// cs_gamerules.cpp RadiusDamage).
inline constexpr int kBlastDamage = 100;
inline constexpr bool kWallsStopBlast = true;
// The key the default configuration gives night vision.
inline constexpr QStringView kNightVisionKey = u"N";

// How a gun's shots spread, in the weapon scripts' tangent units (0.01 is
// about 0.57°). A shot leaves the crosshair by at most the current penalty
// plus Spread; the penalty never drops below the floor of the stance, grows
// by Fire with every shot and by Move at running speed, and its excess over
// the floor falls to a tenth in the stance's recovery time (game code:
// weapon_csbase.cpp GetInaccuracy, UpdateAccuracyPenalty;
// weapon_csbasegun.cpp CSBaseGunFire).
struct Spread
{
    double spread; // Spread: every shot, however it is fired
    double stand; // InaccuracyStand: the floor standing
    double crouch; // InaccuracyCrouch: the floor crouched
    double fire; // InaccuracyFire: added by every shot
    double move; // InaccuracyMove: added at 95 % of the gun's running speed
};

struct Accuracy
{
    QStringView id;
    Spread normal;
    // With the silencer on, in burst mode or scoped (the scripts' …Alt keys).
    std::optional<Spread> alt;
    double recoveryCrouch; // seconds, RecoveryTimeCrouch
    double recoveryStand; // seconds, RecoveryTimeStand
};

// The weapon scripts' accuracy keys, one row per gun in the item table's order.
// clang-format off
inline constexpr auto kAccuracy = std::to_array<Accuracy>({
    {u"usp", {0.00400, 0.00800, 0.00600, 0.03495, 0.01724}, Spread{0.00300, 0.00800, 0.00600, 0.02504, 0.01778}, 0.23371, 0.28045},
    {u"glock", {0.00400, 0.01000, 0.00750, 0.03167, 0.01665}, Spread{0.00400, 0.01000, 0.00750, 0.02217, 0.01665}, 0.21875, 0.26249},
    {u"deagle", {0.00400, 0.01300, 0.00975, 0.05500, 0.02070}, std::nullopt, 0.32236, 0.38683},
    {u"p228", {0.00400, 0.01100, 0.00825, 0.03318, 0.01710}, std::nullopt, 0.23026, 0.27631},
    {u"elite", {0.00400, 0.00800, 0.00600, 0.03162, 0.01778}, std::nullopt, 0.24753, 0.29703},
    {u"fiveseven", {0.00400, 0.01000, 0.00600, 0.05883, 0.01538}, std::nullopt, 0.18628, 0.22353},
    {u"m3", {0.04000, 0.01000, 0.00750, 0.04164, 0.04320}, std::nullopt, 0.29605, 0.41447},
    {u"xm1014", {0.04000, 0.01000, 0.00750, 0.03644, 0.03544}, std::nullopt, 0.32894, 0.46052},
    {u"mp5navy", {0.00100, 0.01718, 0.01289, 0.00638, 0.01785}, std::nullopt, 0.27960, 0.39144},
    {u"tmp", {0.00100, 0.02000, 0.01500, 0.01594, 0.00389}, std::nullopt, 0.15131, 0.21184},
    {u"p90", {0.00100, 0.01951, 0.01463, 0.00732, 0.01062}, std::nullopt, 0.23289, 0.32605},
    {u"mac10", {0.00100, 0.01900, 0.01425, 0.00845, 0.00620}, std::nullopt, 0.25263, 0.35368},
    {u"ump45", {0.00100, 0.01919, 0.01439, 0.01129, 0.01366}, std::nullopt, 0.21710, 0.30394},
    {u"galil", {0.00060, 0.01253, 0.00939, 0.00984, 0.10561}, std::nullopt, 0.35197, 0.49275},
    {u"ak47", {0.00060, 0.00916, 0.00687, 0.01158, 0.09222}, std::nullopt, 0.34868, 0.48815},
    {u"famas", {0.00060, 0.00549, 0.00412, 0.01186, 0.06980}, Spread{0.00060, 0.00549, 0.00412, 0.00593, 0.06980}, 0.30328, 0.42460},
    {u"m4a1", {0.00060, 0.00700, 0.00525, 0.01266, 0.06872}, Spread{0.00054, 0.00700, 0.00525, 0.01165, 0.07039}, 0.26973, 0.37762},
    {u"sg552", {0.00060, 0.00540, 0.00405, 0.01227, 0.06132}, Spread{0.00060, 0.00378, 0.00284, 0.00859, 0.06132}, 0.27631, 0.38683},
    {u"aug", {0.00060, 0.00549, 0.00412, 0.01090, 0.07268}, Spread{0.00060, 0.00385, 0.00288, 0.01090, 0.07268}, 0.30263, 0.42368},
    {u"scout", {0.00030, 0.03170, 0.02378, 0.06667, 0.19097}, Spread{0.00030, 0.00400, 0.00300, 0.06667, 0.19097}, 0.17681, 0.24753},
    {u"awp", {0.00020, 0.08080, 0.06060, 0.14000, 0.27300}, Spread{0.00020, 0.00200, 0.00150, 0.14000, 0.27300}, 0.24671, 0.34539},
    {u"g3sg1", {0.00030, 0.02580, 0.01935, 0.04989, 0.23279}, Spread{0.00030, 0.00200, 0.00150, 0.04989, 0.23279}, 0.22245, 0.31142},
    {u"sg550", {0.00030, 0.02570, 0.01928, 0.03829, 0.21864}, Spread{0.00030, 0.00200, 0.00150, 0.03829, 0.21864}, 0.20970, 0.29358},
    {u"m249", {0.00200, 0.01017, 0.00763, 0.00427, 0.10618}, std::nullopt, 0.55920, 0.78288},
});
// clang-format on

// The move term at walking speed (+speed, 52 % of the running speed), as a
// share of the full one: it starts at 34 % and is full at 95 %.
inline constexpr double kWalkingMoveShare = (0.52 - 0.34) / (0.95 - 0.34);

// The view kick of an automatic gun sprayed standing still without pulling
// the mouse: degrees up as its 2nd, 3rd, 5th, 10th and 30th round leaves
// (derived: the game code's KickBack and DecayPunchAngle simulated at 66.7
// ticks a second).
struct Kick
{
    QStringView id;
    double shot2, shot3, shot5, shot10, shot30;
};
// clang-format off
inline constexpr auto kKicks = std::to_array<Kick>({
    {u"ak47",    0.0,  0.31, 1.49, 4.64, 4.47},
    {u"m4a1",    0.0,  0.26, 1.42, 2.51, 2.56},
    {u"galil",   0.0,  0.26, 1.42, 2.51, 2.56},
    {u"famas",   0.0,  0.24, 1.37, 2.51, 2.56},
    {u"aug",     0.0,  0.24, 1.37, 2.51, 2.56},
    {u"sg552",   0.0,  0.24, 1.37, 2.98, 3.02},
    {u"m249",    0.0,  0.64, 2.52, 2.94, 3.00},
    {u"mac10",   0.10, 0.54, 1.93, 2.25, 2.31},
    {u"tmp",     0.04, 0.35, 1.46, 2.15, 2.04},
    {u"mp5navy", 0.0,  0.0,  0.0,  1.45, 1.51},
    {u"ump45",   0.0,  0.0,  0.0,  1.27, 1.47},
    {u"p90",     0.0,  0.0,  0.0,  2.46, 2.43},
});
// clang-format on
// In burst mode only the FAMAS's first round of each burst kicks
// (weapon_famas.cpp FireRemaining has no kick).
inline constexpr bool kFamasBurstKicksFirstRoundOnly = true;
// The G3SG1 kicks at least this many degrees up with every shot, on top of
// three quarters of the kick it still has (weapon_g3sg1.cpp).
inline constexpr double kG3sg1KickPerShot = 0.75;

// What a vest and a helmet cover, and what a hit does to the victim's aim
// (game code: cs_player.cpp IsArmored, TraceAttack).
enum class HitGroup { Head, Chest, Stomach, Arm, Leg };
inline constexpr auto kHitGroups = std::to_array(
    { HitGroup::Head, HitGroup::Chest, HitGroup::Stomach, HitGroup::Arm, HitGroup::Leg });
inline constexpr int kHeadMultiplier = 4;
inline constexpr double kStomachMultiplier = 1.25;
inline constexpr double kLegMultiplier = 0.75;
constexpr double multiplier(HitGroup group)
{
    switch (group) {
    case HitGroup::Head:
        return kHeadMultiplier;
    case HitGroup::Stomach:
        return kStomachMultiplier;
    case HitGroup::Leg:
        return kLegMultiplier;
    case HitGroup::Chest:
    case HitGroup::Arm:
        break;
    }
    return 1;
}
constexpr bool armoured(HitGroup group, bool helmet)
{
    return group == HitGroup::Head ? helmet : group != HitGroup::Leg;
}
// A hit throws the victim's view up on the head without a helmet, on the
// chest or stomach while the armour is 0, and nowhere else.
constexpr bool throwsAim(HitGroup group, int armour, bool helmet)
{
    if (group == HitGroup::Head)
        return !helmet;
    return (group == HitGroup::Chest || group == HitGroup::Stomach) && armour == 0;
}
enum class Armour { None, Vest, VestAndHelmet };

// Health one bullet (or pellet) takes: its damage falls by the range
// modifier for every 500 units, is multiplied by the hit group's factor and,
// where the armour covers the group, cut to the weapon's share,
// armourRatio / 2; the game keeps whole points (cs_player_shared.cpp
// FireBullet; cs_player.cpp TraceAttack, OnTakeDamage).
inline int hit(QStringView id, HitGroup group, Armour armour, double distance = 0,
    std::optional<int> bulletDamage = {})
{
    const ItemFacts &f = facts(id);
    double health = bulletDamage.value_or(*f.damage) * std::pow(*f.rangeModifier, distance / 500)
        * multiplier(group);
    if (armour != Armour::None && armoured(group, armour == Armour::VestAndHelmet))
        health *= *f.armourRatio / 2;
    return int(health);
}
inline bool kills(int health)
{
    return health >= kHealth;
}

// Distances in the game's units that the guide's words mean: «вблизи»
// (close), «на средней дистанции» (middle) and the far end of «куда бы вы ни
// попали» (far). The guide's own reading of its words, not a figure of the
// game.
inline constexpr double kClose = 500;
inline constexpr double kMiddle = 1000;
inline constexpr double kFar = 3000;

// Every hit slows the victim: to 0.65 of the speed for a standing body hit
// by a rifle, shotgun or sniper rifle, to 0.5 for every other (cs_player.cpp
// OnTakeDamage).
inline constexpr double kSlowdownLargeFlinch = 0.65;
inline constexpr double kSlowdownOther = 0.5;

// A vest sets the armour to 100, and a damaged one can be bought again; a
// full one is not sold again, and a helmet over it costs $350 (cs_player.cpp
// AttemptToBuyVest, AttemptToBuyAssaultSuit).
inline constexpr int kFullArmour = 100;
inline constexpr bool kDamagedVestSoldAgain = true;
inline constexpr bool kFullVestNotSold = true;
inline constexpr int kHelmetOverFullVestPrice = 350;
// A gun the player already holds is not bought again and costs nothing; an
// item of the other team is refused without charge (cs_player.cpp
// HandleCommand_Buy_Internal).
inline constexpr bool kOwnedWeaponNotCharged = true;
inline constexpr bool kOtherTeamRefusedFree = true;

// How thick an obstacle a calibre's bullet passes (power × the material's
// factor), and the share of the damage it keeps after wood and after
// concrete (cs_player_shared.cpp GetBulletTypeParameters,
// GetMaterialParameters).
struct Calibre
{
    QStringView id; // as ItemFacts::ammo names it
    int power;
};
inline constexpr auto kCalibres = std::to_array<Calibre>({
    { u".50 AE", 30 },
    { u"7.62 mm", 39 },
    { u"5.56 mm", 35 },
    { u"5.56 mm box", 35 },
    { u".338 Magnum", 45 },
    { u"9 mm", 21 },
    { u"buckshot", 0 },
    { u".45 ACP", 15 },
    { u".357 SIG", 25 },
    { u"5.7 mm", 30 },
});
inline constexpr double kWoodDamageKept = 0.6;
inline constexpr double kConcreteDamageKept = 0.25;

// The silencers: a quieter shot, and on the USP and the TMP (always silenced)
// no muzzle flash (weapon_usp.cpp, weapon_m4a1.cpp, weapon_tmp.cpp).
inline constexpr bool kSilencerQuieter = true;
inline constexpr bool kUspSilencerHidesFlash = true;
inline constexpr bool kTmpAlwaysSilenced = true;

// The pistol each team spawns with (cs_player.cpp GiveDefaultItems).
inline constexpr QStringView kCounterTerroristPistol = u"usp";
inline constexpr QStringView kTerroristPistol = u"glock";

// Ammunition costs nothing, and a bought gun comes with a full magazine and
// a full reserve (cs_gamerules.cpp AddAmmoCost; cs_player.cpp
// StockPlayerAmmo).
inline constexpr int kAmmunitionCost = 0;
inline constexpr bool kBoughtGunComesFull = true;

// The HE grenade goes off this long after the throw, wherever it is, and
// its damage falls with distance as exp(-d² / (2σ²)), σ a third of the
// radius (hegrenade_projectile.cpp, cs_gamerules.cpp RadiusDamage).
inline constexpr double kHeFuseSeconds = 1.5;
inline constexpr bool kHeFuseRunsFromTheThrow = true;
inline constexpr int kBlastRadius = 350;

// The flashbang blinds everyone in sight of it, the thrower too; turned
// away, the white never goes beyond 200 of 255 (flashbang_projectile.cpp,
// cs_player.cpp Blind).
inline constexpr bool kFlashBlindsThrower = true;
inline constexpr int kFlashTurnedAwayAlpha = 200;

// The smoke cloud stands full this long and is gone by the second figure
// (smokegrenade_projectile.cpp SetFadeTime); planting the bomb takes
// kPlantSeconds (weapon_c4.cpp).
inline constexpr int kSmokeFullSeconds = 15;
inline constexpr int kSmokeGoneSeconds = 20;
inline constexpr int kPlantSeconds = 3;

} // namespace gamefacts
