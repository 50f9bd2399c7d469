/*
 * Fills the headings of the list. A title also shows its answer counts by colour and passes taps
 * to the panel, which does the folding; the symbol follows IsOpen when Set_Data() runs again.
 */
#include "screens/checklists/answers/cells/slch_cld_title.h"

#include "screens/checklists/answers/list/gh_filter_campos.h"

void SLCH_CLD_Title::Set_Data(const std::shared_ptr<DO_CLD_Title>& title) {
    txt_Mprev_Code.set_text(title->Mprev_code);
    txt_Title.set_text(title->Question_description);
    img_Desplegar.set_symbol(title->IsOpen ? "remove" : "add");
    btn_Desplegar.set_text(title->Question_description);
    btn_Desplegar.on_click([this, title] { panel_->toggle_fold(*title); });

    // The order must match that of the counts in title_Colour_List, since both are read by the
    // same index.
    const std::array<Label*, 6> labels{&txt_Green, &txt_Red, &txt_Blue, &txt_Yellow, &txt_Grey, &txt_White};
    const std::array<int, 6> counts = Shared::title_Colour_List.value(title->Answer_group_uid);
    for (std::size_t each = 0; each < labels.size(); ++each) {
        labels[each]->set_text(QString::number(counts[each]));
        labels[each]->set_enabled(counts[each] != 0);
    }
}

void SLCH_CLD_SubTitle::Set_Data(const std::shared_ptr<DO_CLD_SubTitle>& subtitle) {
    txt_Mprev_Code.set_text(subtitle->Mprev_code);
    txt_SubTitle.set_text(subtitle->Question_description);
}
