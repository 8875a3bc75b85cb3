// A main window on Qt's offscreen platform, with recording fakes for the
// desktop around it.
#pragma once

#include "fakes.h"
#include "gamefakes.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

inline void setUpWidgets()
{
    ui::prepareApplication();
}

struct WindowFixture
{
    QTemporaryDir programDir;
    FakeDialogs dialogs;
    FakeClipboard clipboard;
    FilesIn files{ programDir.path() };
    FakeShell shell;
    FakeSettings settings;
    FakeLocator gameLocator;
    FakeGameFiles gameFiles;
    FakeGamePrompts gamePrompts;
    ui::MainWindow window{ { dialogs, clipboard, files, shell, dialogs, settings, gameLocator,
        gameFiles, gamePrompts } };

    // The window builds its pages once its first frame is painted.
    WindowFixture()
    {
        window.show();
        pagesBuilt = QTest::qWaitFor([this] { return window.findChild<QWidget *>("Frame2"); });
    }
    bool pagesBuilt = false;

    // The control or menu item of this name. A test cannot go on without
    // it: a missing one ends the test program, naming it, rather than
    // leaving the caller a null pointer.
    template <typename T = QWidget> T *find(const QString &name) const
    {
        T *object = window.findChild<T *>(name);
        if (!object)
            qFatal(
                "no %s named %s in the window", T::staticMetaObject.className(), qPrintable(name));
        return object;
    }

    QAction *action(const QString &name) const { return find<QAction>(name); }

    QString bindLine() const { return model::composeBindLine(window.purchase().selection()); }

    // Clicks a check box or radio button on its indicator, as a user would.
    // True when the button took the click: a radio button is checked after
    // it, a check box has turned over. Call it as QVERIFY(f.clickSelector(...)).
    [[nodiscard]] bool clickSelector(const QString &name) const
    {
        auto *button = find<QAbstractButton>(name);
        const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
        const bool before = button->isChecked();
        const int side = std::min({ 13, button->width(), button->height() });
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(side / 2, button->height() / 2));
        const bool taken = radio ? button->isChecked() : button->isChecked() != before;
        if (!taken)
            qWarning("%s did not take the click", qPrintable(name));
        return taken;
    }
};
