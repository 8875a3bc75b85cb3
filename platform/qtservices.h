/*
 * Implements the services.h interfaces with Qt widgets and calls. QtDialogs keeps the parent
 * window it was given and centres each modal box on it. QtTextFiles reports the installation kind
 * fixed at construction, Portable unless told otherwise. QtClipboard and QtShell only forward.
 */
#pragma once

#include "services.h"

#include <QPointer>
#include <QWidget>

namespace platform {

class QtDialogs : public Dialogs
{
public:
    // The boxes are centred on this window, when there is one.
    void setParentWindow(QWidget *window) { m_parent = window; }

    void showMessage(const QString &title, const QString &text, MessageIcon icon) override;
    int askChoice(const QString &title, const QString &text, const QStringList &buttons,
        int escapeButton) override;
    bool offerAction(const QString &title, const QString &text, MessageIcon icon,
        const QString &action) override;
    QString askSavePath(
        const QString &title, const QString &folder, const QString &fileName) override;

private:
    // QPointer clears itself when the window is destroyed, so a box opened afterwards gets no
    // parent rather than a dangling one.
    QPointer<QWidget> m_parent;
};

class QtClipboard : public Clipboard
{
public:
    void clear() override;
    void setText(const QString &text) override;
};

class QtTextFiles : public TextFiles
{
public:
    // Portable unless main passes System.
    explicit QtTextFiles(Installation installation = Installation::Portable)
        : m_installation(installation)
    { }

    Installation installation() const override { return m_installation; }
    QString programDirectory() const override;
    QString documentsDirectory() const override;
    QString replaceFile(const QString &path, const QByteArray &bytes) override;

private:
    Installation m_installation;
};

class QtShell : public Shell
{
public:
    bool openUrl(const QUrl &url) override;
    void quit() override;
};

} // namespace platform
