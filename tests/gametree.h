// Game and Steam folders planted in a temporary folder, and the program's
// block of lines in the game's config, for the tests of the game search
// and of writing into the game.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

// Plants the entries under `root`: "a/b/" a folder, "a/b.txt" an empty
// file, "a/b.txt=text" a file holding the text, "a/link->x/y" a link to
// root/x/y. Folders on the way are made. Each "{root}" in a text becomes
// root in the form Steam writes into its files (native separators, each
// backslash doubled). Returns false when something could not be made.
inline bool plantTree(const QString &root, const QStringList &entries)
{
    const QDir base(root);
    QString written = QDir::toNativeSeparators(QDir::cleanPath(root));
    written.replace(u'\\', QLatin1String("\\\\"));
    for (const QString &entry : entries) {
        if (const qsizetype arrow = entry.indexOf(QLatin1String("->")); arrow >= 0) {
            const QString link = base.filePath(entry.left(arrow));
            if (!base.mkpath(QFileInfo(link).path())
                || !QFile::link(base.filePath(entry.mid(arrow + 2)), link))
                return false;
            continue;
        }
        const qsizetype equals = entry.indexOf(u'=');
        const QString path = base.filePath(equals < 0 ? entry : entry.left(equals));
        if (path.endsWith(u'/')) {
            if (!base.mkpath(path))
                return false;
            continue;
        }
        if (!base.mkpath(QFileInfo(path).path()))
            return false;
        QFile file(path);
        QString text = equals < 0 ? QString() : entry.mid(equals + 1);
        text.replace(QLatin1String("{root}"), written);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            return false;
    }
    return true;
}

// A game folder as Steam installs it, under `folder` (relative to the root).
inline QStringList gameAt(const QString &folder)
{
    return { folder + QStringLiteral("/cstrike/cfg/config.cfg"),
        folder + QStringLiteral("/cstrike/gameinfo.txt"), folder + QStringLiteral("/cstrike.exe") };
}

// The marks of the program's block as files written by every version hold
// them: a change here strands the blocks already in players' files.
inline const QByteArray kBlockOpening =
    "// Quorvane buy binds: begin. Quorvane rewrites the lines down to the end mark.";
inline const QByteArray kBlockClosing = "// Quorvane buy binds: end.";

// The program's block holding these lines, each ended by `eol`.
inline QByteArray bindBlock(const QByteArray &eol, const QList<QByteArray> &lines)
{
    QByteArray bytes = kBlockOpening + eol;
    for (const QByteArray &line : lines)
        bytes += line + eol;
    return bytes + kBlockClosing + eol;
}
