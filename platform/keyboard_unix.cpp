/*
 * On X11 and Wayland key events carry XKB keycodes, so false.
 */
#include "keyboard.h"

namespace platform {

bool windowsScanCodes()
{
    return false;
}

} // namespace platform
