// Naming the buy key: the prompt behind "назначить", which warns of a name the
// game does not know, and the check that both exports make before they
// compose the line.
#pragma once

#include <functional>

class QString;

namespace platform {
class Dialogs;
}

namespace model {
struct PurchaseSelection;
}

namespace exporting {

// Called with the key after the prompt has stored it.
using KeySetHandler = std::function<void(const QString &key)>;

void promptBuyKey(
    model::PurchaseSelection &selection, platform::Dialogs &dialogs, const KeySetHandler &keySet);
void ensureBuyKey(
    model::PurchaseSelection &selection, platform::Dialogs &dialogs, const KeySetHandler &keySet);

} // namespace exporting
