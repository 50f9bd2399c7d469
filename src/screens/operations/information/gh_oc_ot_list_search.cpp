/*
 * Shows the work orders found and narrows them as the user types. The full set stays in `_Lst_OT`,
 * and each edit rebuilds the visible list from it, so loosening a filter brings rows back. A
 * tapped cell hands its order to the list, which closes and passes it to the host.
 */
#include "screens/operations/information/gh_oc_ot_list_search.h"

#include "ui/dialogs/pop_up_handler.h"

GH_OC_OT_List_Search* GH_OC_OT_List_Search::Open(const std::vector<DO_OT_Search>& rows, OT_Selected on_select) {
    auto* list = Pop_Up_Handler::open<GH_OC_OT_List_Search>(_Prefab_OT_List_Search);
    if (list)
        list->Init(std::move(on_select), rows);
    return list;
}

GH_OC_OT_List_Search::GH_OC_OT_List_Search() {
    slh_OT_List.add_cell<SLCH_OC_OT_Search>("Operations/WorkOrderCell.qml", this);
    connect(&if_Workorder_Code, &Input::edited, this, [this](const QString& typed) {
        filters_.code = typed.trimmed();
        filter();
    });
    connect(&if_Description, &Input::edited, this, [this](const QString& typed) {
        filters_.description = typed.trimmed();
        filter();
    });
}

void GH_OC_OT_List_Search::Init(OT_Selected on_select, const std::vector<DO_OT_Search>& rows) {
    _ot_Selected = std::move(on_select);
    _Lst_OT = rows;
    // Clearing the filters also fills the list, so this must come after the rows are stored.
    btn_Remove_All_Filter_Value();
}

void GH_OC_OT_List_Search::Selected_OT(const DO_OT_Search& order) {
    // The callback is moved to a local and the member emptied before the list is destroyed, so a
    // second tap answers nothing.
    const OT_Selected answer = _ot_Selected;
    _ot_Selected = {};
    Destroy();
    if (answer)
        answer(order);
}

void GH_OC_OT_List_Search::btn_Remove_All_Filter_Value() {
    // The filter values are reset apart from the fields, since they otherwise change only when the
    // user edits one.
    filters_ = {};
    if_Workorder_Code.set_text("");
    if_Description.set_text("");
    filter();
}

std::vector<DO_OT_Search> GH_OC_OT_List_Search::shown() const {
    std::vector<DO_OT_Search> rows;
    for (const auto& order : slh_OT_List.Get_Data<DO_OT_Search>())
        rows.push_back(*order);
    return rows;
}

void GH_OC_OT_List_Search::filter() {
    std::vector<std::shared_ptr<DO_OT_Search>> rows;
    for (const DO_OT_Search& order : _Lst_OT)
        if (OC_Information_Rules::matches(order, filters_))
            rows.push_back(std::make_shared<DO_OT_Search>(order));
    slh_OT_List.Clear();
    slh_OT_List.Add(rows);
}

void SLCH_OC_OT_Search::Set_Data(const std::shared_ptr<DO_OT_Search>& order) {
    order_ = order;
    txt_Num_OT.set_text(order->WORKORDER_CODE);
    txt_Description.set_text(order->DESCRIPTION);
}

void SLCH_OC_OT_Search::Btn_Select_OnClick() {
    if (order_ && list_)
        list_->Selected_OT(*order_);
}
