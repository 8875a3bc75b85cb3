#include "price.h"

#include "purchase.h"

namespace model {

namespace {

// The list prices of the items the selection buys that this team may buy;
// with no team, of all of them.
int sumPrices(const PurchaseSelection &selection, std::optional<Team> team)
{
    int total = 0;
    for (QStringView id : purchases(selection)) {
        const Item *item = findItem(id);
        if (item && (!team || item->team == Team::Both || item->team == *team))
            total += item->price;
    }
    return total;
}

} // namespace

int listPrice(const PurchaseSelection &selection)
{
    return sumPrices(selection, std::nullopt);
}

int teamPrice(const PurchaseSelection &selection, Team team)
{
    return sumPrices(selection, team);
}

} // namespace model
