/*
 * Turns the held actions on pending jobs into queued writes and temporary links. Manage_Maximo
 * walks the shared lists: jobs leaving the row go through SH_CLD_Pending_Jobs_Functions, while
 * creates, modifies and files go to the write manager. Creates and modifies are first linked to
 * the open row, because the mandatoriness sent with them is queried after that.
 * Clear_Pending_Jobs_Lists ends a full send, and also drops the links of new jobs that have no
 * stored write.
 */
#include "modules/pending_jobs/deferred/ih_pj_sender_functions.h"

#include "core/new_uid.h"
#include "modules/pending_jobs/deferred/deferred_actions.h"
#include "modules/pending_jobs/deferred/sh_cld_pending_jobs_functions.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"

using Manager = Maximo_Write_Requests_Manager;

namespace {

/// Links the record's write to the open row, and gives the mandatoriness that the job then has.
QString link_to_open_row(const auto& record, const QString& job_status) {
    const Shared::PJ_Types origin = current_job_origin();
    DO_Row_Pending_Job_Temporal link;
    link.row_Pending_Jobs_Temporal_Uid = new_uid();
    link.pending_Write_Data_PK = record.PK;
    link.row_Uid = open_row_uid(origin);
    link.relation_Origin = Shared::to_string(origin);
    link.pending_Job_Status = job_status;

    // The old link is found by the row that the record was made for, and the new one names the row
    // open now. Both steps share a transaction, so a record sent again has its link replaced and a
    // failure between them does not lose it. Without an open row no link is written, but the query
    // below still runs.
    if (!link.row_Uid.isEmpty())
        links_db().RunInTransaction([&] {
            DAO_Row_Pending_Job_Temporal::Delete_Temporal_Relation_By_PK_Uid_Row_Uid(record.PK, record.row_UID);
            links_db().Insert(link);
        });
    return DAO_Row_Pending_Job::Select_Max_Obligatoriedad_By_Ticket_Uid(false, link.row_Uid, record.job.Ticketuid,
                                                                        record.PK);
}

void apply_cancellations() {
    // The loop runs over a copy because taking a job off its row can emit temporary_links_removed,
    // and a receiver may change the shared list meanwhile.
    for (const VDO_Pending& job : std::vector(Shared::lst_Jobs_To_Cancel))
        SH_CLD_Pending_Jobs_Functions::Take_Job_Off_Row(job);
}

void apply_deletions() {
    for (const VDO_Pending& job : Shared::lst_Jobs_To_Delete)
        SH_CLD_Pending_Jobs_Functions::Delete_Pending_Job(job);
}

/// Each new job is stored with its files or not at all.
void apply_creates() {
    for (const auto& record : Shared::lst_Request_Pending_Jobs_Create) {
        const QString obligatoriedad = link_to_open_row(record, "CREATING");
        std::vector<DO_Attach_Document_Content> files;
        // Files are matched to their job by the key of its record. With records A and B and files
        // keyed A, A and B, the create of A carries two files and that of B one. A file whose key
        // is still empty goes with no keyed record.
        for (const auto& file : Shared::lst_Request_Attach_Jobs_Blocked)
            if (file.pk == record.PK)
                files.push_back(file.attach_Document);
        Manager::Create_Pending_Request(record.PK, record.job, record.material_List, record.to_Cancel_Pending,
                                        record.pending_Created_By_Checklist, obligatoriedad, {}, files);
    }
}

/// A new job that an accept linked to its row but could not store, for the disk was full, is given up with the
/// changes held: the row keeps no link to it.
void forget_links_of_unstored_jobs() {
    // The stored write is the evidence that a create went through. A record that was never sent
    // has none either, so abandoning the row clears its links in the same way.
    for (const auto& record : Shared::lst_Request_Pending_Jobs_Create)
        if (!DAO_Pending::Select_Pending_Write_Data_By_PK(record.PK))
            DAO_Row_Pending_Job_Temporal::Delete_Temporal_Relation_By_Pending_Write_Data_PK(record.PK);
}

void apply_modifies() {
    for (const auto& record : Shared::lst_Request_Pending_Jobs_Modify) {
        const QString obligatoriedad = link_to_open_row(record, "MODIFYING");
        Manager::Modify_Pending_Request(record.PK, record.job, record.material_List, record.changed_Status,
                                        record.to_Cancel_Pending, record.pending_Created_By_Checklist, obligatoriedad);
    }
}

void apply_attachments() {
    for (const auto& file : Shared::lst_Request_Attach_Jobs)
        Manager::Create_Attach_Request(file.attach_Document);
}

void apply_attachment_removals() {
    // The list is emptied as it is taken, so a removal goes out once even though the CANCEL and
    // DELETE branches do not clear this list themselves.
    for (const auto& file : std::exchange(Shared::lst_Request_Attach_Jobs_Delete, {}))
        Manager::Delete_Attach_Request(file.attach_Document);
}

} // namespace

void IH_PJ_Sender_Functions::Manage_Maximo(Manage_Maximo_States state) {
    switch (state) {
    case Manage_Maximo_States::SEND_ALL:
        apply_cancellations();
        apply_deletions();
        apply_creates();
        apply_modifies();
        apply_attachments();
        apply_attachment_removals();
        Clear_Pending_Jobs_Lists();
        break;
    // Creates, modifies, deletions and new files stay on their lists for a later SEND_ALL.
    case Manage_Maximo_States::CANCEL:
        apply_cancellations();
        apply_attachment_removals();
        Shared::lst_Jobs_To_Cancel.clear();
        Shared::lst_Temporal_Delete_Cancel_To_Show.clear();
        break;
    case Manage_Maximo_States::DELETE:
        apply_deletions();
        apply_attachment_removals();
        Shared::lst_Jobs_To_Delete.clear();
        break;
    }
}

void IH_PJ_Sender_Functions::Clear_Pending_Jobs_Lists() {
    // This has to come before the lists are cleared, since it finds the jobs to check in the list
    // of creates.
    forget_links_of_unstored_jobs();
    Shared::lst_Request_Pending_Jobs_Create.clear();
    Shared::lst_Request_Pending_Jobs_Modify.clear();
    Shared::lst_Request_Attach_Jobs.clear();
    Shared::lst_Request_Attach_Jobs_Blocked.clear();
    Shared::lst_Request_Attach_Jobs_Delete.clear();
    Shared::lst_Jobs_To_Cancel.clear();
    Shared::lst_Jobs_To_Delete.clear();
    Shared::lst_Temporal_Delete_Cancel_To_Show.clear();
}
