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
    int total = 0;
    for (const Outbox_Line& line : outbox_lines(module))
        total += line.count;
    return total;
}

bool has_unsent(Unsent_Topic topic) {
    return count_unsent(topic) > 0;
}

bool blocks_reconfiguration(Unsent_Topic topic) {
    const Unsent_Count* own = Modules::find(&Unsent_Count::topic, topic);
    return own && own->exists ? own->exists() : has_unsent(topic);
}

} // namespace

std::vector<Outbox_Line> outbox_lines(Shared::modules module) {
    std::vector<Outbox_Line> lines;
    for (const Unsent_Kind& kind : Unsent::kinds_of(module)) {
        if (kind.label.isEmpty())
            continue;
        if (const auto line = std::ranges::find(lines, kind.name, &Outbox_Line::kind); line != lines.end())
            line->count += kind.count();
        else
            lines.push_back({kind.name, kind.label, kind.count()});
    }
    std::erase_if(lines, [](const Outbox_Line& line) { return line.count == 0; });
    return lines;
}

int count_unsent(Unsent_Topic topic) {
    if (const Unsent_Count* own = Modules::find(&Unsent_Count::topic, topic))
        return own->count();
    for (const auto& [listed, module] : outbox_topics)
        if (listed == topic)
            return outbox_total(module);
    return 0;
}

bool Is_Pending_Anything() {
    return std::ranges::any_of(std::array{requests, request_feedback, checklists, pending_jobs, operations, incidents},
                               has_unsent);
}

bool IH_Pending_Exist::Exist_Pendings_Elements() {
    return std::ranges::any_of(std::array{requests, request_feedback, checklists, pending_jobs, confirmations},
                               blocks_reconfiguration);
}
