#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"

#include <QStringList>

#include <functional>

/// The main road, spoilt at each point of a table in turn. Its test is named `<Something>_Sweep` and only calls `run`.
struct Sweep {
    /// A place where the road is spoilt, and the module of the application that it spoils there.
    struct Point {
        QString name;
        QString module;
    };

    /// All the points. It may play the road to find them.
    std::function<std::vector<Point>()> points;
    /// Plays the road spoilt at that point, and gives the verdict. It knows the point by its name alone, since `points`
    /// may have run in another process.
    std::function<Losses(const QString& point)> losses_at;
    /// Of the sample: a point of each module, and more if there are fewer modules.
    int sample_size = 4;

    /// Tries a sample of the points, always the same, and prints a line for each: "passed|failed", the point, its
    /// module, then what was lost and what was doubled, by kind. For scripts/sweep, SWEEP_LIST=1 prints them all
    /// instead, as "point: NAME<TAB>MODULE", and SWEEP_POINT tries the point of each of its lines, named alone or
    /// followed by a tab and its module.
    void run() const;
};

/// The module that sends a request to that path of the back end.
QString module_of_request(const QString& path);
/// The module whose screen that scene is.
QString module_of_scene(const QString& scene);
/// The module of the thing that she stores in that task.
QString module_of_task(const Safety_Round::Task& task);
