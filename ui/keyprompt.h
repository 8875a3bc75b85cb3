// The key prompt behind "назначить": a field for the key's name, and a
// button that listens for the key itself, so that nobody has to know what
// the console calls it.
#pragma once

#include "export/buykey.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class KeyPromptDialog : public QDialog
{
    Q_OBJECT

public:
    KeyPromptDialog(const QString &title, const QString &prompt, QWidget *parent = nullptr);
    ~KeyPromptDialog() override;

    QString keyName() const;
    // Fills the field and selects what it holds: typing replaces it.
    void setKeyName(const QString &name);
    bool isListening() const { return m_listening; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startListening();
    void stopListening();
    // Fills in the game's name for what was pressed, or says there is none.
    void take(const QString &name);
    bool listensTo(QObject *watched) const;

    QLineEdit *m_field = nullptr;
    QPushButton *m_listenButton = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_okButton = nullptr;
    bool m_listening = false;
    // A mouse button that gave the key: its release, and the double click
    // it may end, must not also press the button under the pointer.
    bool m_swallowRelease = false;
};

// The program's key prompt on the desktop.
class QtKeyPrompt : public exporting::KeyPrompt
{
public:
    // The prompt is centred on this window, when there is one.
    void setParentWindow(QWidget *window) { m_parent = window; }

    std::optional<QString> askKey(
        const QString &title, const QString &prompt, const QString &typed) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace ui
