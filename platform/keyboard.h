// How the desktop numbers the physical keys in its key events. The desktops
// differ here, so each has its own file: keyboard_unix.cpp, keyboard_win.cpp.
#pragma once

namespace platform {

// True where a key event's native scan code is a Windows set 1 scan code
// (the E0 prefix as 0x100); false where it is an XKB keycode (X11, Wayland).
bool windowsScanCodes();

} // namespace platform
