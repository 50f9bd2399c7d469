#pragma once

#include "core/singleton.h"
#include "sync/download/data_sync.h"

/// Registry entry: the links between pending jobs and the rows that they were raised from, which travel with the
/// asset structure. Both fill one table.
struct Link_Downloads {
    Table_Download of_operations;
    Table_Download of_checklists;
};

/// Downloads the asset structure, with the server's limits, the pending-job links and the switches of the log.
class Data_Sync_KEL : public Singleton<Data_Sync_KEL>, public Data_Sync {
public:
    using On_Download_Element = std::function<void(float total_requests, float completed_requests)>;

    Data_Sync_KEL();

    Table_Downloads tables() override;

    /// Replaces the one callback that hears of every answer; make it with `owned`.
    static void Init_Download_Animation(On_Download_Element callback) { Instance().on_element_ = std::move(callback); }

    /// A block of the checklists' links alone, unless a block is running. It is no download of the structure, and
    /// leaves the mark, which the operations' links share, where it is.
    void Sync_Data_Only_Pending_Jobs(Callbacks callbacks);

private:
    void on_progress() override;

    On_Download_Element on_element_;
};
