#pragma once

#include "modules/assets/rows/do_mates.h"
#include "screens/operations/information/information_rules.h"
#include "ui/controls/button.h"
#include "ui/controls/input.h"
#include "ui/controls/label.h"
#include "ui/lists/slch2.h"
#include "ui/lists/slh2.h"
#include "ui/scenes/handler.h"

#include <functional>

/// The picker of the technician or the supervisor among the colleagues that the form offers, narrowed by code, group
/// and name together.
class GH_OC_Selector_Mates : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its form")

public:
    static constexpr const char* _Prefab_Mates = "00_Prefabs/pnl_Mates_OC";

    using OnSelectMates = std::function<void(const DO_Mates&)>;

    /// Opens it on the colleagues, in their order. A choice goes to the callback, which should be `owned` by the
    /// host, and closes the picker.
    static GH_OC_Selector_Mates* Open_Mates_Pop_Up(const std::vector<DO_Mates>& rows, OnSelectMates on_select,
                                                   bool isSupervisor);

    GH_OC_Selector_Mates();

    CONTROL(Input, if_Code)
    CONTROL(Input, if_Group)
    CONTROL(Input, if_User)
    CONTROL(SLH2, slh)
    CONTROL(Label, txt_Tech)
    CONTROL(Label, txt_Boss, Control::hidden)
    CONTROL(Button, btn_Close)

    void set_IsSupervisor(bool supervisor);

    void Selected_Mate(const DO_Mates& mate);
    Q_INVOKABLE void btn_Remove_All_Filter_Value();
    Q_INVOKABLE void Btn_Close_OnClick() { Destroy(); }

    /// What is shown, in order.
    std::vector<DO_Mates> shown() const;

private:
    void filter();

    std::vector<DO_Mates> lst_Mates_;
    OC_Information_Rules::Mate_Filter filters_;
    OnSelectMates on_select_;
};

/// A colleague: code, group and name; tapped, it is chosen.
class SLCH_Mates : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_Mates(GH_OC_Selector_Mates* picker) : picker_(picker) {}

    CONTROL(Button, btn_Select)
    CONTROL(Label, txt_Code)
    CONTROL(Label, txt_Group)
    CONTROL(Label, txt_User)

    void Set_Data(const std::shared_ptr<DO_Mates>& mate);
    Q_INVOKABLE void Btn_Select_OnClick();

private:
    GH_OC_Selector_Mates* picker_;
    std::shared_ptr<DO_Mates> mate_;
};
