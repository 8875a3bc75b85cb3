// The 31 items of the guide, one row each, keyed by the game's buy name
// ("ak47"): where the item stands, what it is called, how it is chosen, what
// the summary column says of it and what the bind line buys. Everything else
// that concerns an item (its picture, its text, the control beside it) is
// found by that name.
#pragma once

#include "purchase.h"

#include <QStringView>

#include <array>

namespace model {

// The sections in the order of their buttons.
enum class Section { Pistols, Weapons, Grenades, Armor, Equipment };

// One of a group (a pistol, a primary weapon, an armour), or ticked on its own.
enum class Choice { OneOfGroup, Ticked };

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
};

inline constexpr int kPictureHeight = 162;

// Top to bottom on each page, pages in section order. The names and
// captions are the program's own and stay exactly as written, with the two
// slips that belong to them (marked below).
// clang-format off
inline constexpr auto kItems = std::to_array<Item>({
    // "UPS" for "USP" is the caption as the program has always written it.
    {u"usp",          Section::Pistols,   u"KM .45 Tactical",           Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - UPS Tactical",      false, 261, 339, 1},
    {u"glock",        Section::Pistols,   u"9x19mm Sidearm",            Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - Glock 9x19mm",      false, 238, 350, 3},
    {u"deagle",       Section::Pistols,   u"Night Hawk .50C",           Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - Desert Eagle",      false, 271, 683, 3},
    {u"p228",         Section::Pistols,   u"228 Compact",               Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - p228 Compact",      false, 227, 145, 1},
    {u"elite",        Section::Pistols,   u".40 Dual Elites",           Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - Dual Elites",       false, 201, 423, 2},
    // The doubled slash in "ES Five//Seven" is the name as the page shows it.
    {u"fiveseven",    Section::Pistols,   u"ES Five//Seven",            Choice::OneOfGroup, &PurchaseSelection::pistol,       SummaryLine::Pistol,       u"1 - ES Five/Seven",     false, 225, 161, 1},
    {u"m3",           Section::Weapons,   u"Leone 12 Gauge Super",      Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - M3 Super90",        false, 261, 302, 2},
    {u"xm1014",       Section::Weapons,   u"Leone YG1265 Auto Shotgun", Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - XM 1014",           false, 261, 448, 3},
    {u"mp5navy",      Section::Weapons,   u"KM Sub-Machine Gun",        Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - MP5-Navy",          false, 261, 535, 4},
    {u"tmp",          Section::Weapons,   u"Schmidt Machine Pistol",    Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - TMP",               false, 261, 271, 1},
    {u"p90",          Section::Weapons,   u"ES C90",                    Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - P90",               false, 213, 308, 2},
    {u"mac10",        Section::Weapons,   u"Ingram MAC-10",             Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - MAC-10",            false, 170, 192, 1},
    {u"ump45",        Section::Weapons,   u"KM UMP45",                  Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - UMP-45",            false, 261, 270, 2},
    {u"galil",        Section::Weapons,   u"IDF Defender",              Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - Galil",             false, 261, 341, 1},
    {u"ak47",         Section::Weapons,   u"CV-47",                     Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - AK-47",             false, 250, 450, 2},
    {u"famas",        Section::Weapons,   u"Clarion 5.56",              Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - Famas",             false, 261, 551, 1},
    {u"sg552",        Section::Weapons,   u"Krieg 552",                 Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - Sig 552",           false, 209, 323, 2},
    {u"m4a1",         Section::Weapons,   u"Maverick M4A1 Carbine",     Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - M4A1",              false, 234, 313, 2},
    {u"aug",          Section::Weapons,   u"Bullpup",                   Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - Steyr Aug",         false, 235, 328, 2},
    {u"scout",        Section::Weapons,   u"Schmidt Scout",             Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - Steyr Scout",       false, 261, 221, 1},
    {u"awp",          Section::Weapons,   u"Magnum Sniper Rifle",       Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - AWP",               false, 261, 413, 1},
    {u"g3sg1",        Section::Weapons,   u"D3/AU1",                    Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - G3/SG-1",           false, 261, 244, 1},
    {u"sg550",        Section::Weapons,   u"Krieg 550 Commando",        Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - SG-550",            false, 195, 221, 1},
    {u"m249",         Section::Weapons,   u"M249",                      Choice::OneOfGroup, &PurchaseSelection::primary,      SummaryLine::Primary,      u"2 - M249",              false, 208, 495, 4},
    {u"flashbang",    Section::Grenades,  u"Flashbang",                 Choice::Ticked,     &PurchaseSelection::flashbang,    SummaryLine::Flashbang,    u"-flashbang 1шт",        true,  261, 316, 3},
    {u"hegrenade",    Section::Grenades,  u"HE Grenade",                Choice::Ticked,     &PurchaseSelection::heGrenade,    SummaryLine::HeGrenade,    u"-hegrenade",            true,  261, 332, 3},
    {u"smokegrenade", Section::Grenades,  u"Smoke Grenade",             Choice::Ticked,     &PurchaseSelection::smokeGrenade, SummaryLine::SmokeGrenade, u"-smokegrenade",         true,  261, 200, 1},
    {u"vest",         Section::Armor,     u"Kevlar Vest",               Choice::OneOfGroup, &PurchaseSelection::armor,        SummaryLine::Armor,        u"4 - Kevlar Vest",       false, 261, 147, 1},
    {u"vesthelm",     Section::Armor,     u"Kevlar Vest and Helmet",    Choice::OneOfGroup, &PurchaseSelection::armor,        SummaryLine::Armor,        u"4 - Kevlar and Helmet", false, 261, 174, 1},
    {u"nvgs",         Section::Equipment, u"NightVision",               Choice::Ticked,     &PurchaseSelection::nightVision,  SummaryLine::NightVision,  u"5 - NightVision",       false, 261, 263, 1},
    {u"defuser",      Section::Equipment, u"Defuse Kit",                Choice::Ticked,     &PurchaseSelection::defuseKit,    SummaryLine::DefuseKit,    u"6 - Defuse Kit",        false, 261, 389, 1},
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
