/*
 * Lists the classifications that a question proposes for a pending job and leads from there to the
 * job editor. Opening the pop-up reads the proposals by the question's uid, completes their
 * descriptions and hands them to the list, whose cells show them. A tap leaves the choice in
 * Shared and then changes scene, as the next scene is given no arguments.
 */
#include "screens/checklists/editor/classification/gh_cld_question_row_classification.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/queries/dao_clasification.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/checklists/rows/do_cld_answer_row.h"
#include "modules/pending_jobs/operation_reports.h"
#include "screens/checklists/answers/answer_look.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"

namespace {

/// What Maximo's tree lacks stays as the checklist gave it.
void describe(DO_CLD_Question_Row_Classification& proposal) {
    DAO_Clasification::Describe(proposal.Classification, proposal.Classification_parent,
                                proposal.Description_classification_parent, proposal.Description_classification_child);
}

} // namespace

void GH_CLD_Question_Row_Classification::Open_CLD_Question_Row_Classification(const DO_CLD_Answer_Row& row) {
    auto proposals =
        DAO_CLD_Row_Pending_Jobs_Master::Select_Pending_Jobs_Master_By_Question_Row_Uid(row.Question_row_uid);
    // Comes before the proposals go to the list, as its cells print these descriptions.
    std::ranges::for_each(proposals, describe);

    auto* pop_up = Pop_Up_Handler::open<GH_CLD_Question_Row_Classification>(path);
    pop_up->heading.show(row);
    // For a double question the dot takes the second answer's colour once it has one. With red
    // first and yellow second it is yellow; with the second still empty it is red.
    const bool has_second = row.is_double() && !row.Answer_category_2.isEmpty();
    show_dot(pop_up->img_Dot, has_second ? row.Answer_category_2 : row.Answer_category_1);
    pop_up->btn_New_Pending_Job.set_enabled(Navigation::is_installed(App_Config::Pending_Job_OT));
    pop_up->slh.add_cell<Proposed_Classification_Cell>("Checklists/ProposedClassificationCell.qml");
    pop_up->slh.Add(proposals);
}

void GH_CLD_Question_Row_Classification::Btn_Create_Empty_Pending_Job() {
    // Set before the scene changes. From_Pending_Jobs also makes Create_Row() of the row editor
    // keep the photos of the interrupted edit.
    Shared::Current_Pending_Enum = Shared::Current_Pending::NEW_PJ_CLD;
    Shared::From_Pending_Jobs = true;
    Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
}

void Proposed_Classification_Cell::Set_Data(const std::shared_ptr<DO_CLD_Question_Row_Classification>& proposal) {
    // Trimming removes the joining space when one part is empty, so a parent without a description
    // does not end in a blank.
    txt_Classification_Parent.set_text(
        (proposal->Classification_parent + ' ' + proposal->Description_classification_parent).trimmed());
    // A classification that Maximo's tree lacks shows its code alone.
    txt_Classification.set_text(
        (proposal->Classification + ' ' + proposal->Description_classification_child).trimmed());
    btn_Select_Pending_Job_Master.set_enabled(Navigation::is_installed(App_Config::Pending_Job_OT));
    // The callback holds a share of the proposal, which therefore lives as long as the button can
    // be tapped.
    btn_Select_Pending_Job_Master.on_click([proposal] {
        // A fresh object takes over the two codes and their descriptions alone; its other fields
        // keep their defaults.
        DO_CLD_Question_Row_Classification chosen;
        chosen.Classification_parent = proposal->Classification_parent;
        chosen.Description_classification_parent = proposal->Description_classification_parent;
        chosen.Classification = proposal->Classification;
        chosen.Description_classification_child = proposal->Description_classification_child;
        Shared::Current_Pending_Enum = Shared::Current_Pending::PENDING_MASTER;
        // The other kind of master is emptied, so that an earlier choice does not stand beside
        // this one.
        Shared::Pending_Jobs_Master_OC = std::nullopt;
        Shared::Pending_Jobs_Master_CLD = chosen;
        Shared::From_Pending_Jobs = true;
        Navigation::To_Next_Scene(App_Config::Pending_Job_OT);
    });
}
