// main() for the widget tests: the program's own start-up comes before the
// application object, so that each desktop runs the tests as it runs the
// program (on Windows, with the font engine the program chooses there).
#pragma once

#include "platform/startup.h"

#include <QApplication>
#include <QTest>

#define QUORVANE_WIDGET_TEST_MAIN(TestObject)                                                      \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        if (!platform::prepareStartup())                                                           \
            return 1;                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
