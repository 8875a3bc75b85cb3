// Hand-written stand-ins for the desktop: they record what the program asks
// of them and answer from a script.
#pragma once

#include "export/buykey.h"
#include "platform/qtservices.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// The message boxes and the key prompt, in one record of what was shown.
struct FakeDialogs : platform::Dialogs, exporting::KeyPrompt
{
    struct Call
    {
        enum Kind { Message, Prompt, Choice, Action, SavePath } kind;
        QString title;
        QString text;
        platform::MessageIcon icon = platform::MessageIcon::Information;
        QStringList buttons = {};
        int escapeButton = -1;
        QString field = {}; // the key prompt's, as it opens
    };

    QList<Call> calls;
    // What the key prompt's field holds on OK, in order; Cancel when none is left.
    QStringList answers;
    // Captions of the buttons pressed in the warning boxes, in order; the
    // Escape button when none is left.
    QStringList choices;
    // Whether the user takes the extra button of each box that offers one,
    // in order; «ОК» when none is left.
    QList<bool> actions;
    // Paths chosen in the save dialogs, in order; Cancel when none is left.
    QStringList savePaths;

    void showMessage(const QString &title, const QString &text, platform::MessageIcon icon) override
    {
        calls.append({ Call::Message, title, text, icon });
    }
    std::optional<QString> askKey(
        const QString &title, const QString &prompt, const QString &typed) override
    {
        calls.append(
            { Call::Prompt, title, prompt, platform::MessageIcon::Information, {}, -1, typed });
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
    int askChoice(const QString &title, const QString &text, const QStringList &buttons,
        int escapeButton) override
    {
        calls.append({ Call::Choice, title, text, platform::MessageIcon::Information, buttons,
            escapeButton });
        const qsizetype pressed =
            choices.isEmpty() ? escapeButton : buttons.indexOf(choices.takeFirst());
        Q_ASSERT_X(pressed >= 0, "FakeDialogs", "the script presses a button the box lacks");
        return int(pressed);
    }

    bool offerAction(const QString &title, const QString &text, platform::MessageIcon icon,
        const QString &action) override
    {
        calls.append({ Call::Action, title, text, icon, { QStringLiteral("ОК"), action } });
        return !actions.isEmpty() && actions.takeFirst();
    }
    QString askSavePath(
        const QString &title, const QString &folder, const QString &fileName) override
    {
        calls.append({ Call::SavePath, title, QDir(folder).filePath(fileName) });
        return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
    }

    // The titles of the boxes shown, in order: a quick view of a sequence.
    QStringList titles() const
    {
        QStringList result;
        for (const Call &call : calls)
            result.append(call.title);
        return result;
    }
};

struct FakeClipboard : platform::Clipboard
{
    QStringList operations;
    QString text;

    void clear() override
    {
        operations.append(QStringLiteral("clear"));
        text.clear();
    }
    void setText(const QString &newText) override
    {
        operations.append(QStringLiteral("set"));
        text = newText;
    }
};

struct FakeShell : platform::Shell
{
    QList<QUrl> opened;
    int quits = 0;
    // Whether a program takes the URLs handed over.
    bool opens = true;
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return opens;
    }
    void quit() override { ++quits; }
};

// Settings kept in memory for one test.
struct FakeSettings : platform::Settings
{
    QVariantMap values;
    QVariant value(const QString &key) const override { return values.value(key); }
    void setValue(const QString &key, const QVariant &value) override { values.insert(key, value); }
};

// Real files, with the program's and the documents folder of the test's
// choosing.
struct FilesIn : platform::QtTextFiles
{
    QString directory;
    QString documents;
    explicit FilesIn(QString dir, QString docs = {},
        platform::Installation installation = platform::Installation::Portable)
        : platform::QtTextFiles(installation)
        , directory(std::move(dir))
        , documents(std::move(docs))
    { }
    QString programDirectory() const override { return directory; }
    QString documentsDirectory() const override { return documents; }
};
