// The 31 items of the guide, one row each, keyed by the game's buy name
// ("ak47"): where the item stands, what it is called, how it is chosen, what
// the summary column says of it, what it costs and who may buy it.
// Everything else that concerns an item (its picture, its text, the control
// beside it) is found by that name.
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace model {

// The sections in the order of their buttons.
enum class Section { Pistols, Weapons, Grenades, Armor, Equipment };

// One of a group (a pistol, a primary weapon, an armour), or ticked on its own.
enum class Choice { OneOfGroup, Ticked };

// Who may buy an item: the game refuses it to the other team, without a word
// and without charge.
enum class Team { Both, CounterTerrorists, Terrorists };

// The captions of the summary column, top to bottom.
enum class SummaryLine {
    Pistol,
    Primary,
    GrenadeHeader,
    Flashbang,
    HeGrenade,
    SmokeGrenade,
    Armor,
    NightVision,
    DefuseKit,
};
inline constexpr int kSummaryLineCount = int(SummaryLine::DefuseKit) + 1;

struct Item
{
    QStringView id; // the game's buy name; "buy <id>;" buys one
    Section section;
    QStringView name; // as the page shows it
    Choice choice;
    SummaryLine line;
    QStringView caption; // the summary line while the item is chosen
    int price; // dollars, the game's list price
    Team team;
    std::optional<int> magazine; // rounds; both magazines of a pair of pistols
    // What the other team buys in its place: the item at the same place of
    // its buy menu, or of the same price class (docs/game-data.md). Empty
    // for items both teams buy, and for the defuse kit, which has none.
    QStringView counterpart;
    // How the guide names the item in a sentence: a gun by its page name and,
    // where players know it by another, that one too; the rest in Russian.
    QStringView words;
};

// Top to bottom on each page, pages in section order. The names and
// captions are the program's own and stay exactly as written, with the two
// slips that belong to them: "UPS" for "USP" in the KM .45's caption and the
// doubled slash in "ES Five//Seven". Prices, teams and magazines are the
// game's (docs/game-data.md).
// clang-format off
inline constexpr auto kItems = std::to_array<Item>({
    {u"usp",         Section::Pistols,   u"KM .45 Tactical",          Choice::OneOfGroup, SummaryLine::Pistol,       u"1 - UPS Tactical",     500,  Team::Both,                   12,  u"",         u"KM .45 Tactical (USP)"},
    {u"glock",       Section::Pistols,   u"9x19mm Sidearm",           Choice::OneOfGroup, SummaryLine::Pistol,       u"1 - Glock 9x19mm",     400,  Team::Both,                   20,  u"",         u"9x19mm Sidearm (Glock)"},
    {u"deagle",      Section::Pistols,   u"Night Hawk .50C",          Choice::OneOfGroup, SummaryLine::Pistol,       u"1 - Desert Eagle",     650,  Team::Both,                   7,   u"",         u"Night Hawk .50C (Desert Eagle)"},
    {u"p228",        Section::Pistols,   u"228 Compact",              Choice::OneOfGroup, SummaryLine::Pistol,       u"1 - p228 Compact",     600,  Team::Both,                   13,  u"",         u"228 Compact (P228)"},
    {u"elite",       Section::Pistols,   u".40 Dual Elites",          Choice::OneOfGroup, SummaryLine::Pistol,       u"1 - Dual Elites",      800,  Team::Terrorists,             30,  u"fiveseven",u".40 Dual Elites"},
    {u"fiveseven",   Section::Pistols,   u"ES Five//Seven",           Choice::OneOfGroup, SummaryLine::Pistol,       u"1 - ES Five/Seven",    750,  Team::CounterTerrorists,      20,  u"elite",    u"ES Five-seveN"},
    {u"m3",          Section::Weapons,   u"Leone 12 Gauge Super",     Choice::OneOfGroup, SummaryLine::Primary,      u"2 - M3 Super90",       1700, Team::Both,                   8,   u"",         u"Leone 12 Gauge Super (M3)"},
    {u"xm1014",      Section::Weapons,   u"Leone YG1265 Auto Shotgun", Choice::OneOfGroup, SummaryLine::Primary,      u"2 - XM 1014",          3000, Team::Both,                   7,   u"",         u"Leone YG1265 (XM1014)"},
    {u"mp5navy",     Section::Weapons,   u"KM Sub-Machine Gun",       Choice::OneOfGroup, SummaryLine::Primary,      u"2 - MP5-Navy",         1500, Team::Both,                   30,  u"",         u"KM Sub-Machine Gun (MP5)"},
    {u"tmp",         Section::Weapons,   u"Schmidt Machine Pistol",   Choice::OneOfGroup, SummaryLine::Primary,      u"2 - TMP",              1250, Team::CounterTerrorists,      30,  u"mac10",    u"Schmidt Machine Pistol (TMP)"},
    {u"p90",         Section::Weapons,   u"ES C90",                   Choice::OneOfGroup, SummaryLine::Primary,      u"2 - P90",              2350, Team::Both,                   50,  u"",         u"ES C90 (P90)"},
    {u"mac10",       Section::Weapons,   u"Ingram MAC-10",            Choice::OneOfGroup, SummaryLine::Primary,      u"2 - MAC-10",           1400, Team::Terrorists,             30,  u"tmp",      u"Ingram MAC-10"},
    {u"ump45",       Section::Weapons,   u"KM UMP45",                 Choice::OneOfGroup, SummaryLine::Primary,      u"2 - UMP-45",           1700, Team::Both,                   25,  u"",         u"KM UMP45"},
    {u"galil",       Section::Weapons,   u"IDF Defender",             Choice::OneOfGroup, SummaryLine::Primary,      u"2 - Galil",            2000, Team::Terrorists,             35,  u"famas",    u"IDF Defender (Galil)"},
    {u"ak47",        Section::Weapons,   u"CV-47",                    Choice::OneOfGroup, SummaryLine::Primary,      u"2 - AK-47",            2500, Team::Terrorists,             30,  u"m4a1",     u"CV-47 (AK-47)"},
    {u"famas",       Section::Weapons,   u"Clarion 5.56",             Choice::OneOfGroup, SummaryLine::Primary,      u"2 - Famas",            2250, Team::CounterTerrorists,      25,  u"galil",    u"Clarion 5.56 (FAMAS)"},
    {u"sg552",       Section::Weapons,   u"Krieg 552",                Choice::OneOfGroup, SummaryLine::Primary,      u"2 - Sig 552",          3500, Team::Terrorists,             30,  u"aug",      u"Krieg 552 (SG 552)"},
    {u"m4a1",        Section::Weapons,   u"Maverick M4A1 Carbine",    Choice::OneOfGroup, SummaryLine::Primary,      u"2 - M4A1",             3100, Team::CounterTerrorists,      30,  u"ak47",     u"Maverick M4A1 Carbine"},
    {u"aug",         Section::Weapons,   u"Bullpup",                  Choice::OneOfGroup, SummaryLine::Primary,      u"2 - Steyr Aug",        3500, Team::CounterTerrorists,      30,  u"sg552",    u"Bullpup (AUG)"},
    {u"scout",       Section::Weapons,   u"Schmidt Scout",            Choice::OneOfGroup, SummaryLine::Primary,      u"2 - Steyr Scout",      2750, Team::Both,                   10,  u"",         u"Schmidt Scout"},
    {u"awp",         Section::Weapons,   u"Magnum Sniper Rifle",      Choice::OneOfGroup, SummaryLine::Primary,      u"2 - AWP",              4750, Team::Both,                   10,  u"",         u"Magnum Sniper Rifle (AWP)"},
    {u"g3sg1",       Section::Weapons,   u"D3/AU1",                   Choice::OneOfGroup, SummaryLine::Primary,      u"2 - G3/SG-1",          5000, Team::Terrorists,             20,  u"sg550",    u"D3/AU1 (G3SG1)"},
    {u"sg550",       Section::Weapons,   u"Krieg 550 Commando",       Choice::OneOfGroup, SummaryLine::Primary,      u"2 - SG-550",           4200, Team::CounterTerrorists,      30,  u"g3sg1",    u"Krieg 550 Commando (SG 550)"},
    {u"m249",        Section::Weapons,   u"M249",                     Choice::OneOfGroup, SummaryLine::Primary,      u"2 - M249",             5750, Team::Both,                   100, u"",         u"M249"},
    {u"flashbang",   Section::Grenades,  u"Flashbang",                Choice::Ticked,     SummaryLine::Flashbang,    u"-flashbang 1шт",       200,  Team::Both,                   {},  u"",         u"световая граната"},
    {u"hegrenade",   Section::Grenades,  u"HE Grenade",               Choice::Ticked,     SummaryLine::HeGrenade,    u"-hegrenade",           300,  Team::Both,                   {},  u"",         u"осколочная граната"},
    {u"smokegrenade", Section::Grenades, u"Smoke Grenade",            Choice::Ticked,     SummaryLine::SmokeGrenade, u"-smokegrenade",        300,  Team::Both,                   {},  u"",         u"дымовая граната"},
    {u"vest",        Section::Armor,     u"Kevlar Vest",              Choice::OneOfGroup, SummaryLine::Armor,        u"4 - Kevlar Vest",      650,  Team::Both,                   {},  u"",         u"бронежилет"},
    {u"vesthelm",    Section::Armor,     u"Kevlar Vest and Helmet",   Choice::OneOfGroup, SummaryLine::Armor,        u"4 - Kevlar and Helmet",1000, Team::Both,                   {},  u"",         u"бронежилет и шлем"},
    {u"nvgs",        Section::Equipment, u"NightVision",              Choice::Ticked,     SummaryLine::NightVision,  u"5 - NightVision",      1250, Team::Both,                   {},  u"",         u"прибор ночного видения"},
    {u"defuser",     Section::Equipment, u"Defuse Kit",               Choice::Ticked,     SummaryLine::DefuseKit,    u"6 - Defuse Kit",       200,  Team::CounterTerrorists,      {},  u"",         u"набор сапёра"},
});
// clang-format on
static_assert(kItems.size() == 31);

inline constexpr QStringView kGrenadeHeader = u"3 - Grenade:";

// The two "full ammunition" boxes' buy commands. They buy nothing that
// costs money, and have no picture and no summary line.
inline constexpr QStringView kPrimaryAmmo = u"primammo";
inline constexpr QStringView kSecondaryAmmo = u"secammo";

// Whether a table keyed by buy name has one row per item, in this table's
// order: the tables of ui/ and of the tests pair with it row by row.
template <typename Rows, typename IdOf> constexpr bool followsItems(const Rows &rows, IdOf idOf)
{
    if (std::size(rows) != kItems.size())
        return false;
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        const QStringView a = idOf(rows[i]);
        const QStringView b = kItems[i].id;
        if (a.size() != b.size())
            return false;
        for (qsizetype c = 0; c < a.size(); ++c) {
            if (a[c] != b[c])
                return false;
        }
    }
    return true;
}

// The row of the item with this buy name, or null.
const Item *findItem(QStringView id);

// The item's place in kItems.
constexpr int rowOf(const Item &item)
{
    return int(&item - kItems.data());
}

} // namespace model
