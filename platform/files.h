// Writing a file so that it is either all new or untouched, and the reasons
// file operations fail, in the program's language.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Replaces the file with exactly these bytes: either the whole new file is
// in place afterwards or the old one is untouched (a link is followed to
// its file). Returns an empty string on success, otherwise the reason.
QString replaceFileAtomically(const QString &path, const QByteArray &bytes);

// The system's reason for a failed write, in Russian where the system's is
// English.
QString reasonInRussian(const QString &reason);

// Likewise for a failed read.
QString readReasonInRussian(const QString &reason);

} // namespace platform
