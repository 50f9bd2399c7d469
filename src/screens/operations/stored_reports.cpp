/*
 * Answers the pending jobs' questions about operation reports from the device's tables, turning
 * each stored header into the plain Report that they work with. The lookups of a single report end
 * in an empty optional when something on the way is missing, so callers need no error handling for
 * that case. Nothing is kept between calls: each answer is read anew. The one call in the other
 * direction asks the steps scene, if there is one, to redraw its jobs.
 */
#include "screens/operations/stored_reports.h"

#include "db/db_access.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/queries/tables.h"
#include "screens/operations/steps/sh_oc_steps.h"

namespace {

Operation_Reports::Report report_of(const DO_OC_Report_Header& header) {
    return {.report_header_uid = header.report_header_uid,
            .template_uid = header.template_header_uid,
            .workorder_code = header.workorder_code,
            .deployment_uid = header.deployment_uid,
            .machine_uid = header.machine_uid,
            .name = header.report_header_name,
            .description = header.report_header_description};
}

// An empty uid is answered without a query; an unknown one gives nothing as well.
std::optional<Operation_Reports::Report> stored_report(const QString& report_header_uid) {
    if (report_header_uid.isEmpty())
        return std::nullopt;
    const auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(report_header_uid);
    return header ? std::optional(report_of(*header)) : std::nullopt;
}

} // namespace

int Stored_Reports::count() const {
    return DAO_OC_Report_Header::Count_Report_Headers();
}

std::vector<Operation_Reports::Report> Stored_Reports::reports() const {
    std::vector<Report> reports;
    for (const DO_OC_Report_Header& header : DAO_OC_Report_Header::Select_Report_Headers())
        reports.push_back(report_of(header));
    return reports;
}

/// As stored now: the scene's copy may be older than what the sender and the work-order check have written since.
std::optional<Operation_Reports::Report> Stored_Reports::open_report() const {
    return Shared::Actual_Report_Header ? stored_report(Shared::Actual_Report_Header->report_header_uid) : std::nullopt;
}

// A row does not name its report, so the way goes from row to group to header; a gap at either
// step gives nothing.
std::optional<Operation_Reports::Report> Stored_Reports::report_of_row(const QString& report_row_uid) const {
    const auto row = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(report_row_uid);
    const auto group =
        row ? DAO_OC_Report_Group::Select_Report_Group_By_Report_Group_Uid(row->report_group_uid) : std::nullopt;
    return group ? stored_report(group->report_header_uid) : std::nullopt;
}

std::optional<Operation_Reports::Report> Stored_Reports::report_of_work_order(const QString& workorder_code) const {
    // Without this, an empty code would match a report that has no work order yet.
    if (workorder_code.isEmpty())
        return std::nullopt;
    // Several reports may share a work order. The order by rowid makes the choice steady: of rows
    // 3 and 8, row 3 is returned each time.
    const auto found = operations_db()
                           .Table<DO_OC_Report_Header>()
                           .Where("workorder_code = ?", workorder_code)
                           .OrderBy("rowid")
                           .FirstOrDefault();
    return found ? std::optional(report_of(*found)) : std::nullopt;
}

std::vector<Proposed_Classification> Stored_Reports::classifications(const QString& template_uid) const {
    std::vector<Proposed_Classification> proposed;
    for (const auto& row :
         DAO_Template_Header_Classification::Select_Template_Header_Classification_By_Template_Header_Uid(template_uid))
        proposed.push_back({.classification_parent = row.classification_parent,
                            .description_classification_parent = row.description_classification_parent,
                            .classification = row.classification,
                            .description_classification_child = row.description_classification_child,
                            .machine_template_uid = row.machine_template_uid});
    return proposed;
}

QStringList Stored_Reports::work_order_ids(bool by_status, const QString& value) const {
    if (!by_status)
        return {};
    QStringList ids;
    // Work orders are in another database than the reports. They are all read and compared here
    // without regard to case, so "wappr" finds "WAPPR".
    for (const DO_OT& order : database(App_Config::DB_KEL).Table<DO_OT>().ToList())
        if (order.status.toLower() == value.toLower())
            ids << order.workorderid;
    return ids;
}

void Stored_Reports::refresh_steps() const {
    // There is no instance while the steps scene is not open, and then nothing needs redrawing.
    if (SH_OC_Steps* steps = SH_OC_Steps::Instance())
        steps->Refresh_Pending_Jobs();
}
