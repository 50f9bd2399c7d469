#pragma once

#include "modules/pending_jobs/write_back/attachment_writer.h"

struct Write_Response_Pending;

/// Takes each job to Maximo exactly once. A modify can be repeated. A create cannot, so whenever one may have arrived
/// unanswered, Maximo is asked for it before it is posted again.
///
///     request   answered      "not found"    "BMX"      "OT"      any other failure   restart
///     create    accepted      -              conflict   dropped   check               check
///     check     accepted (*)  create, later  conflict   later     later               check
///     modify    accepted      -              conflict   dropped   later               modify
///
///     (*) and a modify, if the job has been edited since the create that was found
///
/// An answer that is no JSON at all, as a gateway's page, is not Maximo's: it counts as "any other failure". One that
/// Maximo gave and cannot be processed is a conflict. One whose outcome the device cannot record, as on a full disk,
/// counts as lost: the write stays as it was, and its request goes again later, a create as a check. Create, check and
/// retry share one request id, which keeps the job's attachments blocked throughout.
///
/// The user may edit the job at any point. The edit replaces a request that has not gone out, and follows, as a modify,
/// one whose outcome is still to be learnt. So a job has at most two requests, and its stored row is always the newest
/// edit: an outcome changes single columns of that row, and deletes it only if it is the request's own.
class Job_Writer : public QObject {
public:
    struct Ticket {
        QString id;
        QString uid;
    };

    Job_Writer(Write_Queue& queue, Attachment_Writer& attachments) : queue_(queue), attachments_(attachments) {}

    /// Stores a new version of the job and queues it, under its `Request_ID` if it has one that is free. The writes of
    /// `files` are stored with it, in one transaction, and follow it: the job is stored with all of them or not at
    /// all, and nothing is queued before it is.
    void submit(const Job_Write& write, std::vector<Attach_Write_Data> files = {});
    /// Queues a stored write, unless it still has a request.
    void resume(Pending_Write_Data write);
    /// Deletes the write with its requests, its attachments and its temporary links. What is in flight may still
    /// arrive.
    void discard(const QString& pk);

    /// The ticket of the job written under this key, once Maximo has it.
    std::optional<Ticket> ticket_of(const QString& pk) const;

private:
    using Request = WebRequest_Write_Pending;

    /// What an edit finds of its job in the queue.
    struct Struct_Status {
        QString blocked_id;          ///< the request that it must follow, if any
        Requests lst_Attach_Request; ///< those that waited for the requests that it replaces
        bool replaces_create = false;
    };

    void inherit_from_stored(Pending_Write_Data& write) const;
    Struct_Status Verify_Request_Status(const QString& pk);
    void store_and_send(const Job_Write& write, const QString& blocked_id = {},
                        const std::vector<Attach_Write_Data>& files = {});
    Write_Request_Ptr request_for(const Job_Write& write, const QString& blocked_id = {});

    void on_answer(const std::shared_ptr<Request>& request, const QByteArray& answer);
    void on_failure(const std::shared_ptr<Request>& request, const Error_Package& error);

    void ask_for_create(const Job_Write& write);
    void create_again(const Job_Write& write);
    void record_acceptance(Pending_Write_Data& write, const Write_Response_Pending& answer);
    void refuse(const Job_Write& write, const QString& reason);
    void drop(const Job_Write& write, const QString& reason);

    Write_Queue& queue_;
    Attachment_Writer& attachments_;
    /// By key. An editor that was opened on an unsent job may save it as new after Maximo has created it.
    QHash<QString, Ticket> created_;
};
