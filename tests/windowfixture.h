// A main window on Qt's offscreen platform, with recording fakes for the
// desktop around it.
#pragma once

#include "fakes.h"
#include "ui/mainwindow.h"
#include "ui/program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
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
    ui::MainWindow window{ { dialogs, clipboard, files, shell, dialogs, settings } };

    // The window builds its pages once its first frame is painted.
    WindowFixture()
    {
        window.show();
        pagesBuilt = QTest::qWaitFor([this] { return window.findChild<QWidget *>("Frame2"); });
    }
    bool pagesBuilt = false;

    template <typename T = QWidget> T *find(const QString &name) const
    {
        T *widget = window.findChild<T *>(name);
        if (!widget)
            qWarning("no control named %s", qPrintable(name));
        return widget;
    }

    QAction *action(const QString &name) const { return window.findChild<QAction *>(name); }

    QString bindLine() const { return model::composeBindLine(window.purchase().selection()); }

    // Clicks a check box or radio button on its indicator, as a user would.
    void clickSelector(const QString &name) const
    {
        auto *button = find<QAbstractButton>(name);
        QVERIFY(button);
        const int side = std::min({ 13, button->width(), button->height() });
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(side / 2, button->height() / 2));
    }
};
