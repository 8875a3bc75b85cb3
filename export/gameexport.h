// Writing the bind into the game itself: into cstrike/cfg/autoexec.cfg,
// which the game runs at every start, and the list of the binds written
// there, with a way to take one out.
//
// This folder owns the flow and its texts: which game folder to use and how
// to ask for one, what to say about each refusal and warning. The file's
// new bytes come from model/autoexec.h; the search for the game, the file
// access and the remembered folder are platform's, the dialogs the
// window's (ui/gamedialogs.h), all seen through interfaces.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {
class Dialogs;
class GameFiles;
class GameLocator;
class Settings;
} // namespace platform

namespace model {
struct GameBind;
}

namespace exporting {

// The dialogs of this flow that a message box cannot be.
class GamePrompts
{
public:
    virtual ~GamePrompts() = default;
    // Modal: the game folders found, to pick one. Returns its index, or
    // nothing on Cancel.
    virtual std::optional<int> chooseGame(const QStringList &folders) = 0;
    // Modal folder dialog titled «Папка игры», opened in `start`. Returns the
    // folder chosen, or empty text on Cancel.
    virtual QString askGameFolder(const QString &start) = 0;
    // Called by the binds list when the player removes the line at `row`;
    // returns the lines to show from then on.
    using RemoveRow = std::function<QStringList(int row)>;
    // Modal: the binds written into the file, one line each, with «Удалить»
    // and «Закрыть».
    virtual void showBinds(
        const QString &path, const QStringList &lines, const RemoveRow &remove) = 0;
};

struct GameServices
{
    platform::Dialogs &dialogs;
    platform::GameLocator &locator;
    platform::GameFiles &files;
    platform::Settings &settings;
    GamePrompts &prompts;
};

// The settings key of the game folder the program last wrote into.
QString gameFolderSetting();

class GameExport
{
public:
    explicit GameExport(const GameServices &services) : m_services(services) { }

    // Finds the game, asking where there is no single copy, and writes the
    // key's bind into its autoexec.cfg. The caller has checked that there
    // is something to buy and a key.
    void writeBind(const QString &key, const QString &commands);
    // Finds the game likewise and lists the binds written into it.
    void manageBinds();

private:
    // The game's autoexec.cfg as it is now.
    struct Config
    {
        QString game; // the game's folder
        QString path;
        QByteArray bytes;
        bool exists = false;
    };

    // Finds the game and reads its autoexec.cfg; nothing when the player
    // gave up or the file cannot be read (the player has been told).
    std::optional<Config> openConfig();
    // The game folder to use, or empty text when the player gave up.
    QString findGame();
    QString askForFolder(const QString &start);
    // Reads the autoexec.cfg, or says why not and returns nothing.
    std::optional<QByteArray> readConfig(const QString &path, bool &exists);
    // Takes the key's line out of the file; the binds left, or nothing when
    // the file stayed as it was for a reason the player has been told.
    std::optional<QList<model::GameBind>> removeBind(const QString &path, const QString &key);
    void refuse(const QString &path, const QString &reason);

    GameServices m_services;
};

} // namespace exporting
