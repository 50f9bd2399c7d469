/*
 * Offers the classifications that an operation's template proposes for a job, and takes the user's
 * choice to the job editor. The proposals are narrowed to the report's turbine, described, and
 * wrapped as list rows under headers built from the same report. Tapping a row, or asking for a
 * job without classification, writes the choice into Shared and then changes scene. The choice
 * travels in those Shared fields, so they must be set before the call to To_Next_Scene.
 */
#include "screens/pending_jobs/row_pop_up/gh_pending_job_classification.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/text.h"
#include "core/words.h"
#include "modules/assets/queries/asset_lookups.h"
#include "modules/assets/queries/dao_clasification.h"
#include "modules/assets/rows/structure.h"
#include "modules/checklists/open_checklist.h"
#include "screens/pending_jobs/row_pop_up/gh_pending_job_pop_up.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

/// What Maximo's tree lacks stays as the template gave it.
void describe(Proposed_Classification& proposal) {
    DAO_Clasification::Describe(proposal.classification, proposal.classification_parent,
                                proposal.description_classification_parent, proposal.description_classification_child);
}

// Trimming keeps a missing half from leaving a stray blank: an empty first part and "T01" give
// "T01", not " T01".
QString joined(const QString& first, const QString& second) {
    return (first + ' ' + second).trimmed();
}

} // namespace

std::vector<Proposed_Classification>
GH_Pending_Job_Classification::proposed_for(const Operation_Reports::Report& report) {
    // A turbine that is not found gives an empty list, which the row pop-up treats like a template
    // without proposals: it goes straight to the editor.
    const auto turbine = DAO_KEL::Select_Machine_By_Uid(report.machine_uid);
    if (!turbine)
        return {};
    std::vector<Proposed_Classification> proposed;
    // Each proposal is a copy, because describe writes the descriptions into it.
    for (Proposed_Classification proposal : Operation_Reports::get().classifications(report.template_uid))
        if (proposal.machine_template_uid == turbine->Machine_template_uid) {
            describe(proposal);
            proposed.push_back(proposal);
        }
    return proposed;
}

void GH_Pending_Job_Classification::Open_Classification(const Operation_Reports::Report& report) {
    std::vector<Listed_Classification> listed;
    for (const Proposed_Classification& proposal : proposed_for(report)) {
        Listed_Classification row;
        row.proposal = proposal;
        // The position is also the row's UID, through Get_UID, so two proposals with the same code
        // remain separate rows: 0, 1, 2 and so on.
        row.order = int(listed.size());
        listed.push_back(row);
    }

    auto* pop_up = Pop_Up_Handler::open<GH_Pending_Job_Classification>(path);
    const auto farm = DAO_KEL::Select_Class_Object_By_Uid<DO_KEL_deployment>(report.deployment_uid);
    const auto turbine = DAO_KEL::Select_Machine_By_Uid(report.machine_uid);
    pop_up->txt_Parque_Maquina_Header.set_text(
        joined(farm ? farm->Deployment_txt : QString(), turbine ? turbine->Machine_txt : QString()));
    pop_up->txt_Name_Header.set_text(report.name + ' ' + report.description);
    pop_up->txt_Description_Group.set_text(word("txt_Critical_Operation_Group"));
    pop_up->txt_Description.set_text(GH_Pending_Job_Pop_Up::CheckTextLenght(report.description));
    pop_up->btn_New_Pending_Job.set_enabled(Navigation::is_installed(App_Config::Pending_Job_OT));
    pop_up->slh.add_cell<SLCH_Pending_Jobs_Master>(SLCH_Pending_Jobs_Master::qml);
    pop_up->slh.Add(listed);
}

void GH_Pending_Job_Classification::Btn_Create_Empty_Pending_Job() {
    Shared::Current_Pending_Enum = Shared::Current_Pending::NEW_PJ_OC;
    Shared::From_Pending_Jobs = false;
    Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
}

void SLCH_Pending_Jobs_Master::Set_Data(const std::shared_ptr<Listed_Classification>& listed) {
    const Proposed_Classification& proposal = listed->proposal;
    txt_Classification_parent.set_text(
        joined(proposal.classification_parent, proposal.description_classification_parent));
    // A classification that Maximo's tree lacks shows its code alone.
    txt_Classification.set_text(joined(proposal.classification, proposal.description_classification_child));
    btn_Select_Pending_Job_Master.set_enabled(Navigation::is_installed(App_Config::Pending_Job_OT));
    // The proposal is captured by value: the name outside is only a reference into the row, and
    // the tap comes long after Set_Data has returned.
    btn_Select_Pending_Job_Master.on_click([proposal] {
        Shared::Current_Pending_Enum = Shared::Current_Pending::PENDING_MASTER;
        // Empties the other master field, so that a choice left there earlier does not stand
        // beside this one.
        Shared::Pending_Jobs_Master_CLD = std::nullopt;
        Shared::Pending_Jobs_Master_OC = proposal;
        // As for a job without classification: an operation is not a checklist opened from a job.
        Shared::From_Pending_Jobs = false;
        Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
    });
}
