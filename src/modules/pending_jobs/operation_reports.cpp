/*
 * Stores the signed-up reports in the registry and hands out the first.
 */
#include "modules/pending_jobs/operation_reports.h"

#include "core/modules.h"

void Operation_Reports::add(Modules& modules, std::shared_ptr<Operation_Reports> reports) {
    modules.add(std::move(reports));
}

const Operation_Reports& Operation_Reports::get() {
    const auto& all = Modules::all<std::shared_ptr<Operation_Reports>>();
    // Static, so the returned reference outlives the call.
    static const Operation_Reports none;
    return all.empty() ? none : *all.front();
}
