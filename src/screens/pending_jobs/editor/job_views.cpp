/*
 * Turns stored jobs and queued writes into what the editor shows: `view_of_write` builds the job's
 * view, and the two `form_of_` functions build the form. Both forms go through `fill_common`,
 * whose small converters undo the encoding that `apply_form` in job_form.cpp writes, so a change
 * on one side needs the same change on the other. Codes outside the known range fall back to a
 * default option instead of failing.
 */
#include "screens/pending_jobs/editor/job_views.h"

#include "core/extension_tools.h"
#include "core/json/value.h"
#include "core/numbers.h"
#include "core/shared.h"
#include "core/time_zones.h"

#include <cmath>

namespace {

// Codes "0" to "4" become options 1 to 5. Anything else, such as "" or "7", becomes 0, which the
// form's check refuses until a priority is chosen.
int priority_option(const QString& code) {
    bool ok = false;
    const int value = code.trimmed().toInt(&ok);
    return ok && value >= 0 && value <= 4 ? value + 1 : 0;
}

// Codes "1" to "3" become options 0 to 2. An unreadable code also gives 0, the option with
// material.
int materials_option(const QString& code) {
    bool ok = false;
    const int value = code.trimmed().toInt(&ok) - 1;
    return ok && value >= 0 && value <= 2 ? value : 0;
}

int unavailability_option(const QString& code) {
    return code.isEmpty() ? 0 : code == "S" ? 1 : 2;
}

// Null means nothing chosen, while "" is a value of the job and is kept.
std::optional<QString> option(const QString& code) {
    return code.isNull() ? std::nullopt : std::optional(code);
}

/// A work order as shown, without its leading zeros; a missing one stays missing.
QString shown_order(const QString& code) {
    return code.isNull() ? code : Extension_Tools::RemoveTrailingZeros(code);
}

/// A stored duration in decimal hours, with a point or a comma, as hours and whole minutes.
void show_duration(Job_Form& form, const QString& stored) {
    // An unreadable duration leaves the form's default of 0 h 0 min.
    if (const auto shown = duration_as_shown(stored)) {
        form.hours = QString::number(shown->first);
        form.minutes = QString::number(shown->second);
    }
}

QString shown_date(const std::optional<Date_Time>& utc) {
    // No date and both placeholder dates show as an empty box. The format must stay that of
    // `as_shown` in job_form.cpp, which compares this text to see whether the date was left alone.
    if (!utc || *utc == Date_Time::missing() || *utc == Date_Time::min())
        return {};
    return TimeZones::Get_TimeZone_Date(*utc).to_string(Shared::Hour_Format());
}

/// What a job and its write show alike.
void fill_common(Job_Form& form, const auto& source) {
    // Works on either row type because the fields have the same names. Dates, status and materials
    // are left to the callers.
    form.priority = priority_option(source.Reportedpriority);
    form.supervisor = option(source.Supervisor);
    form.generic_location = option(source.Genericloc);
    form.unavailability = unavailability_option(source.requiereind);
    form.original_ot = shown_order(source.Origrecordid);
    form.current_ot = shown_order(source.Otactual);
    form.notify = source.Notificar == "1";
    form.classification = source.Classstructureid;
    form.job_plan = source.Jpnum;
    form.description = source.Description;
    form.details = source.Description_Longdescription;
    form.materials_need = materials_option(source.Reqmat);
    show_duration(form, source.Duration);
    form.safety = source.Seguridad == "1";
    form.mandatory = source.Obligatorio == "1";
}

} // namespace

VDO_Pending view_of_write(const Pending_Write_Data& write, bool placed) {
    VDO_Pending view;
    // An id of the device's own is hidden, so an empty `job_id` tells the scene that Maximo has no
    // such job yet.
    view.job_id = write.Ticketid.contains('_') ? QString() : write.Ticketid;
    view.ticketuid = write.Ticketuid;
    view.PK = write.PK;
    view.status = write.Status.isEmpty() ? QString(Job_Status::is_new) : write.Status;
    view.long_description = write.Description;
    view.priority = write.Reportedpriority;
    view.hours = write.Duration;
    view.original_ot = write.Origrecordid;
    view.current_ot = write.Otactual;
    view.notify_by_mail = write.Notificar == "1";
    view.has_security = write.Seguridad == "1";
    view.local_data = true;
    view.genericloc = write.Genericloc;
    view.target_date = Date_Time::parse(write.Target_Date, Shared::time_Format_ES);
    view.target_start = shown_date(view.target_date);
    view.machine_desc = write.Location_Desc;
    view.request_ID = write.Request_ID;
    view.requiereind = write.requiereind;
    view.pending_Type = VDO_Pending::Pending_Type::OT;
    if (placed) {
        view.siteID = write.Siteid;
        view.location = write.Location.section('.', 0, 1);
        // Location "01.02.03" gives `location` "01.02" and keeps the whole in `locations2`;
        // "01.02" leaves `locations2` empty.
        view.locations2 = write.Location.count('.') >= 2 ? write.Location : QString();
    }
    return view;
}

Job_Form form_of_job(const DO_Pending& job, const QString& status) {
    Job_Form form;
    fill_common(form, job);
    form.target_date = shown_date(job.Targetstart);
    // Both statuses start equal, so the form reports no status change until the user makes one.
    // The material lines are not filled in here.
    form.status_before = status;
    form.status = status;
    return form;
}

std::optional<Job_Form> form_of_write(const Pending_Write_Data& write, const QString& status_before) {
    Job_Form form;
    fill_common(form, write);
    form.target_date = shown_date(Date_Time::parse(write.Target_Date, Shared::time_Format_ES));
    form.status_before = status_before;
    // A write without a status leaves the job's status as it was before.
    form.status = write.Status.isEmpty() ? status_before : write.Status;
    form.status_changed = write.changes_status();
    form.memo = write.Memo;
    // Materials that cannot be parsed discard the whole form, so a job is not opened, and perhaps
    // saved, with only some of its lines.
    try {
        for (Material_Write line : write.materials()) {
            line.itemqty = Data_Tools::StringFloat_To_StringWrite(line.itemqty);
            form.materials.push_back(line);
        }
    } catch (const Json::Error&) {
        return std::nullopt;
    }
    return form;
}
