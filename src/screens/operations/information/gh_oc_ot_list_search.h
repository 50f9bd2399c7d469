#pragma once

#include "modules/checklists/rows/do_ot.h"
#include "screens/operations/information/information_rules.h"
#include "ui/controls/button.h"
#include "ui/controls/input.h"
#include "ui/controls/label.h"
#include "ui/lists/slch2.h"
#include "ui/lists/slh2.h"
#include "ui/scenes/handler.h"

#include <functional>

/// The open work orders of a turbine, as Maximo found them, narrowed by number and description.
class GH_OC_OT_List_Search : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its host")

public:
    static constexpr const char* _Prefab_OT_List_Search = "00_Prefabs/pnl_OT_Search_OC";

    using OT_Selected = std::function<void(const DO_OT_Search&)>;

    /// Opens it on the work orders found. A choice goes to the callback, which should be `owned` by the host, and
    /// closes the list; closing it answers nothing.
    static GH_OC_OT_List_Search* Open(const std::vector<DO_OT_Search>& rows, OT_Selected on_select);

    GH_OC_OT_List_Search();

    CONTROL(Input, if_Workorder_Code)
    CONTROL(Input, if_Description)
    CONTROL(SLH2, slh_OT_List)
    CONTROL(Button, btn_Close)

    void Init(OT_Selected on_select, const std::vector<DO_OT_Search>& rows);
    void Selected_OT(const DO_OT_Search& order);
    Q_INVOKABLE void btn_Remove_All_Filter_Value();
    Q_INVOKABLE void Btn_Close_OnClick() { Destroy(); }

    std::vector<DO_OT_Search> shown() const;

private:
    void filter();

    std::vector<DO_OT_Search> _Lst_OT;
    OC_Information_Rules::Work_Order_Filter filters_;
    OT_Selected _ot_Selected;
};

/// A work order: its number and what it is for; tapped, it is chosen.
class SLCH_OC_OT_Search : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_OC_OT_Search(GH_OC_OT_List_Search* list) : list_(list) {}

    CONTROL(Button, btn_Select)
    CONTROL(Label, txt_Num_OT)
    CONTROL(Label, txt_Description)

    void Set_Data(const std::shared_ptr<DO_OT_Search>& order);
    Q_INVOKABLE void Btn_Select_OnClick();

private:
    GH_OC_OT_List_Search* list_;
    std::shared_ptr<DO_OT_Search> order_;
};
