// Hand-written stand-ins for the desktop: they record what the program asks
// of them and answer from a script.
#pragma once

#include "platform/qtservices.h"
#include "platform/services.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QUrl>

struct FakeDialogs : platform::Dialogs
{
    struct Call
    {
        enum Kind { Message, Prompt, Choice, Action, SavePath } kind;
        QString title;
        QString text;
        platform::MessageIcon icon = platform::MessageIcon::Information;
        QStringList buttons = {};
    };

    QList<Call> calls;
    // Answers of the text-input box, in order; Cancel (empty text) when none is left.
    QStringList answers;
    // Captions of the buttons pressed in the warning boxes, in order; the last
    // button (Escape) when none is left.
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
    QString askText(const QString &title, const QString &prompt) override
    {
        calls.append({ Call::Prompt, title, prompt });
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    int askChoice(const QString &title, const QString &text, const QStringList &buttons) override
    {
        calls.append({ Call::Choice, title, text, platform::MessageIcon::Information, buttons });
        const qsizetype pressed =
            choices.isEmpty() ? buttons.size() - 1 : buttons.indexOf(choices.takeFirst());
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
    void openUrl(const QUrl &url) override { opened.append(url); }
    void quit() override { ++quits; }
};

// Real files, with the program's and the documents folder of the test's
// choosing.
struct FilesIn : platform::QtTextFiles
{
    QString directory;
    QString documents;
    explicit FilesIn(QString dir, QString docs = {})
        : directory(std::move(dir))
        , documents(std::move(docs))
    { }
    QString programDirectory() const override { return directory; }
    QString documentsDirectory() const override { return documents; }
};
