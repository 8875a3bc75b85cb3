// What the game itself does with a key: the two it keeps for itself, and the
// default controls that a buy bind would take away. Names are spelt as the
// console spells them ("ESCAPE", "r", "MWHEELUP"; see gameKeySpelling).
// Where each fact comes from: docs/game-data.md, "Keys".
#pragma once

#include <QStringView>

class QString;

namespace model {

// As the engine's key handling treats them.
enum class ReservedKey {
    None,
    // A bind on ESCAPE is stored as the menu command whatever it says, and
    // the key also opens the game menu.
    Menu,
    // ` opens the console: a bind on it takes away the way to undo the bind.
    Console,
};

ReservedKey reservedKey(const QString &name);

// A default control whose loss hurts play.
struct KeyControl
{
    QStringView name; // the console's spelling
    QStringView shown; // as the warning names the key
    QStringView control; // what the player would lose, as a noun phrase
    QStringView pronoun; // that phrase as "заменит её" refers to it
};

// Null when the key has no such control: it is free, or its default is a
// convenience few players use or none at all (F3, F4, F6 to F12, PAUSE, h,
// i, j, l, p, t).
const KeyControl *defaultControl(const QString &name);

} // namespace model
