/*
 * Narrows the lists of the three tabs as the user types. In each class
 * Repository_Filter_Template_Header_List loads an unfiltered base for the selected documents, and
 * filter derives the rows to show from that base and passes them to the callback. The base is left
 * whole, so loosening a box brings rows back without another query. The callback has to be bound
 * before the documents are given: until then filter returns at once and nobody receives the first
 * list.
 */
#include "screens/operations/filters/gh_oc_search_filters.h"

#include "core/date_time.h"
#include "core/log.h"
#include "core/shared.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/dao_oc_templates.h"
#include "modules/operations/queries/filtered_operations.h"
#include "modules/operations/rules/operation_filters.h"

#include <algorithm>
#include <set>

namespace {

std::vector<int> ids_of(const std::vector<DO_KEL_repository>& documents) {
    std::vector<int> ids;
    for (const DO_KEL_repository& document : documents)
        ids.push_back(document.Repository_id);
    return ids;
}

} // namespace

GH_OC_Search_Filter_Master::GH_OC_Search_Filter_Master() {
    for (Input* box : {&if_Description_Master, &if_Documento_Code_Master, &if_Version_Master})
        connect(box, &Input::edited, this, &GH_OC_Search_Filter_Master::filter);
}

// Loads the templates of the documents and then the documents those templates refer to, whose
// names the document box is matched against.
void GH_OC_Search_Filter_Master::Repository_Filter_Template_Header_List(
    const std::vector<DO_KEL_repository>& documents) {
    base_ = DAO_OC_Template_Header::Get_Headers_Master(ids_of(documents));
    Debug_Handler::Debug_Message_Show("OC-Status repository:" + QString::number(base_.size()), Shared::modules::OC);

    // Several templates can share a document, and the set asks for each one once: ids 4, 4 and 7
    // become 4 and 7.
    std::set<int> used;
    for (const DO_OC_Template_Header& header : base_)
        used.insert(header.repository_id);
    base_documents_ = DAO_KEL_repository::Select_Repositorys_By_Ids({used.begin(), used.end()});
    filter();
}

// Works in two passes: the document box is first resolved to document ids, then each template is
// tested against those ids and the other two boxes.
void GH_OC_Search_Filter_Master::filter() {
    if (!action_)
        return;
    const QString document_text = if_Documento_Code_Master.text();
    std::vector<int> ids;
    for (const DO_KEL_repository& document : base_documents_)
        if (OC_Filters::holds(document.Repository_name, document_text))
            ids.push_back(document.Repository_id);

    filtered_.clear();
    // The rule is given the ids and also whether the document box is empty, so that no text typed
    // can be told from a text that matches no document.
    for (const DO_OC_Template_Header& header : base_)
        if (OC_Filters::quick_master_passes(header, if_Description_Master.text(), if_Version_Master.text(), ids,
                                            document_text.isEmpty()))
            filtered_.push_back(header);
    // Passes a reference to the member, which the next run clears: a receiver that keeps the rows
    // must copy them.
    action_(filtered_);
}

GH_OC_Search_Filter_InProgress::GH_OC_Search_Filter_InProgress() {
    for (Input* box :
         {&if_Description_InProgress, &if_Deployment_InProgress, &if_Status_InProgress, &if_Machine_InProgress})
        connect(box, &Input::edited, this, &GH_OC_Search_Filter_InProgress::filter);
}

void GH_OC_Search_Filter_InProgress::Init_InProgress_Filter(Update_OC_Report_Header_List action,
                                                            std::vector<DO_KEL_deployment> deployments,
                                                            std::vector<DO_KEL_machine> machines) {
    // Binding does not filter. The lists are copies taken at this moment, so farms or turbines
    // that change later need another call.
    action_ = std::move(action);
    deployments_ = std::move(deployments);
    machines_ = std::move(machines);
}

void GH_OC_Search_Filter_InProgress::Repository_Filter_Template_Header_List(
    const std::vector<DO_KEL_repository>& documents) {
    base_ = OC_Filtered_Lists::in_progress_of_documents(ids_of(documents));
    filter();
}

std::vector<VDO_OC_Report_Header>
GH_OC_Search_Filter_InProgress::Get_Discharge_Commisioning_Report_Header_Without_Document() {
    return OC_Filtered_Lists::in_progress_without_document();
}

// Farm and turbine boxes are first turned into uids, because the reports are matched by uid there.
// A report must then satisfy all four boxes.
void GH_OC_Search_Filter_InProgress::filter() {
    if (!action_)
        return;
    constexpr bool ignoring_blanks = true;
    const QString farm_text = if_Deployment_InProgress.text(), turbine_text = if_Machine_InProgress.text();
    QStringList farms, turbines;
    for (const DO_KEL_deployment& farm : deployments_)
        if (OC_Filters::holds(farm.Deployment_txt, farm_text, ignoring_blanks))
            farms << farm.Deployment_uid;
    for (const DO_KEL_machine& turbine : machines_)
        if (OC_Filters::holds(turbine.Machine_txt, turbine_text, ignoring_blanks))
            turbines << turbine.Machine_uid;

    filtered_.clear();
    for (const VDO_OC_Report_Header& report : base_) {
        // The farm and turbine boxes are tested for emptiness first. If the farm text matches uids
        // A and B, a report of C is left out; with the box empty C passes, even when its farm is
        // not among those given at binding.
        if (OC_Filters::holds(report.report_header_name, if_Description_InProgress.text(), ignoring_blanks) &&
            (farm_text.isEmpty() || farms.contains(report.deployment_uid)) &&
            (turbine_text.isEmpty() || turbines.contains(report.machine_uid)) &&
            OC_Filters::holds(report.report_group_description, if_Status_InProgress.text(), ignoring_blanks))
            filtered_.push_back(report);
    }
    action_(filtered_, Shared::OC_Tpye::InProgress);
}

GH_OC_Search_Filter_Sent::GH_OC_Search_Filter_Sent() {
    connect(&if_Description_Sent, &Input::edited, this, &GH_OC_Search_Filter_Sent::filter);
    connect(&tgl_Sent_Sent, &Toggle::toggled, this, &GH_OC_Search_Filter_Sent::filter);
    // Dates react to a commit and not to each edit, because the handler rewrites the text: doing
    // so on every key would disturb a date still being typed.
    for (IH_InputDate* box : {&if_Start_Date_Sent, &if_Finish_Date_Sent})
        connect(box, &Input::committed, this, [this, box] { if_Date_OnValueChanged(*box); });
}

void GH_OC_Search_Filter_Sent::Repository_Filter_Template_Header_List(const std::vector<DO_KEL_repository>& documents) {
    base_ = DAO_OC_Report_Header::Get_Headers_Sent(ids_of(documents));
    filter();
}

Report_Headers GH_OC_Search_Filter_Sent::Get_Finished_Report_Header_Without_Document() {
    // In this query an empty id list asks for the reports without a document.
    return DAO_OC_Report_Header::Get_Headers_Sent({});
}

void GH_OC_Search_Filter_Sent::if_Date_Deleted(IH_InputDate& field) {
    // The commit leads to if_Date_OnValueChanged through the constructor's connection, and that is
    // what filters again.
    field.edit({});
    field.commit();
}

// Blank text becomes empty, a readable date is rewritten, and anything else is left for the user
// to correct. The list is filtered in all three cases.
void GH_OC_Search_Filter_Sent::if_Date_OnValueChanged(IH_InputDate& field) {
    if (field.text().trimmed().isEmpty())
        field.set_text({});
    else if (const auto day = Date_Time::parse_any(field.text().trimmed()))
        field.set_text(day->to_string(Shared::Date_Format()));
    filter();
}

// Parses the box anew and gives the day in the language's format, the same form the box is
// rewritten to. Unreadable text gives an empty string, as an empty box does, so it sets no
// condition.
QString GH_OC_Search_Filter_Sent::day_typed(const IH_InputDate& field) {
    const auto day = Date_Time::parse_any(field.text().trimmed());
    return day ? day->to_string(Shared::Date_Format()) : QString();
}

void GH_OC_Search_Filter_Sent::filter() {
    if (!action_)
        return;
    // The result is local and no copy is kept, unlike in the other two classes, so the reference
    // given to the callback is valid just during the call.
    Report_Headers found;
    for (const DO_OC_Report_Header& report : base_)
        if (OC_Filters::quick_sent_passes(report, day_typed(if_Start_Date_Sent), day_typed(if_Finish_Date_Sent),
                                          if_Description_Sent.text(), tgl_Sent_Sent.checked()))
            found.push_back(report);
    action_(found);
}
