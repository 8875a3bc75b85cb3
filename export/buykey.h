// Naming the buy key: the prompt behind "назначить", the checks of the name
// it gets, and the check that both exports make before they compose the line.
//
// The prompt itself is the window's (ui/keyprompt.h); this folder sees it
// only through KeyPrompt, so tests answer it from a script.
#pragma once

#include <QString>

#include <optional>

namespace platform {
class Dialogs;
}

namespace model {
class Purchase;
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

// The title of every error box of the exports and the key checks.
QString errorTitle();

// Returns whether a key was stored; on Cancel, and on OK with nothing typed,
// the key set before stays. A box about the name typed leads back to the
// prompt with the name in it.
bool promptBuyKey(model::Purchase &purchase, platform::Dialogs &dialogs, KeyPrompt &prompt);

// Returns whether there is a key to export with, asking for one when there
// is none yet.
bool ensureBuyKey(model::Purchase &purchase, platform::Dialogs &dialogs, KeyPrompt &prompt);

} // namespace exporting
