#pragma once

#include "ui/lists/options/option_rows.h"
#include "ui/lists/slh2.h"

/// A pop-up that lists options and answers with the chosen one.
class GH_DropDown_Selection : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by DropDown_OnClick")

public:
    using OnItemSelected = std::function<void(const DO_DropDown_Item&)>;

    static constexpr const char* path = "00_Prefabs/DropDown/pnl_DropDown_Selection";

    /// The remove button answers with an option whose uid and value are empty; closing, not at all.
    static GH_DropDown_Selection* DropDown_OnClick(const std::vector<DO_DropDown_Item>& items,
                                                   OnItemSelected onItemSelected, const QString& title = {});

    GH_DropDown_Selection();

    CONTROL(Label, txt_Title)
    CONTROL(SLH2, pnl_Scroll_Selection)

    void Item_Selected(const DO_DropDown_Item& item);
    Q_INVOKABLE void Btn_Remove_DropDown_Item() { Item_Selected({"", ""}); }

private:
    OnItemSelected on_item_selected_;
};
