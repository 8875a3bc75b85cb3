// The game on this computer: where it is, and its config file.
//
// The export of the bind into the game sees only these interfaces; the
// search of Steam's folders and libraries is steam.h, the file access
// gamefiles.h. Tests answer both from fakes, or point the real ones at a
// temporary home.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// What a folder is, for the game.
enum class GameFolderVerdict {
    Game,
    Missing, // no such folder
    NoCstrike, // no cstrike folder in it
    OlderGame, // cstrike without cfg or gameinfo.txt: the older game of the series
    NoLauncher, // no program that starts the game beside cstrike
};

struct GameFolder
{
    QString path; // the folder checked: the one picked, or the game folder above it
    GameFolderVerdict verdict = GameFolderVerdict::Missing;
};

class GameLocator
{
public:
    virtual ~GameLocator() = default;
    // The game folders in Steam's libraries, each once, in the order searched.
    virtual QStringList findGames() = 0;
    // The game folder that a folder the player picked stands for: itself,
    // or the one above it when it is the game's cstrike or cstrike/cfg.
    virtual GameFolder checkFolder(const QString &picked) = 0;
    // The game's autoexec.cfg, whether or not it exists yet.
    virtual QString autoexecPath(const QString &gameFolder) = 0;
    // The other autoexec.cfg files the game may run in its place: those in
    // cstrike/custom/<folder>/cfg.
    virtual QStringList customAutoexecs(const QString &gameFolder) = 0;
};

struct FileRead
{
    enum Status { Read, Missing, TooLarge, Failed } status = Failed;
    QByteArray bytes;
    QString reason; // for Failed, in Russian where the system's is English
};

class GameFiles
{
public:
    virtual ~GameFiles() = default;
    // The whole file, when it has no more than `limit` bytes.
    virtual FileRead read(const QString &path, qsizetype limit) = 0;
    // Replaces the file, or creates it with its folder: either all the new
    // bytes are in place afterwards or the old file is untouched. Returns an
    // empty string on success, otherwise the reason.
    virtual QString write(const QString &path, const QByteArray &bytes) = 0;
    // Writes the bytes into a new file beside `path`, under a name no file
    // has yet. Returns the new file's path, or an empty string and the reason.
    virtual QString keepCopy(const QString &path, const QByteArray &bytes, QString &reason) = 0;
    // Whether a new text file's lines end in CR LF here (else LF).
    virtual bool crLfLineEnds() const = 0;
};

} // namespace platform
