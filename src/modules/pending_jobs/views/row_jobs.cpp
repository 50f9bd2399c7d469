/*
 * Gathers the jobs that a checklist or operation row shows or can link, and carries out what the
 * user does with them. Several sources are merged: downloaded jobs, writes queued in the database,
 * and the requests and removals of the current edit, which wait in lists under `Shared`. `of_row`
 * and `of_machine` read these, `delete_from_row` and `cancel_from_answer` change the lists, and
 * `delete_from_list` and `cancel_from_list` act on stored links and writes. `action_for` chooses
 * which of these ways a job's button offers.
 */
#include "modules/pending_jobs/views/row_jobs.h"

#include "core/shared.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/deferred/sh_cld_pending_jobs_functions.h"
#include "modules/pending_jobs/links/ih_pj_sender.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/rules/job_turbine.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"

#include <QSet>

using namespace DAO_Row_Pending_Job;
using namespace DAO_Row_Pending_Job_Temporal;
using Manager = Maximo_Write_Requests_Manager;

namespace Row_Jobs {

namespace {

bool is_closed(const QString& status) {
    return status == Job_Status::cancelled || status == Job_Status::resolved;
}

// An empty key matches nothing, so entries without a key are not taken for duplicates of each
// other.
bool has_key(const std::vector<Entry>& entries, const QString& pk) {
    return !pk.isEmpty() && std::ranges::any_of(entries, [&](const Entry& entry) { return entry.job.PK == pk; });
}

// `pending_uid` ties the entry to its request; `delete_from_row` and `action_for` find the request
// again by it.
template <class Request>
Entry deferred_entry(const Request& request) {
    Entry entry{VDO_Pending::from(request.job), Opening::written};
    entry.job.pending_uid = request.request_UID;
    entry.job.PK = request.PK;
    return entry;
}

/// The links that still hold the row.
std::vector<DO_Row_Pending_Job> live_links(const QString& row_uid) {
    auto links = Select_Row_Pendings_By_Row_Uid(row_uid);
    std::erase_if(links, [](const DO_Row_Pending_Job& link) { return link.pending_Cancel; });
    return links;
}

/// A linked job is shown from its write instead while that waits in the queue; one that Maximo refused stays, unless
/// the refused write was to cancel it.
bool shown_by_its_write(const DO_Pending& job) {
    const auto write = DAO_Pending::Get_Pending_Write_Data_By_Ticketuid(job.Ticketuid);
    return write && (write->conflict.trimmed().isEmpty() || write->Status == Job_Status::cancelled);
}

/// Taken off the row in this edit, or changed so as to leave the row's count.
bool taken_off(const VDO_Pending& job) {
    for (const VDO_Pending& removed : Shared::lst_Temporal_Delete_Cancel_To_Show)
        if (same_job(job, removed))
            return true;
    // These requests are matched by ticket number, whichever row they came from. The test for an
    // empty number keeps jobs without a ticket from matching one another.
    for (const auto& request : Shared::lst_Request_Pending_Jobs_Modify)
        if (request.status_for_pending_jobs_list == "y" && !job.job_id.isEmpty() && job.job_id == request.job.Ticketid)
            return true;
    return false;
}

// Ids are positions, so this has to run after the last entry is added or removed.
void number(std::vector<Entry>& entries) {
    for (int id = 0; Entry & entry : entries)
        entry.job.id = id++;
}

template <class Request>
void drop_requests(std::vector<Request>& requests, const QString& request_uid) {
    std::erase_if(requests, [&](const Request& request) { return request.request_UID == request_uid; });
}

} // namespace

// As soon as either job has a ticket number, the numbers decide, even if the keys agree: a job
// with a number and one without are different. Keys count only when both numbers are missing, and
// two empty keys are not a match.
bool same_job(const VDO_Pending& a, const VDO_Pending& b) {
    if (!a.job_id.isEmpty() || !b.job_id.isEmpty())
        return a.job_id == b.job_id;
    return !a.PK.isEmpty() && a.PK == b.PK;
}

// Builds the view from the write alone where it can. The turbine's text is looked up only if the
// write has none stored, and the location's description comes from the downloaded job, if the
// device holds it.
VDO_Pending from_write(const Pending_Write_Data& write) {
    VDO_Pending view;
    view.job_id = write.Ticketid.isEmpty() || write.Ticketid.contains('_') ? "" : write.Ticketid;
    view.PK = write.PK;
    view.status = write.Status.isEmpty() ? Job_Status::is_new : write.Status;
    view.worktype = "";
    view.description = write.Description;
    view.long_description = write.Description;
    view.priority = write.Reportedpriority;
    view.supervisor = write.Supervisor;
    view.hours = write.Duration;
    view.machine_desc = !write.Location_Desc.isEmpty()
                            ? write.Location_Desc
                            : Job_Turbine::description(write.Siteid, Job_Turbine::location_of(write.Location));
    if (!write.Ticketuid.isEmpty()) {
        view.ticketuid = write.Ticketuid;
        if (const auto job = DAO_Pending::Get_Pending_By_Ticketuid(write.Ticketuid))
            view.location_desc = job->Locdes;
    }
    view.original_ot = write.Origrecordid;
    view.current_ot = write.Otactual;
    view.notify_by_mail = write.Notificar == "1";
    view.has_security = write.Seguridad == "1";
    view.target_start = write.Target_Date;
    view.target_date = Date_Time::parse(write.Target_Date, Shared::time_Format_ES);
    view.local_data = true;
    view.is_conflict = !write.conflict.isEmpty();
    view.requiereind = write.requiereind;
    view.request_ID = write.Request_ID;
    view.siteID = write.Siteid;
    view.location = write.Location;
    return view;
}

// The order of the sources is the order of precedence: changes of this edit, linked downloaded
// jobs, creations of this edit, then queued writes linked to the row. Later steps drop what an
// earlier one has already given.
std::vector<Entry> of_row(const QString& row_uid) {
    std::vector<Entry> entries;

    // The edit's changes come first, so that they hide the jobs as downloaded; the latest change of a job wins.
    const auto& modifications = Shared::lst_Request_Pending_Jobs_Modify;
    // Walks backwards, so that the newest request for a ticket comes first and survives the step
    // that keeps one entry for each. With two changes to one ticket, the older one and the
    // downloaded job both go.
    for (auto request = modifications.rbegin(); request != modifications.rend(); ++request)
        if (request->row_UID == row_uid && request->status_for_pending_jobs_list != "y")
            entries.push_back(deferred_entry(*request));

    std::vector<DO_Pending> linked = DAO_Pending::Select_Pending_Jobs(live_links(row_uid));
    for (const DO_Pending& job : linked)
        if (!is_closed(job.Status) && !shown_by_its_write(job))
            entries.push_back({VDO_Pending::from(job), Opening::downloaded});

    // One entry for each ticket: the first.
    QSet<QString> tickets;
    // Entries without a ticket pass untouched, since they cannot be told apart here.
    std::vector<Entry> unique;
    for (Entry& entry : entries) {
        const QString& ticketuid = entry.job.ticketuid;
        if (ticketuid.isEmpty() || !tickets.contains(ticketuid)) {
            if (!ticketuid.isEmpty())
                tickets.insert(ticketuid);
            unique.push_back(std::move(entry));
        }
    }
    entries = std::move(unique);

    const auto& creations = Shared::lst_Request_Pending_Jobs_Create;
    for (auto request = creations.rbegin(); request != creations.rend(); ++request)
        if (request->row_UID == row_uid)
            entries.push_back(deferred_entry(*request));

    // Queued writes are compared by key, not by ticket, with what is already listed, so one that a
    // request of this edit has taken over under the same key is not shown twice.
    const auto writes =
        DAO_Pending::Select_Pending_Write_Datas_By_Temporal_List(Select_Row_Pendings_Temporal_By_Row_Uid(row_uid));
    for (const Pending_Write_Data& write : writes)
        if (!has_key(entries, write.PK))
            entries.push_back({from_write(write), Opening::written});

    // Runs over the merged list, so that a removal hides the job whichever source it came from.
    std::erase_if(entries, [](const Entry& entry) { return taken_off(entry.job); });
    number(entries);
    return entries;
}

// Copies the row's requests into the maps for editing, by request uid. One that is already there
// is not replaced, so calling this again keeps the copy first held.
void hold_for_editing(const QString& row_uid) {
    for (const auto& request : Shared::lst_Request_Pending_Jobs_Modify)
        if (request.row_UID == row_uid && request.status_for_pending_jobs_list != "y" &&
            !Shared::Modify_Request_To_Edit.contains(request.request_UID))
            Shared::Modify_Request_To_Edit.insert(request.request_UID, request);
    for (const auto& request : Shared::lst_Request_Pending_Jobs_Create)
        if (request.row_UID == row_uid && !Shared::New_Request_To_Edit.contains(request.request_UID))
            Shared::New_Request_To_Edit.insert(request.request_UID, request);
}

// Lists what could be linked to the row from one turbine: writes that create a job, then
// downloaded jobs, then those taken off in this edit. Jobs already linked to the row are excluded
// from the query, as are those changed in this edit for any row.
std::vector<Entry> of_machine(const QString& row_uid, const QString& siteid, const QString& location) {
    QStringList excluded;
    for (const DO_Row_Pending_Job& link : live_links(row_uid))
        excluded << link.ticket_Uid;
    for (const auto& request : Shared::lst_Request_Pending_Jobs_Modify)
        excluded << request.job.Ticketuid;
    std::vector<DO_Pending> jobs = DAO_Pending::Get_Pending_Jobs_From_Machine_Not_Cancel_Resolved_By_Workorder_Location(
        excluded, siteid, location);

    // A creation queued from this row is the row's own; from any other, it may be linked here too.
    std::vector<Pending_Write_Data> creations;
    // The pointers lead into `writes` below, which is const and outlives their use; a copy or a
    // resize of it would break them.
    QHash<QString, const Pending_Write_Data*> changes; // the last queued for each ticket
    const std::vector<Pending_Write_Data> writes = DAO_Pending::Select_Pendings_Write_Data();
    for (const Pending_Write_Data& write : writes) {
        // An empty status marks a creation. One from this row goes in neither list, and one from
        // another row is offered and, if it has a ticket, also recorded as a change. A write with
        // status `is_new` is offered whatever its row, and one with another status counts as a
        // change if it has a ticket.
        const bool creation = write.Status.isEmpty();
        const bool of_another_row = write.Row_Uid != row_uid;
        if ((!creation && write.Status == Job_Status::is_new) || (creation && of_another_row))
            creations.push_back(write);
        if ((!creation && write.Status != Job_Status::is_new) || (creation && of_another_row))
            if (!write.Ticketuid.isEmpty())
                changes.insert(write.Ticketuid, &write);
    }
    // A job with a change on its way shows that change, after the others.
    std::vector<DO_Pending> changed;
    std::erase_if(jobs, [&](DO_Pending& job) {
        const auto change = changes.constFind(job.Ticketuid);
        if (change == changes.cend())
            return false;
        // Only the description and the duration come from the write; the other fields stay as
        // downloaded. The duration thereby has a comma, unlike that of the jobs without a change.
        job.Description = (*change)->Description;
        job.Duration = (*change)->Duration;
        changed.push_back(std::move(job));
        return true;
    });
    std::ranges::move(changed, std::back_inserter(jobs));

    std::vector<Entry> entries;
    for (const Pending_Write_Data& write : creations)
        if (!has_key(entries, write.PK))
            entries.push_back({from_write(write), Opening::written});
    for (const std::shared_ptr<VDO_Pending>& view : VDO_Pending::from(jobs)) {
        // Gives the view the key of the answered write for its ticket, if there is one; the job
        // itself came without it.
        if (const auto write = DAO_Pending::Get_Answer_Pending_Write_Data_By_Ticketid(view->job_id))
            view->PK = write->PK;
        entries.push_back({*view, Opening::none});
    }
    // Jobs taken off during this edit are offered again, whichever row they were on.
    for (const VDO_Pending& removed : Shared::lst_Temporal_Delete_Cancel_To_Show)
        entries.push_back({removed, Opening::none});
    number(entries);
    return entries;
}

// "S1.NAV.A07" gives "S1" and "NAV.A07". Parts after the third are dropped, and a code without
// points gives an empty location.
std::pair<QString, QString> site_and_location(const QString& machine_code) {
    const QStringList parts = machine_code.split('.');
    return {parts.value(0), parts.mid(1, 2).join('.')};
}

// Stays in memory: the lists of the current edit change, and no stored link or write is touched.
void delete_from_row(const VDO_Pending& job) {
    const auto has_request = [&](const auto& requests) {
        return std::ranges::any_of(requests,
                                   [&](const auto& request) { return request.request_UID == job.pending_uid; });
    };
    // A job that exists as a request of this edit is removed by dropping the request. Any other is
    // put on two lists: one hides it from `of_row`, the other holds it for deletion.
    if (!job.pending_uid.isEmpty() && (has_request(Shared::lst_Request_Pending_Jobs_Create) ||
                                       has_request(Shared::lst_Request_Pending_Jobs_Modify))) {
        drop_requests(Shared::lst_Request_Pending_Jobs_Create, job.pending_uid);
        drop_requests(Shared::lst_Request_Pending_Jobs_Modify, job.pending_uid);
    } else {
        Shared::lst_Temporal_Delete_Cancel_To_Show.push_back(job);
        Shared::lst_Jobs_To_Delete.push_back(job);
    }
    // Files waiting for the job go with it, found by ticket or by key. The tests for empty values
    // matter: without them, removing a job that has no ticket would also drop the files of others
    // that have none.
    if (!job.ticketuid.isEmpty())
        std::erase_if(Shared::lst_Request_Attach_Jobs,
                      [&](const auto& file) { return file.ticketuid == job.ticketuid; });
    if (!job.PK.isEmpty())
        std::erase_if(Shared::lst_Request_Attach_Jobs_Blocked, [&](const auto& file) { return file.pk == job.PK; });
}

void cancel_from_answer(VDO_Pending job) {
    // The new key is set before the job is stored, so both lists hold the same one. `job` is a
    // copy, and the caller's keeps its old key.
    job.PK = new_write_key();
    Shared::lst_Temporal_Delete_Cancel_To_Show.push_back(job);
    Shared::lst_Jobs_To_Cancel.push_back(job);
}

namespace {

// True only for a job created in the app whose ticket has exactly one link of this origin. Both
// delete and cancel from the list use it to decide whether the job itself must be cancelled.
bool raised_for_this_row_alone(const DO_Row_Pending_Job& link) {
    return link.created_In_App && Select_Row_Pendings_By_Ticket_Uid(link.ticket_Uid, link.relation_Origin).size() == 1;
}

/// Maximo would otherwise keep open a job that no row holds any longer.
void cancel_in_maximo(const VDO_Pending& job, const DO_Row_Pending_Job& link) {
    // The link is marked as cancelled rather than deleted here, and `live_links` leaves out links
    // so marked. The job's materials are read again to go along with the change of status.
    Update_Pending_Cancel(true, link.ticket_Uid, link.row_Uid);
    SH_CLD_Pending_Jobs_Functions::Change_Pending_Status(Job_Status::cancelled, job, materials_of(job.job_id), "");
    IH_PJ_Sender::Instance().Send_Row_Pending_Job_Delete(link);
}

} // namespace

// Three outcomes: a job without a stored link here, or still tied to a queued write, is deleted as
// a write; one raised for this row alone is cancelled in Maximo; otherwise just the link goes.
// True is returned only in the last case, and only if the link was created in the app.
bool delete_from_list(const VDO_Pending& job, const QString& row_uid) {
    const auto link = Select_Row_Pendings_By_Ticket_Uid_Row_Uid(job.ticketuid, row_uid);
    if (!link || (!job.PK.isEmpty() && !Select_Row_Pendings_Temporal_By_Pending_Write_Data_PK(job.PK).empty())) {
        SH_CLD_Pending_Jobs_Functions::Delete_Pending_Job(job);
        return false;
    }
    if (raised_for_this_row_alone(*link)) {
        cancel_in_maximo(job, *link);
        return false;
    }
    Delete_Row_Pending_Job_By_Ticketuid_row_uid(link->ticket_Uid, row_uid);
    // `link` is a copy read before the deletion, so it can still be asked.
    return link->created_In_App;
}

void cancel_from_list(const VDO_Pending& job, const QString& row_uid) {
    auto link = Select_Row_Pendings_By_Ticket_Uid_Row_Uid(job.ticketuid, row_uid);
    if (!link)
        return;
    // Ends here for a job that no other row holds. What follows leaves the job open and takes off
    // this link.
    if (raised_for_this_row_alone(*link))
        return cancel_in_maximo(job, *link);

    // Changes the copy that is sent at the end; the stored link is updated by the separate call
    // below.
    link->pending_Cancel = true;
    link->enabled = 1;
    Update_Pending_Cancel(true, link->ticket_Uid, link->row_Uid);
    if (const auto stored = DAO_Pending::Get_Pending_By_Ticketuid(job.ticketuid)) {
        // A single link at this point belongs to a job not created in the app, as the other kind
        // was cancelled above. With no other row to consider, the value is left empty.
        const bool only_link = Select_Row_Pendings_By_Ticket_Uid(link->ticket_Uid, link->relation_Origin).size() == 1;
        const QString obligatoriedad =
            only_link ? "" : Select_Max_Obligatoriedad_By_Ticket_Uid(true, link->row_Uid, link->ticket_Uid, {});
        // "n" leaves the status alone, and `to_cancel_pending` marks the write as one that takes
        // the job off its row, so that it is not linked again.
        Manager::Modify_Pending_Request(new_write_key(), *stored, materials_of(job.job_id), "n",
                                        /*to_cancel_pending=*/true, /*pending_created_by_checklist=*/false,
                                        obligatoriedad);
    }
    IH_PJ_Sender::Instance().Send_Row_Pending_Job_Delete(*link);
}

// The tests run from the general to the particular and the first that fits decides. The turbine's
// list can only associate, and a job without a ticket can only be deleted. For the rest, a stored
// link of this origin is tried first, then an open write linked to the row, then a request of this
// edit.
Action action_for(const VDO_Pending& job, const QString& row_uid, const QString& origin, bool machine_list) {
    if (machine_list)
        return Action::associate;
    if (job.ticketuid.isEmpty())
        return Action::delete_job;

    const bool linked = Select_Row_Pendings_By_Ticket_Uid_Row_Uid(job.ticketuid, row_uid).has_value();
    const bool modified = std::ranges::any_of(Shared::lst_Request_Pending_Jobs_Modify, [&](const auto& request) {
        return request.job.Ticketuid == job.ticketuid;
    });
    if (!Select_Row_Pendings_By_Ticket_Uid(job.ticketuid, origin).empty()) {
        // A job linked to this row is cancelled even while a change to it waits, so this must
        // precede the test below, where a change of this edit without a link here means deletion.
        if (linked && (DAO_Pending::Get_Pending_Write_Data_By_Ticketuid(job.ticketuid) || modified))
            return Action::cancel_job;
        if (modified)
            return Action::delete_job;
        const bool written_here =
            !job.PK.isEmpty() &&
            !Select_Row_Pendings_Temporal_By_Pending_Write_Data_PK_Row_Uid(job.PK, row_uid).empty();
        // With no change of this edit, a job tied to this row by a queued write is deleted, and
        // any other is cancelled.
        return written_here ? Action::delete_job : Action::cancel_job;
    }

    const auto taken_off_here = [&] {
        return std::ranges::any_of(Shared::lst_Temporal_Delete_Cancel_To_Show,
                                   [&](const VDO_Pending& removed) { return same_job(job, removed); });
    };
    const auto writes =
        DAO_Pending::Select_Pending_Write_Datas_By_Temporal_List(Select_Row_Pendings_Temporal_By_Row_Uid(row_uid));
    const bool open_write_here = std::ranges::any_of(writes, [&](const Pending_Write_Data& write) {
        return write.Ticketuid == job.ticketuid && !is_closed(write.Status);
    });
    // A job already taken off in this edit falls through to the next test instead of being offered
    // for deletion again.
    if (open_write_here && !taken_off_here())
        return Action::delete_job;

    const auto deferred = [&](const auto& requests) {
        return std::ranges::any_of(requests,
                                   [&](const auto& request) { return request.request_UID == job.pending_uid; });
    };
    if (!job.pending_uid.isEmpty() &&
        (deferred(Shared::lst_Request_Pending_Jobs_Create) || deferred(Shared::lst_Request_Pending_Jobs_Modify)))
        return Action::delete_job;
    return Action::none;
}

// Hands the job to the association through shared state, which the next call overwrites. A job
// without a ticket number, or with an answered write, is marked as WRITE, and any other as NORMAL.
void prepare_association(const VDO_Pending& job) {
    const bool written = job.job_id.isEmpty() || DAO_Pending::Get_Answer_Pending_Write_Data_By_Ticketid(job.job_id);
    Shared::Current_Pending_Enum = written ? Shared::Current_Pending::WRITE : Shared::Current_Pending::NORMAL;
    Shared::From_Pending_Jobs = true;
    Shared::Current_VDO_Pending = job;
    Shared::Btn_Asociar = true;
}

// Duplicates are dealt with on the stored lines, before `Material_Write::from` turns their
// quantities into the form that Maximo is sent.
std::vector<Material_Write> materials_of(const QString& ticketid) {
    std::vector<Material_Write> lines;
    for (const DO_Pending_Materials& line :
         Data_Tools::Check_Materials_Duplicated(DAO_Pending_Materials::Get_Local_Pending_Materials(ticketid)))
        lines.push_back(Material_Write::from(line));
    return lines;
}

} // namespace Row_Jobs
