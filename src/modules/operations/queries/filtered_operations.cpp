/*
 * Builds the filtered lists of templates and reports. A selection in the structure is first turned
 * into a Place by place_of, and in_progress and sent pass its uids to the report queries. What the
 * user's filter values exclude is then removed in memory by the OC_Filters predicates. The last
 * two functions take no filter values: they gather reports in progress by document, including
 * those that have lost their document or template.
 */
#include "modules/operations/queries/filtered_operations.h"

#include "modules/assets/queries/asset_lookups.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/queries/tables.h"

#include <QSet>

namespace OC_Filtered_Lists {

// The selection holds numeric ids while the reports are queried by uid, hence the two lookups. A
// level that is not filtered, or whose id finds no row, ends up with an empty uid, which does not
// filter.
Place place_of(const Structure_Selection& selection) {
    Place place;
    if (const int id = selected_id(selection, Structure_Level::deployment); id != not_filtered)
        if (const auto farm = DAO_KEL_Deployment::Select_Deployment_Uid_By_Id(id))
            place.deployment_uid = farm->Deployment_uid;
    if (const int id = selected_id(selection, Structure_Level::machine); id != not_filtered)
        if (const auto turbine = DAO_KEL_Machine::Select_Machine_Uid_By_Id(id))
            place.machine_uid = turbine->Machine_uid;
    // A null QString differs from an empty one, so both uids are made non-null before they leave.
    if (place.deployment_uid.isNull())
        place.deployment_uid = "";
    if (place.machine_uid.isNull())
        place.machine_uid = "";
    return place;
}

std::vector<DO_OC_Template_Header> master(const std::vector<std::shared_ptr<DO_KEL_repository>>& documents,
                                          const OC_Filters::Values& values) {
    // Filtering takes two passes because the values concern both sides: documents are tested
    // before the query, to narrow it, and the templates found under them afterwards.
    std::vector<int> ids;
    for (const auto& document : documents)
        if (OC_Filters::document_passes(*document, values))
            ids.push_back(document->Repository_id);
    std::vector<DO_OC_Template_Header> headers = DAO_OC_Template_Header::Get_Headers_Master(ids);
    std::erase_if(headers,
                  [&](const DO_OC_Template_Header& header) { return !OC_Filters::template_passes(header, values); });
    return headers;
}

std::vector<VDO_OC_Report_Header> in_progress(const Place& place, const OC_Filters::Values& values) {
    auto reports = DAO_OC_Report_Header::Select_Report_Header_InProgress_By_Deployment_Machine(place.machine_uid,
                                                                                               place.deployment_uid);
    std::erase_if(reports,
                  [&](const VDO_OC_Report_Header& report) { return !OC_Filters::in_progress_passes(report, values); });
    return reports;
}

Report_Headers sent(const Place& place, const OC_Filters::Values& values) {
    auto reports = DAO_OC_Report_Header::Select_Report_Header_Finished_By_Deployment_Machine(place.machine_uid,
                                                                                             place.deployment_uid);
    std::erase_if(reports, [&](const DO_OC_Report_Header& report) { return !OC_Filters::sent_passes(report, values); });
    return reports;
}

// A report is dropped only when both its document and its template are stored. If document 7 is
// there but the template is gone, the report stays in the list.
std::vector<VDO_OC_Report_Header> in_progress_without_document() {
    const auto stored_ids = database(App_Config::DB_KEL).Query<int>("SELECT Repository_id FROM DO_KEL_repository");
    // Sets make each of the two checks a hash lookup instead of a scan for every report.
    const QSet<int> documents(stored_ids.begin(), stored_ids.end());
    const auto template_uids = operations_db().Query<QString>("SELECT template_header_uid FROM DO_OC_Template_Header");
    const QSet<QString> templates(template_uids.begin(), template_uids.end());
    auto reports = DAO_OC_Report_Header::Select_Report_Header_Uid_By_Commisioning_Discharging();
    std::erase_if(reports, [&](const VDO_OC_Report_Header& report) {
        return documents.contains(report.repository_id) && templates.contains(report.template_header_uid);
    });
    return reports;
}

std::vector<VDO_OC_Report_Header> in_progress_of_documents(const std::vector<int>& repository_ids) {
    auto reports = DAO_OC_Report_Header::Select_Report_Header_By_Repository_Ids_In_Progress(repository_ids);
    for (VDO_OC_Report_Header& report : in_progress_without_document())
        reports.push_back(std::move(report));
    // The query by document returns reports in any state, so this step is what limits the result
    // to those in progress. It runs after the append and so covers both sources.
    std::erase_if(reports, [](const VDO_OC_Report_Header& report) { return !report.in_progress(); });
    return reports;
}

} // namespace OC_Filtered_Lists
