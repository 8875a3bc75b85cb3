// Where the game may be on Windows: the registry, then Program Files; and
// how its text files end their lines.
#include "gamefiles.h"
#include "steam.h"

#include <QList>

#include <windows.h>

namespace platform {

namespace {

// Reads with the Win32 calls: QSettings would create a key it does not find.
class WindowsRegistry : public Registry
{
public:
    QString value(const QString &key, const QString &name, RegistryView view) const override
    {
        const QString user = QStringLiteral("HKEY_CURRENT_USER\\");
        const QString machine = QStringLiteral("HKEY_LOCAL_MACHINE\\");
        HKEY root = nullptr;
        QString path;
        if (key.startsWith(user)) {
            root = HKEY_CURRENT_USER;
            path = key.mid(user.size());
        } else if (key.startsWith(machine)) {
            root = HKEY_LOCAL_MACHINE;
            path = key.mid(machine.size());
        } else {
            return QString();
        }
        // From a 64-bit program the 32-bit view is WOW6432Node.
        const REGSAM access = KEY_QUERY_VALUE | (view == RegistryView::Wow32 ? KEY_WOW64_32KEY : 0);
        HKEY handle = nullptr;
        if (RegOpenKeyExW(root, reinterpret_cast<const wchar_t *>(path.utf16()), 0, access, &handle)
            != ERROR_SUCCESS)
            return QString();
        const auto valueName = reinterpret_cast<const wchar_t *>(name.utf16());
        DWORD type = 0;
        DWORD size = 0;
        QString text;
        if (RegQueryValueExW(handle, valueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS
            && (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0) {
            QList<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
            if (RegQueryValueExW(handle, valueName, nullptr, &type,
                    reinterpret_cast<BYTE *>(buffer.data()), &size)
                == ERROR_SUCCESS)
                text = QString::fromWCharArray(buffer.constData());
        }
        RegCloseKey(handle);
        return text;
    }
};

} // namespace

QStringList systemSteamCandidates()
{
    return windowsSteamCandidates(WindowsRegistry(), qEnvironmentVariable("ProgramFiles(x86)"),
        qEnvironmentVariable("ProgramFiles"));
}

bool QtGameFiles::crLfLineEnds() const
{
    return true;
}

} // namespace platform
