// The prices where players look: the tooltip of each item's picture and
// name, and the total under the summary column.
#pragma once

#include <QString>

namespace model {
struct Item;
}

namespace ui {

// "$650", "$2500", "$16 000": thousands set apart from five digits on by a
// no-break space, which every face the program ships has (a narrow one it
// lacks).
QString formatPrice(int dollars);

// "$2500 · только для террористов · в магазине 30 патронов"; an item both
// teams buy says so, one without a magazine leaves the rounds out, and the
// pair of pistols and the machine gun say where theirs sit.
QString priceTip(const model::Item &item);

// "Итого: $4150".
QString totalCaption(int dollars);

} // namespace ui
