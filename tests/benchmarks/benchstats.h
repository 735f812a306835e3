#pragma once

#include <QFile>
#include <QString>

#include <algorithm>
#include <vector>

// What every benchmark reports beside its times.
namespace BenchStats {

inline double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The machine's load when the runs start, so that a figure is read with the
// noise it was measured in.
inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

} // namespace BenchStats
