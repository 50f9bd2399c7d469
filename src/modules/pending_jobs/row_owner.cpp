/*
 * Finds, among the owners that modules have registered, the one whose rows a given origin refers
 * to, so that callers need not know which modules are installed. An origin that nobody claims gets
 * a shared owner without rows, never a null.
 */
#include "modules/pending_jobs/row_owner.h"

#include "core/modules.h"
#include "modules/pending_jobs/rows/link_rows.h"

using Shared::PJ_Types;

namespace {

class Owner_Without_Rows : public Row_Owner {
    PJ_Types origin() const override { return PJ_Types::QOD; }
    QString uid_of(const DO&) const override { return {}; }
    std::optional<Row> find_row(const QString&) const override { return {}; }
    QStringList row_uids(const QString&) const override { return {}; }
    QString work_order_id(const QString&) const override { return {}; }
};

} // namespace

void Row_Owner::add(Modules& modules, std::shared_ptr<Row_Owner> owner) {
    modules.add(std::move(owner));
}

Row_Owner& Row_Owner::of(PJ_Types origin) {
    return of(Shared::to_string(origin));
}

Row_Owner& Row_Owner::of(const QString& relation_Origin) {
    for (const auto& owner : Modules::all<std::shared_ptr<Row_Owner>>())
        if (Shared::to_string(owner->origin()) == relation_Origin)
            return *owner;
    // Static, because a reference to it is returned; all callers can share it since it holds no
    // data.
    static Owner_Without_Rows stateless;
    return stateless;
}

PJ_Types current_job_origin() {
    // Only the first registered source is asked.
    const auto& sources = Modules::all<Job_Origin_Source>();
    return sources.empty() ? PJ_Types::CLD : sources.front().current();
}

QString open_row_uid(PJ_Types origin) {
    return Shared::PJ_Row ? Row_Owner::of(origin).uid_of(*Shared::PJ_Row) : QString();
}
