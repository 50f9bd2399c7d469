// How a job's write enters the queue. What its answers lead to is in job_writer_outcomes.cpp.
#include "modules/pending_jobs/write_back/job_writer.h"

#include "core/log.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/write_back/write_bodies.h"

using Purpose = WebRequest_Write::Purpose;
using Server_Config::Write_Mode;

namespace {

/// The editor reports a change of status only for the visit that made it. A later edit that takes the place of that
/// version, and shows the same status, has to carry the change.
void keep_unsent_status_change(Pending_Write_Data& write, const QString& followed_id) {
    // Nothing is carried over from the version that the edit follows, since that one's own request
    // reports the change. Example: an unsent version closed the job and the new edit only alters
    // the memo; with the same status in both, the edit is marked as changing it.
    const auto replaced = DAO_Pending::Select_Pending_Write_Data_By_PK(write.PK);
    if (replaced && replaced->Request_ID != followed_id && replaced->changes_status() &&
        replaced->Status == write.Status)
        write.Status_Changed = "y";
}

} // namespace

// The steps before store_and_send read the stored row, which store_and_send then overwrites, so
// they must stay ahead of it.
void Job_Writer::submit(const Job_Write& write, std::vector<Attach_Write_Data> files) {
    inherit_from_stored(*write);
    const Struct_Status found = Verify_Request_Status(write->PK);
    keep_unsent_status_change(*write, found.blocked_id);
    // The withdrawn create's body is out of date. Emptied here, it makes store_and_send record the
    // new body and leave GET as it is.
    if (found.replaces_create)
        write->Create_Body = {};
    // An id still held by a living request, such as the one to be followed, cannot serve a second
    // one. store_and_send gives a new id to a write without one.
    if (queue_.is_alive(write->Request_ID))
        write->Request_ID = {};
    store_and_send(write, found.blocked_id, files);

    // Attachments that waited for a withdrawn request would otherwise be left without one. They
    // are submitted last because the id they must wait for is final only after store_and_send.
    for (const Request_Ptr& orphan : found.lst_Attach_Request)
        if (const auto attachment = std::dynamic_pointer_cast<WebRequest_Write_Attach>(orphan))
            attachments_.submit(*attachment->data, write->Request_ID);
}

void Job_Writer::resume(Pending_Write_Data stored) {
    attachments_.ask_for_those_behind(stored);
    // A job that still has a request is not sent twice; only its attachments are queued.
    if (!queue_.requests_of(stored.PK).empty())
        return attachments_.queue_behind(stored);
    const auto write = std::make_shared<Pending_Write_Data>(std::move(stored));
    // A stored create may have reached Maximo already, so GET makes request_for build the question
    // instead of a second create.
    write->GET = write->mode == Write_Mode::Create;
    store_and_send(write);
}

void Job_Writer::discard(const QString& pk) {
    for (const Write_Request_Ptr& request : queue_.requests_of(pk))
        queue_.withdraw(request);
    DAO_Row_Pending_Job_Temporal::Delete_Temporal_Relation_By_Pending_Write_Data_PK(pk);
    // One transaction, so that no attachment write outlives its job's row, or the reverse.
    write_db().RunInTransaction([&] {
        attachments_.discard_all_of(pk);
        DAO_Pending::Delete_Pending_Write_Data_By_PK(pk);
    });
}

std::optional<Job_Writer::Ticket> Job_Writer::ticket_of(const QString& pk) const {
    // The stored row comes first. created_ lives in memory and still knows the ticket after
    // acceptance has deleted the row.
    if (const auto stored = DAO_Pending::Select_Pending_Write_Data_By_PK(pk); stored && !stored->Ticketuid.isEmpty())
        return Ticket{stored->Ticketid, stored->Ticketuid};
    return created_.contains(pk) ? std::optional(created_[pk]) : std::nullopt;
}

/// The editor knows the job as it was when it opened. How far Maximo has got with it since is known only here.
void Job_Writer::inherit_from_stored(Pending_Write_Data& write) const {
    if (!write.Ticketuid.isEmpty())
        return;
    if (const auto ticket = ticket_of(write.PK))
        return write.take_ticket(ticket->id, ticket->uid);
    // Without a ticket, the stored mode replaces the editor's, and the recorded create body is
    // kept for a later check. The creator is filled in only when the editor left it null.
    if (const auto stored = DAO_Pending::Select_Pending_Write_Data_By_PK(write.PK)) {
        write.mode = stored->mode;
        write.Create_Body = stored->Create_Body;
        if (write.intcreateby.isNull())
            write.intcreateby = stored->intcreateby;
    }
}

Job_Writer::Struct_Status Job_Writer::Verify_Request_Status(const QString& pk) {
    Struct_Status found;
    for (const Write_Request_Ptr& request : queue_.requests_of(pk)) {
        // A check is followed even when it has not gone out, because the create that it asks about
        // may have arrived. Everything else unsent is withdrawn, as the new edit replaces it.
        if (request->Status == Request_Status::Sended || request->purpose == Purpose::check) {
            found.blocked_id = request->ID;
            continue;
        }
        found.replaces_create |= request->purpose == Purpose::create;
        std::ranges::move(queue_.withdraw(request), std::back_inserter(found.lst_Attach_Request));
    }
    return found;
}

/// The row is on the disk, with the body of its create, before anything can reach Maximo.
void Job_Writer::store_and_send(const Job_Write& write, const QString& blocked_id,
                                const std::vector<Attach_Write_Data>& files) {
    if (write->Request_ID.isEmpty())
        write->Request_ID = new_request_id();

    Write_Request_Ptr request;
    QString unreadable;
    try {
        const QByteArray body = body_of(*write);
        // The first pass of a create records its body. Later passes keep that body and raise GET:
        // an edit behind a sent create goes out as a modify now, but if it is resumed without a
        // ticket, Maximo is asked first. For a modify, GET ends up false.
        if (write->mode == Write_Mode::Create && write->Create_Body.isNull())
            write->Create_Body = body;
        else
            write->GET = write->mode == Write_Mode::Create;
        request = request_for(write, blocked_id);
    } catch (const Json::Error& error) {
        // The write is still stored below, and then refused, so the user keeps the edit and can
        // correct it.
        unreadable = QString("Unreadable materials: ") + error.what();
    }

    // A full disk refuses all of it, and leaves nothing half stored or on its way.
    write_db().RunInTransaction([&] {
        write_db().InsertOrReplace(write);
        for (const Attach_Write_Data& file : files)
            attachments_.hold(file, *write);
    });
    // No request was built in this case, so the code below must not be reached.
    if (!unreadable.isEmpty())
        return refuse(write, unreadable);
    Debug_Handler::Debug_Message_Show("QOD - Write Pending Request json: " + QString::fromUtf8(request->JSON),
                                      Shared::modules::QOD);
    queue_.send(request);
    attachments_.queue_behind(*write);
}

Write_Request_Ptr Job_Writer::request_for(const Job_Write& write, const QString& blocked_id) {
    Write_Request_Ptr request;
    // What follows another request is a modify even if its mode is still Create, since the request
    // ahead settles the create. Only without a blocker do GET and then the mode decide.
    if (!blocked_id.isEmpty())
        request = std::make_shared<Request>(write, Write_Mode::Modify);
    else if (write->GET)
        request = std::make_shared<WebRequest_Write_Pending_GET>(write);
    else
        request = std::make_shared<Request>(write, write->mode);

    // The row and its request share this id, which is how an outcome finds out whether the stored
    // row is its own or a newer edit.
    request->ID = write->Request_ID;
    request->wait_for(blocked_id);
    request->expect_text(this, [this](const QByteArray& answer, const Request_Ptr& answered) {
        const auto request = std::static_pointer_cast<Request>(answered);
        queue_.settle(request, [&] { on_answer(request, answer); }, [&] { return request_for(request->data); });
    });
    request->on_failure(this, [this](const Error_Package& error, const Request_Ptr& failed) {
        const auto request = std::static_pointer_cast<Request>(failed);
        queue_.settle(request, [&] { on_failure(request, error); }, [&] { return request_for(request->data); });
    });
    return request;
}
