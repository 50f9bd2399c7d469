/*
 * Checks what was typed in the job form and turns it into the values stored for Maximo.
 * `first_failure` is meant to pass before `apply_form` and `lines_to_save` run; all three read
 * numbers through the same helpers, so what the check accepts is what gets saved. The remaining
 * functions find where a new job belongs and which technology its turbine has, from the open
 * checklist, the operation reports and the asset master. They depend on the state in `Shared` and
 * on the scene tracker, so their answer changes as the user moves between scenes.
 */
#include "screens/pending_jobs/editor/job_form.h"

#include "core/extension_tools.h"
#include "core/numbers.h"
#include "core/shared.h"
#include "core/text.h"
#include "core/time_zones.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/assets/queries/dao_master.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/pending_jobs/operation_reports.h"
#include "modules/pending_jobs/queries/dao_write_saved_data.h"
#include "ui/scenes/navigation.h"

#include <cmath>

namespace {

// Compares the text as it is, so callers trim it first.
bool no_time(const QString& text) {
    return text.isEmpty() || text == "0" || text == "00";
}

// A blank counts as 0, but "-1", "1.5" and "abc" give none, which lets callers tell an empty box
// from an unreadable one.
std::optional<int> whole(const QString& text) {
    if (text.trimmed().isEmpty())
        return 0;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

std::optional<double> number(QString text) {
    text = text.trimmed();
    text.replace(',', '.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<Date_Time> typed_date(const QString& text) {
    return Date_Time::parse(text, Shared::Hour_Format());
}

/// A moment as the form shows it: to the minute, in the device's zone.
QString as_shown(const Date_Time& utc) {
    return TimeZones::Get_TimeZone_Date(utc).to_string(Shared::Hour_Format());
}

bool after_start_of_work(const std::optional<QString>& status_before) {
    return status_before && (*status_before == Job_Status::reviewed || *status_before == Job_Status::in_progress ||
                             *status_before == Job_Status::checked);
}

} // namespace

bool Job_Form::long_duration() const {
    // Only the hours box counts: 9 h 59 min is not long, 10 h is. Unreadable hours count as 0 here
    // and are left to `first_failure`.
    return hours_editable && whole(hours).value_or(0) >= 10;
}

std::optional<Form_Failure> first_failure(const Job_Form& form, Date_Time now) {
    if (form.materials_need == 0 && form.materials.empty())
        return Form_Failure{"txt_Need_Materials", {"dd_Reqmat"}};
    if (form.location.isEmpty())
        return Form_Failure{"txt_Missing_Location", {"IF_Location"}};
    if (form.description.trimmed().isEmpty())
        return Form_Failure{"txt_Missing_Description", {"IF_Description"}};
    const bool duration_unread = !whole(form.hours) || !whole(form.minutes);
    // Options 1 and 5 are the priority codes 0 and 4. With them "0" and "00" pass as a duration,
    // whereas option 3 is refused; unreadable text is refused for every priority.
    const bool may_take_no_time = form.priority == 1 || form.priority == 5;
    if (duration_unread || (no_time(form.hours.trimmed()) && no_time(form.minutes.trimmed()) && !may_take_no_time))
        return Form_Failure{"txt_Missing_Duration", {"IF_Duration_H", "IF_Duration_Min"}};
    if (form.priority == 0)
        return Form_Failure{"txt_Missing_Priority", {"dd_Reportedpriority"}};
    // A date is checked only until work has started, so a job in progress can be saved with its
    // past date. An empty `status_before` is a new job and is checked; an absent one means no job
    // has been shown yet.
    if (!form.target_date.isEmpty() && form.status_before && !after_start_of_work(form.status_before)) {
        const auto date = typed_date(form.target_date);
        if (!date || *date < now)
            return Form_Failure{"txt_Wrong_TargetDate", {"IF_Target_Date"}};
    }
    if (!form.is_wind && form.unavailability == 0)
        return Form_Failure{"txt_Missing_Requireind", {"dd_Unavailability"}};
    // Stops at the first line with a bad quantity, so one cell is marked at a time.
    for (const Material_Write& line : form.materials)
        if (!quantity_for_write(line.itemqty))
            return Form_Failure{"txt_Missing_Qty_Material", {material_line_name(line.itemnum)}};
    return std::nullopt;
}

std::optional<QString> quantity_for_write(const QString& typed) {
    const auto value = number(typed);
    if (!value)
        return std::nullopt;
    // Cut, not rounded, to hundredths; the margin keeps 2.3 from becoming 2.29.
    const double cut = std::floor(*value * 100 + 1e-6) / 100;
    // Tested after the cut, so 0.004, which becomes 0, is refused like a typed 0.
    if (cut <= 0 || cut > 1e9)
        return std::nullopt;
    // Two decimals are always written, so the zeros trimmed are only decimal ones: 2.5 goes
    // "2.50", "2.5", "2,5", and 100 goes "100.00", "100.", "100".
    QString text = QString::number(cut, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text.replace('.', ',');
}

// A blank duration is zero hours, while a negative or unreadable one gives none.
std::optional<float> duration_hours(const QString& stored) {
    if (stored.trimmed().isEmpty())
        return 0.0f;
    const auto value = number(stored);
    return value && *value >= 0 ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

std::optional<std::pair<int, int>> duration_as_shown(const QString& stored) {
    const auto hours = duration_hours(stored);
    if (!hours)
        return std::nullopt;
    const int whole_hours = static_cast<int>(*hours);
    // Rounding can reach a full hour: 1.999 leaves 0.999 × 60 = 59.94, which rounds to 60 and is
    // shown as 2 h 0 min. "1.75" gives 1 h 45 min.
    const int minutes = static_cast<int>(std::lround((*hours - static_cast<float>(whole_hours)) * 60));
    if (minutes == 60)
        return std::pair(whole_hours + 1, 0);
    return std::pair(whole_hours, minutes);
}

std::optional<DO_Pending> apply_form(const Job_Form& form, DO_Pending job, bool modifying, const QString& memo) {
    const auto duration = Data_Tools::HourMin_To_DecimalHour(QString::number(whole(form.hours).value_or(0)),
                                                             QString::number(whole(form.minutes).value_or(0)));
    // The conversion above takes unreadable boxes as 0, so they are tested again here; otherwise
    // "abc" would be saved as no time.
    if (!duration || !whole(form.hours) || !whole(form.minutes))
        return std::nullopt;

    // Option 3 is stored as code "2". Option 0 has no code and must have been stopped by
    // `first_failure`.
    job.Reportedpriority = QString::number(form.priority - 1);
    // The empty option is stored as a null string and the job's own "" as an empty one, so the two
    // can be told apart when the job is opened again.
    job.Supervisor = form.supervisor.value_or(QString());
    job.Genericloc = form.generic_location.value_or(QString());
    job.requiereind = form.unavailability == 1 ? "S" : form.unavailability == 2 ? "N" : QString();
    job.Origrecordid = Extension_Tools::AddTrailingZeros(form.original_ot);
    job.Otactual = Extension_Tools::AddTrailingZeros(form.current_ot);
    job.Notificar = form.notify ? "1" : "0";
    // An emptied box clears the date. Text that cannot be parsed leaves the job's date untouched.
    if (form.target_date.isEmpty())
        job.Targetstart = Date_Time::missing();
    else if (const auto typed = typed_date(form.target_date);
             typed && !(job.Targetstart && *job.Targetstart != Date_Time::missing() &&
                        form.target_date == as_shown(*job.Targetstart)))
        // A date left as it was shown keeps Maximo's seconds.
        job.Targetstart = TimeZones::Get_UTC_Date(*typed);
    // An empty classification clears the stored one in a change, but on a new job it leaves what
    // the job came with.
    if (!form.classification.isEmpty() || modifying)
        job.Classstructureid = form.classification;
    job.Jpnum = form.job_plan;
    job.Description = form.description;
    job.Description_Longdescription = form.details;
    job.Reqmat = QString::number(form.materials_need + 1);
    // A duration left as it was shown keeps Maximo's value, which whole minutes may not hold exactly.
    if (job.Duration.trimmed().isEmpty() ||
        duration_as_shown(job.Duration) != std::pair(*whole(form.hours), *whole(form.minutes)))
        job.Duration = *duration;
    job.Seguridad = form.safety ? "1" : "0";
    job.Obligatorio = form.mandatory ? "1" : "0";
    if (modifying && form.changes_status())
        job.Status = form.status;
    // The `memo` argument takes precedence over the form's earlier one. When both are empty, the
    // memo already on the job stays.
    if (modifying && !(memo.isEmpty() ? form.memo : memo).isEmpty())
        job.Memo = memo.isEmpty() ? form.memo : memo;
    return job;
}

std::vector<Material_Write> lines_to_save(const Job_Form& form) {
    if (form.materials_need != 0)
        return {};
    std::vector<Material_Write> lines;
    // Each line is copied, so the form keeps its quantities as typed. One that cannot be read
    // would be saved empty, hence the need for `first_failure` beforehand.
    for (Material_Write line : form.materials) {
        line.itemqty = quantity_for_write(line.itemqty).value_or(QString());
        line.orgid = "WIND";
        lines.push_back(line);
    }
    return lines;
}

// True guarantees that the checklist header exists, which `place_of_new_job` relies on when it
// dereferences it.
bool raised_in_checklist() {
    using Mode = Shared::Current_Pending;
    if (!Shared::CLD_Answer_Header || Shared::Current_Pending_Enum == Mode::NEW_PJ_OC)
        return false;
    return Shared::Current_Pending_Enum == Mode::NEW_PJ_CLD ||
           Navigation::Get_PJ_Type_By_Scene_Tracker() == Shared::PJ_Types::CLD;
}

QString technology_of_turbine(const QString& machine_code) {
    const auto turbine = DAO_KEL_Machine::Select_Machine_By_Code(machine_code);
    if (!turbine)
        return {};
    const auto model =
        DAO_KEL_Machine_Template::Select_Machine_Template_By_Machine_Template_Uid(turbine->Machine_template_uid);
    const auto technology =
        model ? DAO_Technology::Select_Technology_Uid_By_Description(model->Machine_template_code) : std::nullopt;
    // The technology found is accepted only if its Spanish description equals the model's code
    // apart from accents and case, as "Eólica" and "EOLICA" do.
    const auto folded = [](const QString& text) { return Data_Tools::RemoveTildes(text).toUpper(); };
    return technology && folded(model->Machine_template_code) == folded(technology->Description_es) ? technology->Value
                                                                                                    : QString();
}

std::optional<Job_Place> place_of_new_job(const QString& pk, const QString& workorder) {
    // The queue is searched first, then the refused writes. A stored write without a location does
    // not settle the place, and the search goes on below.
    auto stored = DAO_Write_Saved_Data::Get_Pending_Write_By_PK(pk);
    if (!stored)
        stored = DAO_Write_Saved_Data::Get_Pending_Conflict_By_PK(pk);
    if (stored && !stored->Location.isEmpty())
        return Job_Place{stored->Siteid, stored->Location};

    if (raised_in_checklist()) {
        // Work-order codes are stored as they came, with or without their leading zeros.
        const DO_CLD_Answer_Header& open = *Shared::CLD_Answer_Header;
        const QString unpadded = Extension_Tools::RemoveTrailingZeros(workorder);
        // The open header is used if it is of this work order, so "00123" matches "123". Otherwise
        // stored headers are searched with the code as given, then without its zeros.
        auto header = Extension_Tools::RemoveTrailingZeros(open.Workorder_code) == unpadded
                          ? std::optional(open)
                          : DAO_CLD_Answer_Header::Get_Header_By_Workorder_Num(workorder);
        if (!header)
            header = DAO_CLD_Answer_Header::Get_Header_By_Workorder_Num(unpadded);
        if (!header)
            return std::nullopt;
        return Job_Place{Shared::CLD_Answer_Header->Siteid, header->Location};
    }

    const auto report = Operation_Reports::get().report_of_work_order(workorder);
    const auto turbine = report ? DAO_KEL::Select_Machine_By_Uid(report->machine_uid) : std::nullopt;
    if (!turbine)
        return std::nullopt;
    // Code "AB.01.02.03" gives site "AB" and location "01.02".
    return Job_Place{turbine->Machine_Code.section('.', 0, 0), turbine->Machine_Code.section('.', 1, 2)};
}
