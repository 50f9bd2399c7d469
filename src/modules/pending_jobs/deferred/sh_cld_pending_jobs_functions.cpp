/*
 * Takes jobs off the open row in two ways. For a job that Maximo has, the link is marked as
 * cancelled, a modify is queued and the removal of the link is uploaded; for one that is merely
 * queued, the write, its attachments and the link are discarded locally. Both find the row through
 * current_job_origin, so it must still be the open one when they are called.
 */
#include "modules/pending_jobs/deferred/sh_cld_pending_jobs_functions.h"

#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/links/ih_pj_sender.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"

using namespace DAO_Row_Pending_Job;
using namespace DAO_Row_Pending_Job_Temporal;
using Manager = Maximo_Write_Requests_Manager;

namespace {

/// A modify replaces the job's materials with those that it lists, so it has to list the ones that are to stay.
std::vector<Material_Write> materials_of(const VDO_Pending& job) {
    std::vector<Material_Write> lines;
    for (const auto& line : DAO_Pending_Materials::Get_Local_Pending_Materials(job.job_id))
        lines.push_back(Material_Write::from(line));
    return lines;
}

void tell_maximo(const VDO_Pending& job, const DO_Row_Pending_Job& link) {
    // Links are counted within this link's own origin. A job raised in the app with one link is
    // cancelled; with two links, or raised elsewhere, it takes the path below and keeps its
    // status.
    const bool is_only_link = Select_Row_Pendings_By_Ticket_Uid(link.ticket_Uid, link.relation_Origin).size() == 1;
    if (is_only_link && link.created_In_App)
        return SH_CLD_Pending_Jobs_Functions::Change_Pending_Status(Job_Status::cancelled, job, materials_of(job), "");

    // When the job is not on the device no modify is queued, but the caller still uploads the
    // removal of the link.
    const auto stored = DAO_Pending::Get_Pending_By_Ticketuid(link.ticket_Uid);
    if (!stored)
        return;
    // After the only link goes, no row is left to make the job mandatory, so the value is empty.
    const QString obligatoriedad =
        is_only_link ? "" : Select_Max_Obligatoriedad_By_Ticket_Uid(true, link.row_Uid, link.ticket_Uid, {});
    Manager::Modify_Pending_Request(job.PK, *stored, materials_of(job), "n", /*to_cancel_pending=*/true,
                                    /*pending_created_by_checklist=*/false, obligatoriedad);
}

void remove_temporary_links(const QString& pk) {
    // The links are read before they are deleted because the row and origin of the first are
    // needed afterwards to update the owner and to tell the listeners.
    const auto links = Select_Row_Pendings_Temporal_By_Pending_Write_Data_PK(pk);
    if (links.empty())
        return;
    Delete_Temporal_Relation_By_Pending_Write_Data_PK(pk);
    Row_Owner& owner = Row_Owner::of(links.front().relation_Origin);
    owner.set_has_job(links.front().row_Uid, false);
    emit Job_Events::Instance().temporary_links_removed(owner.origin(), links.front().row_Uid);
}

} // namespace

void SH_CLD_Pending_Jobs_Functions::Take_Job_Off_Row(const VDO_Pending& job) {
    const auto link = Select_Row_Pendings_By_Ticket_Uid_Row_Uid(job.ticketuid, open_row_uid(current_job_origin()));
    if (!link)
        return;
    // The mark comes before the upload. Downloads leave links with a pending cancellation alone,
    // so the server's copy cannot bring this one back while its removal is waiting.
    Update_Pending_Cancel(true, link->ticket_Uid, link->row_Uid);
    tell_maximo(job, *link);
    IH_PJ_Sender::Instance().Send_Row_Pending_Job_Delete(*link);
    remove_temporary_links(job.PK);
}

void SH_CLD_Pending_Jobs_Functions::Delete_Pending_Job(const VDO_Pending& data) {
    // Attachments may be filed under the key of the write or under the ticketuid. If there are any
    // under the write's key, that is the owner to clear; otherwise it is the ticketuid. This must
    // be settled before the deletions below.
    const QString owner = DAO_Attach::Get_Attach_Write_Data_By_Owner_Id(data.PK).empty() ? data.ticketuid : data.PK;
    Manager::Try_Delete_Request_Blocked_Attach(owner);
    DAO_Attach::Delete_Attach_Write_Data_By_Owner_Id(owner);
    Manager::discard(data.PK);
    Delete_Row_Pending_Job_By_Ticketuid_row_uid(data.ticketuid, open_row_uid(current_job_origin()));
}

void SH_CLD_Pending_Jobs_Functions::Change_Pending_Status(const QString& status, const VDO_Pending& pending,
                                                          const std::vector<Material_Write>& materials_List,
                                                          const QString& obligatoriedad) {
    auto job = DAO_Pending::Get_Pending_By_Ticketid(pending.job_id);
    if (!job)
        return;
    job->Status = status;
    job->Memo = "CANCELADO DESDE EL CHECKLIST";
    // The change travels under a key of its own, not that of `pending`. The "y" marks a change of
    // status, where tell_maximo passes "n" to keep the stored one.
    Manager::Modify_Pending_Request(new_write_key(), *job, materials_List, "y", /*to_cancel_pending=*/true,
                                    /*pending_created_by_checklist=*/true, obligatoriedad);
}
