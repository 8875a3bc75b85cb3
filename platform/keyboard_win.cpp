/*
 * On Windows key events carry set 1 scan codes, so true.
 */
#include "keyboard.h"

namespace platform {

bool windowsScanCodes()
{
    return true;
}

} // namespace platform
