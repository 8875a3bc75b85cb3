// Where the game may be on Windows: the registry, then Program Files; and
// how its text files end their lines.
#include "gamefiles.h"
#include "steam.h"

#include <QSettings>

namespace platform {

namespace {

class QtRegistry : public Registry
{
public:
    QString value(const QString &key, const QString &name, RegistryView view) const override
    {
        // From a 64-bit program Registry32Format reads the 32-bit view
        // (WOW6432Node), NativeFormat the program's own.
        const QSettings settings(key,
            view == RegistryView::Wow32 ? QSettings::Registry32Format : QSettings::NativeFormat);
        return settings.value(name).toString();
    }
};

} // namespace

QStringList systemSteamCandidates()
{
    return windowsSteamCandidates(QtRegistry(), qEnvironmentVariable("ProgramFiles(x86)"),
        qEnvironmentVariable("ProgramFiles"));
}

bool QtGameFiles::crLfLineEnds() const
{
    return true;
}

} // namespace platform
