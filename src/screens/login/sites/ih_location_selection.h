/*
 * Declares the pop-up that lets the user pick machines from a tree of sites. Load_Locations_List
 * opens it and takes one callback for accepting and one for leaving. The cells report taps through
 * On_FoldUnfold and On_SelectDeselect, which work on the tree held here.
 */
#pragma once

#include "core/routine.h"
#include "modules/assets/sites/site_tree.h"
#include "ui/lists/slh2_qod2.h"

/// The pop-up in which the user chooses the machines to work on.
class IH_Location_Selection : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created with its template")

public:
    static constexpr char path[] = "Prefabs/pnl_Location_Selection";

    using On_Selected = std::function<void(Locations locations, bool change_Locations)>;
    using On_Exit = std::function<void()>;

    IH_Location_Selection();

    // Both callbacks must be set: they are called without a check, and calling an empty
    // std::function throws.
    static void Load_Locations_List(const Locations& locations, On_Selected select_func, On_Exit exit_func,
                                    bool previous_downloaded);

    CONTROL(SLH2_QOD2, slh2)
    CONTROL(Input, IF_Description)
    CONTROL(Button, Btn_Select_All) ///< selected while every machine is chosen
    CONTROL(Button, Btn_Accept)
    CONTROL(Button, Btn_Exit)
    CONTROL(Label, txt_children_selected)
    CONTROL(Label, txt_children_number)
    CONTROL(Panel, Pnl_Searching)
    CONTROL(Panel, Pnl_NoData_Filter, Control::hidden)
    CONTROL(Panel, pnl_Legend, Control::hidden) ///< explains the mark of what is on the device

    Q_INVOKABLE void Tgl_General_OnValueChanged();
    // Does not close the pop-up when nothing is chosen, nor before a changed choice has been
    // confirmed.
    Q_INVOKABLE void Btn_Accept_OnClick();
    Q_INVOKABLE void Btn_Close_OnClick();

    // For the cells.
    void On_FoldUnfold(VDO_Location_Element& element);
    void On_SelectDeselect(VDO_Location_Element& element);

private:
    // A routine outlives the call that starts it, so it takes its arguments by value. A reference
    // could dangle after the first co_await.
    Routine Set_Locations_List(Locations locations, bool previous_downloaded);
    Routine Description_Filter_Ended(QString text);
    void ask_which_machines(std::function<void()> filtered, std::function<void()> all);
    void Convert_Locations_And_Select(bool change_Locations);

    // Call it with false only once the list has its new lines, as it reads their number.
    void set_working(bool working);
    void Show_Locations();
    void Set_Toggle_General();
    void show_choice();

    // Empty until the first notice has passed, then replaced as a whole.
    Site_Tree tree_;
    On_Selected select_func_;
    On_Exit exit_func_;
};
