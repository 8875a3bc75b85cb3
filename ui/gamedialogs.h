// The dialogs of writing into the game that a message box cannot be: the
// choice among several copies of the game, the game's folder, and the list
// of binds written into it.
#pragma once

#include "export/gameexport.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;

namespace ui {

// The copies of the game found, to pick the one to write into.
class GameChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GameChoiceDialog(const QStringList &folders, QWidget *parent = nullptr);

    int chosenRow() const;

private:
    QListWidget *m_list = nullptr;
};

// The binds written into the game's file, with «Удалить» for the selected one.
class GameBindsDialog : public QDialog
{
    Q_OBJECT

public:
    GameBindsDialog(const QString &path, const QStringList &lines,
        exporting::GamePrompts::RemoveRow remove, QWidget *parent = nullptr);

private:
    void removeSelected();
    void showLines(const QStringList &lines, int selectedRow);
    void updateButtons();

    exporting::GamePrompts::RemoveRow m_remove;
    QListWidget *m_list = nullptr;
    QLabel *m_empty = nullptr;
    QPushButton *m_removeButton = nullptr;
};

// The program's game dialogs on the desktop.
class QtGamePrompts : public exporting::GamePrompts
{
public:
    // The dialogs are centred on this window, when there is one.
    void setParentWindow(QWidget *window) { m_parent = window; }

    std::optional<int> chooseGame(const QStringList &folders) override;
    QString askGameFolder(const QString &start) override;
    void showBinds(const QString &path, const QStringList &lines, const RemoveRow &remove) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace ui
