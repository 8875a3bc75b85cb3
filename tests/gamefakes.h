// Stand-ins for the game on disk and the dialogs of writing into it: they
// record what the program asks of them and answer from a script.
#pragma once

#include "export/gameexport.h"
#include "fakes.h"
#include "platform/game.h"
#include "platform/steam.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>

// Game folders by name; a folder counts as the game when it is in `games`
// or `accepted`. The game's config is <folder>/cfg/autoexec.cfg.
struct FakeLocator : platform::GameLocator
{
    QStringList games; // what the search finds
    QStringList accepted; // folders the check passes besides those
    QStringList customs; // other autoexec.cfg files in every game folder
    int searches = 0;

    QStringList findGames() override
    {
        ++searches;
        return games;
    }
    platform::GameFolder checkFolder(const QString &picked) override
    {
        const bool game = games.contains(picked) || accepted.contains(picked);
        return { picked,
            game ? platform::GameFolderVerdict::Game : platform::GameFolderVerdict::NoCstrike };
    }
    QString autoexecPath(const QString &gameFolder) override
    {
        return gameFolder + QStringLiteral("/cfg/autoexec.cfg");
    }
    QStringList customAutoexecs(const QString &) override { return customs; }
};

// Files in memory, with failures on request.
struct FakeGameFiles : platform::GameFiles
{
    QHash<QString, QByteArray> files;
    QString readFailure; // every read fails with this reason
    QString writeFailure;
    QString copyFailure;
    QStringList written; // paths, in order
    QStringList copied; // paths of the files copied, in order
    bool crLf = false;

    platform::FileRead read(const QString &path, qsizetype limit) override
    {
        platform::FileRead result;
        if (!readFailure.isEmpty()) {
            result.reason = readFailure;
        } else if (!files.contains(path)) {
            result.status = platform::FileRead::Missing;
        } else if (files.value(path).size() > limit) {
            result.status = platform::FileRead::TooLarge;
        } else {
            result.status = platform::FileRead::Read;
            result.bytes = files.value(path);
        }
        return result;
    }
    QString write(const QString &path, const QByteArray &bytes) override
    {
        if (!writeFailure.isEmpty())
            return writeFailure;
        written.append(path);
        files.insert(path, bytes);
        return QString();
    }
    QString keepCopy(const QString &path, const QByteArray &bytes, QString &reason) override
    {
        if (!copyFailure.isEmpty()) {
            reason = copyFailure;
            return QString();
        }
        copied.append(path);
        const QString copy = path + QStringLiteral(".copy");
        files.insert(copy, bytes);
        return copy;
    }
    bool crLfLineEnds() const override { return crLf; }
};

struct FakeGamePrompts : exporting::GamePrompts
{
    // Answers of the copy choice, in order; Cancel when none is left.
    QList<int> choices;
    // Folders chosen in the folder dialogs, in order; Cancel when none is left.
    QStringList folders;
    // Rows the player removes in each binds list before «Закрыть».
    QList<int> removals;

    QList<QStringList> offered; // the copies each choice listed
    QStringList folderStarts;
    QList<QStringList> listsShown; // each binds list, then what each removal left
    QStringList listPaths;

    std::optional<int> chooseGame(const QStringList &games) override
    {
        offered.append(games);
        if (choices.isEmpty())
            return std::nullopt;
        return choices.takeFirst();
    }
    QString askGameFolder(const QString &start) override
    {
        folderStarts.append(start);
        return folders.isEmpty() ? QString() : folders.takeFirst();
    }
    void showBinds(const QString &path, const QStringList &lines, const RemoveRow &remove) override
    {
        listPaths.append(path);
        listsShown.append(lines);
        while (!removals.isEmpty())
            listsShown.append(remove(removals.takeFirst()));
    }
};

// The game's side of the export services, faked: no game unless a test
// plants one.
struct FakeGame
{
    FakeLocator locator;
    FakeGameFiles files;
    FakeSettings settings;
    FakeGamePrompts prompts;
};

// Answers from a table: "key|name|view" → value.
struct FakeRegistry : platform::Registry
{
    QHash<QString, QString> values;
    QString value(
        const QString &key, const QString &name, platform::RegistryView view) const override
    {
        const QString viewName = view == platform::RegistryView::Wow32 ? "32" : "native";
        return values.value(key + u'|' + name + u'|' + viewName);
    }
};
