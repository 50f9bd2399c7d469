/*
 * Brings the device's own tables into line with what Maximo has accepted: a job with its
 * materials, or an attachment with its content. Answers are checked and converted before a
 * transaction opens, so an unreadable one throws while the tables are still as they were. Related
 * rows are then written or deleted together. Jobs are found by ticket id, attachments by a
 * four-part key that store_attachment also writes back into the caller's write.
 */
#include "modules/pending_jobs/write_back/local_copies.h"

#include "modules/pending_jobs/attachments/attachment_content.h"
#include "modules/pending_jobs/queries/dao_attach.h"
#include "modules/pending_jobs/queries/dao_materials.h"
#include "modules/pending_jobs/queries/dao_pending.h"
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/row_owner.h"
#include "modules/pending_jobs/write_back/write_answers.h"

#include <QFile>

namespace {

/// Maximo answers with the codes of the work orders, but not with their identifiers.
QString work_order_id(const QString& code) {
    // Under the OC origin the code is looked up among the jobs; under any other, through the row
    // owner of CLD.
    if (current_job_origin() == Shared::PJ_Types::OC)
        return DAO_Pending::Select_Woid_By_Otactual(code);
    return Row_Owner::of(Shared::PJ_Types::CLD).work_order_id(code);
}

// A blank text means that there is no date, which is valid. Text that cannot be parsed throws
// instead, so that a bad date is not stored as a missing one; Job_Writer turns that into a
// conflict.
std::optional<Date_Time> target_start(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (const auto utc = Date_Time::parse(text, Shared::Date_Server_Response))
        return utc;
    throw std::runtime_error("The target date is unreadable: " + text.toStdString());
}

// Fields not named here keep what the stored job had. Locations2 and the two work order
// identifiers are left to store_job, which sets them under conditions of its own.
void copy_answer(const Write_Response_Pending& answer, DO_Pending& job) {
    job.Ticketid = answer.response;
    job.Ticketuid = answer.ticketuid;
    job.Otactual = answer.otactual;
    job.Origrecordid = answer.origrecordid;
    job.Notificar = answer.notificar;
    job.Seguridad = answer.seguridad;
    job.Obligatorio = answer.obligatorio;
    job.Location = answer.location;
    job.Locdes = answer.locdes;
    job.Description = answer.description;
    job.Description_Longdescription = answer.description_longdescription;
    job.Memo = answer.memo;
    job.Duration = answer.duration;
    job.Obligatoriedad = answer.obligatoriedad;
    job.Status = answer.status;
    job.Genericloc = answer.genericloc;
    job.Supervisor = answer.supervisor;
    job.Classstructureid = answer.classstructureid;
    job.Jpnum = answer.jpnum;
    job.Siteid = answer.siteid;
    job.Targetstart = target_start(answer.target_date);
    job.Reportedpriority = answer.reported_priority;
    job.Reqmat = answer.reqmat;
    job.requiereind = answer.requiereind;
}

/// A row of either table of attachments, with only its key filled.
template <class Row>
Row keyed_as(const Attach_Write_Data& write) {
    // The four key fields of the write must be up to date by now, or the row built here addresses
    // another attachment.
    Row row;
    row.Ownertable = write.Ownertable;
    row.Ownerid = write.Ownerid;
    row.Docinfoid = write.Docinfoid;
    row.Doctype = write.Doctype;
    return row;
}

} // namespace

void Local_Copies::store_job(const Pending_Write_Data& write, const Write_Response_Pending& answer) {
    const bool is_new = write.mode == Server_Config::Write_Mode::Create;
    const auto stored = DAO_Pending::Get_Pending_By_Ticketid(answer.response);
    // A modify needs the job's copy, because the answer does not fill every field. A create may
    // find one already, as when an earlier run stored it but ended before deleting the write; that
    // copy is then updated.
    if (!stored && !is_new)
        throw std::runtime_error("The modified job is not on the device: " + answer.response.toStdString());

    DO_Pending job = stored.value_or(DO_Pending());
    copy_answer(answer, job);
    // A modify leaves the stored Locations2 alone.
    if (is_new)
        job.Locations2 = answer.locations2;
    // The code comes from the write, not from the answer. When the write names no work order, the
    // identifier already stored stays.
    if (!write.Otactual.isEmpty())
        job.Woidact = work_order_id(write.Otactual);
    if (!write.Origrecordid.isEmpty())
        job.Woidorig = work_order_id(write.Origrecordid);

    std::vector<DO_Pending_Materials> materials = answer.items;
    for (DO_Pending_Materials& line : materials) {
        line.Ticketid = job.Ticketid;
        line.valid_data = Validity::confirmed;
    }
    // The old lines are deleted first, so that those missing from the answer disappear: with A and
    // B stored and B and C answered, B and C remain. The transaction keeps the job from being left
    // without its lines if an insert fails.
    read_db().RunInTransaction([&] {
        read_db().InsertOrReplace(job);
        DAO_Pending_Materials::Delete_Materials_By_TicketID(job.Ticketid);
        read_db().InsertOrReplaceAll(materials);
    });
}

void Local_Copies::store_attachment(Attach_Write_Data& write, DO_Attach_Document attachment) {
    // Both parts are needed for the key under which the attachment and its content are stored.
    if (attachment.Docinfoid.isEmpty() || attachment.Ownerid.isEmpty())
        throw std::runtime_error("The answer names no attachment");
    // Name, creator and content come from the write, and the creation time from the device's
    // clock, whatever the answer holds for them.
    attachment.Filename = write.Docname;
    attachment.Createdate = Date_Time::now_local();
    attachment.Createby = write.intcreateby;
    attachment.valid_data = Validity::confirmed;

    // Must come before keyed_as, which reads the key from the write. The content would otherwise
    // be filed under the key from before the answer, apart from its attachment.
    write.Ownertable = attachment.Ownertable;
    write.Ownerid = attachment.Ownerid;
    write.Docinfoid = attachment.Docinfoid;
    write.Doctype = attachment.Doctype;

    auto content = keyed_as<DO_Attach_Document_Content>(write);
    content.Document = write.Docname;
    content.Documentdata = write.Documentdata;
    content.LocalFile = local_file_of(content);
    read_db().RunInTransaction([&] {
        read_db().InsertOrReplace(attachment);
        read_db().InsertOrReplace(content);
    });
}

void Local_Copies::remove_attachment(const Attach_Write_Data& write) {
    const auto attachment = keyed_as<DO_Attach_Document>(write);
    // Read before the rows are deleted, since the path of the local file is still needed
    // afterwards. An attachment without stored content has no file to remove.
    const auto content = DAO_Attach::Get_Local_Document_Binary(attachment);
    // The file goes after the rows, so a transaction that throws leaves both in place.
    read_db().RunInTransaction([&] {
        read_db().Delete(attachment);
        if (content)
            read_db().Delete(*content);
    });
    // The file is where it was written when the attachment was opened, or else where it would have been.
    if (content)
        QFile::remove(content->LocalFile.isEmpty() ? local_file_of(*content) : content->LocalFile);
}
