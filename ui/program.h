#pragma once

#include "gamedialogs.h"
#include "keyprompt.h"
#include "mainwindow.h"
#include "platform/gamefiles.h"
#include "platform/qtservices.h"
#include "platform/qtsettings.h"
#include "platform/steam.h"

namespace ui {

// Gives the application the one look the window is laid out for: the Fusion
// style, the menu bar inside the window, and the bundled fonts, with the
// program's default font.
// Call once, after the application object exists and before any window.
void prepareApplication();

// The main window on the real desktop, with the Qt implementations of the
// services it needs. Create it after prepareApplication().
class Program
{
public:
    explicit Program(platform::Installation installation = platform::Installation::Portable)
        : m_files(installation)
    {
        m_dialogs.setParentWindow(&m_window);
        m_keyPrompt.setParentWindow(&m_window);
        m_gamePrompts.setParentWindow(&m_window);
    }

    MainWindow &window() { return m_window; }

private:
    platform::QtDialogs m_dialogs;
    platform::QtClipboard m_clipboard;
    platform::QtTextFiles m_files;
    platform::QtShell m_shell;
    QtKeyPrompt m_keyPrompt;
    platform::QtSettings m_settings;
    platform::SteamGameLocator m_gameLocator;
    platform::QtGameFiles m_gameFiles;
    QtGamePrompts m_gamePrompts;
    MainWindow m_window{ { m_dialogs, m_clipboard, m_files, m_shell, m_keyPrompt, m_settings,
        m_gameLocator, m_gameFiles, m_gamePrompts } };
};

} // namespace ui
