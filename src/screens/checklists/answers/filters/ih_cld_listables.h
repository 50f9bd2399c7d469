/*
 * Declares the pick list of a filter and the cell that shows one option. Open_CLD_Ilistables hands
 * over the filter, its options and a callback; the cell sends its taps back to the list through
 * `toggle`.
 */
#pragma once

#include "screens/checklists/answers/filters/row_filters.h"
#include "ui/controls.h"
#include "ui/lists/slch2.h"
#include "ui/lists/slh2.h"

/// The pick list of one filter. Each tick takes effect at once.
class IH_CLD_Listables : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened as a pop-up")

public:
    static constexpr const char* path = "00_Prefabs/CheckList/pnl_Listables";

    static void Open_CLD_Ilistables(Row_Filter filter, Row_Filter_Options options, std::function<void()> on_change);

    IH_CLD_Listables();

    CONTROL(Label, txt_Listable)
    CONTROL(Input, if_Filtro)
    CONTROL(SLH2, slh)
    CONTROL(Button, btn_Delete_Filter)

    void toggle(const Row_Filter_Option& option);
    Q_INVOKABLE void Delete_Filter_OnClick();

private:
    void If_Filtro_OnValueChanged();

    Row_Filter filter_ = Row_Filter::group;
    // The full set as it was handed over; the search only narrows what is displayed.
    Row_Filter_Options options_;
    // Called without a test for empty after each tick and each clearing, so the opener must pass a
    // real function.
    std::function<void()> on_change_;
};

/// A title, a zone, a priority or a status in that list.
class SLCH_CLD_Filter_Option : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    explicit SLCH_CLD_Filter_Option(IH_CLD_Listables* pick_list) : pick_list_(pick_list) {}

    CONTROL(Button, tgl_Answer_Value)
    CONTROL(Label, txt_NumeroAgrupacion)
    CONTROL(Label, txt_Item)
    CONTROL(Label, txt_Porcentaje)
    CONTROL(Picture, img_Filter)

    void Set_Data(const std::shared_ptr<Row_Filter_Option>& option);

private:
    IH_CLD_Listables* pick_list_;
};
