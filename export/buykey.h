// Naming the buy key: the prompt behind "назначить", the checks of the name
// it gets, and the check that both exports make before they compose the line.
//
// The prompt itself is the window's (ui/keyprompt.h); this folder sees it
// only through KeyPrompt, so tests answer it from a script.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Dialogs;
}

namespace model {
struct PurchaseSelection;
}

namespace exporting {

class KeyPrompt
{
public:
    virtual ~KeyPrompt() = default;
    // Modal: asks for the key's name, with `typed` in the field, selected, so
    // that the player can mend it or type over it. Returns what the field
    // holds on OK (empty text too), nothing on Cancel.
    virtual std::optional<QString> askKey(
        const QString &title, const QString &prompt, const QString &typed) = 0;
};

// Called with the key after the prompt has stored it.
using KeySetHandler = std::function<void(const QString &key)>;

// Returns whether a key was stored; on Cancel, and on OK with nothing typed,
// the key set before stays. A box about the name typed leads back to the
// prompt with the name in it.
bool promptBuyKey(model::PurchaseSelection &selection, platform::Dialogs &dialogs,
    KeyPrompt &prompt, const KeySetHandler &keySet);

// Returns whether there is a key to export with, asking for one when there
// is none yet.
bool ensureBuyKey(model::PurchaseSelection &selection, platform::Dialogs &dialogs,
    KeyPrompt &prompt, const KeySetHandler &keySet);

} // namespace exporting
