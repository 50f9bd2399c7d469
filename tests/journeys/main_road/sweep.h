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

/// "PATH RECORD N" for the Nth time that each record reached the server at that path, from its `from`th request on
/// (counted from 0), in the order in which they came. The device's timing decides which others go with a record, but
/// seldom whether it goes: spoilt by its name, the request is the same in nearly every run.
QStringList each_record_sent(Test_Backend& backend, int from = 0);
/// Those of `each_record_sent` that every one of a few plays of the day sent. A record that goes only when two changes
/// are far enough apart, such as a report's state between two others, is left out when any of them merged the two.
QStringList records_sent_every_time(const std::function<QStringList()>& play);
/// A play of the day spoilt at a send: whether the send came, so that the fault struck, and the verdict.
struct Spoilt_Play {
    bool struck = false;
    Losses losses;
};
/// The verdict of the first of a few plays in which the fault struck. A send made in every play of the listing may
/// still, now and then, not be made at all (two changes merged into one send on a busy machine): a play without it
/// tried nothing, and may only end sound. The point fails if its send never came.
Losses played_until_struck(const std::function<Spoilt_Play()>& play);
/// Of a point that begins as `each_record_sent` names it: the path; the fault, which strikes that very request; and
/// the request, once it has come.
QString path_of_record(const QString& point);
Fault on_record(const QString& point, const Fault& fault);
std::optional<Received_Request> record_sent(Test_Backend& backend, const QString& point);
/// The fault of `on_record`, set when the journal was empty, set again over those set since at its path, so that it
/// still strikes the same request; nothing once that request has come.
void set_again(Test_Backend& backend, const QString& point, const Fault& fault);

/// The module that sends a request to that path of the back end.
QString module_of_request(const QString& path);
/// The module whose screen that scene is.
QString module_of_scene(const QString& scene);
/// The module of the thing that she stores in that task.
QString module_of_task(const Safety_Round::Task& task);
