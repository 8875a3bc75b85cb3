#include "program.h"

#include "fonts.h"

#include <QApplication>
#include <QStyleFactory>

namespace ui {

void prepareApplication()
{
    // A menu bar handed to the desktop's global menu would leave the window
    // shorter than its layout, and asking the desktop for one costs start-up
    // time.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    loadFonts();
}

} // namespace ui
