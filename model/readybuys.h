// Ready-made buys: whole selections for the common situations of a round,
// with the reason to take each. The menu «Закупки» is built from this table.
#pragma once

#include <QStringView>

#include <array>

namespace model {

struct ReadyBuy
{
    QStringView title; // the menu entry
    // The buy names of the items it picks or ticks; an empty name stands for
    // none. Flashbangs are counted apart.
    std::array<QStringView, 6> items;
    int flashbangs;
    QStringView advice; // when to take it and why: the entry's tooltip
};

// clang-format off
inline constexpr auto kReadyBuys = std::to_array<ReadyBuy>({
    {u"Первый раунд: бронежилет", {u"vest"}, 0,
     u"В первом раунде у вас $800. Бронежилет за $650 почти вдвое уменьшает урон от стартовых пистолетов, Glock и USP, при попадании в корпус."},
    {u"Первый раунд: Desert Eagle", {u"deagle"}, 0,
     u"Night Hawk .50C стоит $650 из стартовых $800 и вблизи убивает одним попаданием в голову даже в шлеме. Но в магазине всего 7 патронов: стреляйте прицельно."},
    {u"Форс-бай: Galil / FAMAS и бронежилет", {u"galil", u"vest"}, 0,
     u"Когда на полную закупку денег нет, а раунд отдавать не хочется: самый дешёвый автомат своей команды (Galil за $2000, FAMAS за $2250) и бронежилет."},
    {u"Полная закупка: AK-47 / M4A1", {u"ak47", u"hegrenade", u"smokegrenade", u"defuser", u"vesthelm"}, 2,
     u"Когда денег хватает на всё: автомат, бронежилет со шлемом и гранаты всех трёх видов. Набор сапёра (его покупает только спецназ) сокращает разминирование бомбы с 10 до 5 секунд."},
    {u"Снайпер: AWP", {u"awp", u"deagle", u"vesthelm"}, 1,
     u"AWP убивает одним попаданием в голову, грудь, живот или руку даже сквозь бронежилет, в ногу — нет. Night Hawk .50C — на ближний бой: между выстрелами AWP проходит 1,5 секунды."},
});
// clang-format on
static_assert(kReadyBuys.size() == 5);

} // namespace model
