// What Maximo's answers, and the lack of them, do to a job's write. The table in job_writer.h is the summary.
#include "core/json/error_package.h"
#include "core/log.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/links/confirmed_links.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/write_back/job_writer.h"
#include "modules/pending_jobs/write_back/local_copies.h"
#include "modules/pending_jobs/write_back/write_answers.h"
#include "modules/pending_jobs/write_back/write_bodies.h"
#include "modules/pending_jobs/write_back/write_reports.h"
#include "net/analytics/firebase_manager.h"

using Purpose = WebRequest_Write::Purpose;
using Server_Config::Write_Mode;

namespace {

constexpr auto kind = Pending_Write_Data::described_name;

/// The job's stored row, which may be a newer edit than `write`, or gone.
auto stored_row(const Pending_Write_Data& write) {
    return write_db().Table<Pending_Write_Data>().Where_Key(write.PK);
}

auto own_row(const Pending_Write_Data& write) {
    return stored_row(write).Where("Request_ID = ?", write.Request_ID);
}

/// From here on a restart resends a newer edit of the job as a modify, and the job's attachments by themselves. The
/// request's own row stays the create that it was until it is deleted, so that a run that ends before then asks
/// Maximo for the job, finds it and finishes, rather than sending what Maximo already has again as a change.
void hand_out_ticket(const Pending_Write_Data& write) {
    write_db().RunInTransaction([&] {
        if (auto stored = stored_row(write).FirstOrDefault();
            stored && stored->mode == Write_Mode::Create && stored->Request_ID != write.Request_ID) {
            stored->take_ticket(write.Ticketid, write.Ticketuid);
            write_db().Update(*stored);
        }
        write_db().Table<Attach_Write_Data>().Where("Ownerid = ?", write.PK).Set("Ownerid = ?", write.Ticketuid);
    });
}

} // namespace

void Job_Writer::on_answer(const std::shared_ptr<Request>& request, const QByteArray& answer) {
    const Job_Write& write = request->data;
    if (request->purpose == Purpose::check && says_not_found(answer))
        return create_again(write);
    if (is_not_maximos(answer)) // a gateway's page, say: the write may or may not have arrived
        return on_failure(request, not_maximos_answer());

    const bool found_older_version = request->purpose == Purpose::check && body_of(*write) != request->JSON;
    try {
        record_acceptance(*write, Write_Response_Pending::read(answer));
    } catch (const SQLite_Error&) {
        throw; // the device, not the answer, is at fault
    } catch (const std::exception& error) {
        Debug_Handler::Debug_Message_Show(QString("PJ-Error ") + error.what(), Shared::modules::PJ);
        refuse(write, error.what() + QString("   -- unable to process pending job data from response"));
        queue_.withdraw(request);
        return Write_Reports::answered(kind, *request, answer);
    }

    attachments_.resume_all_of(write->Ticketuid); // any that an earlier conflict of the job had stopped
    if (!found_older_version) {
        own_row(*write).Delete();
        Job_Events::tell(write, Write_Outcome::accepted);
    } else if (const Job_Write edit = own_row(*write).First_Shared()) {
        edit->take_ticket(write->Ticketid, write->Ticketuid);
        edit->Request_ID = {}; // the check's id counts as answered
        store_and_send(edit);
    }
    Write_Reports::answered(kind, *request, answer);
}

void Job_Writer::on_failure(const std::shared_ptr<Request>& request, const Error_Package& error) {
    const Write_Failure failure = failure_of(error);
    const bool is_final = failure == Write_Failure::refused ||
                          (failure == Write_Failure::work_order_shut && request->purpose != Purpose::check);
    if (is_final) {
        if (request->purpose == Purpose::create) // known not to have arrived
            stored_row(*request->data).Set("Create_Body = NULL, GET = 0");
        // What waits for the request goes only once the refusal is written, and before a newer edit is sent again.
        if (failure == Write_Failure::refused) {
            refuse(request->data, error.error.message);
            queue_.withdraw(request);
        } else {
            queue_.withdraw(request);
            drop(request->data, error.error.message);
        }
    } else if (request->purpose == Purpose::create) {
        ask_for_create(request->data);
    } else {
        queue_.WaitAndRepeatRequest(request);
    }
    Write_Reports::failed(kind, *request, error);
}

void Job_Writer::ask_for_create(const Job_Write& write) {
    write->GET = true;
    stored_row(*write).Set("GET = 1");
    queue_.send(request_for(write));
}

void Job_Writer::create_again(const Job_Write& write) {
    write->GET = false;
    const Write_Request_Ptr create = request_for(write);
    write->Create_Body = create->JSON;
    stored_row(*write).Set("GET = 0, Create_Body = ?", create->JSON);
    queue_.WaitAndRepeatRequest(create);
}

/// The row is deleted only after all this, so that a run that ends half-way finishes it when it sends the row again.
void Job_Writer::record_acceptance(Pending_Write_Data& write, const Write_Response_Pending& answer) {
    const bool is_new = write.mode == Write_Mode::Create;
    Local_Copies::store_job(write, answer);
    write.Ticketid = answer.response;
    write.Ticketuid = answer.ticketuid;
    if (is_new)
        created_.insert(write.PK, {answer.response, answer.ticketuid});
    hand_out_ticket(write);
    settle_links_of(write);
    Firebase_Manager::Log_Event(is_new ? "Evento_KEL_APP_Pendiente_Generado" : "Evento_KEL_APP_Pendiente_Modificado");
}

/// The conflict lands on the newest edit, which is the one that the user will want to correct.
void Job_Writer::refuse(const Job_Write& write, const QString& reason) {
    write->conflict = reason;
    if (stored_row(*write).Set("conflict = ?", reason) > 0)
        Job_Events::tell(write, Write_Outcome::refused);
}

/// The reason goes with the event, for the warning; the stored row is given up, so it is not kept there.
void Job_Writer::drop(const Job_Write& write, const QString& reason) {
    write->conflict = reason;
    const Job_Write stored = stored_row(*write).First_Shared();
    if (stored && stored->Request_ID != write->Request_ID) {
        store_and_send(stored); // a newer edit may name another work order
    } else {
        const auto links =
            DAO_Row_Pending_Job_Temporal::Select_Row_Pendings_Temporal_By_Pending_Write_Data_PK(write->PK);
        discard(write->PK);
        for (const DO_Row_Pending_Job_Temporal& link : links)
            Row_Owner::of(link.relation_Origin)
                .set_has_job(link.row_Uid, DAO_Row_Pending_Job::Row_Has_Job(link.row_Uid));
    }
    Job_Events::tell(write, Write_Outcome::dropped);
}
