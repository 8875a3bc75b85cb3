// What the game itself says of the guide's items and rules: the figures the
// descriptions are checked against (tst_facts). The program reads none of
// them; what it does read (price, team, magazine) is in model/items.h.
//
// Every figure's public source is listed in docs/game-data.md: the game's
// weapon scripts (price, team, damage, interval, magazine, penetration,
// armour and range figures; the running speed and the spreads with and
// without a silencer), its server code (the reserve, the carry limits, the
// burst, silencer and scope modes, the running speed while scoped) and a
// port's ammunition constants for the same limits. Shotgun pellets pass
// through nothing (buckshot has no penetration power in the server code),
// whatever their script says.
#pragma once

#include "model/items.h"

#include <QStringView>

#include <array>
#include <optional>

namespace gamefacts {

// A silencer screwed on with the right mouse button.
struct Silencer
{
    int damage; // per bullet with the silencer on
    std::optional<double> rangeModifier = {}; // likewise
    double spread; // of a shot without the silencer, and with it
    double silencedSpread;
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
    {u"usp",         {.damage = 34, .interval = 0.15, .reserve = 100, .ammo = u".45 ACP", .speed = 250, .penetration = 1, .armourRatio = 1.0, .rangeModifier = 0.79, .silencer = Silencer{30, std::nullopt, 0.004, 0.003}}},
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
    {u"m4a1",        {.damage = 33, .interval = 0.09, .reserve = 90, .ammo = u"5.56 mm", .speed = 230, .penetration = 2, .armourRatio = 1.4, .rangeModifier = 0.97, .silencer = Silencer{33, 0.95, 0.0006, 0.00054}}},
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

// The rules of the game that the descriptions speak of.
// A player's health at every spawn: the server's CBasePlayer::Spawn sets it.
inline constexpr int kHealth = 100;
inline constexpr int kStartMoney = 800; // mp_startmoney
inline constexpr int kMoneyCap = 16000;
inline constexpr int kHeadMultiplier = 4; // a head hit; legs 0.75, stomach 1.25
inline constexpr double kLegMultiplier = 0.75;
inline constexpr double kStomachMultiplier = 1.25;
inline constexpr int kDefuseSeconds = 10;
inline constexpr int kDefuseWithKitSeconds = 5;
// A flashbang going off close in front of the eyes: seconds in all, and of
// them seconds of pure white (derived from the server and client formulas).
inline constexpr double kFlashPointBlankSeconds = 7.1;
inline constexpr double kFlashPointBlankWhiteSeconds = 4.1;
// The HE grenade's blast: damage at its centre, and whether solid walls
// between it and a player stop it.
inline constexpr int kBlastDamage = 100;
inline constexpr bool kWallsStopBlast = true;
// The key the game's default configuration gives night vision.
inline constexpr QStringView kNightVisionKey = u"N";

} // namespace gamefacts
