// Steam's text format for its settings and manifests (libraryfolders.vdf,
// appmanifest_<id>.acf): nested pairs of a key and either a string or a
// block in braces.
//
//     "libraryfolders"
//     {
//         "0" { "path" "C:\\Program Files (x86)\\Steam" }
//     }
//
// Tokens are quoted or bare; "{", "}" and '"' are special; "//" starts a
// comment; in quotes "\\" stands for a backslash and "\"" for a quotation
// mark. Steam compares keys without case, and so does child().
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace platform {

struct VdfNode
{
    QString key;
    QString value; // of a string
    QList<VdfNode> children; // of a block
    bool isBlock = false;

    // The first child with this key, whatever its case; null when none.
    const VdfNode *child(QStringView name) const;
};

// The pairs of the whole text as the children of one nameless block, or
// nothing when the text breaks the format.
std::optional<VdfNode> parseVdf(const QByteArray &text);

// The library folders a libraryfolders.vdf lists, as written there: its
// numbered children, each either a block with a "path" or the path itself.
// Empty for a broken file.
QStringList libraryFolders(const QByteArray &text);

// The "installdir" of an app manifest: the app's folder under
// steamapps/common. Empty when the manifest has none or is broken.
QString manifestInstallDir(const QByteArray &text);

} // namespace platform
