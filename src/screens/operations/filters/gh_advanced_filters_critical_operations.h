#pragma once

#include "core/app_config.h"
#include "modules/operations/rules/operation_filters.h"
#include "screens/operations/filters/item_filter_manager_critical_operations.h"
#include "ui/filters/filter_panel.h"

/// The filter of the critical-operation menu: the seven levels of the structure, and the fields of the tab it was
/// opened on. The two status buttons are driven by their own manager and its pop-up.
class GH_Advanced_Filters_Critical_Operations : public Filter_Panel {
    Q_OBJECT

public:
    static constexpr const char* path = "00_Prefabs/pnl_Advanced_Filters_Critical_Operations";

    using Tab = App_Config::Critical_Operations_Type;

    /// Adds the fields of the tab; the panel opens on the structure.
    void Init(Tab tab);

    /// What the accepted fields ask of the tab's rows. A status is read off its button's label, so a label that names
    /// no status is no filter.
    static OC_Filters::Values values(const Field_Selection& fields);

    Item_Filter_Manager_Critical_Operations statuses;
};
