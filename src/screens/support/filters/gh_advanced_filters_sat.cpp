/*
 * Builds the advanced filter of the support requests and turns the chosen fields into the
 * conditions for their list. The constructor adds each field under an identifier by which
 * `conditions` later reads it, so both must use the same one. The title follows Shared::sat_Type
 * as it is when the filter is created.
 */
#include "screens/support/filters/gh_advanced_filters_sat.h"

#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/rules/structure_selection.h"
#include "modules/support/queries/dao_sat.h"

namespace {

using Fields = App_Config::SAT_Fields;

/// Read at each opening, as a download may have brought others.
std::vector<Filter_Option> statuses() {
    std::vector<Filter_Option> options;
    for (const DO_SAT_Status& status : DAO_SAT_Status::Select_All())
        options.push_back({status.Status_uid, status.Status_name.toUpper()});
    return options;
}

// Keeps three answers apart: an empty code gives no value, "1" gives true and another code false.
// Without the first, a field left alone would read as a no.
std::optional<bool> yes_or_no(const QString& code) {
    if (code.isEmpty())
        return std::nullopt;
    return code == "1";
}

} // namespace

GH_Advanced_Filters_SAT::GH_Advanced_Filters_SAT() {
    const bool open = Shared::sat_Type == Shared::SAT_Type::open;
    set_subject(word(open ? "txt_Title_Filter_SAT_InProgress" : "txt_Title_Filter_SAT_Sent"));

    using enum Structure_Level;
    add_structure({deployment, machine, machine_template, system_template, subsystem_template});

    add_text(Fields::Id, "IF_Id", word("txt_SAT_Filter_Id"));
    add_date(Fields::Date, "IF_Date", word("txt_SAT_Filter_Date"));
    add_choice(Fields::Urgency, "btn_Urgency", word("priority"), urgencies);
    // `statuses` is handed over uncalled, so the options are not fixed when the filter is created.
    add_choice(Fields::Status, "btn_Status", word("status"), statuses);
    add_choice(Fields::Security_Affect, "btn_Security_Affect", word("security_affect"), yes_no());
    add_choice(Fields::Stopped_Machine, "btn_Stopped_Machine", word("machine_stopped"), yes_no());
}

// The codes are numbers written as text, because `conditions` turns the chosen one into an int:
// "3", the high urgency, becomes 3.
std::vector<Filter_Option> GH_Advanced_Filters_SAT::urgencies() {
    return {{"1", word("txt_Low").toUpper()}, {"2", word("txt_Medium").toUpper()}, {"3", word("txt_High").toUpper()}};
}

// An urgency left empty becomes 0 through toInt, which is none of the codes 1 to 3; the two
// yes-or-no fields become nullopt instead.
SAT_Lists::Conditions GH_Advanced_Filters_SAT::conditions(const Field_Selection& fields) {
    return {
        .id = fields[Fields::Id],
        .day = fields[Fields::Date],
        .urgency = fields[Fields::Urgency].toInt(),
        .status_uid = fields[Fields::Status],
        .security_affected = yes_or_no(fields[Fields::Security_Affect]),
        .machine_stopped = yes_or_no(fields[Fields::Stopped_Machine]),
    };
}
