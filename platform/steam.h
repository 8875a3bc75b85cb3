// Finding the game where Steam keeps it: the Steam folders this system may
// have, every library each of them lists, and the game's folder in each.
//
// Where Steam may be differs by system: game_unix.cpp looks in the home
// folder (native, Flatpak and Snap installs), game_win.cpp asks the
// registry first. Everything else is the same on both and works on plain
// folders, so tests build a Steam tree in a temporary folder.
//
// Where these places come from (docs/game-data.md): the registry values
// as the Steam client writes them (issues HorizonLauncher/Client#21,
// neogeographica/quakestarter#13) and in the 32-bit view first
// (WilliamVenner/steamlocate-rs, src/locate/windows.rs); the Linux folders
// from the same crate's src/locate/linux.rs and Matoking/protontricks'
// src/protontricks/steam.py; both forms of libraryfolders.vdf from
// protontricks' CHANGELOG (1.5.2) and lutris/lutris#3643; the manifest
// from lutris' docs/steam.rst; the launchers from ruarai/CompilePal#274
// and ValveSoftware/Source-1-Games#7351 and #7008; the older game's cstrike
// without cfg from GameServerManagers/LinuxGSM#975.
#pragma once

#include "game.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// The Steam app number of the game.
inline constexpr int kGameAppId = 240;
// Its folder under steamapps/common when no manifest names it.
inline constexpr QStringView kGameFolderName = u"Counter-Strike Source";

// Where the Steam client may be installed on Linux, most likely first.
QStringList linuxSteamCandidates(const QString &home, const QString &xdgDataHome);

enum class RegistryView { Native, Wow32 };

// Reads values of the Windows registry.
class Registry
{
public:
    virtual ~Registry() = default;
    // A string value, or empty text when the key or the value is missing.
    virtual QString value(const QString &key, const QString &name, RegistryView view) const = 0;
};

// Where the Steam client may be installed on Windows: the folder the
// client itself wrote for this user, the one its installer wrote for the
// machine, then the usual Program Files folders.
QStringList windowsSteamCandidates(
    const Registry &registry, const QString &programFilesX86, const QString &programFiles);

// This system's candidates: game_unix.cpp or game_win.cpp.
QStringList systemSteamCandidates();

// Of the candidates, the Steam folders that exist, each once.
QStringList steamFolders(const QStringList &candidates);

// The libraries of these Steam folders, each once: every Steam folder
// itself and every folder both its libraryfolders.vdf list.
QStringList steamLibraries(const QStringList &steamFolders);

// The game folders in these libraries that pass checkGameFolder.
QStringList gamesInLibraries(const QStringList &libraries);

GameFolderVerdict checkGameFolder(const QString &folder);

// The game folder a picked folder stands for, as GameLocator::checkFolder.
GameFolder pickedGameFolder(const QString &picked);

// The real search, over the folders that `candidates` gives.
class SteamGameLocator : public GameLocator
{
public:
    explicit SteamGameLocator(std::function<QStringList()> candidates = systemSteamCandidates)
        : m_candidates(std::move(candidates))
    { }

    QStringList findGames() override;
    GameFolder checkFolder(const QString &picked) override;
    QString autoexecPath(const QString &gameFolder) override;
    QStringList customAutoexecs(const QString &gameFolder) override;

private:
    std::function<QStringList()> m_candidates;
};

} // namespace platform
