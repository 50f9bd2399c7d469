/*
 * Connects the filter bar's signals to the menu's lists. Opening fills the panel for the current
 * tab, accepting runs apply with the field values and the shared structure selection, and deleting
 * asks the menu to reload. The counter latest_ marks which request is current, so a slow read
 * cannot overwrite a newer state of the menu.
 */
#include "screens/operations/filters/gh_filter_oc.h"

#include "modules/documents/queries/filtered_documents.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/filtered_operations.h"
#include "screens/assets/filter/item_filter_manager.h"
#include "ui/scenes/navigation.h"

GH_Filter_OC::GH_Filter_OC() : Filter_Bar(_Prefab_Filter_Advanced) {
    connect(this, &Filter_Bar::opening, this, [this](Filter_Panel* panel) {
        if (auto* advanced = qobject_cast<GH_Advanced_Filters_Critical_Operations*>(panel))
            advanced->Init(tab_);
    });
    connect(this, &Filter_Bar::accepted, this, [this] {
        apply(tab_, GH_Advanced_Filters_Critical_Operations::values(fields()), Item_Filter_Manager::Filters);
    });
    connect(this, &Filter_Bar::deleted, this, [this] {
        ++latest_; // a list still being read is no longer wanted
        if (lists_.Reset_Filters_Data)
            lists_.Reset_Filters_Data();
    });
}

void GH_Filter_OC::btn_Return_OnClick() {
    Navigation::To_Previous_Scene();
}

void GH_Filter_OC::Disable_Enable_Img_Ball(bool shown, int count) {
    if (count <= 0)
        return;
    txt_Ball.set_text(QString::number(count));
    txt_Ball.set_visible(shown);
}

// Reads the whole sent list again on each call and looks for the report by its uid, so the answer
// follows the selection and filter of that moment. It is a costly check to repeat per row.
bool GH_Filter_OC::lets_in_sent(const DO_OC_Report_Header& report) const {
    const auto place = OC_Filtered_Lists::place_of(Item_Filter_Manager::Filters);
    const Report_Headers listed =
        in_force() ? OC_Filtered_Lists::sent(place, GH_Advanced_Filters_Critical_Operations::values(fields()))
                   : DAO_OC_Report_Header::Select_Report_Header_Finished_By_Deployment_Machine(place.machine_uid,
                                                                                               place.deployment_uid);
    return std::ranges::any_of(
        listed, [&](const DO_OC_Report_Header& row) { return row.report_header_uid == report.report_header_uid; });
}

// The arguments are taken by value because the routine can be suspended: references to the
// caller's temporaries would dangle, and a later change of the shared selection would alter a
// request already under way.
Routine GH_Filter_OC::apply(Tab tab, OC_Filters::Values values, Structure_Selection selection) {
    // Takes a number for this request. If it gets 5 and the tab changes during the read, latest_
    // becomes 6 and the result of 5 is dropped.
    const int number = ++latest_;
    switch (tab) {
    case Tab::Master: {
        const auto documents = co_await DAO_KEL::Get_Filtered_Documents(selection).GetResult();
        // Checked after the wait, since a tab change, a deletion or another accepted filter may
        // have come in between. The other two tabs read without waiting and need no such check.
        if (number == latest_ && lists_.Update_OC_Template_Header_List)
            lists_.Update_OC_Template_Header_List(OC_Filtered_Lists::master(documents, values));
        break;
    }
    case Tab::InProgress:
        if (lists_.Update_OC_Report_Header_List_In_Progress)
            lists_.Update_OC_Report_Header_List_In_Progress(
                OC_Filtered_Lists::in_progress(OC_Filtered_Lists::place_of(selection), values));
        break;
    case Tab::Sent:
        if (lists_.Update_OC_Report_Header_List_Sent)
            lists_.Update_OC_Report_Header_List_Sent(
                OC_Filtered_Lists::sent(OC_Filtered_Lists::place_of(selection), values));
        break;
    }
}
