// The prices where players look: the tooltip of each item's picture and
// name, and the total under the summary column.
#pragma once

#include <QString>

namespace model {
struct Item;
}

namespace ui {

// "$650", "$2 500": thousands set apart by a no-break space, which every
// face the program ships has (a narrow one it lacks).
QString formatPrice(int dollars);

// "$2 500 · только для террористов · 30 патронов"; an item both teams buy
// says so, one without a magazine leaves the rounds out.
QString priceTip(const model::Item &item);

// "Итого: $4 150".
QString totalCaption(int dollars);

} // namespace ui
