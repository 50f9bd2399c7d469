#pragma once

#include "core/singleton.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/rows/write_rows.h"

class Attachment_Writer;
class Job_Writer;
class Write_Queue;

/// The one way by which a change to a job or to its attachments reaches Maximo. The change is stored before the call
/// returns, and is then sent for as long as it takes: through lost connections, restarts and logins. Job_Events tells
/// what becomes of it.
class Maximo_Write_Requests_Manager : public Singleton<Maximo_Write_Requests_Manager> {
public:
    Maximo_Write_Requests_Manager();
    ~Maximo_Write_Requests_Manager() override;

    /// Queues again every stored write that has neither a request nor a conflict. Returns `Counter_QOD_Requests`.
    static int Init();
    /// The queued jobs, and the queued attachments that do not wait for one of them.
    static int Counter_QOD_Requests();
    /// Whether a write waits out of the request queue for its next attempt.
    static bool holds_back();

    /// Both return the write as stored. One that is saved again under the same `PK` replaces the earlier version, or
    /// its conflict. Without `obligatoriedad`, a create takes that of the rows to which it is linked. The `files` of a
    /// new job are stored with it, all or none, and follow it to Maximo.
    static Pending_Write_Data Create_Pending_Request(const QString& PK, const DO_Pending& pending,
                                                     const std::vector<Material_Write>& materials,
                                                     bool to_cancel_pending = false,
                                                     bool pending_created_by_checklist = false,
                                                     const QString& obligatoriedad = {}, const QString& request_id = {},
                                                     const std::vector<DO_Attach_Document_Content>& files = {});
    /// `changed_status` is "y" when the job's `Status` is to be set too, and otherwise "n".
    static Pending_Write_Data Modify_Pending_Request(const QString& PK, const DO_Pending& pending,
                                                     const std::vector<Material_Write>& materials,
                                                     const QString& changed_status, bool to_cancel_pending = false,
                                                     bool pending_created_by_checklist = false,
                                                     const QString& obligatoriedad = {},
                                                     const QString& request_id = {});

    /// Queues the stored write again under another current work order, and with nothing else changed: a create stays a
    /// create with its materials, and a change of status stays one. A write in conflict only takes the number, and
    /// stays for the user to settle. One already under that work order is left as it is.
    static void Move_To_Work_Order(const QString& PK, const QString& otactual);

    /// The owner of a file for an unsent job is that job's `PK`, and `blocking_id` its `Request_ID`; either will do.
    static void Create_Attach_Request(const DO_Attach_Document_Content& doc, const QString& blocking_id = {});
    static void Delete_Attach_Request(const DO_Attach_Document& doc);
    /// Stores an attachment write, which ends its conflict, and queues it.
    static void Send_Attach_Request_Blocked_By(Attach_Write_Data data, const QString& blocked_By = {});

    /// Gives up the write of a job, with its requests, its queued attachments and its temporary links.
    static void discard(const QString& PK);
    /// Gives up one attachment write, refused or queued, with its request. False when it is no longer stored.
    static bool Discard_Attach(const QString& PK);
    /// Gives up the queued attachment writes of one owner.
    static void Try_Delete_Request_Blocked_Attach(const QString& owner);

private:
    std::unique_ptr<Write_Queue> queue_;
    std::unique_ptr<Attachment_Writer> attachments_;
    std::unique_ptr<Job_Writer> jobs_;
};
