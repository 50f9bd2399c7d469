#pragma once

// How much of the user's work is unsent. The outbox, the header's mark and the home screen's badge all count the
// lines of `outbox()`, which list every kind of work that the modules register; the alerts' topics and the profile's
// lock sum some of them up in their own ways.

#include "core/shared_enums.h"

#include <functional>
#include <vector>

/// The rows of one kind that the outbox lists.
struct Outbox_Line {
    QString kind;
    QString label; ///< The key of a word.
    int count = 0;
};

/// The kinds of a module's `Unsent_Work` that have rows, in the module's order; those derived from her work are not
/// listed.
std::vector<Outbox_Line> outbox_lines(Shared::modules module);

/// The lines of one module of the outbox.
struct Outbox_Module {
    Shared::modules module;
    std::vector<Outbox_Line> lines;
    int count() const;
};

/// Every module that has work waiting, in the outbox's order.
std::vector<Outbox_Module> outbox();

/// How many items of her work wait, over every line of the outbox.
int count_waiting_work();

/// What the alerts and the notice of unsent work tell apart.
enum class Unsent_Topic { requests, request_feedback, checklists, pending_jobs, confirmations, operations, incidents };

/// Registry entry: how a topic is counted, where that is not the total of its module in the outbox.
struct Unsent_Count {
    Unsent_Topic topic;
    std::function<int()> count;
    /// Whether it keeps the profile from being reconfigured, where that is not a count above 0.
    std::function<bool()> exists = {};
};

int count_unsent(Unsent_Topic topic);

/// Whether the header warns of unsent work: whether the outbox lists anything. The confirmations of downloads and
/// the notices of a change of user are no work of hers, and have no kinds.
bool Is_Pending_Anything();

namespace IH_Pending_Exist {
/// Whether something keeps the profile from being reconfigured. Critical operations and incidents do not.
bool Exist_Pendings_Elements();
} // namespace IH_Pending_Exist
