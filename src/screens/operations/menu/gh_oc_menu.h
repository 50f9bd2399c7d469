#pragma once

#include "core/app_config.h"
#include "core/routine.h"
#include "modules/operations/rows/view_rows.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/tab_toggle.h"
#include "ui/lists/slh2.h"
#include "ui/scenes/handler.h"

/// The lists of the critical-operation menu, a tab at a time: the templates from which a report is begun, the reports
/// in progress with the finished ones whose work order was refused, and the finished ones. Beside them the total, the
/// side menu with its badges, and the deletion of every finished report that the server wholly has.
///
/// A filter hands its rows to the three fills, which order them and keep to each tab's reports; it learns of a change
/// of tab from `tab_selected`, and is asked to open at once by `filter_wanted`.
class GH_OC_Menu : public Handler, public In_Scene<GH_OC_Menu> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of SH_OC_Menu")

public:
    using Tab = App_Config::Critical_Operations_Type;

    GH_OC_Menu();

    CONTROL(Tab_Toggle, txt_Masters)
    CONTROL(Tab_Toggle, txt_InProgress)
    CONTROL(Tab_Toggle, txt_Sent)
    CONTROL(SLH2, pnl_Scroll)
    CONTROL(Label, txt_Total_Rows)

    CONTROL(Button, btn_Menu)
    CONTROL(Label, txt_Ball_Pnl_Menu, Control::hidden) ///< on the side menu's button
    CONTROL(Panel, pnl_menu_Container, Control::hidden)
    CONTROL(Button, btn_Side_InProgress)
    CONTROL(Label, txt_Ball_Pnl_Container, Control::hidden) ///< inside the side menu
    CONTROL(Button, btn_PendingJob)
    CONTROL(Button, btn_Conflictos)
    CONTROL(Button, btn_Delete_All)

    Tab tab() const { return tab_; }

    /// Chooses the tab with which the scene opens, from where it was reached.
    void open_first_tab();
    /// Tells whether a filter is in force, which an empty list then says, and whether a finished report passes what
    /// narrows the sent tab, which a report acknowledged while it is open must pass to join it.
    void follow_filter(std::function<bool()> in_force,
                       std::function<bool(const DO_OC_Report_Header&)> sent_passes = {}) {
        filter_in_force_ = std::move(in_force);
        sent_passes_ = std::move(sent_passes);
    }

    Q_INVOKABLE void Btn_Masters_OnClick() { UpdateCriticalOperationsType(Tab::Master); }
    Q_INVOKABLE void Btn_InProgress_OnClick() { UpdateCriticalOperationsType(Tab::InProgress); }
    Q_INVOKABLE void Btn_Sent_OnClick() { UpdateCriticalOperationsType(Tab::Sent); }
    void UpdateCriticalOperationsType(Tab tab);

    /// Reads the open tab's rows again, for the wind farm and turbine of the structure selection.
    void Reset_Filters_Data();
    /// Whether the templates' documents are still being read.
    bool is_reloading() const { return reload_.is_running(); }

    // The fills. Each replaces the list and sets the total to the rows listed.

    /// In the order given.
    void Update_OC_Template_Header_List(const std::vector<DO_OC_Template_Header>& templates);
    /// Newest start first; those of equal start keep their order.
    void Update_OC_Report_Header_List_In_Progress(const std::vector<VDO_OC_Report_Header>& reports);
    /// The same, without those whose work order was refused, which belong to the other tab.
    void Update_OC_Report_Header_List_Sent(const Report_Headers& reports);

    /// Takes a report off the list.
    void Remove_OC_From_Scroll(const QString& report_header_uid);

    /// The reports that need the technician: those in progress and those whose work order was refused. Shown on the
    /// label when there are any; gives their number.
    int Verify_Img_Alert_In_Progress(Label& badge);

    Q_INVOKABLE void btn_Menu_OnClick();
    Q_INVOKABLE void Btn_Side_InProgress_OnClick();
    Q_INVOKABLE void Btn_PendingJob_OnClick();
    Q_INVOKABLE void Btn_Go_To_Conflictos();
    Q_INVOKABLE void Btn_Delete_All_OnClick();

    /// Tells that the templates have changed; accepting shows them.
    void On_OC_Download();

signals:
    void tab_selected(App_Config::Critical_Operations_Type tab);
    /// The scene opens on the templates, and the filter should open over them.
    void filter_wanted();
    /// The side menu has opened or closed, and `count` reports need the technician.
    void side_menu_toggled(bool shown, int count);

private:
    void Start() override;
    void follow_uploads();
    void show_rows(const std::vector<std::shared_ptr<IListable2>>& rows);
    void Update_Total_Rows_Text();
    void refresh_badges();
    void Accept_Delete_All_Report_Headers();
    /// A report that the server has acknowledged, as the sent tab shows it.
    void acknowledged(const QString& report_header_uid);
    void refresh_soon();
    Routine show_templates(int number);

    Tab tab_ = Tab::Master;
    std::function<bool()> filter_in_force_;
    std::function<bool(const DO_OC_Report_Header&)> sent_passes_;
    Routine reload_;
    int latest_reload_ = 0;
    bool refresh_due_ = false;
};
