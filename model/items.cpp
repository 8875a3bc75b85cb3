/*
 * Looks up rows of the constant item table by the game's buy name.
 */
#include "items.h"

#include <algorithm>

namespace model {

const Item *findItem(QStringView id)
{
    const auto item =
        std::find_if(kItems.begin(), kItems.end(), [id](const Item &row) { return row.id == id; });
    return item == kItems.end() ? nullptr : &*item;
}

} // namespace model
