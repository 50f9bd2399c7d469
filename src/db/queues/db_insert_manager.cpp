/*
 * Writes rows into the file Shared::READ_DB_NAME, either from a routine that pauses for a frame
 * after each row, or in blocks that share one statement. The routine reports through callbacks,
 * the block insert through its return value.
 */
#include "db/queues/db_insert_manager.h"

#include "core/log.h"
#include "core/shared.h"
#include "db/db_access.h"

Routine DB_Insert_Manager::Direct_Insert(Row_List rows, Insert_Ended on_done, std::function<void()> on_failed) {
    return Instance().insert_smoothly(std::move(rows), std::move(on_done), std::move(on_failed));
}

Routine DB_Insert_Manager::Direct_Insert(std::shared_ptr<DO> row, Insert_Ended on_done,
                                         std::function<void()> on_failed) {
    return Direct_Insert(Row_List{std::move(row)}, std::move(on_done), std::move(on_failed));
}

// The parameters are taken by value because the routine runs on after its caller has returned.
Routine DB_Insert_Manager::insert_smoothly(Row_List rows, Insert_Ended on_done, std::function<void()> on_failed) {
    for (const auto& row : rows) {
        try {
            database(Shared::READ_DB_NAME).InsertOrReplace(row);
        } catch (const SQLite_Error&) {
            if (on_failed)
                on_failed();
            co_return;
        }
        co_await next_frame();
        if (on_done)
            on_done(1);
    }
    co_await next_frame();
    // A copy is called, so the callback may register another one while it runs. It is told the
    // class of the first row only.
    if (const On_Data_Updated callback = callback_; callback && !rows.empty())
        callback(rows.front()->described().description, rows);
}

int DB_Insert_Manager::Direct_Insert_Async_IList(const Row_List& rows) try {
    if (rows.empty())
        return 0;
    const Rows_View all(rows);
    // With 20 columns a block holds 999 / 20 = 49 rows, so 100 rows go out as 49, 49 and 2. A
    // class needs between 1 and 999 columns here.
    const size_t per_block = SQL_MAX_VAR_COUNT / SQLiteConnection::Get_Column_Count(all.front().description);
    for (size_t first = 0; first < all.size(); first += per_block) {
        const auto block = std::span(all).subspan(first, std::min(per_block, all.size() - first));
        database(Shared::READ_DB_NAME).InsertOrReplaceAllQuery(block);
    }
    return static_cast<int>(rows.size());
} catch (const std::exception& error) {
    report_error(QString("DB_Insert_Manager Exception ") + error.what());
    return 0;
}
