#pragma once

#include "ui/filters/filter_panel.h"

struct DO_CLD_Answer_Header;

/// The filter of the checklist menu: wind farm and turbine, number, name and target date.
class GH_Advanced_Filters_Checklist : public Filter_Panel {
public:
    static constexpr const char* path = "00_Prefabs/pnl_Advanced_Filters_Checklist";

    GH_Advanced_Filters_Checklist();

    /// Whether a checklist agrees with the three fields. The date is compared with its day in UTC.
    static bool passes(const DO_CLD_Answer_Header& header, const Field_Selection& fields);
};
