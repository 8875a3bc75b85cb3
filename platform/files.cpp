#include "files.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace platform {

// The reasons a save fails most often, in the program's language. Windows
// gives its reasons in the language of the system already; elsewhere the C
// library's texts are English.
QString reasonInRussian(const QString &reason)
{
#ifndef Q_OS_WIN
    struct Known
    {
        int code;
        const char *text;
    };
    static const Known known[] = {
        { EACCES, "Нет прав на запись в эту папку или в этот файл." },
        { EPERM, "Нет прав на запись в эту папку или в этот файл." },
        { EROFS, "Диск доступен только для чтения." },
        { ENOSPC, "На диске не хватает места." },
        { EDQUOT, "Исчерпана квота на диске." },
        { ENOENT, "Папка не найдена." },
        { EISDIR, "На месте файла лежит папка с тем же именем." },
        { ENAMETOOLONG, "Слишком длинный путь к файлу." },
    };
    for (const Known &entry : known) {
        if (reason == qt_error_string(entry.code))
            return QString::fromUtf8(entry.text);
    }
#endif
    return reason;
}

QString readReasonInRussian(const QString &reason)
{
    if (reason == qt_error_string(EACCES))
        return QStringLiteral("Нет прав на чтение этого файла.");
    return reasonInRussian(reason);
}

QString replaceFileAtomically(const QString &path, const QByteArray &bytes)
{
    // An atomic replace would go through a file the user has made read-only.
    const QFileInfo existing(path);
    if (existing.isFile() && !(existing.permissions() & QFileDevice::WriteOwner))
        return reasonInRussian(qt_error_string(EACCES));

    // Unbuffered, so that a full disk fails the write itself: a buffered
    // write fails only in commit(), which then still reports success and
    // leaves an empty file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reasonInRussian(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reasonInRussian(reason);
    }
    if (!file.commit())
        return reasonInRussian(file.errorString());
    return QString();
}

} // namespace platform
