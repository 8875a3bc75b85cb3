// The selection rules as data: one row per selector control of the guide.
#pragma once

#include "purchase.h"

#include <optional>

namespace model {

// One selector of the radio kind: the control named here writes its fragment into the member
// `slot` of PurchaseSelection. Several rows share one slot (all six pistols share `pistol`), so a
// group of rows holds one value between them.
struct RadioRule
{
    // The name of the selector control this row belongs to.
    QStringView control;
    // Member pointer into PurchaseSelection: the field this control fills.
    QString PurchaseSelection::*slot;
    // Buy commands, each ended by a semicolon; one fragment may hold more than one command (the
    // two-flashbang row repeats `buy flashbang;`).
    QStringView fragment;
    // Which summary line the caption belongs to.
    SummaryLine line;
    // The text for that line when this control is chosen.
    QStringView caption;
};

// A tick box: like RadioRule, but each box has a slot of its own, and the summary line is
// optional.
struct CheckRule
{
    QStringView control;
    QString PurchaseSelection::*slot;
    QStringView fragment;
    // Set only on the HE and smoke rows, the two whose captions sit under kGrenadeHeader.
    bool writesGrenadeHeader;
    // Empty for the two ammo rows, which also have empty captions.
    std::optional<SummaryLine> line;
    QStringView caption;
};

using S = PurchaseSelection;
using L = SummaryLine;

// Each group in the top-to-bottom order of its page.
// clang-format off
inline constexpr auto kRadioRules = std::to_array<RadioRule>({
    {u"Option3",  &S::pistol,    u"buy usp;",       L::Pistol,    u"1 - UPS Tactical"},
    {u"Option2",  &S::pistol,    u"buy glock;",     L::Pistol,    u"1 - Glock 9x19mm"},
    {u"Option4",  &S::pistol,    u"buy deagle;",    L::Pistol,    u"1 - Desert Eagle"},
    {u"Option5",  &S::pistol,    u"buy p228;",      L::Pistol,    u"1 - p228 Compact"},
    {u"Option6",  &S::pistol,    u"buy elite;",     L::Pistol,    u"1 - Dual Elites"},
    {u"Option7",  &S::pistol,    u"buy fiveseven;", L::Pistol,    u"1 - ES Five/Seven"},
    {u"Option12", &S::primary,   u"buy m3;",        L::Primary,   u"2 - M3 Super90"},
    {u"Option11", &S::primary,   u"buy xm1014;",    L::Primary,   u"2 - XM 1014"},
    {u"Option10", &S::primary,   u"buy mp5navy;",   L::Primary,   u"2 - MP5-Navy"},
    {u"Option9",  &S::primary,   u"buy tmp;",       L::Primary,   u"2 - TMP"},
    {u"Option8",  &S::primary,   u"buy p90;",       L::Primary,   u"2 - P90"},
    {u"Option23", &S::primary,   u"buy mac10;",     L::Primary,   u"2 - MAC-10"},
    {u"Option13", &S::primary,   u"buy ump45;",     L::Primary,   u"2 - UMP-45"},
    {u"Option1",  &S::primary,   u"buy galil;",     L::Primary,   u"2 - Galil"},
    {u"Option14", &S::primary,   u"buy ak47;",      L::Primary,   u"2 - AK-47"},
    {u"Option24", &S::primary,   u"buy famas;",     L::Primary,   u"2 - Famas"},
    {u"Option15", &S::primary,   u"buy sg552;",     L::Primary,   u"2 - Sig 552"},
    {u"Option16", &S::primary,   u"buy m4a1;",      L::Primary,   u"2 - M4A1"},
    {u"Option17", &S::primary,   u"buy aug;",       L::Primary,   u"2 - Steyr Aug"},
    {u"Option18", &S::primary,   u"buy scout;",     L::Primary,   u"2 - Steyr Scout"},
    {u"Option19", &S::primary,   u"buy awp;",       L::Primary,   u"2 - AWP"},
    {u"Option20", &S::primary,   u"buy g3sg1;",     L::Primary,   u"2 - G3/SG-1"},
    {u"Option21", &S::primary,   u"buy sg550;",     L::Primary,   u"2 - SG-550"},
    {u"Option22", &S::primary,   u"buy m249;",      L::Primary,   u"2 - M249"},
    {u"Option27", &S::armor,     u"buy vest;",      L::Armour,    u"4 - Kevlar Vest"},
    {u"Option28", &S::armor,     u"buy vesthelm;",  L::Armour,    u"4 - Kevlar and Helmet"},
    {u"Option25", &S::flashbang, u"buy flashbang;", L::Flashbang, u"-flashbang 1шт"},
    {u"Option26", &S::flashbang, u"buy flashbang;buy flashbang;", L::Flashbang, u"-flashbang 2шт"},
});

// The ammo rows come first and add no summary line; the rest each fill a line of their own.
inline constexpr auto kCheckRules = std::to_array<CheckRule>({
    {u"Check2", &S::secondaryAmmo, u"buy secammo;",      false, std::nullopt,       u""},
    {u"Check1", &S::primaryAmmo,   u"buy primammo;",     false, std::nullopt,       u""},
    {u"Check4", &S::heGrenade,     u"buy hegrenade;",    true,  L::HeGrenade,    u"-hegrenade"},
    {u"Check5", &S::smokeGrenade,  u"buy smokegrenade;", true,  L::SmokeGrenade, u"-smokegrenade"},
    {u"Check6", &S::nightVision,   u"buy nvgs;",         false, L::NightVision,  u"5 - NightVision"},
    {u"Check7", &S::defuseKit,     u"buy defuser;",      false, L::DefuseKit,    u"6 - Defuse Kit"},
});
// clang-format on
static_assert(kRadioRules.size() == 28);
// These counts pin the tables: adding or removing a row must change the count here too.
static_assert(kCheckRules.size() == 6);

// The flashbang box has a rule of its own (see Purchase::setCheck).
inline constexpr QStringView kFlashbangBox = u"Check3";
// The radio row for one flashbang, which the flashbang box has to do with.
inline constexpr QStringView kOneFlashbang = u"Option25";
// The caption that heads the grenade captions when a row with writesGrenadeHeader is taken.
inline constexpr QStringView kGrenadeHeader = u"3 - Grenade:";

} // namespace model
