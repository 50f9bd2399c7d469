/*
 * Fills one row of the checklist menu and passes its taps on to Menu_Actions. Set_Data() stores
 * the header, looks up whether answer rows exist for it and sets the labels; show_progress() then
 * derives from both which of the row's controls are visible. The click handlers use the stored
 * header, so Set_Data() has to come first.
 */
#include "screens/checklists/menu/slch_cld_answer_header.h"

#include "core/dates.h"
#include "core/shared.h"
#include "core/words.h"
#include "modules/assets/queries/dao_listable.h"
#include "modules/checklists/download/data_sync_one_cld.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "screens/checklists/menu/menu_actions.h"
#include "ui/theme/theme.h"

void SLCH_CLD_Answer_Header::Set_Data(const std::shared_ptr<DO_CLD_Answer_Header>& header) {
    data_ = header;
    // Counted once per Set_Data(). After a download the row needs another Set_Data() before it can
    // be opened.
    has_rows_ = DAO_CLD_Answer_Row::Count_Answer_Rows_By_Header_Uid(header->Answer_header_uid) > 0;

    // A date that cannot be read gives an empty result; the label is then blanked and hidden.
    const auto target = Date_Tools::SQL_String_To_DateTime(header->Target_date);
    // Day first in every language, unlike the dates of the filter.
    txt_CheckList_Date.set_text(target ? target->to_local().to_string(Shared::Date_Format_ES) : QString());
    txt_CheckList_Date.set_visible(target.has_value());
    txt_Id.set_text(header->Answer_header_id);
    txt_CheckList_Name.set_text(header->Checklist_type_name + " - " + header->Checklist_type_description);
    txt_CheckList_Version.set_text(word("txt_Version") + header->Checklist_type_version);
    txt_CheckList_Machine.set_text(DAO_Listable::name_of(Structure_Level::machine, header->Machine_id));
    txt_CheckList_Park.set_text(DAO_Listable::name_of(Structure_Level::deployment, header->Deployment_id));
    show_progress();
}

// One of four controls is visible at a time: close when complete, delete when the percentage is
// known but not complete, the downloading panel while a download runs, and synchronization
// otherwise. With rows and "40" the row offers delete; without rows it shows "0 %" and offers the
// download. With rows but "-1" or an empty percentage the label is blank and the download is
// offered again.
void SLCH_CLD_Answer_Header::show_progress() {
    const QString percentage = has_rows_ ? data_->Percentage : "0";
    const bool known = !percentage.isEmpty() && percentage != "-1";
    const bool can_end = has_rows_ && known;
    const bool complete = can_end && data_->is_complete();
    const bool downloading = Data_Sync_One_CLD::Instance().is_downloading(data_->Answer_header_uid);

    txt_Checklist_Percentage.set_text(known ? percentage + " %" : QString());
    sld_Percentage.set_value(QString(percentage).replace(',', '.').toDouble() / 100);
    sld_Percentage.set_colour(complete ? Theme::success : Theme::band);
    btn_Close_CheckList.set_visible(complete);
    btn_Delete_CheckList.set_visible(can_end && !complete);
    btn_Synchronization.set_visible(!can_end && !downloading);
    pnl_Downloading.set_visible(!can_end && downloading);
}

void SLCH_CLD_Answer_Header::Btn_Cell_OnClick() {
    // Without answer rows there is nothing to open, so the tap is ignored.
    if (has_rows_)
        Menu_Actions::open(*menu_, data_);
}

void SLCH_CLD_Answer_Header::btn_CLD_Elements_Synchronization_OnClick() {
    Menu_Actions::CLD_Elements_Synchronization(*menu_, data_);
}

void SLCH_CLD_Answer_Header::btn_CloseCheckList_OnClick() {
    Menu_Actions::close(*menu_, data_);
}

void SLCH_CLD_Answer_Header::btn_DeleteCheckList_OnClick() {
    Menu_Actions::suspend(*menu_, data_);
}
