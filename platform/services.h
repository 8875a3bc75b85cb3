// What the program takes from its desktop: dialogs, the clipboard, one text
// file and the shell.
//
// This folder owns the small interfaces below and their Qt implementations
// (qtservices.h). The model and the export commands see only these abstract
// classes, so tests drive them with recording fakes; only main.cpp and ui/
// know the Qt implementations.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QUrl;

namespace platform {

enum class MessageIcon { Critical, Information };

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // Modal: returns when the user has closed the box. A carriage return in
    // the text starts a new line.
    virtual void showMessage(const QString &title, const QString &text, MessageIcon icon) = 0;
    // Modal warning box with a row of buttons: the first is the default
    // (Return), the one at escapeButton answers Escape and the closing of the
    // box. Returns the index of the button pressed.
    virtual int askChoice(const QString &title, const QString &text, const QStringList &buttons,
        int escapeButton) = 0;
    // Modal message box with «ОК» (the default, also Return and Escape) and
    // one more button; true when the user pressed that one.
    virtual bool offerAction(
        const QString &title, const QString &text, MessageIcon icon, const QString &action) = 0;
    // Modal save dialog, opened in the folder with the file name filled in.
    // Returns the path chosen, or empty text on Cancel.
    virtual QString askSavePath(
        const QString &title, const QString &folder, const QString &fileName) = 0;
};

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString &text) = 0;
};

// Where the program lives: in a folder of the player's own (the portable
// folder, the Windows zip), or installed into the system (the Linux
// package), in a folder that is not the player's to write into.
enum class Installation { Portable, System };

class TextFiles
{
public:
    virtual ~TextFiles() = default;
    virtual Installation installation() const = 0;
    // The directory of the running program.
    virtual QString programDirectory() const = 0;
    // The user's documents folder, made when it is not there yet.
    virtual QString documentsDirectory() const = 0;
    // Replaces the file with exactly these bytes: either the whole new file is
    // in place afterwards or the old one is untouched. Returns an empty string
    // on success, otherwise the reason, in Russian where the system gives a
    // common one in another language.
    virtual QString replaceFile(const QString &path, const QByteArray &bytes) = 0;
};

class Shell
{
public:
    virtual ~Shell() = default;
    // Hands the URL to whatever the user's system registers for it; returns at
    // once, false when nothing took it (no mail program, for a mail URL).
    virtual bool openUrl(const QUrl &url) = 0;
    // Ends the program: the event loop stops and every window goes.
    virtual void quit() = 0;
};

} // namespace platform
