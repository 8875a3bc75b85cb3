// Hand-written stand-ins for the desktop: they record what the program asks
// of them and answer from a script.
#pragma once

#include "export/buykey.h"
#include "platform/qtservices.h"
#include "platform/services.h"

#include <QList>
#include <QStringList>
#include <QUrl>

// The message boxes and the key prompt, in one record of what was shown.
struct FakeDialogs : platform::Dialogs, exporting::KeyPrompt
{
    struct Call
    {
        enum Kind { Message, Prompt, Choice } kind;
        QString title;
        QString text;
        platform::MessageIcon icon = platform::MessageIcon::Information;
        QStringList buttons = {};
        int escapeButton = -1;
    };

    QList<Call> calls;
    // What the key prompt's field holds on OK, in order; Cancel when none is left.
    QStringList answers;
    // Captions of the buttons pressed in the warning boxes, in order; the
    // Escape button when none is left.
    QStringList choices;

    void showMessage(const QString &title, const QString &text, platform::MessageIcon icon) override
    {
        calls.append({ Call::Message, title, text, icon });
    }
    std::optional<QString> askKey(const QString &title, const QString &prompt) override
    {
        calls.append({ Call::Prompt, title, prompt });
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
    void openUrl(const QUrl &url) override { opened.append(url); }
};

// Real files, in a directory of the test's choosing.
struct FilesIn : platform::QtTextFiles
{
    QString directory;
    explicit FilesIn(QString dir) : directory(std::move(dir)) { }
    QString programDirectory() const override { return directory; }
};
