#include "platform/startup.h"
#include "ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!platform::prepareStartup())
        return 1;
    QApplication app(argc, argv);
    ui::prepareApplication();

    ui::Program program;
    ui::MainWindow &window = program.window();
    window.show();
    return app.exec();
}
