// The names by which the game's console knows keys, and a guess at the key a
// player meant when the name typed is not one of them. The console compares
// names ignoring the case of ASCII letters only, and a bind to any other name
// does not work: the console answers it with one line, and in play the key
// does nothing. Sources: docs/game-data.md, "Keys".
#pragma once

class QString;

namespace model {

bool isGameKeyName(const QString &name);

// The console's own spelling of a name it knows ("mWheelUp" gives
// "MWHEELUP", "M" gives "m"); empty for any other name.
QString gameKeySpelling(const QString &name);

// The key named, in the game's spelling, when what was typed is one of the
// game's names less the slips around it: spaces, one ";" after it, "bind"
// before it and the game's code prefix "KEY_" ("f5;", "bind F5" and "KEY_F5"
// give "F5"); empty otherwise.
QString typedKeyName(const QString &typed);

// The key most likely meant by a name the game does not know, spelt as the
// game spells it ("F5", "m", "KP_END"); empty when nothing is likely. It may
// be one of the keys the game keeps for itself ("Esc" gives "ESCAPE"): the
// caller says why it cannot have it rather than offer it.
QString likelyKeyName(const QString &typed);

} // namespace model
