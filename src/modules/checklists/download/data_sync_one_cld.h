#pragma once

#include "core/singleton.h"
#include "modules/checklists/rows/do_cld_answer_row.h"
#include "sync/download/data_sync.h"

/// Downloads, on demand, the rows, groups, pictures and documents of a checklist that was listed without them.
class Data_Sync_One_CLD : public Singleton<Data_Sync_One_CLD>, private Data_Sync {
    Q_OBJECT

public:
    Data_Sync_One_CLD();

    /// Starts a block for that checklist, unless one is running for any.
    void Sync_Data(const QString& header_Uid, Callbacks callbacks = {});
    using Data_Sync::Sync_Block_In_Progress;
    bool is_downloading(const QString& header_uid) const {
        return Sync_Block_In_Progress() && header_uid == header_uid_;
    }

signals:
    /// The checklist can be opened.
    void downloaded();

private:
    Table_Downloads tables() override;
    std::function<void(SQLiteConnection&)> closing_work() override;
    void on_completed() override;

    QString header_uid_;
    Answer_Rows rows_; ///< the pages so far
};
