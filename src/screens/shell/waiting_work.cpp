/*
 * Tells what waits for the user by asking the registry entries of each kind, with counts summed
 * and tests joined by "or". Nothing is cached, so each call runs the modules' functions again;
 * without entries a sum is 0 and a test false.
 */
#include "screens/shell/waiting_work.h"

#include "core/modules.h"

namespace Waiting_Work {
namespace {

// `test` points to the member of Entry that holds the function, so one template serves both kinds
// of entry. It stops at the first yes.
template <class Entry>
bool any_says(std::function<bool()> Entry::* test) {
    return std::ranges::any_of(Modules::all<Entry>(), [&](const Entry& entry) { return (entry.*test)(); });
}

} // namespace

int badge_count(Menu_Entry entry) {
    int total = 0;
    for (const Menu_Badge& badge : Modules::all<Menu_Badge>()) {
        if (badge.entry == entry)
            total += badge.count();
    }
    return total;
}

int Check_Pending_Downloads() {
    int total = 0;
    for (const Pending_Downloads& downloads : Modules::all<Pending_Downloads>())
        total += downloads.count();
    return total;
}

int count_unsent_work() {
    int total = 0;
    for (const Unsent_Check& check : Modules::all<Unsent_Check>())
        total += check.count();
    return total;
}

// Goes by the counts, while Exist_Pendings_Elements goes by the entries' own tests, so the two may
// differ.
bool Is_Pending_Anything() {
    return count_unsent_work() > 0;
}

bool Exist_Pendings_Elements() {
    return any_says(&Unsent_Check::Exist_Pendings_Elements);
}

bool has_operation_in_progress() {
    return any_says(&Operation_In_Progress::exists);
}

bool can_open_transfers() {
    return !Modules::all<Cloud_Action>().empty();
}

void open_transfers() {
    // back() needs at least one entry; of several, the last in the list opens.
    if (can_open_transfers())
        Modules::all<Cloud_Action>().back().open();
}

QColor colour(bool waiting) {
    return waiting ? QColor(255, 0, 0) : QColor(128, 128, 128);
}

} // namespace Waiting_Work
