/*
 * Queries the downloaded jobs by ticket, uid, work order or turbine, and clears out those of
 * turbines that are no longer needed. Two helpers carry the shared rules: one selects a turbine's
 * jobs in descending ticket order, the other narrows a query to open jobs. Links to rows come from
 * DAO_Row_Pending_Job, and what concerns checklists or operations is asked of Row_Owner, so this
 * code does not read their tables itself.
 */
#include "modules/pending_jobs/queries/dao_pending.h"

#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"

namespace {

auto jobs() {
    return read_db().Table<DO_Pending>();
}

auto jobs_of_turbine(const QString& siteid, const QString& location) {
    return jobs().Where("Siteid = ? AND Location = ?", siteid, location).OrderByDescending("Ticketid");
}

// Open means neither cancelled nor resolved. A job whose Status is NULL is left out too, since NOT
// IN is not true for NULL.
auto only_open(const Table_Query<DO_Pending>& query) {
    return query.Where("Status NOT IN (?, ?)", Job_Status::cancelled, Job_Status::resolved);
}

} // namespace

namespace DAO_Pending {

std::vector<DO_Pending> Get_All_Pending() {
    return jobs().ToList();
}

std::optional<DO_Pending> Get_Pending_By_Ticketid(const QString& ticketid) {
    return jobs().Where_Key(ticketid).FirstOrDefault();
}

std::optional<DO_Pending> Get_Pending_By_Ticketuid(const QString& ticketuid) {
    return jobs().Where("Ticketuid = ?", ticketuid).FirstOrDefault();
}

// No order is set, so when several jobs share the work order, which one comes back is up to the
// database.
std::optional<DO_Pending> Get_Pending_By_Ot_Actual(const QString& ot_Actual) {
    return jobs().Where("Otactual = ?", ot_Actual).FirstOrDefault();
}

std::vector<DO_Pending> Select_Checklist_Pending_Jobs(const QStringList& ticketuids) {
    return jobs().Where("Ticketuid IN (?)", ticketuids).ToList();
}

std::vector<DO_Pending> Select_Pending_Jobs(const std::vector<DO_Row_Pending_Job>& links) {
    return Select_Checklist_Pending_Jobs(column_of(links, &DO_Row_Pending_Job::ticket_Uid));
}

// One query for each row keeps the links in the order of `row_uids`, which a single IN would not
// promise. A row given twice brings its links twice.
std::vector<DO_Row_Pending_Job> Select_Pending_Jobs_From_Rows(const QStringList& row_uids) {
    std::vector<DO_Row_Pending_Job> links;
    for (const QString& row_uid : row_uids)
        std::ranges::move(DAO_Row_Pending_Job::Select_Row_Pendings_By_Row_Uid(row_uid), std::back_inserter(links));
    return links;
}

std::vector<DO_Pending> Get_Pending_Jobs_By_Location_Siteid(const QString& location, const QString& siteid) {
    return jobs_of_turbine(siteid, location).ToList();
}

std::vector<DO_Pending> Get_All_Pending_Jobs_From_Maximo(const QString& workorder_id, const QString& location) {
    return jobs().Where("Woidorig = ? AND Location = ?", workorder_id, location).OrderByDescending("Ticketid").ToList();
}

// The list is taken by value because it is pruned before the query. Swapping `siteid` and
// `location` would still compile, and would find nothing.
std::vector<DO_Pending> Get_Pending_Jobs_From_Machine_Not_Cancel_Resolved_By_Workorder_Location(
    QStringList shown_ticketuids, const QString& siteid, const QString& location) {
    // A job that is still unsent has no uid, and one NULL would make NOT IN reject every row.
    shown_ticketuids.removeAll(QString());
    return only_open(jobs_of_turbine(siteid, location)).Where("Ticketuid NOT IN (?)", shown_ticketuids).ToList();
}

std::vector<DO_Pending> Get_Pending_Jobs_From_Machine_Not_Cancel_Resolved(const QStringList& ticketuids) {
    return only_open(jobs()).Where("Ticketuid IN (?)", ticketuids).ToList();
}

// The first job found decides, even if its Woidact is empty; the operations are asked only when no
// job has this work order.
QString Select_Woid_By_Otactual(const QString& otactual) {
    if (const auto job = Get_Pending_By_Ot_Actual(otactual))
        return job->Woidact;
    return Row_Owner::of(Shared::PJ_Types::OC).work_order_id(otactual);
}

// One entry for each job, in the order of rowid, so a turbine with three jobs appears three times.
std::vector<Shared::Delete_Struct> Get_Pending_Jobs_Location_Siteid() {
    return read_db().Query<Shared::Delete_Struct>("SELECT Location, Siteid FROM DO_Pending ORDER BY rowid");
}

// Takes the jobs only; their attachments stay, unlike in Delete_Pending_Jobs_After_Downloaded.
void Delete_Pending_Jobs_By_Machine(const QString& siteid, const QString& location) {
    jobs_of_turbine(siteid, location).Delete();
}

// With jobs on turbines 1, 2 and 3 and a checklist on 2 alone, turbines 1 and 3 are emptied. If no
// turbine has a checklist, none is skipped.
void Delete_Pending_Jobs_After_Downloaded() {
    const auto inspected = Row_Owner::of(Shared::PJ_Types::CLD).turbines();
    const auto with_jobs = read_db().Query<Shared::Delete_Struct>("SELECT DISTINCT Location, Siteid FROM DO_Pending");
    // One transaction for all turbines, so a failure halfway does not leave jobs without their
    // attachments.
    read_db().RunInTransaction([&] {
        for (const Shared::Delete_Struct& turbine : with_jobs) {
            if (std::ranges::count(inspected, turbine) > 0)
                continue;
            // This is a query and not a result: ToList and Delete each run it anew. The uids must
            // therefore be collected before the delete, after which it would match nothing and the
            // attachments could not be found.
            const auto unneeded = jobs_of_turbine(turbine.Siteid, turbine.Location);
            const QStringList owners = column_of(unneeded.ToList(), &DO_Pending::Ticketuid);
            DAO_Attach::Delete_Attach_Document(owners);
            DAO_Attach::Delete_Attach_Document_Content(owners);
            unneeded.Delete();
        }
    });
}

} // namespace DAO_Pending
