/*
 * Finds installs of the game through Steam. The candidate Steam folders (one list per desktop) are
 * kept only when they hold steamapps. Each then yields its libraries: the folder itself and those
 * listed in libraryfolders.vdf. Each library's steamapps/common is searched for the game's folder,
 * and a folder is kept only when checkGameFolder says Game. Every name is looked up
 * case-insensitively through entryNamed, and appendOnce keeps each folder in a list once.
 */
#include "steam.h"

#include "vdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {

namespace {

// Both are appended to a home, hence the leading slash.
const QString kFlatpakFolder = QStringLiteral("/.var/app/com.valvesoftware.Steam");
const QString kSteamData = QStringLiteral("/.local/share/Steam");

// The entry of `folder` with this name, whatever its case (Steam has
// written "SteamApps" too, and a copied game may say "Cstrike"), as the
// folder spells it; the exact name wins. Empty when there is none.
QString entryNamed(const QString &folder, const QString &name, QDir::Filters filter)
{
    // QDir of an empty path would list the current folder. Returning empty also lets lookups
    // chain: a failed outer folderNamed makes the inner one empty too.
    if (folder.isEmpty())
        return QString();
    const QDir dir(folder);
    // Hidden entries are listed too, so a dot-named folder is found.
    const QStringList entries = dir.entryList(filter | QDir::NoDotAndDotDot | QDir::Hidden);
    if (entries.contains(name))
        return dir.filePath(name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

QString folderNamed(const QString &folder, const QString &name)
{
    return entryNamed(folder, name, QDir::Dirs);
}

QString fileNamed(const QString &folder, const QString &name)
{
    return entryNamed(folder, name, QDir::Files);
}

// Appends the folder unless the list holds it already under another
// spelling (a link, another case where the system ignores case).
void appendOnce(QStringList &folders, const QString &folder)
{
    const QFileInfo added(folder);
    const bool known = std::any_of(folders.cbegin(), folders.cend(),
        [&added](const QString &other) { return QFileInfo(other) == added; });
    // The first spelling met is kept, cleaned.
    if (!known)
        folders.append(QDir::cleanPath(folder));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A Steam file this large is no file of Steam's.
    constexpr qint64 kLimit = 4 * 1024 * 1024;
    // Empty on an empty path, a file that won't open, or one over 4 MiB; the read is capped at the
    // limit in case the file grew.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kLimit)
        return QByteArray();
    return file.read(kLimit);
}

// A library as the Steam folder's file names it. Steam installed through
// Flatpak runs in a home of its own, so a library it lists under
// ~/.local/share/Steam is the Flatpak folder's.
QString libraryPath(const QString &steamFolder, const QString &listed)
{
    const QString path = QDir::fromNativeSeparators(listed);
    const qsizetype flatpak = steamFolder.indexOf(kFlatpakFolder);
    const qsizetype data = path.indexOf(kSteamData);
    // Rewritten only when the listed path doesn't exist as given. For example, the Steam folder
    // "/h/.var/app/com.valvesoftware.Steam/.local/share/Steam" with the listed
    // "/h/.local/share/Steam" gives "/h/.var/app/com.valvesoftware.Steam" + "/.local/share/Steam".
    if (flatpak >= 0 && data >= 0 && !QFileInfo::exists(path))
        return steamFolder.left(flatpak + kFlatpakFolder.size()) + path.mid(data);
    return path;
}

} // namespace

QStringList linuxSteamCandidates(const QString &home, const QString &xdgDataHome)
{
    // An unset XDG_DATA_HOME falls back to ~/.local/share.
    const QString data =
        xdgDataHome.isEmpty() ? home + QStringLiteral("/.local/share") : xdgDataHome;
    const QString flatpak = home + kFlatpakFolder;
    // This order is the search order; folders that are the same through links are merged later by
    // steamFolders.
    return {
        data + QStringLiteral("/Steam"),
        home + QStringLiteral("/.steam/steam"),
        home + QStringLiteral("/.steam/root"),
        home + QStringLiteral("/.steam/debian-installation"),
        flatpak + kSteamData,
        flatpak + QStringLiteral("/data/Steam"),
        flatpak + QStringLiteral("/.steam/steam"),
        flatpak + QStringLiteral("/.steam/root"),
        home + QStringLiteral("/snap/steam/common") + kSteamData,
        home + QStringLiteral("/.snap/data/steam/common") + kSteamData,
    };
}

QStringList windowsSteamCandidates(
    const Registry &registry, const QString &programFilesX86, const QString &programFiles)
{
    const QString machineKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Valve\\Steam");
    const QString installPath = QStringLiteral("InstallPath");
    // The user's SteamPath comes first, then the machine's InstallPath in the 32-bit and then the
    // native view, then the Program Files folders; empty answers and unset variables are dropped
    // below.
    const QStringList found = {
        registry.value(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
            QStringLiteral("SteamPath"), RegistryView::Native),
        registry.value(machineKey, installPath, RegistryView::Wow32),
        registry.value(machineKey, installPath, RegistryView::Native),
        programFilesX86.isEmpty() ? QString() : programFilesX86 + QStringLiteral("/Steam"),
        programFiles.isEmpty() ? QString() : programFiles + QStringLiteral("/Steam"),
    };
    QStringList candidates;
    // Taken by value because replace changes it in place.
    for (QString folder : found) {
        // Windows paths, read on any system.
        if (!folder.isEmpty())
            candidates.append(QDir::cleanPath(folder.replace(u'\\', u'/')));
    }
    return candidates;
}

QStringList steamFolders(const QStringList &candidates)
{
    QStringList folders;
    for (const QString &candidate : candidates) {
        // Only a candidate with a steamapps folder, in any case, counts as a Steam folder.
        if (!folderNamed(candidate, QStringLiteral("steamapps")).isEmpty())
            appendOnce(folders, candidate);
    }
    return folders;
}

QStringList steamLibraries(const QStringList &steamFolders)
{
    QStringList libraries;
    for (const QString &steam : steamFolders) {
        // The Steam folder itself is the first library, ahead of those it lists.
        appendOnce(libraries, steam);
        // Both places are read; a library listed in both is still added once.
        const QString files[] = {
            fileNamed(folderNamed(steam, QStringLiteral("steamapps")),
                QStringLiteral("libraryfolders.vdf")),
            fileNamed(
                folderNamed(steam, QStringLiteral("config")), QStringLiteral("libraryfolders.vdf")),
        };
        for (const QString &file : files) {
            for (const QString &listed : libraryFolders(contents(file))) {
                const QString library = libraryPath(steam, listed);
                // A listed library that isn't a folder now, such as an unplugged drive, is
                // dropped.
                if (QFileInfo(library).isDir())
                    appendOnce(libraries, library);
            }
        }
    }
    return libraries;
}

QStringList gamesInLibraries(const QStringList &libraries)
{
    QStringList games;
    for (const QString &library : libraries) {
        const QString steamapps = folderNamed(library, QStringLiteral("steamapps"));
        if (steamapps.isEmpty())
            continue;
        const QString common = folderNamed(steamapps, QStringLiteral("common"));
        const QString manifest =
            fileNamed(steamapps, QStringLiteral("appmanifest_%1.acf").arg(kGameAppId));
        const QString installDir = manifestInstallDir(contents(manifest));
        QStringList names;
        // A name that climbs out of steamapps/common is no install folder.
        if (!installDir.isEmpty() && !installDir.contains(u'/') && !installDir.contains(u'\\')
            && installDir != u".." && installDir != u".")
            names.append(installDir);
        // The manifest's folder is tried first, the usual name after; the first that passes
        // checkGameFolder wins, so each library gives at most one game.
        names.append(kGameFolderName.toString());
        for (const QString &name : names) {
            const QString folder = folderNamed(common, name);
            if (!folder.isEmpty() && checkGameFolder(folder) == GameFolderVerdict::Game) {
                appendOnce(games, folder);
                break;
            }
        }
    }
    return games;
}

// The checks run in order and the first that fails decides. For example, a folder with cstrike/cfg
// but no launcher gives NoLauncher.
GameFolderVerdict checkGameFolder(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return GameFolderVerdict::Missing;
    const QString cstrike = folderNamed(folder, QStringLiteral("cstrike"));
    if (cstrike.isEmpty())
        return GameFolderVerdict::NoCstrike;
    // Either cfg or gameinfo.txt is enough.
    if (folderNamed(cstrike, QStringLiteral("cfg")).isEmpty()
        && fileNamed(cstrike, QStringLiteral("gameinfo.txt")).isEmpty())
        return GameFolderVerdict::OlderGame;
    const QString launchers[] = {
        QStringLiteral("cstrike.exe"),
        QStringLiteral("cstrike_win64.exe"),
        QStringLiteral("hl2.exe"),
        QStringLiteral("cstrike.sh"),
        QStringLiteral("hl2.sh"),
    };
    // One listing of the folder for all of them, whatever their case.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const bool launcher = std::any_of(std::begin(launchers), std::end(launchers),
        [&files](const QString &name) { return files.contains(name, Qt::CaseInsensitive); });
    return launcher ? GameFolderVerdict::Game : GameFolderVerdict::NoLauncher;
}

GameFolder pickedGameFolder(const QString &picked)
{
    // cleanPath drops a trailing slash, so fileName below is the last folder: ".../cstrike/" gives
    // "cstrike".
    const QFileInfo info(QDir::cleanPath(picked));
    GameFolder own{ info.absoluteFilePath(), checkGameFolder(info.absoluteFilePath()) };
    // A missing folder has nothing above it worth trying.
    if (own.verdict == GameFolderVerdict::Game || own.verdict == GameFolderVerdict::Missing)
        return own;
    // cstrike/cfg, or cstrike: the game folder is above.
    QDir up = info.absoluteDir();
    const QString name = info.fileName();
    // For ".../Game/cstrike/cfg", up becomes ".../Game"; for ".../Game/cstrike", up is already
    // ".../Game"; any other name keeps the picked folder's own verdict.
    if (name.compare(u"cfg", Qt::CaseInsensitive) == 0
        && up.dirName().compare(u"cstrike", Qt::CaseInsensitive) == 0)
        up.cdUp();
    else if (name.compare(u"cstrike", Qt::CaseInsensitive) != 0)
        return own;
    // The folder above has its own verdict, which may still be other than Game.
    return { up.absolutePath(), checkGameFolder(up.absolutePath()) };
}

QStringList SteamGameLocator::findGames()
{
    return gamesInLibraries(steamLibraries(steamFolders(m_candidates())));
}

GameFolder SteamGameLocator::checkFolder(const QString &picked)
{
    return pickedGameFolder(picked);
}

// Each level keeps the spelling found on disk, else the lowercase default, so a path comes back
// even when nothing exists yet.
QString SteamGameLocator::autoexecPath(const QString &gameFolder)
{
    QString cstrike = folderNamed(gameFolder, QStringLiteral("cstrike"));
    if (cstrike.isEmpty())
        cstrike = QDir(gameFolder).filePath(QStringLiteral("cstrike"));
    QString cfg = folderNamed(cstrike, QStringLiteral("cfg"));
    if (cfg.isEmpty())
        cfg = QDir(cstrike).filePath(QStringLiteral("cfg"));
    const QString autoexec = fileNamed(cfg, QStringLiteral("autoexec.cfg"));
    return autoexec.isEmpty() ? QDir(cfg).filePath(QStringLiteral("autoexec.cfg")) : autoexec;
}

QStringList SteamGameLocator::customAutoexecs(const QString &gameFolder)
{
    const QString custom =
        folderNamed(folderNamed(gameFolder, QStringLiteral("cstrike")), QStringLiteral("custom"));
    QStringList found;
    if (custom.isEmpty())
        return found;
    // Sorted by name, so the files come back in a fixed order; only folders holding
    // cfg/autoexec.cfg count.
    const QStringList folders =
        QDir(custom).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString &folder : folders) {
        const QString cfg = folderNamed(QDir(custom).filePath(folder), QStringLiteral("cfg"));
        const QString autoexec = fileNamed(cfg, QStringLiteral("autoexec.cfg"));
        if (!autoexec.isEmpty())
            found.append(autoexec);
    }
    return found;
}

} // namespace platform
