#include "ui/fonts.h"
#include "ui/program.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display Qt would abort with a platform plugin error.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("quorvane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session, or under Xvfb.\n",
            stderr);
        return 1;
    }
#endif
    QApplication app(argc, argv);
    ui::prepareApplication();

    ui::Program program;
    ui::MainWindow &window = program.window();
    window.show();
    return app.exec();
}
