// The two commands that deliver the bind line: to the clipboard and to a
// text file with instructions beside the program.
//
// This folder owns the texts of the confirmations, the key checks and the
// bytes of the file. It reaches the desktop only through platform's
// interfaces and the key prompt's (buykey.h).
#pragma once

#include "buykey.h"

#include <QByteArray>
#include <QString>

namespace platform {
class Clipboard;
class Dialogs;
class TextFiles;
} // namespace platform

namespace exporting {

// Both stop, touching nothing, when nothing is picked or when the player
// cancels the prompt for a missing key.
void copyBindToClipboard(model::PurchaseSelection &selection, platform::Dialogs &dialogs,
    KeyPrompt &prompt, platform::Clipboard &clipboard, const KeySetHandler &keySet);

void saveBindToFile(model::PurchaseSelection &selection, platform::Dialogs &dialogs,
    KeyPrompt &prompt, platform::TextFiles &files, const KeySetHandler &keySet);

// The instruction file's name, in the program's directory.
QString bindFileName();

// The instruction file around the given bind line: 19 lines, each ended by
// CR LF, in Windows-1251. Empty when the line holds a character that the
// code page cannot hold.
QByteArray bindFileBytes(const QString &bindLine);

} // namespace exporting
