// What the process needs before its application object exists. The desktops
// differ here, so each has its own file: startup_unix.cpp, startup_win.cpp.
#pragma once

namespace platform {

// Call first in main, before the application object. Returns false, having
// told the user why, when the program cannot start here.
bool prepareStartup();

} // namespace platform
