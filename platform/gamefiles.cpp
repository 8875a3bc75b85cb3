/*
 * Reads, writes and backs up the game's files with Qt's file classes. `read` caps a file at a byte
 * limit and reports which of four outcomes it met. `write` makes the folder first and then hands
 * off to the atomic replace in files.h. `keepCopy` puts the bytes under the first free name that
 * keptCopyName gives.
 */
#include "gamefiles.h"

#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

// Only the last suffix is kept apart: "autoexec.cfg" with n = 3 gives
// "autoexec-before-quorvane-3.cfg", and "config" with n = 2 gives "config-before-quorvane-2".
QString keptCopyName(const QString &fileName, int n)
{
    const QFileInfo name(fileName);
    const QString suffix = name.suffix().isEmpty() ? QString() : u'.' + name.suffix();
    const QString number = n > 1 ? QStringLiteral("-%1").arg(n) : QString();
    return name.completeBaseName() + QStringLiteral("-before-quorvane") + number + suffix;
}

// The status starts as Failed, so each early return that sets only a reason reports Failed.
FileRead QtGameFiles::read(const QString &path, qsizetype limit)
{
    FileRead result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = FileRead::Missing;
        return result;
    }
    if (info.isDir()) {
        result.reason = QStringLiteral("На месте файла лежит папка с тем же именем.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = readReasonInRussian(file.errorString());
        return result;
    }
    // The bytes are never read for a file already over the limit.
    if (file.size() > limit) {
        result.status = FileRead::TooLarge;
        return result;
    }
    // The size may grow while the file is read.
    result.bytes = file.read(limit + 1);
    // On a read error the partial bytes are dropped, so a caller never gets half a file.
    if (file.error() != QFileDevice::NoError) {
        result.reason = readReasonInRussian(file.errorString());
        result.bytes.clear();
        return result;
    }
    // Reading limit + 1 bytes shows a file that grew past the limit: with limit 100, 101 bytes
    // read gives TooLarge with no bytes.
    result.status = result.bytes.size() > limit ? FileRead::TooLarge : FileRead::Read;
    if (result.status == FileRead::TooLarge)
        result.bytes.clear();
    return result;
}

QString QtGameFiles::write(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("Не удалось создать папку «%1».")
            .arg(QDir::toNativeSeparators(folder));
    }
    return replaceFileAtomically(path, bytes);
}

QString QtGameFiles::keepCopy(const QString &path, const QByteArray &bytes, QString &reason)
{
    const QFileInfo original(path);
    // Names 1 to 999 are tried in turn; the first free one is used.
    for (int n = 1; n < 1000; ++n) {
        const QString copy = original.dir().filePath(keptCopyName(original.fileName(), n));
        // A dangling link does not "exist", so it is checked apart; writing through it would
        // create the file it points to.
        if (QFileInfo::exists(copy) || QFileInfo(copy).isSymLink())
            continue;
        // NewOnly: a file that appeared since the check is never replaced.
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Something took the name since the check, so the next number is tried; any other
            // failure ends the search.
            if (QFileInfo::exists(copy))
                continue;
            reason = reasonInRussian(file.errorString());
            return QString();
        }
        // A short write or a failed flush removes the new file, so no partial copy is left behind.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            reason = reasonInRussian(file.errorString());
            file.close();
            file.remove();
            return QString();
        }
        file.close();
        return copy;
    }
    reason = QStringLiteral("Рядом уже лежит слишком много копий этого файла.");
    return QString();
}

} // namespace platform
