#include "price.h"

#include "purchase.h"

namespace model {

int listPrice(const PurchaseSelection &selection)
{
    int total = 0;
    for (QStringView id : purchases(selection)) {
        if (const Item *item = findItem(id))
            total += item->price;
    }
    return total;
}

int teamPrice(const PurchaseSelection &selection, Team team)
{
    int total = 0;
    for (QStringView id : purchases(selection)) {
        const Item *item = findItem(id);
        if (item && (item->team == Team::Both || item->team == team))
            total += item->price;
    }
    return total;
}

} // namespace model
