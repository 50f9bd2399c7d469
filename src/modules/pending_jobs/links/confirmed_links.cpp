/*
 * Turns the temporary links of a confirmed write into lasting ones, or undoes the links of a job
 * that the write cancelled. settle_links_of chooses between make_links and take_job_off_its_rows;
 * both change the stored relations and leave the upload to IH_PJ_Sender.
 */
#include "modules/pending_jobs/links/confirmed_links.h"

#include "modules/pending_jobs/links/ih_pj_sender.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/rows/write_rows.h"

using namespace DAO_Row_Pending_Job;
using namespace DAO_Row_Pending_Job_Temporal;
using Shared::PJ_Types;

namespace {

bool is_linked(const Pending_Write_Data& write, const QString& row_uid) {
    return Select_Row_Pendings_By_Ticket_Uid_Row_Uid(write.Ticketuid, row_uid).has_value();
}

DO_Row_Pending_Job link_for(const DO_Row_Pending_Job_Temporal& temporary, const Pending_Write_Data& write) {
    const auto row = Row_Owner::of(temporary.relation_Origin).find_row(temporary.row_Uid);
    if (!row)
        throw std::runtime_error("The linked row is not on the device: " + temporary.row_Uid.toStdString());
    const auto siblings = Select_Row_Pendings_By_Ticket_Uid(write.Ticketuid, temporary.relation_Origin);

    DO_Row_Pending_Job link;
    link.row_pending_jobs_uid = temporary.row_Pending_Jobs_Temporal_Uid;
    link.ticket_Uid = write.Ticketuid;
    link.row_Uid = temporary.row_Uid;
    link.relation_Origin = temporary.relation_Origin;
    link.user_uid = row->user_uid;
    // Links of one job agree on this flag: the first stored link of the same origin decides, and
    // the write is asked only when there is none.
    link.created_In_App = siblings.empty() ? write.pending_Job_Created_By_Checklist : siblings.front().created_In_App;
    link.enabled = 1;
    // Stays set until the back end acknowledges the link, so an upload that fails still counts as
    // unsent.
    link.pending = true;
    return link;
}

void make_links(const Pending_Write_Data& write) {
    for (const auto& temporary : Select_Row_Pendings_Temporal_By_Pending_Write_Data_PK(write.PK)) {
        // A row that is already linked only loses its temporary relation. A write with
        // To_Cancel_Pending makes no new link, and its unlinked temporaries stay stored.
        if (!is_linked(write, temporary.row_Uid)) {
            if (write.To_Cancel_Pending)
                continue;
            IH_PJ_Sender::Create_Row_Pending_Job(link_for(temporary, write));
        }
        // Comes after the link is made: if link_for throws for the second of three, the second and
        // third temporaries have not been deleted by this loop.
        Delete_Temporal_Relation_By_PK_Uid_Row_Uid(write.PK, temporary.row_Uid);
    }
}

void take_job_off_its_rows(const Pending_Write_Data& write) {
    // A row not found among those of OC is taken to be of CLD, without a further check.
    const PJ_Types origin = Row_Owner::of(PJ_Types::OC).find_row(write.Row_Uid) ? PJ_Types::OC : PJ_Types::CLD;
    Row_Owner& owner = Row_Owner::of(origin);

    for (const auto& link : Select_Row_Pendings_By_Ticket_Uid(write.Ticketuid, Shared::to_string(origin))) {
        owner.set_has_job(link.row_Uid, false);
        // Marked before sending, so that a removal that gets no answer is still known as unsent.
        Update_Pending_Cancel(true, link.ticket_Uid, link.row_Uid);
        IH_PJ_Sender::Instance().Send_Row_Pending_Job_Delete(link);
    }
    // These were never uploaded as links, so clearing the row's flag is enough and nothing is
    // sent.
    for (const auto& temporary : Select_Row_Pendings_Temporal_By_Pending_Write_Data_PK(write.PK))
        owner.set_has_job(temporary.row_Uid, false);
    Delete_Temporal_Relation_By_Pending_Write_Data_PK(write.PK);
}

} // namespace

void settle_links_of(const Pending_Write_Data& write) {
    // A cancelling write whose own row is not linked yet, and which lacks To_Cancel_Pending, goes
    // to make_links: the job is linked to that row and not taken off the others.
    const bool links_a_new_row =
        !write.Row_Uid.isEmpty() && !write.To_Cancel_Pending && !is_linked(write, write.Row_Uid);
    const bool cancels_job = write.changes_status() && write.Status == Job_Status::cancelled;
    if (cancels_job && !links_a_new_row)
        take_job_off_its_rows(write);
    else
        make_links(write);
}
