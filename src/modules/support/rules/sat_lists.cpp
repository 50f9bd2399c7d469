/*
 * Picks and orders the requests for two lists, and tests one request against the search
 * conditions. The lists are new vectors that share the same request objects, so the input keeps
 * its order but a change to a request shows in both. `group_of` ranks the statuses for the sent
 * list, and `flag_passes` serves the yes-or-no conditions.
 */
#include "modules/support/rules/sat_lists.h"

#include "core/shared_identifiers.h"

#include <algorithm>

namespace {

// The position in this array is the sort rank, 0 to 4; any other status gets 5 and comes last.
int group_of(const QString& status) {
    const QString* groups[] = {&Shared::Solicitud_de_Cierre_Uid, &Shared::En_Proceso_Uid, &Shared::Asignado_Uid,
                               &Shared::Pendiente_Uid, &Shared::Borrado_Uid};
    for (int group = 0; group < int(std::size(groups)); ++group)
        if (status == *groups[group])
            return group;
    return int(std::size(groups));
}

// With no wish everything passes. An unanswered flag matches neither wish, so a search for "no"
// leaves it out.
bool flag_passes(const QString& stored, const std::optional<bool>& wanted) {
    return !wanted || (!stored.isEmpty() && stored == (*wanted ? "1" : "0"));
}

} // namespace

namespace SAT_Lists {

Requests open_tab(const Requests& requests) {
    Requests open;
    std::ranges::copy_if(requests, std::back_inserter(open),
                         [](const auto& request) { return request->Delivery_status == "Open"; });
    return open;
}

Requests sent_tab(const Requests& requests) {
    Requests sent;
    std::ranges::copy_if(requests, std::back_inserter(sent), [](const auto& request) {
        return request->Delivery_status == "Close" && request->Status_uid != Shared::Cerrada_Uid &&
               request->Status_uid != Shared::Cancelado_Uid;
    });
    // Equal ones keep their order.
    std::vector<std::pair<size_t, std::shared_ptr<DO_SAT>>> placed;
    // The sort is not stable, so each request carries its original index as the last criterion.
    for (size_t index = 0; index < sent.size(); ++index)
        placed.emplace_back(index, sent[index]);
    std::ranges::sort(placed, [](const auto& a, const auto& b) {
        const int group_a = group_of(a.second->Status_uid), group_b = group_of(b.second->Status_uid);
        if (group_a != group_b)
            return group_a < group_b;
        // Within a group the higher number comes first, compared as text: "1200" before "1100".
        if (const int order = QString::compare(a.second->Report_id, b.second->Report_id); order != 0)
            return order > 0;
        return a.first < b.first;
    });
    for (size_t index = 0; index < sent.size(); ++index)
        sent[index] = placed[index].second;
    return sent;
}

// Conditions left empty, or an urgency of 0, do not filter; the others must all hold.
bool passes(const DO_SAT& request, const Conditions& conditions) {
    if (!conditions.id.isEmpty() && (request.Report_id.isEmpty() || !request.Report_id.contains(conditions.id)))
        return false;
    // Matches any part of the stored text, so the day must be written as in `Date`, year first and
    // in UTC.
    if (!conditions.day.isEmpty() && (request.Date.isEmpty() || !request.Date.toLower().contains(conditions.day)))
        return false;
    if (conditions.urgency != 0 && request.Priority_id != conditions.urgency)
        return false;
    if (!conditions.status_uid.isEmpty() && request.Status_uid != conditions.status_uid)
        return false;
    return flag_passes(request.Security_issue, conditions.security_affected) &&
           flag_passes(request.Machine_stoped, conditions.machine_stopped);
}

} // namespace SAT_Lists
