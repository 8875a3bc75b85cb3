// The commands behind the menu and the key button: naming the key, and
// delivering the bind line to the clipboard, to a text file with
// instructions (beside the program, or in the player's documents when the
// program is installed into the system) and into the game (gameexport.h).
//
// This folder owns the texts of the confirmations, the key checks and the
// bytes of the file. It reaches the desktop only through platform's
// interfaces and the key prompt's (buykey.h).
#pragma once

#include "buykey.h"
#include "gameexport.h"

#include <QByteArray>
#include <QString>

namespace platform {
class Clipboard;
class Dialogs;
class GameFiles;
class GameLocator;
class Settings;
class TextFiles;
} // namespace platform

namespace model {
class Purchase;
}

namespace exporting {

// What the commands reach the desktop through.
struct ExportServices
{
    platform::Dialogs &dialogs;
    platform::Clipboard &clipboard;
    platform::TextFiles &files;
    KeyPrompt &keyPrompt;
    platform::GameLocator &gameLocator;
    platform::GameFiles &gameFiles;
    platform::Settings &settings;
    GamePrompts &gamePrompts;
};

// Each command works on the window's purchase and may set its key; the
// caller redraws from the purchase afterwards.
class Exports
{
public:
    explicit Exports(const ExportServices &services) : m_services(services) { }

    // The key button: asks for the key. Returns whether one was stored.
    bool assignKey(model::Purchase &purchase);
    // The exports stop, touching nothing, when nothing is picked or when the
    // player cancels the prompt for a missing key.
    void copyBind(model::Purchase &purchase);
    void saveFile(model::Purchase &purchase);
    void writeToGame(model::Purchase &purchase);
    // The binds written into the game, to look at and take out.
    void manageGameBinds();

private:
    // Whether there is something to buy and a key to bind it to.
    bool readyToExport(model::Purchase &purchase);

    GameExport game() const;

    ExportServices m_services;
};

// The instruction file's name.
QString bindFileName();

// The instruction file around the given bind line: 19 lines, each ended by
// CR LF, in Windows-1251. Empty when the line holds a character that the
// code page cannot hold.
QByteArray bindFileBytes(const QString &bindLine);

} // namespace exporting
