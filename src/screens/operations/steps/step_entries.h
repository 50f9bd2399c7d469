#pragma once

// What the steps scene asks of other screens of the module, which sign these up when they are installed. Without
// them the scene offers no label print, and a work order is only typed.

#include <QString>

#include <functional>

/// Registry entry: prints the lock-out label of a step of the open report, in that many copies. The job tells the
/// technician itself how it went.
struct Label_Print_Job {
    std::function<void(int copies, int step_number)> print;
};

/// Registry entry: the dialog in which the work order of the open report is searched for on the turbine, or typed.
/// `answer` is given the number and whether it was picked from Maximo's list.
struct Work_Order_Editor {
    using Answer = std::function<void(const QString& number, bool picked)>;
    std::function<void(const QString& machine_uid, Answer answer)> open;
};
