#include "platform/startup.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!platform::prepareStartup())
        return 1;
    QApplication app(argc, argv);
    ui::prepareApplication();

    // The Linux package's program is built as installed into the system
    // (platform/linux/package.cmake).
#ifdef QUORVANE_INSTALLED
    ui::Program program(platform::Installation::System);
#else
    ui::Program program(platform::Installation::Portable);
#endif
    ui::MainWindow &window = program.window();
    window.show();
    return app.exec();
}
