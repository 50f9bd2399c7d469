/*
 * Counts unsent work from the kinds that the modules register: kinds become lines, lines add up to
 * modules, and modules to the whole outbox. A topic is counted by its own registry entry where it
 * has one, and otherwise by the total of the module paired with it. No count is kept here between
 * calls, so each call asks the registered counters again.
 */
#include "sync/unsent/unsent_counts.h"

#include "core/modules.h"
#include "net/unsent/unsent_work.h"

#include <algorithm>

using enum Unsent_Topic;

namespace {

constexpr std::pair<Unsent_Topic, Shared::modules> outbox_topics[] = {
    {requests, Shared::modules::SAT},  {checklists, Shared::modules::CLD}, {pending_jobs, Shared::modules::QOD},
    {operations, Shared::modules::OC}, {incidents, Shared::modules::SN},
};

int outbox_total(Shared::modules module) {
    return Outbox_Module{module, outbox_lines(module)}.count();
}

/// The outbox's order of the modules that it knows; any other that registers work comes after them.
constexpr Shared::modules outbox_order[] = {Shared::modules::CLD, Shared::modules::SAT, Shared::modules::OC,
                                            Shared::modules::QOD, Shared::modules::SN};

// Gathers the distinct modules first and sorts them afterwards: registered as SN, CLD, they come
// out as CLD, SN.
std::vector<Shared::modules> modules_with_kinds() {
    std::vector<Shared::modules> registered;
    for (const Unsent_Work& work : Modules::all<Unsent_Work>())
        if (!work.kinds.empty() && std::ranges::find(registered, work.module) == registered.end())
            registered.push_back(work.module);
    std::vector<Shared::modules> modules;
    for (const Shared::modules module : outbox_order)
        if (std::ranges::find(registered, module) != registered.end())
            modules.push_back(module);
    // Modules outside the fixed order keep the order in which they registered.
    for (const Shared::modules module : registered)
        if (std::ranges::find(outbox_order, module) == std::ranges::end(outbox_order))
            modules.push_back(module);
    return modules;
}

bool has_unsent(Unsent_Topic topic) {
    return count_unsent(topic) > 0;
}

// A registered `exists` has the last word, whatever the count says; without one, a count above 0
// blocks.
bool blocks_reconfiguration(Unsent_Topic topic) {
    const Unsent_Count* own = Modules::find(&Unsent_Count::topic, topic);
    return own && own->exists ? own->exists() : has_unsent(topic);
}

} // namespace

// Kinds of the same name share one line, which keeps the place and the label of the first: counts
// of 2 and 3 give a single line of 5.
std::vector<Outbox_Line> outbox_lines(Shared::modules module) {
    std::vector<Outbox_Line> lines;
    for (const Unsent_Kind& kind : Unsent::kinds_of(module)) {
        if (!kind.label.listed())
            continue;
        if (const auto line = std::ranges::find(lines, kind.name, &Outbox_Line::kind); line != lines.end())
            line->count += kind.count();
        else
            lines.push_back({kind.name, kind.label.key, kind.count()});
    }
    // Dropped only after the merge, so that a first kind with 0 rows still sets the place and
    // label for a later one that has some.
    std::erase_if(lines, [](const Outbox_Line& line) { return line.count == 0; });
    return lines;
}

int Outbox_Module::count() const {
    int total = 0;
    for (const Outbox_Line& line : lines)
        total += line.count;
    return total;
}

std::vector<Outbox_Module> outbox() {
    std::vector<Outbox_Module> listed;
    for (const Shared::modules module : modules_with_kinds())
        if (std::vector<Outbox_Line> lines = outbox_lines(module); !lines.empty())
            listed.push_back({module, std::move(lines)});
    return listed;
}

int count_waiting_work() {
    int total = 0;
    for (const Outbox_Module& module : outbox())
        total += module.count();
    return total;
}

// The registry goes before the table. `request_feedback` and `confirmations` are not in the table,
// so without an entry of their own they count as 0.
int count_unsent(Unsent_Topic topic) {
    if (const Unsent_Count* own = Modules::find(&Unsent_Count::topic, topic))
        return own->count();
    for (const auto& [listed, module] : outbox_topics)
        if (listed == topic)
            return outbox_total(module);
    return 0;
}

// Stops at the first module with something waiting instead of adding up the whole outbox.
bool Is_Pending_Anything() {
    return std::ranges::any_of(modules_with_kinds(), [](Shared::modules module) { return outbox_total(module) > 0; });
}

bool IH_Pending_Exist::Exist_Pendings_Elements() {
    return std::ranges::any_of(std::array{requests, request_feedback, checklists, pending_jobs, confirmations},
                               blocks_reconfiguration);
}
