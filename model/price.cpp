#include "price.h"

#include "items.h"

#include <QStringTokenizer>

namespace model {

int listPrice(const PurchaseSelection &selection)
{
    int total = 0;
    const QString commands = purchaseCommands(selection);
    for (QStringView command : QStringTokenizer(commands, u';', Qt::SkipEmptyParts)) {
        if (!command.startsWith(u"buy "))
            continue;
        if (const Item *item = findItem(command.mid(4)))
            total += item->facts.price;
    }
    return total;
}

} // namespace model
