// The names by which the game's console knows keys, and a guess at the key a
// player meant when the name typed is not one of them. The console compares
// names without regard to case and silently ignores a bind to any other name.
#pragma once

class QString;

namespace model {

bool isGameKeyName(const QString &name);

// The key most likely meant by a name the game does not know, spelt as the
// game spells it ("F5", "m", "KP_END"); empty when nothing is likely.
QString likelyKeyName(const QString &typed);

} // namespace model
