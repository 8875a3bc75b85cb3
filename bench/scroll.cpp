// One scroll step of the weapons page: the scroll bar's value changes by one
// small step, the page follows it, and the viewport is repainted at once.
// The walk goes down the whole page and back up, several times.
#include "timing.h"
#include "ui/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QWindow>

#include <cstdio>

namespace {

constexpr int kRoundTrips = 3; // measured, after one that warms up

bool waitForExposure(QWidget &window)
{
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (waited.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::prepareApplication();
    ui::Program program;
    ui::MainWindow &window = program.window();
    window.show();
    if (!waitForExposure(window)) {
        std::fputs("quorvane_bench_scroll: the window was never shown\n", stderr);
        return 1;
    }
    window.showSection(ui::Section::Weapons);
    auto *viewport = window.findChild<QWidget *>(QStringLiteral("Frame3"));
    auto *bar = window.findChild<QScrollBar *>(QStringLiteral("VScroll2"));
    if (!viewport || !bar || !viewport->isVisible()) {
        std::fputs("quorvane_bench_scroll: no visible Frame3 with VScroll2\n", stderr);
        return 1;
    }
    QCoreApplication::processEvents();

    std::vector<int> walk;
    for (int value = bar->minimum() + bar->singleStep(); value <= bar->maximum();
         value += bar->singleStep())
        walk.push_back(value);
    for (int value = bar->maximum() - bar->singleStep(); value >= bar->minimum();
         value -= bar->singleStep())
        walk.push_back(value);

    std::vector<double> samples;
    QElapsedTimer timer;
    for (int trip = 0; trip <= kRoundTrips; ++trip) {
        for (const int value : walk) {
            timer.start();
            bar->setValue(value);
            viewport->repaint();
            const qint64 elapsed = timer.nsecsElapsed();
            // Whatever the step left queued runs outside the timing.
            QCoreApplication::processEvents();
            if (trip > 0)
                samples.push_back(double(elapsed) / 1e3);
        }
    }
    bench::printRow(QStringLiteral("Scroll step, weapons page (µs)"), bench::figuresOf(samples));
    return 0;
}
