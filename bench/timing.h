// Shared by the benchmarks: the clock, the figures of a set of samples and
// the printed rows that script/bench gathers into its table.
#pragma once

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

// The system's monotonic clock: one time line for every process, so that a
// child's readings can be set against its parent's.
inline qint64 nowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Figures
{
    double median = 0;
    double min = 0;
    double max = 0;
    std::size_t count = 0;
};

inline Figures figuresOf(std::vector<double> samples)
{
    Figures result;
    if (samples.empty())
        return result;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    result.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    result.min = samples.front();
    result.max = samples.back();
    result.count = n;
    return result;
}

// One row of the table: what was measured, with its unit, then median, min,
// max and the number of samples.
inline void printRow(const QString &what, const Figures &figures)
{
    std::printf("%s %10.3f %10.3f %10.3f %7zu\n", qPrintable(what.leftJustified(50)),
        figures.median, figures.min, figures.max, figures.count);
    std::fflush(stdout);
}

inline void printNote(const QString &note)
{
    std::printf("%s\n", qPrintable(note));
    std::fflush(stdout);
}

} // namespace bench
