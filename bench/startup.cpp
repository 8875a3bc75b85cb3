// Start-up to the first painted frame: the program's main window against a
// plain Qt window of the same size, each started as a fresh process.
//
//   quorvane_bench_startup [--runs N]   starts both N times (15), prints figures
//   quorvane_bench_startup --program    one start of the program's window
//   quorvane_bench_startup --minimal    one start of a plain QWidget
//
// Times run from the moment just before the parent launches the child: they
// include loading the program and its libraries. The child also reports the
// top of its main(), so the time spent before main() shows separately.
#include "timing.h"
#include "ui/program.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// The program's window on the Fusion style with its bundled fonts: a client
// area of 564 x 468 under the menu bar.
constexpr QSize kWindowSize(564, 488);

// Quits once the top-level window has handled its first paint event and the
// dispatch that brought it is over: by then every child has painted too and
// the frame has gone to the window system.
class FirstFrameApplication : public QApplication
{
public:
    using QApplication::QApplication;

    QWidget *window = nullptr;
    qint64 paintHandled = 0;
    qint64 frameDone = 0;

    bool notify(QObject *receiver, QEvent *event) override
    {
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        if (!paintHandled && receiver == window && event->type() == QEvent::Paint)
            paintHandled = bench::nowNs();
        if (paintHandled && !frameDone && m_depth == 0) {
            frameDone = bench::nowNs();
            QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return result;
    }

private:
    int m_depth = 0;
};

// Shows the window, runs until its first frame is out and reports the
// readings to the parent.
int reportFirstFrame(FirstFrameApplication &app, QWidget &window, qint64 mainStarted)
{
    app.window = &window;
    window.show();
    if (app.exec() != 0 || !app.frameDone)
        return 1;
    std::printf("%lld %lld %lld %d %d %s\n", static_cast<long long>(mainStarted),
        static_cast<long long>(app.paintHandled), static_cast<long long>(app.frameDone),
        window.width(), window.height(), qPrintable(QApplication::platformName()));
    return 0;
}

int startOnce(int argc, char *argv[], bool program)
{
    const qint64 mainStarted = bench::nowNs();
    FirstFrameApplication app(argc, argv);
    if (!program) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Quorvane"));
        window.resize(kWindowSize);
        return reportFirstFrame(app, window, mainStarted);
    }
    ui::prepareApplication();
    ui::Program quorvane;
    return reportFirstFrame(app, quorvane.window(), mainStarted);
}

struct Start
{
    double toFrameMs = 0;
    double mainToFrameMs = 0;
    double toPaintMs = 0;
    QSize size;
    QString platform;
};

std::optional<Start> launch(const QString &mode)
{
    QProcess child;
    const qint64 launched = bench::nowNs();
    child.start(QCoreApplication::applicationFilePath(), { mode });
    const bool finished = child.waitForFinished(60000);
    const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0
        || fields.size() != 6) {
        std::fprintf(stderr, "quorvane_bench_startup %s failed:\n%s\n", qPrintable(mode),
            child.readAllStandardError().constData());
        return std::nullopt;
    }
    const qint64 mainStarted = fields[0].toLongLong();
    const qint64 paintHandled = fields[1].toLongLong();
    const qint64 frameDone = fields[2].toLongLong();
    Start start;
    start.toFrameMs = double(frameDone - launched) / 1e6;
    start.mainToFrameMs = double(frameDone - mainStarted) / 1e6;
    start.toPaintMs = double(paintHandled - launched) / 1e6;
    start.size = QSize(fields[3].toInt(), fields[4].toInt());
    start.platform = QString::fromLatin1(fields[5]);
    return start;
}

struct Series
{
    std::vector<double> toFrame;
    std::vector<double> mainToFrame;
    std::vector<double> toPaint;
};

int drive(int argc, char *argv[], int runs)
{
    QCoreApplication app(argc, argv);
    Series minimal;
    Series program;
    Start last[2];
    // Alternate the two, so that whatever else the machine does falls on
    // both alike; the first round only warms the caches.
    for (int round = 0; round <= runs; ++round) {
        for (int which = 0; which < 2; ++which) {
            const auto start =
                launch(which ? QStringLiteral("--program") : QStringLiteral("--minimal"));
            if (!start)
                return 1;
            last[which] = *start;
            if (round == 0)
                continue;
            Series &series = which ? program : minimal;
            series.toFrame.push_back(start->toFrameMs);
            series.mainToFrame.push_back(start->mainToFrameMs);
            series.toPaint.push_back(start->toPaintMs);
        }
    }

    const bench::Figures minimalFrame = bench::figuresOf(minimal.toFrame);
    const bench::Figures programFrame = bench::figuresOf(program.toFrame);
    const bench::Figures minimalMain = bench::figuresOf(minimal.mainToFrame);
    const bench::Figures programMain = bench::figuresOf(program.mainToFrame);
    bench::printRow(QStringLiteral("Start-up to first frame, minimal window (ms)"), minimalFrame);
    bench::printRow(QStringLiteral("Start-up to first frame, Quorvane (ms)"), programFrame);
    bench::printRow(QStringLiteral("  same from top of main(), minimal (ms)"), minimalMain);
    bench::printRow(QStringLiteral("  same from top of main(), Quorvane (ms)"), programMain);
    bench::printRow(QStringLiteral("  to window's own paint event, minimal (ms)"),
        bench::figuresOf(minimal.toPaint));
    bench::printRow(QStringLiteral("  to window's own paint event, Quorvane (ms)"),
        bench::figuresOf(program.toPaint));
    bench::printNote(QStringLiteral("Start-up ratio Quorvane / minimal, medians: %1 from launch, "
                                    "%2 from main() (target: at most 1.3 from launch)")
                         .arg(programFrame.median / minimalFrame.median, 0, 'f', 2)
                         .arg(programMain.median / minimalMain.median, 0, 'f', 2));
    bench::printNote(QStringLiteral("Start-up windows: %1x%2 and %3x%4 on the %5 platform")
                         .arg(last[0].size.width())
                         .arg(last[0].size.height())
                         .arg(last[1].size.width())
                         .arg(last[1].size.height())
                         .arg(last[1].platform));
    if (last[0].size != last[1].size)
        bench::printNote(QStringLiteral("Warning: the two windows differ in size; "
                                        "kWindowSize in bench/startup.cpp is out of date."));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--program" || mode == "--minimal")
        return startOnce(argc, argv, mode == "--program");
    int runs = 15;
    if (mode == "--runs" && argc > 2)
        runs = std::max(1, QByteArray(argv[2]).toInt());
    else if (!mode.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--runs N | --program | --minimal]\n", argv[0]);
        return 2;
    }
    return drive(argc, argv, runs);
}
