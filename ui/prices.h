// The prices where players look: the tooltip of each item's picture and
// name, and the total under the summary column.
#pragma once

#include <QString>

namespace model {
struct Item;
struct PurchaseSelection;
struct ReadyBuy;
} // namespace model

namespace ui {

// "$650", "$2500", "$16 000": thousands set apart from five digits on by a
// no-break space, which every face the program ships has (a narrow one it
// lacks).
QString formatPrice(int dollars);

// "$2500 · только для террористов · в магазине 30 патронов"; an item both
// teams buy says so, one without a magazine leaves the rounds out, and the
// pair of pistols and the machine gun say where theirs sit.
QString priceTip(const model::Item &item);

// "Итого: $4150" at list prices; while the bind serves both teams, what a
// terrorist pays and, where it differs, what a counter-terrorist pays:
// "Итого: $3150 / спецназу $3750".
QString totalCaption(const model::PurchaseSelection &selection);

// What the total counts and what the game may charge less for.
QString totalTip();

// "Спецназу: M4A1", "Террористам: Galil, Dual Elites": what the other team
// buys in place of the picks; empty when nothing.
QString otherTeamCaption(const model::PurchaseSelection &selection);

// A ready-made buy's prices, the terrorists' first: "$650",
// "$2650 / спецназу $2900".
QString readyBuyPrices(const model::ReadyBuy &buy);

} // namespace ui
