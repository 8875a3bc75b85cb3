#include "startup.h"

#include <QtGlobal>

#include <cstdio>

namespace platform {

bool prepareStartup()
{
    // Without a display Qt would abort with a platform plugin error.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("quorvane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session, or under Xvfb.\n",
            stderr);
        return false;
    }
    return true;
}

} // namespace platform
