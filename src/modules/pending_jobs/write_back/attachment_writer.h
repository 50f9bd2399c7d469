#pragma once

#include "modules/pending_jobs/write_back/write_queue.h"

/// Takes each attachment write to Maximo. It goes the same way as a job (see Job_Writer), an answer that cannot be
/// recorded included, but is never edited on the way, and one whose job has no ticket yet waits for that job.
class Attachment_Writer : public QObject {
public:
    explicit Attachment_Writer(Write_Queue& queue) : queue_(queue) {}

    /// Stores the write and queues it, behind `blocker` while that request is alive. Does nothing when it is already
    /// on its way.
    void submit(Attach_Write_Data write, QString blocker = {});
    /// Queues a stored write that has lost its request, and so may or may not have arrived.
    void resume(Attach_Write_Data write);
    /// Stores the write of a file for `job` while the job itself is being stored, and in the same transaction. The
    /// job's queueing takes it along.
    void hold(Attach_Write_Data write, const Pending_Write_Data& job);

    // Each of these acts on the queued writes of one owner.

    void queue_behind(const Pending_Write_Data& job);
    /// For a job that lost its request: a file queued behind it before may have reached Maximo behind an acceptance of
    /// the job that the device never recorded, so each is asked for before it is posted again.
    void ask_for_those_behind(const Pending_Write_Data& job);
    void resume_all_of(const QString& ticketuid);
    void discard_all_of(const QString& owner);
    /// Gives up one write, with whatever request it still has. False when it is no longer stored.
    bool discard(const QString& pk);

private:
    using Request = WebRequest_Write_Attach;

    Write_Request_Ptr request_for(const Attachment_Write& write);
    void on_answer(const Request& request, const QByteArray& answer);
    void on_failure(const std::shared_ptr<Request>& request, const Error_Package& error);

    void accept(const Attachment_Write& write);
    void refuse(const Attachment_Write& write, const QString& reason);

    Write_Queue& queue_;
};
