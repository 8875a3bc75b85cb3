/*
 * Answers two questions about a key name in the console's spelling: whether the engine keeps the
 * key for itself, and which default control a buy bind on it would take away. reservedKey checks
 * the name against two fixed spellings. defaultControl searches the constant kControls table and
 * returns a pointer into it. Both compare exactly and with case, so a name should first go through
 * gameKeySpelling, which turns "escape" into "ESCAPE" and "R" into "r".
 */
#include "gamekeys.h"

#include <QString>

#include <algorithm>
#include <array>

namespace model {

namespace {

// The game's default configuration, as two copies of it agree on every row
// here; F5 is the screenshot key in the game's own fallback list as well.
// The wheel's default is taken as invprev/invnext, as the fallback list and
// one copy have it; the other copy has +jump on both, which a buy bind would
// take away just the same.
// clang-format off
constexpr auto kControls = std::to_array<KeyControl>({
    {u"w",          u"W",          u"движение вперёд",                     u"его"},
    {u"s",          u"S",          u"движение назад",                      u"его"},
    {u"a",          u"A",          u"шаг влево",                           u"его"},
    {u"d",          u"D",          u"шаг вправо",                          u"его"},
    {u"SPACE",      u"SPACE",      u"прыжок",                              u"его"},
    {u"CTRL",       u"CTRL",       u"приседание",                          u"его"},
    {u"SHIFT",      u"SHIFT",      u"тихий шаг",                           u"его"},
    {u"MOUSE1",     u"MOUSE1",     u"выстрел",                             u"его"},
    {u"MOUSE2",     u"MOUSE2",     u"второй режим оружия",                 u"его"},
    {u"r",          u"R",          u"перезарядка",                         u"её"},
    {u"e",          u"E",          u"действие: двери, заложники, бомба",   u"его"},
    {u"g",          u"G",          u"выброс оружия",                       u"его"},
    {u"q",          u"Q",          u"предыдущее оружие",                   u"его"},
    {u"b",          u"B",          u"меню покупки",                        u"его"},
    {u"o",          u"O",          u"меню покупки снаряжения",             u"его"},
    {u"m",          u"M",          u"выбор команды",                       u"его"},
    {u"TAB",        u"TAB",        u"таблица счёта",                       u"её"},
    {u"1",          u"1",          u"основное оружие",                     u"его"},
    {u"2",          u"2",          u"пистолет",                            u"его"},
    {u"3",          u"3",          u"нож",                                 u"его"},
    {u"4",          u"4",          u"гранаты",                             u"их"},
    {u"5",          u"5",          u"бомба",                               u"её"},
    {u"6",          u"6",          u"шестой пункт меню",                   u"его"},
    {u"7",          u"7",          u"седьмой пункт меню",                  u"его"},
    {u"8",          u"8",          u"восьмой пункт меню",                  u"его"},
    {u"9",          u"9",          u"девятый пункт меню",                  u"его"},
    {u"0",          u"0",          u"десятый пункт меню",                  u"его"},
    {u"MWHEELUP",   u"MWHEELUP",   u"предыдущее оружие",                   u"его"},
    {u"MWHEELDOWN", u"MWHEELDOWN", u"следующее оружие",                    u"его"},
    {u"y",          u"Y",          u"чат",                                 u"его"},
    {u"u",          u"U",          u"командный чат",                       u"его"},
    {u"k",          u"K",          u"голосовая связь",                     u"её"},
    {u"n",          u"N",          u"ночное видение",                      u"его"},
    {u"f",          u"F",          u"фонарик",                             u"его"},
    {u",",          u"«,»",        u"покупка патронов к основному оружию", u"её"},
    {u".",          u"«.»",        u"покупка патронов к пистолету",        u"её"},
    {u"z",          u"Z",          u"первое меню радио",                   u"его"},
    {u"x",          u"X",          u"второе меню радио",                   u"его"},
    {u"c",          u"C",          u"третье меню радио",                   u"его"},
    {u"F1",         u"F1",         u"автопокупка",                         u"её"},
    {u"F2",         u"F2",         u"повтор прошлой покупки",              u"его"},
    {u"F5",         u"F5",         u"снимок экрана",                       u"его"},
});
// clang-format on

} // namespace

// Classifies a key by exact text. Aliases such as "Esc" or "~" are not recognised here and yield
// None unless they were first resolved to "ESCAPE" or "`".
ReservedKey reservedKey(const QString &name)
{
    if (name == QLatin1String("ESCAPE"))
        return ReservedKey::Menu;
    // Comparing a QString with a single QChar is true only when the string holds exactly that one
    // character, so "`" gives Console and "``" gives None.
    if (name == u'`')
        return ReservedKey::Console;
    // Every other name falls through to None, and so does an empty string.
    return ReservedKey::None;
}

// Looks a key up in kControls and returns its row, for example the one that describes reloading
// for "r".
const KeyControl *defaultControl(const QString &name)
{
    // A linear search in table order. Each name appears in only one row, so the first match is the
    // only match.
    const auto found = std::find_if(kControls.begin(), kControls.end(),
        [&](const KeyControl &row) { return name == row.name; });
    // The pointer refers to the static constexpr table. The caller does not own it, and it stays
    // valid for the whole run. A spelling that is not in the table, such as "R" or "F3", gives
    // nullptr.
    return found == kControls.end() ? nullptr : &*found;
}

} // namespace model
