#include "modules/checklists/download/data_sync_one_cld.h"

#include "core/app_config.h"
#include "modules/checklists/download/bookkeeping.h"
#include "modules/checklists/download/checklist_requests.h"
#include "modules/checklists/open_checklist.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/rows/reference_files.h"

Data_Sync_One_CLD::Data_Sync_One_CLD() : Data_Sync("Data_Sync_CLD", BV_Module::CLD, App_Config::DB_CheckList) {}

void Data_Sync_One_CLD::Sync_Data(const QString& header_Uid, Callbacks callbacks) {
    if (!Sync_Block_In_Progress()) {
        header_uid_ = header_Uid;
        rows_.clear();
    }
    Data_Sync::Sync_Data(std::move(callbacks), true);
}

Table_Downloads Data_Sync_One_CLD::tables() {
    // A checklist that has any row counts as downloaded, and is not asked for again. So its rows are written last, and
    // all together: a download that is cut must not leave a part of the questions to pass for the whole.
    auto rows = DAO_CLD::Request_Update<DO_CLD_Answer_Row>(header_uid_);
    rows.store = [](SQLiteConnection&, Answer_Rows&) {};
    rows.after_page = [this](const Answer_Rows& page, bool) { rows_.insert(rows_.end(), page.begin(), page.end()); };
    return {rows, DAO_CLD::Request_Update<DO_CLD_Answer_Row_Image>(header_uid_),
            DAO_CLD::Request_Update<DO_CLD_Answer_Row_Photo>(header_uid_),
            DAO_CLD::Request_Update<DO_CLD_Answer_Group>(header_uid_),
            DAO_CLD::Request_Update<DO_CLD_Answer_Row_Repository>(header_uid_)};
}

std::function<void(SQLiteConnection&)> Data_Sync_One_CLD::closing_work() {
    return [rows = rows_](SQLiteConnection&) {
        Answer_Rows stored = rows;
        DAO_CLD_Answer_Row::store_downloaded(stored);
        Checklist_Bookkeeping::Update_Has_Dependencies();
        Checklist_Bookkeeping::Update_Checklist_Status();
    };
}

void Data_Sync_One_CLD::on_completed() {
    rows_ = {};
    Shared::groups_Child_Dictionary.remove(header_uid_);
    emit downloaded();
}
