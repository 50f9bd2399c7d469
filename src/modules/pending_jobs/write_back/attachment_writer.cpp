/*
 * Carries attachment writes from the local database to Maximo and settles what comes back. A write
 * is stored before its request is sent, and its row stays until Maximo accepts it, the work order
 * turns out to be shut, or it is discarded. While the owning job is itself a waiting write, the
 * attachment waits behind that job's request. An upload whose fate is unclear is not simply
 * repeated: a check first asks whether Maximo has the file, and the write's GET flag decides which
 * of the two requests is built next.
 */
#include "modules/pending_jobs/write_back/attachment_writer.h"

#include "core/json/error_package.h"
#include "modules/pending_jobs/job_events.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/write_back/local_copies.h"
#include "modules/pending_jobs/write_back/write_answers.h"
#include "modules/pending_jobs/write_back/write_reports.h"

using Purpose = WebRequest_Write::Purpose;
using Server_Config::Write_Mode;

namespace {

constexpr auto kind = Attach_Write_Data::described_name;

/// Maximo may still be filing a large upload when it says that it does not have it.
constexpr auto pause_before_second_upload = 30s;

auto stored_row(const Attach_Write_Data& write) {
    return write_db().Table<Attach_Write_Data>().Where_Key(write.PK);
}

// Sets the flag in memory and in the database alike: the next request is built from the first, a
// later resume starts from the second.
void set_check_due(Attach_Write_Data& write, bool due) {
    write.GET = due;
    stored_row(write).Set("GET = ?", due);
}

std::vector<Attach_Write_Data> queued_writes_of(const QString& owner) {
    // With no owner there is nothing to find, so discarding for an empty owner deletes nothing.
    if (owner.isEmpty())
        return {};
    return DAO_Write_Saved_Data::Get_Attach_Write_Requests(Owner_Table::job, owner);
}

} // namespace

void Attachment_Writer::submit(Attach_Write_Data row, QString blocker) {
    if (queue_.is_alive(row.Request_ID))
        return;
    const auto write = std::make_shared<Attach_Write_Data>(std::move(row));
    // A new attempt starts without the reason of an earlier refusal.
    write->conflict = {};

    // An owner id that is the key of a job's write means that the job is still waiting; its
    // request then replaces the blocker passed in.
    const auto job = DAO_Pending::Select_Pending_Write_Data_By_PK(write->Ownerid);
    if (job)
        blocker = job->Request_ID;
    if (job && !queue_.is_alive(blocker)) { // it will be queued when its job is
        write_db().InsertOrReplace(write);
        return;
    }

    // A repeated write keeps its id; a new one is made for a first request alone.
    const bool is_first_request = write->Request_ID.isEmpty();
    if (is_first_request)
        write->Request_ID = new_request_id();
    const Write_Request_Ptr request = request_for(write);
    // The wait has to be set before the request enters the queue.
    if (queue_.is_alive(blocker))
        request->wait_for(blocker);
    write_db().InsertOrReplace(write);
    // A first request that the queue did not take leaves no id behind, or a later resume would
    // take the file for one that may have been uploaded.
    if (!queue_.send(request) && is_first_request)
        stored_row(*write).Set("Request_ID = ''");
}

void Attachment_Writer::resume(Attach_Write_Data write) {
    // A creation that already has a request id may have reached Maximo, so it is checked first.
    // Deletions and writes never sent go out directly.
    write.GET = write.mode == Write_Mode::Create && !write.Request_ID.isEmpty();
    submit(std::move(write));
}

// Stores the write without a request. The job's key as owner is what later lets it be found and
// queued behind that job.
void Attachment_Writer::hold(Attach_Write_Data write, const Pending_Write_Data& job) {
    write.conflict = {};
    write.Ownerid = job.PK;
    write_db().InsertOrReplace(write);
}

void Attachment_Writer::queue_behind(const Pending_Write_Data& job) {
    // The job's own request must be in the queue by now; otherwise submitting merely stores these
    // writes again.
    for (Attach_Write_Data& write : queued_writes_of(job.PK))
        submit(std::move(write));
}

// Sends nothing: it marks the uploads that already had a request, so that their next one is a
// check.
void Attachment_Writer::ask_for_those_behind(const Pending_Write_Data& job) {
    for (Attach_Write_Data& write : queued_writes_of(job.PK))
        if (write.mode == Write_Mode::Create && !write.Request_ID.isEmpty())
            set_check_due(write, true);
}

void Attachment_Writer::resume_all_of(const QString& ticketuid) {
    for (Attach_Write_Data& write : queued_writes_of(ticketuid))
        resume(std::move(write));
}

void Attachment_Writer::discard_all_of(const QString& owner) {
    for (const Attach_Write_Data& write : queued_writes_of(owner))
        discard(write.PK);
}

bool Attachment_Writer::discard(const QString& pk) {
    // Requests are withdrawn before the row goes, so that none is left for a write that no longer
    // exists.
    for (const Write_Request_Ptr& request : queue_.requests_of(pk))
        queue_.withdraw(request);
    return write_db().Table<Attach_Write_Data>().Where_Key(pk).Delete() > 0;
}

Write_Request_Ptr Attachment_Writer::request_for(const Attachment_Write& write) {
    const Write_Request_Ptr request =
        write->GET ? std::make_shared<WebRequest_Write_Attach_GET>(write) : std::make_shared<Request>(write);
    request->ID = write->Request_ID;
    request->expect_text(this, [this](const QByteArray& answer, const Request_Ptr& answered) {
        const auto request = std::static_pointer_cast<Request>(answered);
        const auto outcome = [&] {
            // An answer not from Maximo counts as a failure, except that "not found" is a proper
            // answer to a check.
            if (is_not_maximos(answer) && !(request->purpose == Purpose::check && says_not_found(answer))) {
                const Error_Package error = not_maximos_answer();
                on_failure(request, error);
                return Write_Reports::failed(kind, *answered, error);
            }
            on_answer(*request, answer);
            Write_Reports::answered(kind, *answered, answer);
        };
        // The outcome is handed over as a function, together with a way to build a fresh request
        // from the same write.
        queue_.settle(request, outcome, [&] { return request_for(request->data); });
    });
    request->on_failure(this, [this](const Error_Package& error, const Request_Ptr& failed) {
        const auto request = std::static_pointer_cast<Request>(failed);
        const auto outcome = [&] {
            on_failure(request, error);
            Write_Reports::failed(kind, *failed, error);
        };
        queue_.settle(request, outcome, [&] { return request_for(request->data); });
    });
    return request;
}

void Attachment_Writer::on_answer(const Request& request, const QByteArray& answer) {
    const Attachment_Write& write = request.data;
    if (request.purpose == Purpose::check && says_not_found(answer)) {
        // The flag is cleared first, so the request built on the next line is an upload and not
        // another check.
        set_check_due(*write, false);
        queue_.send_after(request_for(write), pause_before_second_upload);
        return;
    }

    try {
        const auto attachment = Json::read<DO_Attach_Document>(answer);
        if (write->mode == Write_Mode::Delete)
            Local_Copies::remove_attachment(*write);
        else
            Local_Copies::store_attachment(*write, attachment);
    } catch (const SQLite_Error&) {
        throw; // the device, not the answer, is at fault
    } catch (const std::exception& error) {
        // An unreadable answer to a creation doesn't show that the file was not filed, so a later
        // attempt asks first.
        set_check_due(*write, write->mode == Write_Mode::Create);
        return refuse(write, error.what() + QString("   -- unable to process attachment data from response"));
    }
    accept(write);
}

void Attachment_Writer::on_failure(const std::shared_ptr<Request>& request, const Error_Package& error) {
    const Attachment_Write& write = request->data;
    const Write_Failure failure = failure_of(error);

    // The file to be deleted is already gone, so the failure counts as success. This has to be
    // tested before the refusal, which would otherwise keep the write as a conflict.
    if (write->mode == Write_Mode::Delete && says_file_is_gone(error)) {
        Local_Copies::remove_attachment(*write);
        accept(write);
    } else if (failure == Write_Failure::refused) {
        refuse(write, error.error.message);
    } else if (failure == Write_Failure::work_order_shut && request->purpose != Purpose::check) {
        // The row is gone at this point; the reason lives on just in memory, for those who are
        // told.
        stored_row(*write).Delete();
        write->conflict = error.error.message;
        Job_Events::tell(write, Write_Outcome::dropped);
    } else if (request->purpose == Purpose::create) {
        // The upload may have arrived although no clear answer came back. For example, after a
        // lost connection a check goes out; if Maximo has the file, the write is accepted, and if
        // not, the upload follows after the pause.
        set_check_due(*write, true);
        queue_.send(request_for(write));
    } else {
        // Checks end up here too, even when the work order is shut, and are repeated as they are.
        queue_.WaitAndRepeatRequest(request);
    }
}

void Attachment_Writer::accept(const Attachment_Write& write) {
    stored_row(*write).Delete();
    Job_Events::tell(write, Write_Outcome::accepted);
}

void Attachment_Writer::refuse(const Attachment_Write& write, const QString& reason) {
    write->conflict = reason;
    // No row changes when the write was discarded meanwhile, and then nobody is told of a refusal.
    if (stored_row(*write).Set("conflict = ?", reason) > 0)
        Job_Events::tell(write, Write_Outcome::refused);
}
