#pragma once

#include "core/app_config.h"
#include "core/routine.h"
#include "modules/assets/rules/structure_selection.h"
#include "modules/operations/rows/view_rows.h"
#include "screens/operations/filters/gh_advanced_filters_critical_operations.h"
#include "ui/filters/filter_bar.h"
#include "ui/scenes/handler.h"

/// The filter bar of the critical-operation menu. It opens the advanced panel on the menu's tab, and hands the rows
/// that the accepted filter lets through to the menu, which shows them. Its icons are red while a filter is in
/// force; removing every filter has the menu reload its tab whole.
///
///     CONTROL(GH_Filter_OC, filter)
///     filter.Init({.Update_OC_Template_Header_List = owned(&menu, &GH_OC_Menu::Update_OC_Template_Header_List), ...});
///     // on every tab selection
///     filter.Set_Critical_Operations_Type(tab);
///     filter.Reset_Filters_Values();
class GH_Filter_OC : public Filter_Bar, public In_Scene<GH_Filter_OC> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by the menu")

public:
    using Tab = App_Config::Critical_Operations_Type;

    static constexpr const char* _Prefab_Filter_Advanced = GH_Advanced_Filters_Critical_Operations::path;

    /// The menu's fill operations, each called with the rows of its tab that pass.
    struct Menu_Lists {
        std::function<void(const std::vector<DO_OC_Template_Header>&)> Update_OC_Template_Header_List;
        std::function<void(const std::vector<VDO_OC_Report_Header>&)> Update_OC_Report_Header_List_In_Progress;
        std::function<void(const Report_Headers&)> Update_OC_Report_Header_List_Sent;
        /// Every filter has been removed: the tab is read again whole.
        std::function<void()> Reset_Filters_Data;
    };

    GH_Filter_OC();

    void Init(Menu_Lists lists) { lists_ = std::move(lists); }
    /// A list still being read for the tab left is dropped.
    void Set_Critical_Operations_Type(Tab tab) {
        tab_ = tab;
        ++latest_;
    }
    Tab critical_operations_type() const { return tab_; }

    Q_INVOKABLE void Open_Filters_PopUp() { btn_Filter_Advanced_OnClick(); }
    Q_INVOKABLE void btn_Return_OnClick();

    /// Whether the sent tab, as the structure selection and the filter in force narrow it, lists the report.
    bool lets_in_sent(const DO_OC_Report_Header& report) const;

    /// Only with a count above 0 is the badge shown or hidden as asked.
    void Disable_Enable_Img_Ball(bool shown, int count);

    CONTROL(Label, txt_Ball, Control::hidden)

private:
    Routine apply(Tab tab, OC_Filters::Values values, Structure_Selection selection);

    Menu_Lists lists_;
    Tab tab_ = Tab::Master;
    int latest_ = 0;
};
