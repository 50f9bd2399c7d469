#pragma once

#include "core/routine.h"
#include "core/singleton.h"
#include "db/mapping/row_view.h"

/// Two more ways of writing into "read.db": smoothly, a row a frame, and in blocks of many rows a statement.
class DB_Insert_Manager : public Singleton<DB_Insert_Manager> {
public:
    static constexpr int SQL_MAX_VAR_COUNT = 999;

    using On_Data_Updated = std::function<void(const Row_Description& type, const Row_List& rows)>;
    using Insert_Ended = std::function<void(int count)>;

    /// Replaces the one callback that hears of every finished smooth insert.
    static void Register(On_Data_Updated callback) { Instance().callback_ = std::move(callback); }

    /// The smooth insert. The first row is written inside the call, and `on_done` gets 1 after each. A row that fails
    /// ends it, with `on_failed` in place of the remaining callbacks.
    static Routine Direct_Insert(Row_List rows, Insert_Ended on_done = {}, std::function<void()> on_failed = {});
    static Routine Direct_Insert(std::shared_ptr<DO> row, Insert_Ended on_done = {},
                                 std::function<void()> on_failed = {});

    /// Writes rows of one class in blocks, on the caller's thread; DBManager::Insert has a worker do it. Gives their
    /// number, or 0 after a failure, which leaves the earlier blocks written.
    [[nodiscard]] static int Direct_Insert_Async_IList(const Row_List& rows);

private:
    Routine insert_smoothly(Row_List rows, Insert_Ended on_done, std::function<void()> on_failed);

    On_Data_Updated callback_;
};
