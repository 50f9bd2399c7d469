#pragma once

#include <QStringList>

#include <functional>

/// The main road, spoilt at each point of a table in turn. Its test is named `<Something>_Sweep` and only calls `run`.
struct Sweep {
    /// The names of all the points, one line each. It may play the road to find them.
    std::function<QStringList()> points;
    /// Plays the road spoilt at that point, and gives the verdict. It knows the point by its name alone, since `points`
    /// may have run in another process.
    std::function<int(const QString& point)> answers_lost_at;
    int sample_size = 4;

    /// Tries a sample of the points, always the same. For scripts/sweep, SWEEP_LIST=1 prints them all instead, and
    /// SWEEP_POINT=name tries that one, or those of its several lines.
    void run() const;
};
