/*
 * Fills the reminder of the parent answer above a dependent question. It reads the parent row by
 * its uid and leaves the panel hidden if there is nothing to show.
 */
#include "screens/checklists/editor/parent_answer.h"

#include "core/numbers.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/question_lookups.h"
#include "modules/checklists/rules/checklist_calculos.h"
#include "screens/checklists/answers/answer_look.h"

namespace {

// Sets the visibility both ways, so a label hidden for an empty text comes back with a filled one.
void show_unless_empty(Label& label, const QString& text) {
    label.set_text(text);
    label.set_visible(!text.isEmpty());
}

} // namespace

void Parent_Answer::show_parent_of(const DO_CLD_Answer_Row& row) {
    if (!row.is_simple_dependant() && !row.is_table_dependant())
        return;
    const auto opener = DAO_CLD_Answer_Row::Select_Row_By_Uid(row.Dependence_answer_row_uid);
    if (!opener)
        return;

    pnl_Parent.show();
    show_dot(img_Dot_Parent, opener->Answer_category_1);
    txt_Parent_Code.set_text(opener->Mprev_code);
    txt_Parent_Question.set_text(opener->Question_description);
    // A parent that has a number of decimals is numeric and is formatted as a number; other values
    // are shown as stored.
    const bool number = Checklist_Calculos::decimals_of(*opener).has_value();
    show_unless_empty(txt_Parent_Value,
                      number ? Data_Tools::shown_number(opener->Answer_value_1) : opener->Answer_value_1);
    // A simple dependant shows the parent's comment. A table dependant looks up the entry for the
    // parent's value in its own model, and without a match the label stays hidden.
    if (row.is_simple_dependant())
        show_unless_empty(txt_Parent_Comment, opener->Answer_comment);
    else if (const auto dependency = DAO_CLD_Dependency::Select_Dependency_By_Value_And_Model(opener->Answer_value_1,
                                                                                              row.Dependency_model_uid))
        show_unless_empty(txt_DependencyReference, dependency->Dependency_value);
}
