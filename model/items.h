// The 31 items of the guide, one row each, keyed by the game's buy name
// ("ak47"): where the item stands, what it is called, how it is chosen, what
// the summary column says of it and what the bind line buys. Everything else
// that concerns an item (its picture, its text, the control beside it) is
// found by that name.
#pragma once

#include "purchase.h"

#include <QStringView>

#include <array>
#include <optional>

namespace model {

// The sections in the order of their buttons.
enum class Section { Pistols, Weapons, Grenades, Armor, Equipment };

// One of a group (a pistol, a primary weapon, an armour), or ticked on its own.
enum class Choice { OneOfGroup, Ticked };

// Who may buy an item: the game refuses it to the other team.
enum class Team { Both, CounterTerrorists, Terrorists };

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

// What the game itself says of an item. A field the game has no value for,
// or whose value is not known, stays empty.
//
// Sources, by their tags in the game-facts sheet: the game's weapon scripts
// (S1 and S2 agree on price, team, damage, interval, magazine, penetration,
// armour and range figures; the running speed and the spreads with and
// without a silencer are S1's), its server code (S3: the reserve, the carry
// limits, the burst, silencer and scope modes, the running speed while
// scoped) and the same limits as the port's ammunition constants give them
// (S5). Shotgun pellets pass through nothing (S3: buckshot has no
// penetration power), whatever their script says.
struct ItemFacts
{
    int price; // dollars
    Team team;
    std::optional<int> damage = {}; // per bullet, or per pellet
    int pellets = 1; // per shot
    std::optional<double> interval = {}; // seconds from shot to shot
    std::optional<Burst> burst = {};
    std::optional<int> magazine = {}; // rounds; both magazines of a pair of pistols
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

struct Item
{
    QStringView id; // the game's buy name; "buy <id>;" buys one
    Section section;
    QStringView name; // as the page shows it
    Choice choice;
    QString PurchaseSelection::*slot;
    SummaryLine line;
    QStringView caption; // the summary line while the item is chosen
    // Grenades also write the summary's grenade header when ticked.
    bool writesGrenadeHeader;
    int pictureWidth; // pixels; every picture is kPictureHeight high
    // The description the page shows: its length in characters (each
    // paragraph break counted as CR LF, two characters) and paragraphs.
    int descriptionLength;
    int paragraphs;
    ItemFacts facts;
};

inline constexpr int kPictureHeight = 162;

// The rules of the game that the descriptions speak of (S3).
namespace game {
// A player's health at every spawn. Not in the code read for the rest; a
// CS:S server community's page says players have "100 HP by default"
// (https://www.unloze.com/members/pantcake.13265/recent-content).
inline constexpr int kHealth = 100;
inline constexpr int kStartMoney = 800; // mp_startmoney
inline constexpr int kMoneyCap = 16000;
inline constexpr int kHeadMultiplier = 4; // a head hit; legs 0.75, stomach 1.25
inline constexpr double kLegMultiplier = 0.75;
inline constexpr double kStomachMultiplier = 1.25;
inline constexpr int kDefuseSeconds = 10;
inline constexpr int kDefuseWithKitSeconds = 5;
// A flashbang going off close in front of the eyes: seconds in all, and of
// them seconds of pure white (derived from the code's formulas).
inline constexpr double kFlashPointBlankSeconds = 7.1;
inline constexpr double kFlashPointBlankWhiteSeconds = 4.1;
// The HE grenade's blast: damage at its centre and the radius it reaches, in
// units, and whether solid walls between it and a player stop it.
inline constexpr int kBlastDamage = 100;
inline constexpr int kBlastRadius = 350;
inline constexpr double kBlastArmourRatio = 1.475;
inline constexpr bool kWallsStopBlast = true;
inline constexpr int kSmokeFullSeconds = 15;
// The key the game's default configuration gives night vision (S8a, S8b).
inline constexpr QStringView kNightVisionKey = u"N";
} // namespace game

// Top to bottom on each page, pages in section order. The names and
// captions are the program's own and stay exactly as written, with the two
// slips that belong to them (marked below).
// clang-format off
inline constexpr auto kItems = std::to_array<Item>({
    // "UPS" for "USP" is the caption as the program has always written it.
    {u"usp",          Section::Pistols,   u"KM .45 Tactical",           Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - UPS Tactical",      false, 261, 339, 1, {.price = 500,  .team = Team::Both, .damage = 34, .interval = 0.15, .magazine = 12, .reserve = 100, .ammo = u".45 ACP", .speed = 250, .penetration = 1, .armourRatio = 1.0, .rangeModifier = 0.79, .silencer = Silencer{30, std::nullopt, 0.004, 0.003}}},
    {u"glock",        Section::Pistols,   u"9x19mm Sidearm",            Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - Glock 9x19mm",      false, 238, 350, 3, {.price = 400,  .team = Team::Both, .damage = 25, .interval = 0.15, .burst = Burst{3, 0.06, 0.5, 18}, .magazine = 20, .reserve = 120, .ammo = u"9 mm", .speed = 250, .penetration = 1, .armourRatio = 1.05, .rangeModifier = 0.75}},
    {u"deagle",       Section::Pistols,   u"Night Hawk .50C",           Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - Desert Eagle",      false, 271, 683, 3, {.price = 650,  .team = Team::Both, .damage = 54, .interval = 0.225, .magazine = 7, .reserve = 35, .ammo = u".50 AE", .speed = 250, .penetration = 2, .armourRatio = 1.5, .rangeModifier = 0.81}},
    {u"p228",         Section::Pistols,   u"228 Compact",               Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - p228 Compact",      false, 227, 145, 1, {.price = 600,  .team = Team::Both, .damage = 40, .interval = 0.15, .magazine = 13, .reserve = 52, .ammo = u".357 SIG", .speed = 250, .penetration = 1, .armourRatio = 1.25, .rangeModifier = 0.8}},
    {u"elite",        Section::Pistols,   u".40 Dual Elites",           Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - Dual Elites",       false, 201, 423, 2, {.price = 800,  .team = Team::Terrorists, .damage = 45, .interval = 0.12, .magazine = 30, .reserve = 120, .ammo = u"9 mm", .speed = 250, .penetration = 1, .armourRatio = 1.05, .rangeModifier = 0.75}},
    // The doubled slash in "ES Five//Seven" is the name as the page shows it.
    {u"fiveseven",    Section::Pistols,   u"ES Five//Seven",            Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - ES Five/Seven",     false, 225, 161, 1, {.price = 750,  .team = Team::CounterTerrorists, .damage = 25, .interval = 0.15, .magazine = 20, .reserve = 100, .ammo = u"5.7 mm", .speed = 250, .penetration = 1, .armourRatio = 1.5, .rangeModifier = 0.885}},
    {u"m3",           Section::Weapons,   u"Leone 12 Gauge Super",      Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - M3 Super90",        false, 261, 302, 2, {.price = 1700, .team = Team::Both, .damage = 26, .pellets = 9, .interval = 0.88, .magazine = 8, .reserve = 32, .ammo = u"buckshot", .speed = 220, .penetration = 0, .armourRatio = 1.0, .rangeModifier = 0.70}},
    {u"xm1014",       Section::Weapons,   u"Leone YG1265 Auto Shotgun", Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - XM 1014",           false, 261, 448, 3, {.price = 3000, .team = Team::Both, .damage = 22, .pellets = 6, .interval = 0.25, .magazine = 7, .reserve = 32, .ammo = u"buckshot", .speed = 240, .penetration = 0, .armourRatio = 1.0, .rangeModifier = 0.70}},
    {u"mp5navy",      Section::Weapons,   u"KM Sub-Machine Gun",        Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - MP5-Navy",          false, 261, 535, 4, {.price = 1500, .team = Team::Both, .damage = 26, .interval = 0.08, .magazine = 30, .reserve = 120, .ammo = u"9 mm", .speed = 250, .penetration = 1, .armourRatio = 1.0, .rangeModifier = 0.84}},
    {u"tmp",          Section::Weapons,   u"Schmidt Machine Pistol",    Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - TMP",               false, 261, 271, 1, {.price = 1250, .team = Team::CounterTerrorists, .damage = 26, .interval = 0.07, .magazine = 30, .reserve = 120, .ammo = u"9 mm", .speed = 250, .penetration = 1, .armourRatio = 1.0, .rangeModifier = 0.84}},
    {u"p90",          Section::Weapons,   u"ES C90",                    Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - P90",               false, 213, 308, 2, {.price = 2350, .team = Team::Both, .damage = 26, .interval = 0.07, .magazine = 50, .reserve = 100, .ammo = u"5.7 mm", .speed = 245, .penetration = 1, .armourRatio = 1.5, .rangeModifier = 0.84}},
    {u"mac10",        Section::Weapons,   u"Ingram MAC-10",             Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - MAC-10",            false, 170, 192, 1, {.price = 1400, .team = Team::Terrorists, .damage = 29, .interval = 0.075, .magazine = 30, .reserve = 100, .ammo = u".45 ACP", .speed = 250, .penetration = 1, .armourRatio = 0.95, .rangeModifier = 0.82}},
    {u"ump45",        Section::Weapons,   u"KM UMP45",                  Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - UMP-45",            false, 261, 270, 2, {.price = 1700, .team = Team::Both, .damage = 30, .interval = 0.105, .magazine = 25, .reserve = 100, .ammo = u".45 ACP", .speed = 250, .penetration = 1, .armourRatio = 1.0, .rangeModifier = 0.82}},
    {u"galil",        Section::Weapons,   u"IDF Defender",              Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - Galil",             false, 261, 341, 1, {.price = 2000, .team = Team::Terrorists, .damage = 30, .interval = 0.09, .magazine = 35, .reserve = 90, .ammo = u"5.56 mm", .speed = 215, .penetration = 2, .armourRatio = 1.55, .rangeModifier = 0.98}},
    {u"ak47",         Section::Weapons,   u"CV-47",                     Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - AK-47",             false, 250, 450, 2, {.price = 2500, .team = Team::Terrorists, .damage = 36, .interval = 0.10, .magazine = 30, .reserve = 90, .ammo = u"7.62 mm", .speed = 221, .penetration = 2, .armourRatio = 1.55, .rangeModifier = 0.98}},
    {u"famas",        Section::Weapons,   u"Clarion 5.56",              Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - Famas",             false, 261, 551, 1, {.price = 2250, .team = Team::CounterTerrorists, .damage = 30, .interval = 0.09, .burst = Burst{3, 0.075, 0.55}, .magazine = 25, .reserve = 90, .ammo = u"5.56 mm", .speed = 220, .penetration = 2, .armourRatio = 1.4, .rangeModifier = 0.96}},
    {u"sg552",        Section::Weapons,   u"Krieg 552",                 Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - Sig 552",           false, 209, 323, 2, {.price = 3500, .team = Team::Terrorists, .damage = 33, .interval = 0.09, .magazine = 30, .reserve = 90, .ammo = u"5.56 mm", .speed = 235, .penetration = 2, .armourRatio = 1.4, .rangeModifier = 0.955, .scope = Scope{1, 200, 0.135}}},
    {u"m4a1",         Section::Weapons,   u"Maverick M4A1 Carbine",     Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - M4A1",              false, 234, 313, 2, {.price = 3100, .team = Team::CounterTerrorists, .damage = 33, .interval = 0.09, .magazine = 30, .reserve = 90, .ammo = u"5.56 mm", .speed = 230, .penetration = 2, .armourRatio = 1.4, .rangeModifier = 0.97, .silencer = Silencer{33, 0.95, 0.0006, 0.00054}}},
    {u"aug",          Section::Weapons,   u"Bullpup",                   Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - Steyr Aug",         false, 235, 328, 2, {.price = 3500, .team = Team::CounterTerrorists, .damage = 32, .interval = 0.09, .magazine = 30, .reserve = 90, .ammo = u"7.62 mm", .speed = 221, .penetration = 2, .armourRatio = 1.4, .rangeModifier = 0.96, .scope = Scope{1, 221, 0.135}}},
    {u"scout",        Section::Weapons,   u"Schmidt Scout",             Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - Steyr Scout",       false, 261, 221, 1, {.price = 2750, .team = Team::Both, .damage = 75, .interval = 1.25, .magazine = 10, .reserve = 90, .ammo = u"7.62 mm", .speed = 260, .penetration = 3, .armourRatio = 1.7, .rangeModifier = 0.98, .scope = Scope{2, 220}}},
    {u"awp",          Section::Weapons,   u"Magnum Sniper Rifle",       Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - AWP",               false, 261, 413, 1, {.price = 4750, .team = Team::Both, .damage = 115, .interval = 1.5, .magazine = 10, .reserve = 30, .ammo = u".338 Magnum", .speed = 210, .penetration = 3, .armourRatio = 1.95, .rangeModifier = 0.99, .scope = Scope{2, 150}}},
    {u"g3sg1",        Section::Weapons,   u"D3/AU1",                    Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - G3/SG-1",           false, 261, 244, 1, {.price = 5000, .team = Team::Terrorists, .damage = 80, .interval = 0.25, .magazine = 20, .reserve = 90, .ammo = u"7.62 mm", .speed = 210, .penetration = 3, .armourRatio = 1.65, .rangeModifier = 0.98, .scope = Scope{2, 150}}},
    {u"sg550",        Section::Weapons,   u"Krieg 550 Commando",        Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - SG-550",            false, 195, 221, 1, {.price = 4200, .team = Team::CounterTerrorists, .damage = 70, .interval = 0.25, .magazine = 30, .reserve = 90, .ammo = u"5.56 mm", .speed = 210, .penetration = 2, .armourRatio = 1.45, .rangeModifier = 0.98, .scope = Scope{2, 150}}},
    {u"m249",         Section::Weapons,   u"M249",                      Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - M249",              false, 208, 495, 4, {.price = 5750, .team = Team::Both, .damage = 35, .interval = 0.08, .magazine = 100, .reserve = 200, .ammo = u"5.56 mm box", .speed = 220, .penetration = 2, .armourRatio = 1.6, .rangeModifier = 0.97}},
    {u"flashbang",    Section::Grenades,  u"Flashbang",                 Choice::Ticked,     &PurchaseSelection::flashbang,    SummaryLine::Flashbang,    u"-flashbang 1шт",        true,  261, 316, 3, {.price = 200,  .team = Team::Both, .speed = 250, .carryLimit = 2}},
    {u"hegrenade",    Section::Grenades,  u"HE Grenade",                Choice::Ticked,     &PurchaseSelection::heGrenade,    SummaryLine::HeGrenade,    u"-hegrenade",            true,  261, 332, 3, {.price = 300,  .team = Team::Both, .speed = 250}},
    {u"smokegrenade", Section::Grenades,  u"Smoke Grenade",             Choice::Ticked,     &PurchaseSelection::smokeGrenade, SummaryLine::SmokeGrenade, u"-smokegrenade",         true,  261, 200, 1, {.price = 300,  .team = Team::Both, .speed = 245}},
    {u"vest",         Section::Armor,     u"Kevlar Vest",               Choice::OneOfGroup, &PurchaseSelection::armor,        SummaryLine::Armor,        u"4 - Kevlar Vest",       false, 261, 147, 1, {.price = 650,  .team = Team::Both}},
    {u"vesthelm",     Section::Armor,     u"Kevlar Vest and Helmet",    Choice::OneOfGroup, &PurchaseSelection::armor,        SummaryLine::Armor,        u"4 - Kevlar and Helmet", false, 261, 174, 1, {.price = 1000, .team = Team::Both}},
    {u"nvgs",         Section::Equipment, u"NightVision",               Choice::Ticked,     &PurchaseSelection::nightVision,  SummaryLine::NightVision,  u"5 - NightVision",       false, 261, 263, 1, {.price = 1250, .team = Team::Both}},
    {u"defuser",      Section::Equipment, u"Defuse Kit",                Choice::Ticked,     &PurchaseSelection::defuseKit,    SummaryLine::DefuseKit,    u"6 - Defuse Kit",        false, 261, 389, 1, {.price = 200,  .team = Team::CounterTerrorists}},
});
// clang-format on
static_assert(kItems.size() == 31);

// The two "full ammunition" boxes, named by their buy commands. They have
// no picture and no summary line.
struct Ammunition
{
    QStringView id;
    QString PurchaseSelection::*slot;
};
inline constexpr auto kAmmunition = std::to_array<Ammunition>({
    { u"primammo", &PurchaseSelection::primaryAmmo },
    { u"secammo", &PurchaseSelection::secondaryAmmo },
});

// How many flashbangs the ticked flashbang box buys.
struct FlashbangQuantity
{
    int count;
    QStringView fragment;
    QStringView caption;
};
inline constexpr auto kFlashbangQuantities = std::to_array<FlashbangQuantity>({
    { 1, u"buy flashbang;", u"-flashbang 1шт" },
    { 2, u"buy flashbang;buy flashbang;", u"-flashbang 2шт" },
});

inline constexpr QStringView kGrenadeHeader = u"3 - Grenade:";

// The row of the item with this buy name, or null.
const Item *findItem(QStringView id);

// The command that buys one of the item with this buy name: "buy ak47;".
QString buyFragment(QStringView id);

} // namespace model
