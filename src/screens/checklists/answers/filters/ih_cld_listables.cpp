/*
 * Runs the pick list of one filter. The caller supplies the options, and each option carries its
 * own functions to read and change the choice, so the list needs no knowledge of where choices are
 * kept. A tick or a clearing changes the choices first, then refreshes the cells, then tells the
 * caller through the callback.
 */
#include "screens/checklists/answers/filters/ih_cld_listables.h"

#include "core/words.h"
#include "screens/checklists/answers/answer_look.h"
#include "ui/dialogs/pop_up_handler.h"

void IH_CLD_Listables::Open_CLD_Ilistables(Row_Filter filter, Row_Filter_Options options,
                                           std::function<void()> on_change) {
    // Indexed by the value of Row_Filter, so the order must follow that enum: `zone` is 1 and
    // takes "txt_Zonas".
    static constexpr std::array titles{"txt_Agrupaciones", "txt_Zonas", "txt_Resolution_Priority",
                                       "txt_Filtro_Respuestas"};

    auto* pick_list = Pop_Up_Handler::open<IH_CLD_Listables>(path);
    pick_list->filter_ = filter;
    pick_list->options_ = std::move(options);
    pick_list->on_change_ = std::move(on_change);
    pick_list->txt_Listable.set_text(word(titles[std::size_t(filter)]));
    // Called by hand to fill the list for the first time; an empty search matches every option.
    pick_list->If_Filtro_OnValueChanged();
}

IH_CLD_Listables::IH_CLD_Listables() {
    slh.add_cell<SLCH_CLD_Filter_Option>("Checklists/FilterChoiceCell.qml", this);
    connect(&if_Filtro, &Input::text_changed, this, &IH_CLD_Listables::If_Filtro_OnValueChanged);
}

void IH_CLD_Listables::toggle(const Row_Filter_Option& option) {
    option.toggle();
    slh.Refresh();
    on_change_();
}

void IH_CLD_Listables::Delete_Filter_OnClick() {
    clear_choices(filter_);
    if_Filtro.set_text("");
    slh.Refresh();
    on_change_();
}

void IH_CLD_Listables::If_Filtro_OnValueChanged() {
    const auto has_search = [this](const QString& text) {
        return text.contains(if_Filtro.text(), Qt::CaseInsensitive);
    };
    // Works on a copy, so that options_ stays whole and a shorter search brings options back.
    Row_Filter_Options found = options_;
    std::erase_if(found, [&](const auto& option) { return !has_search(option.text) && !has_search(option.code); });
    slh.Add_NoRepaint(found);
}

void SLCH_CLD_Filter_Option::Set_Data(const std::shared_ptr<Row_Filter_Option>& option) {
    tgl_Answer_Value.set_text(option->text);
    tgl_Answer_Value.set_selected(option->is_chosen());
    tgl_Answer_Value.on_click([this, option] { pick_list_->toggle(*option); });
    txt_Item.set_text(option->text);
    txt_NumeroAgrupacion.set_text(option->code);
    txt_NumeroAgrupacion.set_visible(!option->code.isEmpty());
    txt_Porcentaje.set_text(QString::number(option->percentage.value_or(0)) + " %");
    txt_Porcentaje.set_visible(option->percentage.has_value());

    img_Filter.set_visible(option->status.has_value());
    if (option->status)
        show_dot(img_Filter, colour_of(*option->status));
    // This status has no colour of its own, so a symbol marks it.
    if (option->status == DO_CLD_Answer_Filter::Answer_Filter::Not_Validated)
        img_Filter.set_symbol("priority_high");
}
