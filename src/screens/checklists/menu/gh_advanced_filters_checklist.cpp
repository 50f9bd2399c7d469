/*
 * Builds the filter fields of the checklist menu and tests a checklist against three of them; the
 * deployment and machine levels play no part in passes().
 */
#include "screens/checklists/menu/gh_advanced_filters_checklist.h"

#include "core/app_config.h"
#include "core/dates.h"
#include "core/words.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/checklists/rows/do_cld_answer_header.h"

using Fields = App_Config::Checklist_Fields;

GH_Advanced_Filters_Checklist::GH_Advanced_Filters_Checklist() {
    set_subject(word("txt_Checklist"));
    add_structure({Structure_Level::deployment, Structure_Level::machine});
    add_text(Fields::Id, "IF_Id", word("txt_CLD_Filter_Id"));
    add_text(Fields::Name, "IF_Name", word("txt_CLD_Filter_Name"));
    add_date(Fields::Date, "IF_Date", word("txt_CLD_Filter_Date"));
}

bool GH_Advanced_Filters_Checklist::passes(const DO_CLD_Answer_Header& header, const Field_Selection& fields) {
    // Name and description are searched as one text, so a part of either is enough.
    const QString name = header.Checklist_type_name + header.Checklist_type_description;
    const auto target = Date_Tools::SQL_String_To_DateTime(header.Target_date);
    // A checklist with neither is left out even when no filter is set. One without a readable
    // target date is compared as an empty day.
    return !name.isEmpty() && fields.contained_in(Fields::Name, name) &&
           fields.contained_in(Fields::Id, header.Answer_header_id, Qt::CaseSensitive) &&
           fields.equals(Fields::Date, target ? target->to_string("yyyy-MM-dd") : QString());
}
