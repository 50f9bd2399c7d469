#pragma once

#include "modules/support/rows/do_sat.h"

#include <memory>
#include <optional>
#include <vector>

/// Which requests each tab of the list holds, and which pass the fields of its filter.
namespace SAT_Lists {

using Requests = std::vector<std::shared_ptr<DO_SAT>>;

/// Those not yet sent, in the order given. One that is being created is in neither tab.
Requests open_tab(const Requests& requests);

/// Those that the desk has and has not finished with: first those whose closure is asked for, then those in progress,
/// assigned, pending and deleted, then any other status; within a group by number as text, largest first.
Requests sent_tab(const Requests& requests);

/// What the filter's fields ask for; an empty field asks for nothing.
struct Conditions {
    QString id;  ///< a part of the number, as typed
    QString day; ///< "yyyy-MM-dd", of the stored UTC date
    int urgency = 0;
    QString status_uid;
    std::optional<bool> security_affected;
    std::optional<bool> machine_stopped;
};

bool passes(const DO_SAT& request, const Conditions& conditions);

} // namespace SAT_Lists
