#include "modules/checklists/download/data_sync_cld.h"

#include "core/app_config.h"
#include "core/rows/column_of.h"
#include "core/shared.h"
#include "modules/checklists/download/bookkeeping.h"
#include "modules/checklists/download/checklist_list.h"
#include "modules/checklists/download/checklist_requests.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_header.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/dao_cld_delete.h"
#include "modules/checklists/rows/do_ot.h"
#include "modules/checklists/rows/reference_files.h"
#include "modules/checklists/rows/signature_rows.h"
#include "modules/checklists/upload/checklist_colors_counter.h"
#include "net/users/sync_dates.h"
#include "sync/first_download/sh_animation_download.h"

namespace {

/// Whether a page, which is not empty, may have changed the open checklist.
template <class Row>
bool concerns(const std::vector<Row>& page, const DO_CLD_Answer_Header& open) {
    if constexpr (std::is_same_v<Row, DO_CLD_Answer_Row>)
        return std::ranges::count(page, open.Answer_header_uid, &Row::Answer_header_uid) > 0;
    return std::is_same_v<Row, DO_CLD_Answer_Row_Photo> || std::is_same_v<Row, DO_CLD_Dependency>;
}

/// A live header is left for the list to remove: gone before, it would leave the rest of its checklist behind.
void remove_withdrawn_headers(SQLiteConnection& db, const QStringList& uids) {
    db.Table<DO_CLD_Answer_Header>().Where("Enabled IS NOT '1' AND Answer_header_uid IN (?)", uids).Delete();
}

} // namespace

Data_Sync_CLD::Data_Sync_CLD() : Data_Sync("Data_Sync_CLD", BV_Module::CLD, App_Config::DB_CheckList) {}

template <class Row>
Table_Download Data_Sync_CLD::watched() {
    Download<Row> download = DAO_CLD::Request_Update<Row>();
    // The table also holds what came for a single checklist and what was written here. So until the last page is in,
    // its newest row says nothing of how far this download has got.
    download.mark = Mark::at_completion;
    download.after_page = [this](const std::vector<Row>& page, bool) {
        if (page.empty())
            return;
        if (std::is_same_v<Row, DO_CLD_Answer_Group>)
            Shared::groups_Child_Dictionary.clear();
        if (Shared::CLD_Answer_Header && concerns(page, *Shared::CLD_Answer_Header))
            open_checklist_changed_ = true;
    };
    return download;
}

Table_Downloads Data_Sync_CLD::tables() {
    listed_.clear();
    list_has_pages_ = false;
    open_checklist_changed_ = false;
    return {header_list(),
            watched<DO_CLD_Answer_Row>(),
            watched<DO_CLD_Answer_Row_Image>(),
            watched<DO_CLD_Answer_Row_Photo>(),
            watched<DO_CLD_Dependency>(),
            watched<DO_CLD_Answer_Group>(),
            watched<DO_CLD_Question_Row_Screen_Type>(),
            watched<DO_CLD_Question_Row_Classification>(),
            watched<DO_CLD_Answer_Row_Repository>(),
            watched<DO_CLD_Header_Signature_Relation>()};
}

Table_Download Data_Sync_CLD::header_list(bool is_second_reading) {
    auto download = DAO_CLD::Request_Update<DO_CLD_Answer_Header>();
    // Only the whole list says which checklists are gone, so nothing is written before its last page.
    download.mark = Mark::at_completion;
    download.store = [](SQLiteConnection&, Answer_Headers&) {};
    download.after_page = std::bind_front(&Data_Sync_CLD::on_header_page, this, is_second_reading);
    download.remove = remove_withdrawn_headers;
    return download;
}

void Data_Sync_CLD::on_header_page(bool is_second_reading, const Answer_Headers& page, bool ended) {
    // A header comes twice when it changes between two pages, or when a page is asked for again.
    const QStringList uids = column_of(page, &DO_CLD_Answer_Header::Answer_header_uid);
    std::erase_if(listed_, [&](const auto& header) { return uids.contains(header.Answer_header_uid); });
    listed_.insert(listed_.end(), page.begin(), page.end());
    if (!ended) {
        list_has_pages_ = true;
        return;
    }
    // Pages go by position, so a list that shrinks between two of them skips a checklist. Unsent work is not given up
    // on the word of one such reading.
    if (list_has_pages_ && !is_second_reading && leaves_out_unsent_work(listed_))
        return request_tables({header_list(true)});

    reconcile_checklists(listed_);
    Sincrhonization_OT_List();
    if (Sync_Dates::Get_QOD_Last_Sync() != Shared::date_reset) {
        // The device already has the Maximo data, so the first download need not wait for it.
        SH_Animation_Download::QOD_Active();
        emit list_downloaded();
        emit open_checklist_downloaded();
    }
}

void Data_Sync_CLD::Sincrhonization_OT_List() {
    request_tables({DAO_CLD::Request_Update<DO_OT>()});
}

std::function<void(SQLiteConnection&)> Data_Sync_CLD::closing_work() {
    return [](SQLiteConnection&) {
        DAO_CLD_Answer_Row::mark_rows_with_jobs();
        DAO_CLD_Answer_Row::refresh_all_states();
        Checklist_Bookkeeping::Update_Has_Dependencies();
        Checklist_Bookkeeping::Update_Checklist_Header_Signature_Realized();
        Checklist_Bookkeeping::Update_Checklist_Status();
    };
}

void Data_Sync_CLD::on_completed() {
    Remove_Checklist_Other_Users();
    // On this thread, where the user's contents are stored: what a full disk kept from going with its records.
    DAO_CLD_Delete::Try_Delete_Contents_Left();
    emit list_downloaded();
    if (open_checklist_changed_ || Shared::Master_Maximo_Downloaded)
        emit open_checklist_downloaded();
    Checklist_Colors_Counter::Instance().Sync_All_CLD_Colors(DAO_CLD_Answer_Header::Select_Answer_Header_Not_Pending());
}
