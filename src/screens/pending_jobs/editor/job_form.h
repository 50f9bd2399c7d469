#pragma once

#include "core/date_time.h"
#include "modules/pending_jobs/rows/write_rows.h"

#include <QStringList>

/// What the general-data panel of the job editor holds, as the technician leaves it. The options hold the codes of the
/// job, not the texts shown: a stored code that the master cannot show is kept as it is.
struct Job_Form {
    int priority = 0;                        ///< option: 0 none, n the code n - 1
    std::optional<QString> supervisor;       ///< none for the empty option, but the job's own ""
    std::optional<QString> generic_location; ///< none for the empty option, but the job's own ""
    int unavailability = 0;                  ///< 0 not answered, 1 yes, 2 no
    QString original_ot;
    QString current_ot;
    bool notify = false;
    QString target_date; ///< as typed, in the user's Maximo time zone
    QString classification;
    QString job_plan;
    QString description;
    QString details;
    int materials_need = 0; ///< 0 with material, 1 without, 2 still to decide
    QString hours = "0";
    QString minutes = "0";
    bool hours_editable = true;
    bool safety = false;
    bool mandatory = false;
    QString location; ///< the text shown for where the job is
    /// Its wind farm belongs to an organisation that answers no unavailability question.
    bool is_wind = true;
    /// Of the job when it was opened: none until one is shown, empty for a new job.
    std::optional<QString> status_before;
    QString status; ///< the code of the status shown
    bool status_changed = false;
    /// The memo of a status change made before this editing, still to reach Maximo with it.
    QString memo;
    /// In the order in which they were added, one per item; quantities as typed.
    std::vector<Material_Write> materials;

    /// The status is to be written with the job.
    bool changes_status() const { return status_changed && status != status_before.value_or(QString()); }
    /// The user is cancelling the job, which asks for a memo.
    bool cancels() const { return status_changed && status == Job_Status::cancelled; }
    /// So long a job is to be confirmed before it is saved.
    bool long_duration() const;

    bool operator==(const Job_Form&) const = default;
};

/// The first check that the form fails: the word to show and the controls to mark.
struct Form_Failure {
    QString key;
    QStringList controls;

    bool operator==(const Form_Failure&) const = default;
};

/// The name by which the form knows a material line, whose quantity a refusal names: that of the line's cell.
inline QString material_line_name(const QString& itemnum) {
    return "cell " + itemnum;
}

/// Checks the form in a fixed order. `now` is the device's time, before which no target date may lie.
std::optional<Form_Failure> first_failure(const Job_Form& form, Date_Time now);

/// A quantity as Maximo takes it: a number above 0 typed with a point or a comma, cut to two decimals, with a comma.
/// None for anything else.
std::optional<QString> quantity_for_write(const QString& typed);

/// Hours in decimals ("2.5") from a stored duration, which may have a point or a comma; none when it is no number.
std::optional<float> duration_hours(const QString& stored);

/// A stored duration as the form shows it, in hours and whole minutes; none when it is no number.
std::optional<std::pair<int, int>> duration_as_shown(const QString& stored);

/// Where a new job is, as Maximo names it.
struct Job_Place {
    QString siteid;
    QString location;
};

/// Puts the form's values on the job: the one stored for a change (`modifying`), which keeps what the form leaves
/// out, or a new one. None when the duration cannot be read, which `first_failure` refuses.
std::optional<DO_Pending> apply_form(const Job_Form& form, DO_Pending job, bool modifying, const QString& memo);

/// The material lines to save with the job: none unless it needs materials.
std::vector<Material_Write> lines_to_save(const Job_Form& form);

/// Whether the job being edited is raised in a checklist. A checklist's header outlives the checklist when she leaves
/// it for an operation, so the header alone does not say.
bool raised_in_checklist();

/// The technology of the model of the turbine of that code (site, a point, location), by which the classifications are
/// searched; empty when the master does not name one for it.
QString technology_of_turbine(const QString& machine_code);

/// Where a new job is to be placed. A job saved before stays where its stored write is; otherwise it is where the
/// checklist open on its work order is, or the turbine of the first operation report of that work order: its site,
/// and the next two parts of its code. None when that cannot be found.
std::optional<Job_Place> place_of_new_job(const QString& pk, const QString& workorder);
