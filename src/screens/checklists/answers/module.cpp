/*
 * Registers the answer scene and the templates of its pop-ups, pairing each handler type with the
 * QML file that draws it.
 */
#include "screens/checklists/answers/module.h"

#include "core/modules.h"
#include "screens/checklists/answers/entry/gh_question_value.h"
#include "screens/checklists/answers/entry/gh_row_drop_down_popup.h"
#include "screens/checklists/answers/filters/ih_cld_listables.h"
#include "screens/checklists/answers/sh_checklist_campos.h"
#include "ui/scenes/templates.h"

void install_answers(Modules& modules) {
    modules.add(scene_entry<SH_CheckList_Campos>("21_CLD_Campos", "Checklists/AnswerScene.qml"));
    modules.add(template_entry<IH_CLD_Listables>(IH_CLD_Listables::path, "Checklists/FilterChoices.qml"));
    modules.add(template_entry<GH_Row_Drop_Down_PopUp>(GH_Row_Drop_Down_PopUp::path, "Checklists/ValueList.qml"));
    // The numeric and the alphanumeric entry share `ValueEntry.qml` and differ in path and handler
    // type, so a change to that layout reaches both.
    modules.add(
        template_entry<GH_Question_Numeric_Value>(GH_Question_Numeric_Value::path, "Checklists/ValueEntry.qml"));
    modules.add(template_entry<GH_Question_Alphanumeric_Value>(GH_Question_Alphanumeric_Value::path,
                                                               "Checklists/ValueEntry.qml"));
}
