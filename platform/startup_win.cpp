#include "startup.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

bool prepareStartup()
{
    // The window is laid out to the pixel for the bundled fonts as FreeType
    // draws them on Linux. Windows' own engine snaps every letter's advance
    // to whole pixels, and by how much depends on the ClearType settings: a
    // line of small text comes out several pixels longer and breaks in its
    // box. Qt's FreeType engine, built into the program, measures and draws
    // the same text on Windows as on Linux.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
    return true;
}

} // namespace platform
