// Where the game may be on Linux, and how its text files end their lines.
#include "gamefiles.h"
#include "steam.h"

#include <QDir>

namespace platform {

QStringList systemSteamCandidates()
{
    return linuxSteamCandidates(QDir::homePath(), qEnvironmentVariable("XDG_DATA_HOME"));
}

bool QtGameFiles::crLfLineEnds() const
{
    return false;
}

} // namespace platform
