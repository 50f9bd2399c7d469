/*
 * Turns what the screens hold into write rows and hands them to the job writer or the attachment
 * writer, which share one queue. The static methods reach both through Instance(). A job write is
 * first tied to the row that it comes from, and an attachment write to its owner, which is the
 * ticket's uid once there is one. Except for Init and Move_To_Work_Order, whatever queues or gives
 * up a write ends by announcing that the waiting work has changed.
 */
#include "modules/pending_jobs/write_back/maximo_write_requests_manager.h"

#include "core/shared.h"
#include "core/words.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_pending_writes.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/rules/job_turbine.h"
#include "modules/pending_jobs/write_back/job_writer.h"
#include "net/unsent/unsent_work.h"
#include "net/users/dao_user.h"
#include "sync/observers/cache.h"

using Manager = Maximo_Write_Requests_Manager;
using Server_Config::Write_Mode;

namespace {

/// Sets the row that the write comes from, and for a modify that row's origin.
void tie_to_row(Pending_Write_Data& write, const QString& ticketid) {
    // The row is sought in three places, in this order: the stored write under the same key if it
    // is in conflict, the open screen, and last an earlier write.
    const auto stored = DAO_Pending::Select_Pending_Write_Data_By_PK(write.PK);
    if (stored && !stored->conflict.isEmpty()) { // a conflict may be resolved over any screen
        write.Row_Uid = stored->Row_Uid;
        write.Relation_Origin = stored->Relation_Origin;
        return;
    }

    const Shared::PJ_Types open_origin = current_job_origin();
    // The open row counts only when the user has come to the jobs from elsewhere in the
    // application; otherwise the uid stays empty and the search goes on below.
    write.Row_Uid = Shared::From_APP_To_Pending_Jobs ? open_row_uid(open_origin) : QString();
    // Settled before the fallback below, so a modify whose row is found only through an earlier
    // write still has QOD as its origin.
    if (write.mode == Write_Mode::Modify)
        write.Relation_Origin = Shared::to_string(write.Row_Uid.isEmpty() ? Shared::PJ_Types::QOD : open_origin);
    if (!write.Row_Uid.isEmpty())
        return;

    // A write found by the ticket number goes before the one stored under this key. With neither,
    // the write belongs to no row.
    const auto of_ticket = DAO_Pending::Get_Answer_Pending_Write_Data_By_Ticketid(ticketid);
    const auto& earlier = of_ticket ? of_ticket : stored;
    write.Row_Uid = earlier ? earlier->Row_Uid : "";
}

// The result is shared, so what a writer does to it while submitting is also in the copy that the
// caller returns. Key and mode have to be set before tie_to_row, which looks up the stored write
// by the one and chooses the origin by the other.
Job_Write new_job_write(Write_Mode mode, const QString& PK, const DO_Pending& job,
                        const std::vector<Material_Write>& materials) {
    auto write = std::make_shared<Pending_Write_Data>(Pending_Write_Data::from(job));
    write->mode = mode;
    write->PK = PK;
    write->set_materials(materials);
    // A create names the place of the fault; a modify, the turbine that the ticket already has.
    write->Location_Desc = mode == Write_Mode::Modify ? Job_Turbine::description_of_turbine(job.Siteid, job.Location)
                                                      : Job_Turbine::description(write->Siteid, write->Location);
    // Zone and language are captured in the write and body_of reads them from there, so a body
    // built later has those of the save, not those in force when it is sent.
    write->Timezone = DAO_User::timezone();
    write->lang = LocalizationManager::GetLang();
    write->intsendersys = Server_Config::INTSENDERSYS;
    tie_to_row(*write, job.Ticketid);
    return write;
}

// Takes both attachment types, which share these four members. The name is left to the callers, as
// one type calls it Document and the other Filename. Each call takes a new key, whereas a job's
// key comes from the caller and may replace an earlier version.
Attach_Write_Data new_attachment_write(Write_Mode mode, const auto& doc) {
    Attach_Write_Data write;
    write.mode = mode;
    write.PK = new_write_key();
    write.Ownerid = doc.Ownerid;
    write.Ownertable = doc.Ownertable;
    write.Docinfoid = doc.Docinfoid;
    write.Doctype = doc.Doctype;
    return write;
}

/// For the screens that count what waits: the header, home, the outbox.
void tell_waiting_changed() {
    emit Send_Reports::Instance().waiting_changed(Shared::modules::QOD);
}

Attach_Write_Data new_file_write(const DO_Attach_Document_Content& doc) {
    Attach_Write_Data write = new_attachment_write(Write_Mode::Create, doc);
    write.Docname = doc.Document;
    write.Documentdata = doc.Documentdata;
    write.lang = LocalizationManager::GetLang();
    write.intcreateby = DAO_User::personid();
    write.intsendersys = Server_Config::INTSENDERSYS;
    return write;
}

} // namespace

// The attachment writer refers to the queue, and the job writer to both. Members are built in the
// order of their declaration in the class and destroyed in reverse, so that order must stay queue,
// attachments, jobs.
Manager::Maximo_Write_Requests_Manager()
    : queue_(std::make_unique<Write_Queue>()),
      attachments_(std::make_unique<Attachment_Writer>(*queue_)),
      jobs_(std::make_unique<Job_Writer>(*queue_, *attachments_)) {}

// Defined here because the header only forward-declares the three classes, and unique_ptr needs
// them complete to destroy them.
Manager::~Maximo_Write_Requests_Manager() = default;

// Jobs are resumed before attachments, since a file may belong to a job that is itself unsent.
int Manager::Init() {
    for (Pending_Write_Data& write : DAO_Write_Saved_Data::Get_Pending_Write_Requests())
        Instance().jobs_->resume(std::move(write));
    for (Attach_Write_Data& write : DAO_Attach::Get_All_Pending_Attachment())
        Instance().attachments_->resume(std::move(write));
    return Counter_QOD_Requests();
}

int Manager::Counter_QOD_Requests() {
    return DAO_Pending::Count_Queued_Write_Data() + DAO_Attach::Count_Pending_Attachments();
}

// Asking does not bring a manager into being: with none there is no queue, and so nothing held
// back.
bool Manager::holds_back() {
    const Manager* manager = existing();
    return manager && manager->queue_->holds_back();
}

Pending_Write_Data Manager::Create_Pending_Request(const QString& PK, const DO_Pending& pending,
                                                   const std::vector<Material_Write>& materials, bool to_cancel_pending,
                                                   bool pending_created_by_checklist, const QString& obligatoriedad,
                                                   const QString& request_id,
                                                   const std::vector<DO_Attach_Document_Content>& files) {
    const Job_Write write = new_job_write(Write_Mode::Create, PK, pending, materials);
    write->intcreateby = DAO_User::personid();
    write->To_Cancel_Pending = to_cancel_pending;
    write->pending_Job_Created_By_Checklist = pending_created_by_checklist;
    // Only a null string starts the lookup. The default {} is null and takes the value of the
    // linked rows, while an explicit "" is not null and is stored as it is.
    write->obligatoriedad = obligatoriedad.isNull()
                                ? DAO_Row_Pending_Job::Select_Max_Obligatoriedad_By_Ticket_Uid(false, {}, {}, PK)
                                : obligatoriedad;
    write->Request_ID = request_id;
    std::vector<Attach_Write_Data> file_writes;
    for (const DO_Attach_Document_Content& file : files)
        file_writes.push_back(new_file_write(file));
    // The files go in the same call as the job, since submitting them one by one could leave the
    // job stored with only some of them.
    Instance().jobs_->submit(write, std::move(file_writes));
    tell_waiting_changed();
    return *write;
}

Pending_Write_Data Manager::Modify_Pending_Request(const QString& PK, const DO_Pending& pending,
                                                   const std::vector<Material_Write>& materials,
                                                   const QString& changed_status, bool to_cancel_pending,
                                                   bool pending_created_by_checklist, const QString& obligatoriedad,
                                                   const QString& request_id) {
    const Job_Write write = new_job_write(Write_Mode::Modify, PK, pending, materials);
    write->Ticketid = pending.Ticketid;
    write->Ticketuid = pending.Ticketuid;
    write->Status = pending.Status;
    // With "n", body_of blanks both the status and the date of change, whatever is set here.
    write->Status_Changed = changed_status;
    write->intchangeby = DAO_User::personid();
    write->Intchangedate = Date_Time::now_utc().to_string(Shared::time_Format_ES);
    write->To_Cancel_Pending = to_cancel_pending;
    write->pending_Job_Created_By_Checklist = pending_created_by_checklist;
    // Taken as given: unlike a create, a modify looks nothing up when this is null.
    write->obligatoriedad = obligatoriedad;
    write->Request_ID = request_id;
    Instance().jobs_->submit(write);
    tell_waiting_changed();
    return *write;
}

void Manager::Move_To_Work_Order(const QString& PK, const QString& otactual) {
    auto stored = DAO_Pending::Select_Pending_Write_Data_By_PK(PK);
    if (!stored || stored->Otactual == otactual)
        return;
    // Only the one column is written. To submit the row would end its conflict, and the user would
    // no longer be asked.
    if (!stored->conflict.isEmpty()) {
        write_db().Table<Pending_Write_Data>().Where_Key(PK).Set("Otactual = ?", otactual);
        return;
    }
    // The stored row is submitted whole and does not pass through tie_to_row, so whichever screen
    // is open cannot change its row or origin. The write was already waiting, so nothing is
    // announced.
    const auto write = std::make_shared<Pending_Write_Data>(std::move(*stored));
    write->Otactual = otactual;
    Instance().jobs_->submit(write);
}

void Manager::Create_Attach_Request(const DO_Attach_Document_Content& doc, const QString& blocking_id) {
    Send_Attach_Request_Blocked_By(new_file_write(doc), blocking_id);
}

void Manager::Delete_Attach_Request(const DO_Attach_Document& doc) {
    Attach_Write_Data write = new_attachment_write(Write_Mode::Delete, doc);
    write.Docname = doc.Filename;
    write.Doclinksid = doc.Doclinksid;
    // Kept with the row only: body_of posts no content for a delete. Without a local copy it stays
    // empty, and the delete is queued all the same.
    if (const auto content = DAO_Attach::Get_Local_Document_Binary(doc))
        write.Documentdata = content->Documentdata;
    Instance().attachments_->submit(std::move(write));
    tell_waiting_changed();
    // Comes after the submit, so if storing the delete throws, the observers are not told that the
    // file has gone.
    Cache::Instance().Data_Deleted({doc.Clone()});
}

void Manager::Send_Attach_Request_Blocked_By(Attach_Write_Data data, const QString& blocked_By) {
    // The owner is found in two steps: the request's ID leads to the job's key, and the key to a
    // ticket if the job has one by now. For a job with key K the owner becomes K, and then 812 if
    // its ticket has the uid 812. The order matters, as the second step starts from the key set by
    // the first.
    if (const auto job = DAO_Pending::Get_Pending_Write_Data_By_Request_ID(blocked_By))
        data.Ownerid = job->PK;
    if (const auto ticket = Instance().jobs_->ticket_of(data.Ownerid))
        data.Ownerid = ticket->uid;
    Instance().attachments_->submit(std::move(data), blocked_By);
    tell_waiting_changed();
}

void Manager::discard(const QString& PK) {
    Instance().jobs_->discard(PK);
    tell_waiting_changed();
}

bool Manager::Discard_Attach(const QString& PK) {
    const bool discarded = Instance().attachments_->discard(PK);
    tell_waiting_changed();
    return discarded;
}

void Manager::Try_Delete_Request_Blocked_Attach(const QString& owner) {
    Instance().attachments_->discard_all_of(owner);
    tell_waiting_changed();
}
