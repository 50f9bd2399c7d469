/*
 * Defines the requests that carry job and attachment writes, each sharing its row with whoever
 * made it. The constructor picks purpose, path and body from the mode. A request that waits for a
 * job is completed in Unlock, which puts the ticket from the job's answer into the row and builds
 * the body again. The GET variants ask whether an earlier create has arrived.
 */
#include "modules/pending_jobs/write_back/write_requests.h"

#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/write_back/write_answers.h"
#include "modules/pending_jobs/write_back/write_bodies.h"

using namespace Server_Config;

namespace {

// A create stands apart because sending it twice could make two records; a modify or a delete may
// simply be sent again.
WebRequest_Write::Purpose purpose_of(Write_Mode mode) {
    return mode == Write_Mode::Create ? WebRequest_Write::Purpose::create : WebRequest_Write::Purpose::repeatable;
}

const char* job_path(Write_Mode mode) {
    if (mode == Write_Mode::Delete)
        throw std::invalid_argument("type not allowed");
    return mode == Write_Mode::Create ? PENDING_JOBS_CREATE : PENDING_JOBS_MODIFY;
}

const char* attachment_path(Write_Mode mode) {
    if (mode == Write_Mode::Modify)
        throw std::invalid_argument("type not allowed");
    return mode == Write_Mode::Create ? ATTACH_CREATE : ATTACH_DELETE;
}

// Empty both for an answer that is not text and for one that names no ticket, so callers treat the
// two alike.
std::optional<Write_Response_Pending> job_in(const Answer& answer) {
    const QByteArray* text = answer.as<QByteArray>();
    return text ? Write_Response_Pending::try_read(*text) : std::nullopt;
}

} // namespace

// The pointer is copied and not moved, because body_of reads through it in the same argument list,
// where the order of evaluation is not fixed.
WebRequest_Write_Pending::WebRequest_Write_Pending(Job_Write write, Write_Mode mode)
    : WebRequest_Write_Pending(write, purpose_of(mode), job_path(mode), body_of(*write)) {}

WebRequest_Write_Pending::WebRequest_Write_Pending(Job_Write write, Purpose purpose, const QString& path,
                                                   QByteArray json)
    : WebRequest_Write(purpose, path, std::move(json)), data(std::move(write)) {}

bool WebRequest_Write_Pending::is_stored() const {
    return write_db().Table<Pending_Write_Data>().Where_Key(data->PK).Any();
}

// Without a ticket in the answer it returns false and changes nothing, so the edit stays blocked.
bool WebRequest_Write_Pending::Unlock(const WebRequest& finished, const Answer& answer, bool ended) {
    const auto job = job_in(answer);
    if (!job)
        return false;

    data->take_ticket(job->response, job->ticketuid);
    // An edit that leaves the status alone takes the one in the downloaded table, or pending when
    // the job is not there.
    if (!data->changes_status()) {
        const auto stored = DAO_Pending::Get_Pending_By_Ticketid(job->response);
        data->Status = stored ? stored->Status : Job_Status::pending;
    }
    write_db().Update(data); // only the newest edit of a job is ever left waiting
    // The body made in the constructor had no ticket yet, so it must be built after take_ticket or
    // Maximo could not find the job.
    JSON = body_of(*data);
    return WebRequest::Unlock(finished, answer, ended);
}

bool WebRequest_Write_Pending::releases_dependants(const Answer& answer) const {
    return job_in(answer).has_value();
}

// Posts the body kept in Create_Body and not one built from the row, which may have been edited
// since the create was sent.
WebRequest_Write_Pending_GET::WebRequest_Write_Pending_GET(const Job_Write& write)
    : WebRequest_Write_Pending(write, Purpose::check, PENDING_JOBS_CREATE_GET, write->Create_Body) {}

WebRequest_Write_Attach::WebRequest_Write_Attach(const Attachment_Write& write)
    : WebRequest_Write_Attach(write, purpose_of(write->mode), attachment_path(write->mode)) {}

WebRequest_Write_Attach::WebRequest_Write_Attach(const Attachment_Write& write, Purpose purpose, const QString& path)
    : WebRequest_Write(purpose, path, body_of(*write)), data(write) {}

bool WebRequest_Write_Attach::is_stored() const {
    return write_db().Table<Attach_Write_Data>().Where_Key(data->PK).Any();
}

bool WebRequest_Write_Attach::Unlock(const WebRequest& finished, const Answer& answer, bool ended) {
    const auto job = job_in(answer);
    if (!job)
        return false;

    // Until now the owner was the key of the unsent job, which means nothing to Maximo; the body
    // below has to be built after this.
    data->Ownerid = job->ticketuid; // the stored row got it together with the job's own
    if (data->Doctype.isEmpty())
        data->Doctype = "Attachments";
    JSON = body_of(*data);
    return WebRequest::Unlock(finished, answer, ended);
}

// Looser than for a job: any text releases what waits, unless it says that the file was not found.
bool WebRequest_Write_Attach::releases_dependants(const Answer& answer) const {
    const QByteArray* text = answer.as<QByteArray>();
    return text && !says_not_found(*text);
}

// Posts the same body as the create, to another path. The mode is not looked at here, as
// attachment_path is not called.
WebRequest_Write_Attach_GET::WebRequest_Write_Attach_GET(const Attachment_Write& write)
    : WebRequest_Write_Attach(write, Purpose::check, ATTACH_CREATE_GET) {}
