#pragma once

#include "core/singleton.h"
#include "modules/checklists/rows/do_cld_answer_header.h"
#include "sync/download/data_sync.h"

/// Downloads the user's checklists: the whole list, what has changed in the tables under it, and the work orders.
class Data_Sync_CLD : public Singleton<Data_Sync_CLD>, public Data_Sync {
    Q_OBJECT

public:
    Data_Sync_CLD();

    Table_Downloads tables() override;

    /// Asks for the work orders of the stored checklists and critical operations; as part of the block, if one runs.
    void Sincrhonization_OT_List();

signals:
    /// A screen that lists the checklists should read them again.
    void list_downloaded();
    /// What a screen holds of the open checklist may no longer be what is stored.
    void open_checklist_downloaded();

private:
    Table_Download header_list(bool is_second_reading = false);
    template <class Row>
    Table_Download watched();

    void on_header_page(bool is_second_reading, const Answer_Headers& page, bool ended);
    std::function<void(SQLiteConnection&)> closing_work() override;
    void on_completed() override;

    Answer_Headers listed_; ///< the pages so far
    bool list_has_pages_ = false;
    bool open_checklist_changed_ = false;
};
