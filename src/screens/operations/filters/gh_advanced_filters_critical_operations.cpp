/*
 * Builds the filter panel for one tab and turns what was accepted in it into values for the
 * operation lists. Init adds the tab's own fields and then the structure levels; values works the
 * other way, from a field selection, and is static, so it needs no panel to be alive.
 */
#include "screens/operations/filters/gh_advanced_filters_critical_operations.h"

#include "core/words.h"
#include "modules/assets/rules/structure_selection.h"

namespace {

using Fields = App_Config::Critical_Operations_Fields;
using Status = Item_Filter_Manager_Critical_Operations::Filter_Critical_Operation;

} // namespace

void GH_Advanced_Filters_Critical_Operations::Init(Tab tab) {
    switch (tab) {
    case Tab::Master:
        set_subject(word("txt_Master"));
        add_text(Fields::Code, "IF_Code", word("txt_OC_Filter_Code"));
        add_text(Fields::Version, "IF_Version", word("txt_OC_Filter_Version"));
        add_text(Fields::Master_Description, "IF_Master_Description", word("txt_OC_Filter_Description"));
        break;
    case Tab::InProgress:
        set_subject(word("txt_InProgress"));
        add_date(Fields::Date, "IF_Date", word("txt_OC_Filter_Start_Date"));
        add_text(Fields::InProgress_Description, "IF_InProgress_Description", word("txt_OC_Filter_Description"));
        // The button is created with no choices of its own: the status manager it is bound to
        // supplies them.
        statuses.bind(Status::status_InProgress,
                      add_choice(Fields::InProgress_Status, "btn_InProgress_Status", word("txt_OC_Filter_Phase"), {}));
        break;
    case Tab::Sent:
        set_subject(word("txt_Sent"));
        add_date(Fields::Start_Date, "IF_Start_Date", word("txt_OC_Filter_Start_Date"));
        add_date(Fields::Finish_Date, "IF_Finish_Date", word("txt_OC_Filter_Finish_Date"));
        add_text(Fields::Sent_Description, "IF_Sent_Description", word("txt_OC_Filter_Description"));
        statuses.bind(Status::status_Sent,
                      add_choice(Fields::Sent_Status, "btn_Sent_Status", word("txt_OC_Filter_Result"), {}));
        break;
    }
    // Runs after the switch so that the tab's status button is already bound. On the master tab
    // nothing is bound.
    statuses.Init({});

    using enum Structure_Level;
    add_structure({deployment, machine, machine_template, system_template, system_template_model, subsystem_template,
                   subsystem_model});
}

// Copies the fields of all three tabs whichever one was open, so the caller need not say which tab
// it was. A field added to Init must be added here too, or it would be shown without filtering.
OC_Filters::Values GH_Advanced_Filters_Critical_Operations::values(const Field_Selection& fields) {
    OC_Filters::Values values;
    for (const Fields field :
         {Fields::Code, Fields::Version, Fields::Master_Description, Fields::Date, Fields::InProgress_Description,
          Fields::Start_Date, Fields::Finish_Date, Fields::Sent_Description})
        values[field] = fields[field];
    // The button yields the label on display, so it is looked up among the choices of its own
    // status kind to get the status back. The in-progress and the sent labels are therefore
    // resolved against separate lists.
    values[Fields::InProgress_Status] =
        OC_Filters::status_of_label(Item_Filter_Manager_Critical_Operations::choices_of(Status::status_InProgress),
                                    fields.shown(Fields::InProgress_Status));
    values[Fields::Sent_Status] = OC_Filters::status_of_label(
        Item_Filter_Manager_Critical_Operations::choices_of(Status::status_Sent), fields.shown(Fields::Sent_Status));
    return values;
}
