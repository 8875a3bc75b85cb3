// Byte-exact writers for the Windows icon and cursor resources the program ships.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <vector>

// ICO with one 24-bit image (plus 1-bit AND mask taken from alpha) per entry.
QByteArray icoFile(const std::vector<QImage> &images);

// Monochrome 32x32 CUR from a picture drawn in text: '#' black, '.' white, anything else
// transparent.
QByteArray curFile(const QStringList &rows, int hotX, int hotY);
