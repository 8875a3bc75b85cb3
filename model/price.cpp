#include "price.h"

#include "items.h"

#include <QStringTokenizer>

#include <algorithm>
#include <vector>

namespace model {

int listPrice(const PurchaseSelection &selection)
{
    // Every slot an item or the ammunition can fill, each once.
    std::vector<QString PurchaseSelection::*> fillable;
    const auto add = [&](QString PurchaseSelection::*slot) {
        if (std::find(fillable.begin(), fillable.end(), slot) == fillable.end())
            fillable.push_back(slot);
    };
    for (const Item &item : kItems)
        add(item.slot);
    for (const Ammunition &ammunition : kAmmunition)
        add(ammunition.slot);

    int total = 0;
    for (QString PurchaseSelection::*slot : fillable) {
        for (QStringView command : QStringTokenizer(selection.*slot, u';', Qt::SkipEmptyParts)) {
            if (!command.startsWith(u"buy "))
                continue;
            if (const Item *item = findItem(command.mid(4)))
                total += item->facts.price;
        }
    }
    return total;
}

} // namespace model
