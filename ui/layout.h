// The window's layout as data: where every control sits, what it says and
// how it looks. Object names are copied as they stand; their numbering is
// not regular, so none is derived from another.
#pragma once

#include "fonts.h"
#include "model/items.h"
#include "twips.h"

#include <QRgb>

#include <array>

namespace ui {

// The sections are the item table's own.
using Section = model::Section;

inline constexpr QRgb kNoColour = 0x00000000; // a transparent background
inline constexpr QRgb opaque(QRgb rgb)
{
    return 0xff000000 | rgb;
}

struct LabelRow
{
    QStringView name;
    QStringView text;
    Twips box;
    QRgb textColour;
    QRgb background; // kNoColour: transparent
    FontSpec font;
    bool centred = false;
};

// clang-format off
// The start screen, shown until the first section is opened.
inline constexpr QStringView kStartIcon = u"Image35";
inline constexpr Twips kStartIconBox = {4245, 315, 960, 960};
inline constexpr auto kStartLabels = std::to_array<LabelRow>({
    {u"Label81", u"Программа", {3885, 1455, 1785, 330}, opaque(0x8080FF), kNoColour, {kSansSerif, 13.5, true}},
    {u"Label82", u"-=Quorvane=-", {2040, 2160, 5430, 390}, opaque(0x00FF00), kNoColour, {kSansSerif, 9.75, true}},
    {u"Label83", u"не является профессиональным генератором alias'ов.", {1785, 2940, 6015, 360}, opaque(0x8080FF), opaque(0x000000), {kSansSerif, 9.75, true}},
    {u"Label84", u"Основное назначение - это рассказ об оружии и его применении в игре.", {1830, 3735, 5910, 525}, opaque(0x8080FF), opaque(0x000000), {kSansSerif, 9.75, true}, true},
    {u"Label85", u"Функция создания биндов быстрой покупки оружия в начале раунда сделана исключительно ради лулзов!", {1800, 4710, 6180, 585}, opaque(0x8080FF), opaque(0x000000), {kSansSerif, 9.75, true}},
});

// The summary column; its lines start as five spaces.
inline constexpr FontSpec kSummaryFont = {kSerif, 6.75};
inline constexpr LabelRow kSummaryHeading =
    {u"Label14", u"Текущий бинд покупки", {90, 3735, 1470, 195}, opaque(0x008080), opaque(0x000000), kSummaryFont};

struct SummaryRow
{
    QStringView name;
    Twips box;
};
// In the order of the model's summary lines.
inline constexpr auto kSummaryLabels = std::to_array<SummaryRow>({
    {u"Label16", {195, 4020, 1410, 180}},
    {u"Label15", {195, 4305, 1410, 180}},
    {u"Label17", {195, 4590, 1410, 180}},
    {u"Label57", {360, 4800, 1020, 180}},
    {u"Label58", {360, 5010, 1020, 180}},
    {u"Label59", {360, 5220, 1020, 180}},
    {u"Label69", {195, 5475, 1410, 180}},
    {u"Label75", {195, 5775, 1410, 180}},
    {u"Label76", {195, 6060, 1410, 180}},
});
static_assert(kSummaryLabels.size() == model::kSummaryLineCount);
inline constexpr QRgb kSummaryColour = opaque(0xC00000);
// Under the column, in its font and colour: what the selection costs at the
// game's list prices. Clear of the viewports to its right and of the key
// area below them.
inline constexpr LabelRow kSummaryTotal =
    {u"SummaryTotal", u"", {195, 6345, 3400, 195}, kSummaryColour, kNoColour, kSummaryFont};
// Under the total: what the other team buys in place of the picks, while the
// bind serves both teams.
inline constexpr LabelRow kOtherTeamLine =
    {u"OtherTeam", u"", {195, 6540, 3400, 195}, kSummaryColour, kNoColour, kSummaryFont};
// The box that makes the bind serve both teams, in the column's heading
// colour, clear of the key hint to its right.
struct CheckRow
{
    QStringView name;
    QStringView caption;
    Twips box;
    QRgb textColour;
    FontSpec font;
};
inline constexpr CheckRow kBothTeamsBox =
    {u"BothTeams", u"Для обеих команд", {195, 6765, 2100, 225}, opaque(0x008080), kSummaryFont};

// The key area under the viewports.
inline constexpr QStringView kKeyButton = u"Command6";
inline constexpr QStringView kKeyButtonCaption = u"назначить";
inline constexpr Twips kKeyButtonBox = {3690, 6465, 825, 210};
inline constexpr LabelRow kKeyCaption =
    {u"Label60", u"Назначена клавиша ", {4665, 6480, 1470, 195}, opaque(0x008080), opaque(0x000000), kSummaryFont};
inline constexpr LabelRow kKeyLabel =
    {u"Label61", u"", {6075, 6465, 600, 210}, opaque(0xFF0000), opaque(0x000000), {kSansSerif, 8.25, true}};
// «Назначте» and «покупи» are the hint's own spelling, kept on purpose.
inline constexpr LabelRow kKeyHint =
    {u"Label13", u"Назначте клавишу для покупи комплекта выбранного оружия во-время игры", {2400, 6750, 5025, 195}, opaque(0x008080), opaque(0x000000), kSummaryFont};

// One row per section: its button, its viewport with scroll bar, and its page.
struct SectionRow
{
    Section section;
    QStringView button;
    QStringView caption;
    Twips buttonBox;
    QStringView viewport;
    QStringView panel;
    QStringView scrollBar;
    int scrollMaximum;
    int factor;
    int panelHeight;
    QStringView banner;
    QStringView title;
    QStringView titleText;
    Twips titleBox;
    QStringView ammoBox; // empty where the page has none
    QStringView ammunition; // what the box buys: "secammo", "primammo"
};
// The weapons page's title keeps its missing letter («Автомтаты»): it is the
// program's own wording.
inline constexpr auto kSections = std::to_array<SectionRow>({
    {Section::Pistols,   u"Command2", u"Пистолеты",  {225, 210, 1095, 420},  u"Frame1",  u"Frame2",  u"VScroll1", 2210, 10, 28200, u"Image5",  u"Label19", u"Пистолеты",           {435, 570, 1380, 405}, u"Check2", u"secammo"},
    {Section::Weapons,   u"Command1", u"Оружие",     {225, 900, 1095, 420},  u"Frame3",  u"Frame4",  u"VScroll2", 9350, 8,  80870, u"Image10", u"Label20", u"Автомтаты, винтовки", {450, 405, 1380, 630}, u"Check1", u"primammo"},
    {Section::Grenades,  u"Command3", u"Гранаты",    {225, 1590, 1095, 435}, u"Frame5",  u"Frame6",  u"VScroll3", 1360, 6,  14200, u"Image29", u"Label56", u"Гранаты",             {435, 570, 1095, 405}, u"", u""},
    {Section::Armor,     u"Command4", u"Защита",     {225, 2310, 1095, 435}, u"Frame8",  u"Frame9",  u"VScroll4", 370,  8,  9200,  u"Image30", u"Label62", u"Защита",              {435, 570, 1380, 405}, u"", u""},
    {Section::Equipment, u"Command5", u"Снаряжение", {225, 3030, 1095, 435}, u"Frame11", u"Frame12", u"VScroll6", 500,  8,  10100, u"Image34", u"Label74", u"Снаряжение",          {435, 570, 1380, 405}, u"", u""},
});
static_assert(kSections.size() == 5);

// Shared by every viewport, scroll bar, content panel and page.
inline constexpr Twips kViewportBox = {1530, 210, 6720, 6075};
inline constexpr Twips kScrollBarBox = {6555, 0, 165, 6060};
inline constexpr int kPanelLeft = 180;
inline constexpr int kPanelWidth = 6300;
inline constexpr int kSmallChange = 50;
inline constexpr int kLargeChange = 300;
inline constexpr Twips kBannerBox = {2325, -45, 1950, 945};
inline constexpr Twips kAmmoBox = {4860, 225, 1380, 690};
inline constexpr QStringView kAmmoCaption = u"Купить полный боекомплект";
inline constexpr QStringView kAmmoTooltip = u"Купить максимальное количество патронов на выбранный образец оружия";
// The line the tooltip adds below those words: what the game does with
// ammunition (docs/game-data.md).
inline constexpr QStringView kAmmoTooltipNote = u"Патроны в игре бесплатны: купленное оружие сразу выдаётся с полным магазином и полным запасом.";

inline constexpr QRgb kPageColour = opaque(0x404040);
inline constexpr QRgb kNameColour = opaque(0xFF0000);
inline constexpr QRgb kDescriptionColour = opaque(0xC0C000);
inline constexpr QRgb kTitleColour = opaque(0x00FF00);
inline constexpr QRgb kAmmoColour = opaque(0x8080FF);
inline constexpr FontSpec kTitleFont = {kComic, 11.25, true};
inline constexpr FontSpec kNameFont = {kSansSerif, 9.75, true};

// Where each item of the table in model/items.h stands on its page, by its
// buy name: the controls' object names and positions on the page, the
// picture's size and the description's.
inline constexpr int kPictureHeight = 162; // pixels, every picture
struct ItemRow
{
    QStringView item;
    QStringView nameLabel;
    Twips nameBox;
    QStringView selector;
    Twips selectorBox;
    QStringView picture;
    int pictureLeft;
    int pictureTop;
    int pictureWidth; // pixels
    QStringView description;
    Twips descriptionBox;
    // The description the page shows: its length in characters (each
    // paragraph break counted as CR LF, two characters) and paragraphs.
    int descriptionLength;
    int paragraphs;
};

inline constexpr auto kItemPlaces = std::to_array<ItemRow>({
    {u"usp",          u"Label2",  {2565, 3825, 1680, 285},  u"Option3",  {1020, 3540, 195, 195},  u"Image1",  1350, 1350, 261,  u"Label1",  {930, 4110, 5100, 1200}, 339, 1},
    {u"glock",        u"Label3",  {2535, 8025, 1815, 255},  u"Option2",  {1020, 7755, 255, 255},  u"Image2",  1560, 5580, 238,  u"Label4",  {855, 8340, 4965, 1590}, 350, 3},
    {u"deagle",       u"Label5",  {2535, 12720, 1890, 330}, u"Option4",  {1020, 12330, 210, 330}, u"Image3",  1350, 10185, 271, u"Label6",  {810, 13005, 5205, 3045}, 683, 3},
    {u"p228",         u"Label7",  {2625, 18615, 1455, 300}, u"Option5",  {1020, 18270, 255, 345}, u"Image4",  1545, 16125, 227, u"Label8",  {915, 18900, 4665, 690}, 145, 1},
    {u"elite",        u"Label9",  {2565, 22350, 1815, 285}, u"Option6",  {1020, 21945, 210, 345}, u"Image6",  1740, 19845, 201, u"Label10", {660, 22620, 5445, 1830}, 423, 2},
    {u"fiveseven",    u"Label12", {2565, 26895, 1650, 285}, u"Option7",  {1020, 26610, 210, 255}, u"Image7",  1635, 24420, 225, u"Label11", {750, 27210, 5430, 720}, 161, 1},
    {u"m3",           u"Label31", {2115, 3795, 2460, 285},  u"Option12", {1020, 3540, 195, 195},  u"Image14", 1350, 1335, 261,  u"Label32", {930, 4110, 5100, 1365}, 302, 2},
    {u"xm1014",       u"Label29", {1860, 8085, 3240, 255},  u"Option11", {1020, 7755, 255, 255},  u"Image13", 1365, 5625, 261,  u"Label30", {855, 8340, 4965, 1980}, 448, 3},
    {u"mp5navy",      u"Label28", {2220, 13200, 2370, 330}, u"Option10", {1020, 12855, 210, 330}, u"Image12", 1395, 10695, 261, u"Label27", {825, 13590, 5205, 2190}, 535, 4},
    {u"tmp",          u"Label26", {2130, 18555, 2490, 300}, u"Option9",  {1020, 18180, 255, 345}, u"Image11", 1395, 16035, 261, u"Label25", {915, 18870, 4665, 1245}, 271, 1},
    {u"p90",          u"Label24", {3030, 22890, 960, 285},  u"Option8",  {1020, 22515, 210, 345}, u"Image9",  1770, 20355, 213, u"Label23", {690, 23190, 5445, 1170}, 308, 2},
    {u"mac10",        u"Label21", {2550, 27090, 1635, 285}, u"Option23", {1020, 26685, 210, 255}, u"Image8",  2070, 24555, 170, u"Label22", {720, 27450, 5430, 795}, 192, 1},
    {u"ump45",        u"Label34", {2790, 31050, 1230, 285}, u"Option13", {1020, 30705, 210, 255}, u"Image15", 1440, 28560, 261, u"Label33", {690, 31290, 5430, 1095}, 270, 2},
    {u"galil",        u"Label53", {2655, 35145, 1485, 285}, u"Option1",  {1020, 34860, 195, 195}, u"Image25", 1410, 32640, 261, u"Label18", {975, 35415, 5100, 1320}, 341, 1},
    {u"ak47",         u"Label35", {2970, 39360, 765, 285},  u"Option14", {1020, 38985, 210, 255}, u"Image16", 1455, 36870, 250, u"Label36", {705, 39615, 5430, 1545}, 450, 2},
    {u"famas",        u"Label55", {2745, 43965, 1290, 285}, u"Option24", {1020, 43620, 195, 195}, u"Image26", 1410, 41460, 261, u"Label54", {915, 44250, 5100, 2025}, 551, 1},
    {u"sg552",        u"Label37", {2925, 49140, 1035, 285}, u"Option15", {1020, 48720, 210, 255}, u"Image17", 1860, 46575, 209, u"Label38", {495, 49485, 5430, 1545}, 323, 2},
    {u"m4a1",         u"Label39", {2175, 53505, 2550, 285}, u"Option16", {1020, 53130, 210, 255}, u"Image18", 1590, 51000, 234, u"Label40", {540, 53865, 5430, 1260}, 313, 2},
    {u"aug",          u"Label41", {2895, 57870, 1080, 285}, u"Option17", {1020, 57555, 210, 255}, u"Image19", 1560, 55395, 235, u"Label42", {630, 58170, 5430, 1260}, 328, 2},
    {u"scout",        u"Label43", {2310, 62190, 1545, 285}, u"Option18", {1020, 61875, 210, 255}, u"Image20", 1380, 59700, 261, u"Label44", {360, 62550, 5430, 810}, 221, 1},
    {u"awp",          u"Label45", {2100, 66150, 2310, 285}, u"Option19", {1020, 65835, 210, 255}, u"Image21", 1350, 63690, 261, u"Label46", {330, 66465, 5430, 1380}, 413, 1},
    {u"g3sg1",        u"Label47", {2820, 70680, 885, 285},  u"Option20", {1020, 70290, 210, 255}, u"Image22", 1320, 68190, 261, u"Label48", {525, 71010, 5430, 915}, 244, 1},
    {u"sg550",        u"Label49", {2115, 74595, 2235, 285}, u"Option21", {1020, 74295, 210, 255}, u"Image23", 1755, 72105, 195, u"Label50", {540, 74925, 5430, 840}, 221, 1},
    {u"m249",         u"Label51", {2805, 78585, 660, 285},  u"Option22", {1020, 78255, 210, 255}, u"Image24", 1560, 76110, 208, u"Label52", {225, 78900, 5910, 1680}, 495, 4},
    {u"flashbang",    u"Label67", {2745, 3825, 1215, 285},  u"Check3",   {795, 2415, 240, 225},   u"Image33", 1350, 1335, 261,  u"Label68", {930, 4110, 5100, 1200}, 316, 3},
    {u"hegrenade",    u"Label65", {2760, 8025, 1815, 255},  u"Check4",   {795, 6735, 240, 315},   u"Image32", 1350, 5580, 261,  u"Label66", {855, 8340, 4965, 1485}, 332, 3},
    {u"smokegrenade", u"Label64", {2535, 12720, 1890, 330}, u"Check5",   {795, 11280, 240, 240},  u"Image31", 1350, 10185, 261, u"Label63", {705, 13140, 5205, 1005}, 200, 1},
    {u"vest",         u"Label79", {2730, 3825, 1680, 285},  u"Option27", {615, 2505, 270, 195},   u"Image37", 1350, 1350, 261,  u"Label80", {930, 4110, 5100, 675}, 147, 1},
    {u"vesthelm",     u"Label77", {2115, 7500, 2445, 360},  u"Option28", {615, 6075, 225, 255},   u"Image36", 1350, 4920, 261,  u"Label78", {990, 7815, 4965, 870}, 174, 1},
    {u"nvgs",         u"Label71", {2730, 3825, 1680, 285},  u"Check6",   {645, 2490, 315, 255},   u"Image27", 1350, 1350, 261,  u"Label70", {930, 4110, 5100, 1005}, 263, 1},
    {u"defuser",      u"Label73", {2760, 7860, 1140, 255},  u"Check7",   {645, 6495, 315, 255},   u"Image28", 1350, 5370, 261,  u"Label72", {990, 8145, 4965, 1635}, 389, 1},
});

static_assert(model::followsItems(kItemPlaces, [](const ItemRow &row) { return row.item; }),
    "one place per item, in the item table's order");

// Frames inside pages that hold their own radio group. The buttons are
// placed by their page positions, as the item rows give them.
struct GroupFrameRow
{
    Section section;
    QStringView name;
    Twips box;
};
inline constexpr GroupFrameRow kArmorFrame = {Section::Armor, u"Frame10", {615, 1440, 315, 5160}};
inline constexpr GroupFrameRow kQuantityFrame = {Section::Grenades, u"Frame7", {150, 2670, 1080, 1230}};

// The flashbang quantity buttons, the only radio buttons with a caption.
struct QuantityRow
{
    QStringView name;
    int flashbangs;
    QStringView caption;
    Twips box; // on the page
};
inline constexpr auto kQuantityButtons = std::to_array<QuantityRow>({
    {u"Option25", 1, u"Купить одну", {375, 2805, 885, 495}},
    {u"Option26", 2, u"Купить две",  {375, 3270, 885, 495}},
});
inline constexpr QRgb kQuantityColour = opaque(0xFFC080);
// clang-format on

} // namespace ui
