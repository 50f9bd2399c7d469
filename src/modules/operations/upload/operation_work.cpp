/*
 * Carries a maintenance report from creation through its steps to its finish or cancellation, by
 * writing rows in the local database and then asking the uploader to send them. The usual order is
 * to read the stored report, write its changes, and queue the upload once the write is through, so
 * that the uploader reads stored rows. Where several rows or dependent columns change together,
 * one transaction covers them. The status stored in the header decides which phase is being timed,
 * so the order of status changes and time updates matters throughout.
 */
#include "modules/operations/upload/operation_work.h"

#include "core/data_tools.h"
#include "core/new_uid.h"
#include "core/shared.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/work_order_check.h"
#include "net/connection_manager.h"
#include "net/users/dao_user.h"
#include "net/users/dao_user_auth.h"
#include "platform/device.h"
#include "sync/binaries/dao_binary.h"

#include <QHash>

namespace {

/// In whole seconds, in the format of the module's dates.
QString in_whole_seconds(const Date_Time& moment) {
    // The fraction is fixed text, so two moments within the same second give the same string.
    return moment.to_string(App_Config::DB_DATETIME_SERVER_FORMAT) + ".000";
}

// In UTC. A function that needs the same moment in several columns calls this once and passes the
// string on, since two calls may fall in different seconds.
QString now() {
    return in_whole_seconds(Date_Time::now_utc());
}

/// Numbers shorter than ten characters are stored as Maximo writes them, with leading zeros.
QString padded_work_order(const QString& typed) {
    // "4711" becomes "0000004711", while a number of ten or more characters stays as it is.
    // Nothing is trimmed, so spaces count towards the ten.
    return typed.size() < 10 ? typed.rightJustified(10, '0') : typed;
}

// False also when no user is known. The role is compared as text, with exactly these two values.
bool is_pilot() {
    const auto person = DAO_User::Instance().User_Qod();
    return person && (person->piloto == u"2" || person->piloto == u"3");
}

// Throws instead of giving an empty header. Some callers drop the result and call it just for
// that: an update by key of a report that is not there would otherwise change nothing and go
// unnoticed.
DO_OC_Report_Header stored_header(const QString& uid) {
    auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(uid);
    if (!header)
        throw std::runtime_error("There is no such report");
    return *header;
}

// A full resend, whose count is ignored here. To be called after the transaction that marks the
// rows.
void upload() {
    IH_OC_Sender::Instance().Send_All_OC();
}

/// Seconds from the start of the first answered step of the phase of that type to the moment; none while there is none.
int phase_seconds(const QString& report_header_uid, const QString& group_type, const QString& moment) {
    // A phase without an answered step gives an empty text here, and so zero seconds.
    const QString first_start = DAO_OC_Report_Row::Select_Phase_Start_Date(report_header_uid, group_type);
    if (first_start.isEmpty())
        return 0;
    // Both texts are parsed back to moments. One that cannot be read, or an end before the start,
    // as after the clock was set back, gives 0 and not a negative time. From 10:00:00 to 10:01:30
    // the result is 90.
    const auto start = Date_Time::parse_any(first_start);
    const auto end = Date_Time::parse_any(moment);
    if (!start || !end || *end < *start)
        return 0;
    return int(std::chrono::duration_cast<std::chrono::seconds>(*end - *start).count());
}

/// The time of the phase that the report is in, and the total, up to the moment.
void update_phase_times(const QString& report_header_uid, const QString& moment) {
    // Read afresh, because callers may have changed the status earlier in the same transaction,
    // and that status picks the phase. The time of the other phase keeps its stored value: with 90
    // seconds stored for the first phase and 45 just measured for the second, the total becomes
    // 135. In any other status nothing is written.
    DO_OC_Report_Header header = stored_header(report_header_uid);
    if (header.report_status_uid == Shared::Report_Status_Discharge)
        header.spend_time_decommissioning =
            phase_seconds(report_header_uid, Shared::Group_Type_Decommissioning, moment);
    else if (header.report_status_uid == Shared::Report_Status_Commissioning)
        header.spend_time_commissioning = phase_seconds(report_header_uid, Shared::Group_Type_Commissioning, moment);
    else
        return;
    operations_db()
        .Table<DO_OC_Report_Header>()
        .Where_Key(report_header_uid)
        .Set("spend_time_decommissioning = ?, spend_time_commissioning = ?, spend_total_time = ?",
             header.spend_time_decommissioning, header.spend_time_commissioning,
             header.spend_time_decommissioning + header.spend_time_commissioning);
}

// Empty when the group is not stored; store_step then leaves the times alone.
QString header_of_step(const QString& report_group_uid) {
    const auto group = DAO_OC_Report_Group::Select_Report_Group_By_Report_Group_Uid(report_group_uid);
    return group ? group->report_header_uid : QString();
}

} // namespace

namespace Operation_Work {

// Copies a template into a new report: header, phases and steps are built in memory with new
// identifiers, the links between steps are translated from the template's identifiers to the
// report's, and everything is inserted at once. Gives the identifier of the new report.
QString create(const New_Report& report) {
    // Looked up before anything is written, so an unknown template leaves no trace.
    const auto chosen = DAO_OC_Template_Header::Select_Template_Header_By_Uid(report.template_header_uid);
    if (!chosen)
        throw std::runtime_error("There is no such template");
    const auto user = DAO_User_Auth::Instance().User();
    const QString alias = user ? user->AliasUsuario : QString();
    // A null date stands for now; an empty but non-null one is taken as given.
    const QString start = report.start_date.isNull() ? now() : report.start_date;

    DO_OC_Report_Header header;
    header.report_header_uid = new_uid();
    header.template_header_uid = chosen->template_header_uid;
    header.report_header_start_date = start;
    header.report_header_end_date = "";
    header.report_header_change_date = "";
    header.report_header_name = chosen->template_header_name;
    header.report_header_description = chosen->template_header_description;
    header.report_header_explanation = report.explanation;
    header.workorder_code = padded_work_order(report.workorder_code);
    using enum Shared::OT_Validation_States;
    // The role is tested first, so for it even a typed number counts as validated. Otherwise a
    // number picked from the list is confirmed at once, and a typed one waits, with a state that
    // tells whether there was a connection at the time.
    if (Shared::full_Service_Rol) {
        header.wo_validated = DO_OC_Report_Header::validated;
        header.validation_state = "FULL_SERVICE_ROL";
    } else if (report.work_order_from_list) {
        header.wo_validated = DO_OC_Report_Header::validated;
        header.validation_state = "CORRECT";
    } else {
        header.wo_validated = DO_OC_Report_Header::waiting;
        header.validation_state = ConnectionManager::Connected() ? "WAITING" : "OFFLINE";
    }
    // Lower case in the header only: the phases and steps below keep the alias as the user has it.
    header.user_uid = alias.toLower();
    header.user_name = user ? user->NombreUsuario : QString();
    header.repository_id = chosen->repository_id;
    header.machine_uid = report.machine_uid;
    header.deployment_uid = report.deployment_uid;
    header.report_status_uid = Shared::Report_Status_Discharge;
    header.technician = report.technician;
    header.supervisor = report.supervisor;
    header.enabled = true;
    header.epi_validation = chosen->epi_validation;
    header.digital_surveillence = is_pilot();
    // Needs both the template's wish and the right kind of user. The same pair of conditions
    // decides below which steps are left out.
    header.has_epi_validation = header.epi_validation && header.digital_surveillence;
    header.created_at = start;
    header.pending = true;
    header.repository_group_status = Repository_Status::DOWNLOADED;

    Report_Groups groups;
    // From a template phase to the report's phase made from it, so that steps can find their phase
    // by the template's identifier.
    QHash<QString, QString> group_of_template;
    // These two hold the first phase of each kind, and stay null until one is met.
    QString decommissioning;
    QString commissioning;
    for (const DO_OC_Template_Group& phase :
         DAO_OC_Template_Group::Select_Template_Groups_By_Template_Header_Uid(chosen->template_header_uid)) {
        DO_OC_Report_Group group;
        group.report_group_uid = new_uid();
        group.report_group_description = phase.template_group_description;
        group.report_group_order = phase.template_group_order;
        group.template_group_uid = phase.template_group_uid;
        group.report_header_uid = header.report_header_uid;
        group.template_group_type_uid = phase.template_group_type_uid;
        group.user_uid = alias;
        group.enabled = true;
        group.pending = true;
        group.created_at = group.changed_at = start;
        // A reference to one of the two variables, so the assignment below fills the right one.
        // Every type other than decommissioning counts as commissioning.
        QString& of_type =
            phase.template_group_type_uid == Shared::Group_Type_Decommissioning ? decommissioning : commissioning;
        if (of_type.isNull())
            of_type = group.report_group_uid;
        group_of_template.insert(phase.template_group_uid, group.report_group_uid);
        groups.push_back(std::move(group));
    }

    // Steps that ask for a photo of the equipment are left to the photo check, for those who make it.
    const bool checked_on_photo = chosen->epi_validation && header.digital_surveillence;
    // The steps are made in two passes: this one creates the rows, and a later one links them.
    Report_Rows rows;
    // Holds just the steps that the report gets. A missing entry is how the linking below
    // recognises a step that was left out.
    QHash<QString, QString> step_of_template;
    const auto steps = DAO_OC_Template_Row::Select_Template_Rows_By_Template_Header_Uid(chosen->template_header_uid);
    for (const VDO_OC_Template_Row& step : steps) {
        // The steps begin with the first of the template, whether the report has it or not.
        const bool first = &step == &steps.front();
        // Skipped before an identifier is entered in the map, which the linking relies on.
        if (checked_on_photo && step.mandatory_epi_photo)
            continue;
        DO_OC_Report_Row row;
        row.report_row_uid = new_uid();
        step_of_template.insert(step.template_row_uid, row.report_row_uid);
        row.report_row_description = step.template_row_description;
        row.report_row_order = step.template_row_order;
        row.template_row_uid = step.template_row_uid;
        // Null when the step names a phase that the template does not list.
        const QString own = group_of_template.value(step.template_group_uid);
        const bool in_lock_out = std::ranges::any_of(groups, [&](const DO_OC_Report_Group& group) {
            return group.report_group_uid == own && group.template_group_type_uid == Shared::Group_Type_Decommissioning;
        });
        // Steps are gathered in the first phase of their kind. If phases A and B are both
        // decommissioning, a step of B goes into the group made from A.
        row.report_group_uid = in_lock_out ? decommissioning : commissioning;
        if (row.report_group_uid.isNull())
            row.report_group_uid = own;
        row.signature = step.signature;
        row.report_row_comment = "";
        // Still the template's identifier at this point; it is replaced once all rows exist.
        row.following_row_uid = step.following_row_uid;
        row.user_uid = alias;
        row.photo_uid = "";
        row.template_row_img = step.template_row_img;
        row.template_row_photo_option = step.template_row_photo_option;
        row.pending = true;
        row.enabled = true;
        // Only the template's first step starts with the report. If that step was left out, no row
        // has a start date yet.
        row.start_date = first ? now() : QString("");
        row.end_date = "";
        row.repository_status = Repository_Status::DOWNLOADED;
        rows.push_back(std::move(row));
    }
    // Finds the step that really follows: it begins at the named one and walks on in template
    // order to the first that the report has. With steps A, B and C, where A names B and B was
    // left out, A is linked to the row of C. The result is empty when the name is unknown or no
    // later step is left.
    const auto following = [&](const QString& named) {
        const auto from = std::ranges::find(steps, named, &VDO_OC_Template_Row::template_row_uid);
        for (auto step = from; step != steps.end(); ++step)
            if (step_of_template.contains(step->template_row_uid))
                return step_of_template.value(step->template_row_uid);
        return QString("");
    };
    // A pass of its own, since a step usually names one further down, whose new identifier was not
    // yet known when its own row was built.
    for (DO_OC_Report_Row& row : rows)
        row.following_row_uid =
            row.following_row_uid.trimmed().isEmpty() ? QString("") : following(row.following_row_uid);

    // All or nothing: a failure leaves neither a header without steps nor steps without a header.
    auto& db = operations_db();
    db.RunInTransaction([&] {
        db.Insert(header);
        db.InsertAll(groups);
        db.InsertAll(rows);
    });
    // Asked once the header is stored. Without a connection the report keeps the state "OFFLINE".
    if (header.wo_validated == DO_OC_Report_Header::waiting && ConnectionManager::Connected())
        Work_Order_Check::Instance().Send_OT_Validation_Data(header);
    upload();
    return header.report_header_uid;
}

// Stores the answer to a step, for the first time or again. The image is written first, then the
// step, its photo record, the report's status and its times in one transaction, then an image no
// longer used is removed, and last the step is queued for upload.
void store_step(const QString& report_row_uid, const Step_Outcome& outcome) {
    auto row = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(report_row_uid);
    if (!row)
        throw std::runtime_error("There is no such step");
    // One moment for the image record, the end of the step, the change of status and the phase
    // time, so that they agree.
    const QString moment = in_whole_seconds(outcome.answered_at.value_or(Date_Time::now_utc()));
    std::optional<DO_OC_Report_Row_Photo> record;
    if (!outcome.image.isEmpty()) {
        // The image first: the step and its record name it.
        DO_Binary image;
        image.Binary_uid = new_uid();
        image.Binary = outcome.image;
        image.User_Uid = DAO_User_Auth::alias();
        image.Pending = true;
        // Outside the transaction below, so rolling that back does not take the image away. If
        // this insert throws, the step is still untouched.
        DAO_Binary::Insert_Binary(image, App_Config::DB_Instruction_Binary);
        record.emplace();
        record->binary_uid = image.Binary_uid;
        record->report_row_uid = report_row_uid;
        record->binary_filename = record->created_at = moment;
        record->binary_ext = "jpeg";
        record->binary_mime = "image/jpeg";
        record->pending = true;
        record->enabled = true;
        record->repository_status = Repository_Status::DOWNLOADED;
    }
    // Kept before the new identifier overwrites it. An answer without an image leaves the step's
    // earlier photo in place.
    const QString replaced = row->photo_uid;
    row->completed = true;
    row->report_row_accomplished = outcome.done;
    // A comment is kept just for a step that was not done; answering it later as done clears the
    // text.
    row->report_row_comment = outcome.done ? QString("") : outcome.comment;
    row->end_date = moment;
    row->user_uid = DAO_User_Auth::alias();
    row->pending = true;
    if (record)
        row->photo_uid = record->binary_uid;
    if (!outcome.start_date.isNull())
        row->start_date = outcome.start_date;

    // The order inside matters. The step is written before the times, which are measured from the
    // answered steps, and the status changes before them too, so that the first answer in
    // commissioning is timed as commissioning.
    auto& db = operations_db();
    try {
        db.RunInTransaction([&] {
            if (record)
                db.InsertOrReplace(*record);
            // Names the columns it changes, so the rest of the stored row stays as it is.
            db.Table<DO_OC_Report_Row>()
                .Where_Key(report_row_uid)
                .Set("completed = 1, report_row_accomplished = ?, report_row_comment = ?, end_date = ?, user_uid = ?, "
                     "pending = 1, photo_uid = ?, start_date = ?",
                     row->report_row_accomplished, row->report_row_comment, row->end_date, row->user_uid,
                     row->photo_uid, row->start_date);
            // The report is in its return to service once a step of that phase is answered.
            db.Execute(
                "UPDATE DO_OC_Report_Header SET report_status_uid = ?, report_header_change_date = ?, pending = 1 "
                "WHERE report_status_uid = ? AND report_header_uid = (SELECT report_header_uid FROM "
                "DO_OC_Report_Group WHERE report_group_uid = ? AND template_group_type_uid = ?)",
                Shared::Report_Status_Commissioning, moment, Shared::Report_Status_Discharge, row->report_group_uid,
                Shared::Group_Type_Commissioning);
            // With the step, so that a phase is never left with the time of an earlier step: once the report is in the
            // next phase, no later step could bring it up to date.
            if (const QString report = header_of_step(row->report_group_uid); !report.isEmpty())
                update_phase_times(report, moment);
        });
    } catch (const SQLite_Error&) {
        // The image that nothing names would be uploaded for nothing.
        if (record)
            try {
                // A failure to delete is swallowed, so that the caller gets the error that stopped
                // the store and not this later one.
                DAO_Binary::Delete_Binary_By_Binary_Uid(record->binary_uid, App_Config::DB_Instruction_Binary);
            } catch (const SQLite_Error&) {
            }
        // Passes on the original error; nothing is queued for upload.
        throw;
    }
    // Done after the commit: had the old image gone earlier, a rollback would leave the step
    // naming an image that no longer exists. It is also kept while a photo record still names it.
    if (record && !replaced.isEmpty() && replaced != record->binary_uid &&
        !DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid(replaced))
        DAO_Binary::Delete_Binary_By_Binary_Uid(replaced, App_Config::DB_Instruction_Binary);
    // Only the step's own work, so that a store takes no longer as unsent steps pile up: the rest of what is unsent
    // goes with the next full resend.
    IH_OC_Sender::Instance().Send_Step_OC(report_row_uid);
}

// Moves the report to its second phase without waiting for a step of it to be answered.
void enter_commissioning(const QString& report_header_uid) {
    const QString moment = now();
    operations_db().RunInTransaction([&] {
        // Before the status changes, so that the time up to now goes to decommissioning. The other
        // way round it would be counted for commissioning, and the first phase would keep the time
        // of its last step.
        update_phase_times(report_header_uid, moment);
        const DO_OC_Report_Header header = stored_header(report_header_uid);
        // A date already there is kept, so entering the phase again does not move it.
        const QString change_date =
            header.report_header_change_date.trimmed().isEmpty() ? moment : header.report_header_change_date;
        operations_db()
            .Table<DO_OC_Report_Header>()
            .Where_Key(report_header_uid)
            .Set("report_status_uid = ?, report_header_change_date = ?, pending = 1",
                 Shared::Report_Status_Commissioning, change_date);
    });
    upload();
}

// Closes the report with one of two results, depending on its steps, and fixes the time of its
// last phase.
void finish(const QString& report_header_uid) {
    const QString moment = now();
    const DO_OC_Report_Header header = stored_header(report_header_uid);
    const auto rows = DAO_OC_Report_Row::Select_Report_Rows_By_Header_Report_Uid_Do(report_header_uid);
    // One step unanswered, or answered as not done, is enough for the other result. A report
    // without any rows counts as all done.
    const bool all_done = std::ranges::all_of(
        rows, [](const DO_OC_Report_Row& row) { return row.completed && row.report_row_accomplished; });
    // Whatever was known of the work order, it is asked about again before the finished report goes.
    const int wo_validated = header.wo_validated == DO_OC_Report_Header::validated ? DO_OC_Report_Header::validated
                                                                                   : DO_OC_Report_Header::waiting;
    operations_db().RunInTransaction([&] {
        // Must come before the finished status is written: in that status update_phase_times
        // writes nothing, and the last phase would lack the time since its last step.
        update_phase_times(report_header_uid, moment);
        operations_db()
            .Table<DO_OC_Report_Header>()
            .Where_Key(report_header_uid)
            .Set("report_status_uid = ?, report_header_end_date = ?, wo_validated = ?, pending = 1",
                 all_done ? Shared::Report_Status_Finished_OK : Shared::Report_Status_Finished_No_OK, moment,
                 wo_validated);
    });
    upload();
}

// Gives the report to go on with, or nothing when it is not stored. A validation state that is
// already set is left alone; an empty one is filled in according to the connection.
std::optional<DO_OC_Report_Header> resume(const QString& report_header_uid) {
    auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    if (!header || !header->validation_state.isEmpty())
        return header;
    // Only the state: the rest of the stored row may have changed since it was read.
    header->validation_state = ConnectionManager::Connected() ? "WAITING" : "OFFLINE";
    // The condition tests the state once more, so a result written since the read above is not
    // overwritten.
    operations_db()
        .Table<DO_OC_Report_Header>()
        .Where("report_header_uid = ? AND (validation_state IS NULL OR validation_state = '')", report_header_uid)
        .Set("validation_state = ?", header->validation_state);
    // Read again, so the caller gets what is really stored, even if the update found nothing to
    // change.
    return DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
}

// Notes the moment in the change date, replacing an earlier one. It neither sets the upload mark
// nor starts an upload.
void mark_resumed(const QString& report_header_uid) {
    stored_header(report_header_uid);
    operations_db()
        .Table<DO_OC_Report_Header>()
        .Where_Key(report_header_uid)
        .Set("report_header_change_date = ?", now());
}

// Replaces the work order's number and sets its validation anew, whatever it was before. Gives the
// number as stored, which may differ from what was typed by its leading zeros.
QString change_work_order(const QString& report_header_uid, const QString& code, bool picked) {
    stored_header(report_header_uid);
    const QString stored = padded_work_order(code);
    // A number typed over a confirmed one is no longer confirmed.
    const int wo_validated = picked ? DO_OC_Report_Header::validated : DO_OC_Report_Header::waiting;
    operations_db()
        .Table<DO_OC_Report_Header>()
        .Where_Key(report_header_uid)
        .Set("workorder_code = ?, validation_state = ?, wo_validated = ?, pending = 1", stored,
             picked ? QString("CORRECT") : QString("WAITING"), wo_validated);
    // The header is read again after the update, so that the call gets the new number and not the
    // old one.
    if (picked)
        Work_Order_Check::Change_OT_In_DO_Pending(stored_header(report_header_uid));
    upload();
    return stored;
}

// Drops a template's tool and classification rows once its repository is no longer stored. The
// template is found through the report, so this has to run while the report's header still exists.
void forget_withdrawn_template(const QString& report_header_uid) {
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    if (!header || DAO_KEL_repository::Select_Repository_By_Id(header->repository_id))
        return;
    // Another report may still use the same template: as long as this query lists it, its rows
    // stay.
    if (DAO_OC_Report_Header::Select_Template_Header_Uid_By_Commisioning_Discharging().contains(
            header->template_header_uid))
        return;
    auto& db = operations_db();
    // Both tables are cleared together or not at all.
    db.RunInTransaction([&] {
        db.Table<DO_OC_Template_Header_Loto_Tool>()
            .Where("template_header_uid = ?", header->template_header_uid)
            .Delete();
        db.Table<DO_Template_Header_Classification>()
            .Where("template_header_uid = ?", header->template_header_uid)
            .Delete();
    });
}

// Marks the report as cancelled and queues that for the server. Its rows stay stored here, and the
// phase times keep the values last written.
void cancel(const QString& report_header_uid) {
    stored_header(report_header_uid);
    // In whole seconds, as the server keeps it.
    const Date_Time moment = Date_Time::now_utc();
    // The same moment text goes into the stored row and so into the upload.
    const QString end = moment.to_string("yyyy-MM-dd HH:mm:ss") + ".000";
    operations_db()
        .Table<DO_OC_Report_Header>()
        .Where_Key(report_header_uid)
        .Set("report_status_uid = ?, report_header_end_date = ?, pending = 1", Shared::Report_Status_Cancelled, end);
    upload();
}

// Does nothing when the report is already gone or may not be deleted yet, so it can be called
// again without harm.
void remove_sent(const QString& report_header_uid) {
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    if (header && DAO_OC::Is_Deletable(*header))
        DAO_OC::Throw_Away(report_header_uid);
}

// False for a report that is not stored, so false alone does not mean that something still waits
// to be sent.
bool fully_sent(const QString& report_header_uid) {
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    return header && DAO_OC::Is_Fully_Sent(*header);
}

} // namespace Operation_Work
