// The names by which the game's console knows keys, and a guess at the key a
// player meant when the name typed is not one of them. The console compares
// names ignoring the case of ASCII letters only, and a bind to any other name
// does not work: the console answers it with one line, and in play the key
// does nothing.
#pragma once

class QString;

namespace model {

bool isGameKeyName(const QString &name);

// The console's own spelling of a name it knows ("mWheelUp" gives
// "MWHEELUP", "M" gives "m"); empty for any other name.
QString gameKeySpelling(const QString &name);

// The name as typed, less the spaces around it and one ";" after it, when
// what remains is a name the game knows ("F5;" gives "F5"); empty otherwise.
QString typedKeyName(const QString &typed);

// The key most likely meant by a name the game does not know, spelt as the
// game spells it ("F5", "m", "KP_END"); empty when nothing is likely. Never
// one of the keys the game keeps for itself (ESCAPE, `).
QString likelyKeyName(const QString &typed);

} // namespace model
