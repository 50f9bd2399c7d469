#pragma once

#include "modules/support/rules/sat_lists.h"
#include "ui/filters/filter_panel.h"

/// The filter of the request list: five levels of the structure, and the number, day, urgency, status and the two
/// questions of a request, for the tab that is shown.
class GH_Advanced_Filters_SAT : public Filter_Panel {
public:
    static constexpr const char* path = "00_Prefabs/pnl_Advanced_Filters_SAT";

    GH_Advanced_Filters_SAT();

    /// The urgencies in the language in use, low first; their codes are 1 to 3.
    static std::vector<Filter_Option> urgencies();

    /// What the accepted fields ask of a request.
    static SAT_Lists::Conditions conditions(const Field_Selection& fields);
};
