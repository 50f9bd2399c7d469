#include "screens/pending_jobs/editor/save_routing.h"

#include "core/shared.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"

namespace {

using Writes = Maximo_Write_Requests_Manager;

/// The request under which a refused write was sent, so that what waited for it keeps waiting for its resend.
QString refused_request_id(const Job_Save& save) {
    if (!save.conflict)
        return {};
    const auto refused = DAO_Write_Saved_Data::Get_Pending_Conflict_By_PK(save.PK);
    return refused ? refused->Request_ID : QString();
}

VDO_Pending shown_under(const DO_Pending& job, const QString& pk) {
    VDO_Pending shown = VDO_Pending::from(job);
    shown.PK = pk;
    return shown;
}

/// Files follow the job that they were added to: those held with no key were added to a job never saved, while its
/// editor showed it (`never_saved`); those with a key, to the write of that key. A job corrected over another editor
/// so leaves the files of the one below alone.
bool follows(const Shared::Pending_Attach_Request_Blocked& held, const QString& pk, bool never_saved) {
    return held.pk.isEmpty() ? never_saved : held.pk == pk;
}

/// Each edit of a held job replaces the record of its previous one, which bears the same key.
template <typename Request>
void replace_held(std::vector<Request>& held, Request request) {
    std::erase_if(held, [&](const Request& earlier) { return earlier.PK == request.PK; });
    held.push_back(std::move(request));
}

} // namespace

Save_Routing::Outcome Save_Routing::save(const Job_Save& save) {
    const bool deferred = Shared::From_APP_To_Pending_Jobs && !save.conflict;
    Outcome outcome = save.action == Job_Save::Action::creating ? create(save, deferred) : modify(save, deferred);
    // A corrected refusal is queued again: whatever shows it, under the editor or its notice, follows.
    if (save.conflict)
        if (const auto queued = DAO_Write_Saved_Data::Get_Pending_Write_By_PK(save.PK))
            Job_Events::tell(std::make_shared<Pending_Write_Data>(*queued), Write_Outcome::settled);
    return outcome;
}

Save_Routing::Outcome Save_Routing::create(const Job_Save& save, bool deferred) {
    const QString request_id = refused_request_id(save);
    const bool never_saved = pk_ == "-1";
    if (deferred) {
        pk_ = save.PK;
        Shared::Pending_Job_Request request;
        request.PK = pk_;
        request.job = save.job;
        request.material_List = save.materials;
        request.my_Request_ID = request_id;
        replace_held(Shared::lst_Request_Pending_Jobs_Create, std::move(request));

        auto& held = Shared::lst_Request_Attach_Jobs_Blocked;
        for (auto& file : held)
            if (follows(file, pk_, never_saved)) {
                file.attach_Document.Ownerid = pk_;
                file.pk = pk_;
            }
        return {Route::deferred, shown_under(save.job, pk_), true};
    }

    if (save.conflict)
        for (const Attach_Write_Data& file : DAO_Attach::Get_Attach_Write_Data_By_Owner_Id(save.PK)) {
            auto& held = Shared::lst_Request_Attach_Jobs_Blocked;
            const auto first = std::ranges::find(held, file.PK, &Shared::Pending_Attach_Request_Blocked::pk);
            if (first != held.end())
                held.erase(first);
            Writes::Send_Attach_Request_Blocked_By(file, request_id);
        }

    // The files added before the first save are stored with the job, in the same transaction: a full disk keeps all
    // of them here for the next attempt, or none once the job is stored.
    auto& held = Shared::lst_Request_Attach_Jobs_Blocked;
    std::vector<DO_Attach_Document_Content> files;
    for (const auto& file : held)
        if (follows(file, save.PK, never_saved)) {
            files.push_back(file.attach_Document);
            files.back().Ownerid = save.PK;
        }
    const auto take_files = [&] {
        pk_ = save.PK;
        std::erase_if(held, [&](const Shared::Pending_Attach_Request_Blocked& file) {
            return follows(file, save.PK, never_saved);
        });
    };
    const auto files_stored = [&] { return DAO_Attach::Get_Attach_Write_Data_By_Owner_Id(save.PK).size(); };
    const auto stored_before = files_stored();
    try {
        Writes::Create_Pending_Request(save.PK, save.job, save.materials, false, false, {}, request_id, files);
    } catch (...) {
        if (files_stored() > stored_before)
            take_files(); // stored, though not all of its queueing was: the next start queues the rest
        throw;
    }
    take_files();
    return {Route::direct, shown_under(save.job, pk_), true};
}

Save_Routing::Outcome Save_Routing::modify(const Job_Save& save, bool deferred) {
    const QString request_id = refused_request_id(save);
    if (deferred) {
        const auto link = DAO_Row_Pending_Job::Select_Row_Pendings_By_Ticket_Uid_Row_Uid(
            save.job.Ticketuid, open_row_uid(current_job_origin()));
        pk_ = save.PK;
        Shared::Pending_Job_Request_Modify request;
        request.PK = pk_;
        request.job = save.job;
        request.material_List = save.materials;
        request.my_Request_ID = request_id;
        request.changed_Status = save.status_changed == "y" ? "y" : "n";
        request.pending_Created_By_Checklist = link && link->created_In_App;
        request.memo = save.job.Memo;
        replace_held(Shared::lst_Request_Pending_Jobs_Modify, std::move(request));
        return {Route::deferred, shown_under(save.job, pk_), false};
    }

    const Pending_Write_Data written = Writes::Modify_Pending_Request(
        save.PK, save.job, save.materials, save.status_changed == "y" ? "y" : "n", false, false, {}, request_id);
    pk_ = written.PK;
    return {Route::direct, shown_under(save.job, pk_), false};
}

void Save_Routing::close() {
    if (pk_ == "-1")
        std::erase_if(Shared::lst_Request_Attach_Jobs_Blocked,
                      [](const Shared::Pending_Attach_Request_Blocked& file) { return file.pk.isEmpty(); });
    pk_.clear();
    ticket_id_.clear();
}

bool Save_Routing::take_ticket(const QString& pk, const QString& ticket_id) {
    if (pk != pk_)
        return false;
    ticket_id_ = ticket_id;
    return true;
}
