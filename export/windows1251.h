#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace exporting {

// The text in the Cyrillic code page of the game's home platform, or
// nothing when a character has no place in it.
std::optional<QByteArray> toWindows1251(QStringView text);

} // namespace exporting
