// The game's name for a key the player presses, a mouse button he clicks or
// a turn of the wheel: the key prompt listens for one and fills in what the
// console calls it.
//
// The physical key counts, not the layout's letter on it: with the Russian
// layout on, the key under «Ф» is still `a`, as it is for the game. So the
// desktop's scan code decides, where it gives one; the Qt key and its keypad
// flag decide only for a key the scan code table lacks.
#pragma once

#include <QString>
#include <Qt>

namespace model {

// How the desktop numbers the physical keys in its key events.
enum class ScanCodes {
    Xkb, // X11 and Wayland: the XKB keycode (the evdev code plus 8)
    Windows, // set 1 scan code, with the E0 prefix as 0x100
};

struct KeyPress
{
    int key = 0; // Qt::Key
    bool keypad = false; // Qt::KeypadModifier
    quint32 scanCode = 0; // 0 when the desktop gives none
    ScanCodes scanCodes = ScanCodes::Xkb;
};

// Empty for a key the game has no name for (Print Screen, a media key).
QString pressedKeyName(const KeyPress &press);
QString mouseButtonName(Qt::MouseButton button);
// The wheel turned by this many eighths of a degree, upwards when positive.
QString wheelName(int angleDelta);

} // namespace model
