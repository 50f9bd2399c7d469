/*
 * Downloads a module's tables page by page and keeps a mark for each table, from which its next
 * download asks. An answer passes from `request` to `DAO_Response_OK` or
 * `DAO_Response_OK_Enabled`, is written by a `Page_Writer` job, and only then is counted by
 * `Verify_Completed_Status`; the answer that brings `completed` up to `size` closes the block. A
 * failed answer goes to the retry queue uncounted, which keeps the block open. Jobs run one after
 * another on a worker and touch only databases and `Table_State`, while `block_` and
 * `in_progress_` belong to the callbacks.
 */
#include "sync/download/data_sync.h"

#include "core/log.h"
#include "db/dao.h"
#include "db/mapping/table_mapping.h"
#include "net/queue/request_manager.h"
#include "sync/download/page_writer.h"
#include "sync/download/webrequest_master.h"

/// One table within one block. The flags are the writer's: only its jobs touch them once the requests are out.
struct Data_Sync::Table_State {
    Table_Download download;
    QString db;
    // False for a table requested outside a block or while one is closing: its rows are stored,
    // but neither size nor completion changes.
    bool counted;
    // Holds the mark back until the disabled rows have been dealt with.
    bool disabled_rows_due;
    bool has_stored_rows = false;

    void store(const Answer& page) {
        // A table with its own writer gets the current UTC time as its mark, and only when the
        // writer returns true. `has_stored_rows` stays false, so `remove` does not replace that
        // mark with one taken from the rows.
        if (download.write_object) {
            if (download.write_object(page))
                DAO::Set_Changed_At_By_Table_Name(table_name(*download.row),
                                                  Date_Time::now_utc().to_string("yyyy-MM-dd HH:mm:ss"));
            return;
        }
        SQLiteConnection& connection = database(db);
        connection.RunInTransaction([&] {
            if (!has_stored_rows)
                connection.CreateTable(*download.row);
            download.store(connection, page);
            // The marks are in the main file. From any other, the mark has to follow the commit.
            if (db == App_Config::DB_KEL)
                move_mark();
        });
        // Set only after the commit: if the first page is rolled back, its retry has to create the
        // table again.
        has_stored_rows = true;
        if (db != App_Config::DB_KEL)
            move_mark();
    }

    void remove(const std::vector<DO_Uid>& disabled) {
        QStringList uids;
        for (const DO_Uid& row : disabled)
            uids << row.uid;
        // If the removal reports false, `disabled_rows_due` stays set and the mark stays where it
        // is, so the next download asks for the same disabled rows again.
        if (download.remove)
            download.remove(database(db), uids);
        else if (!uids.isEmpty() && !DAO::Remove_Enabled_Elements(*download.row, download.field, uids, db))
            return;
        if (keeps_any(uids))
            return;
        // `move_mark` tests this flag, so it is cleared first. Pages stored while it was set left
        // the mark alone, and the call below catches up; if no page is stored yet, the first one
        // will move it.
        disabled_rows_due = false;
        if (has_stored_rows)
            move_mark();
    }

    /// Whether the device still holds any of the disabled rows, as a removal keeps a report's unsent work. Its mark
    /// stays below them, so that the next download names them again.
    bool keeps_any(const QStringList& uids) const {
        if (uids.isEmpty() || download.mark != Mark::each_page)
            return false;
        return database(db).Exists("SELECT 1 FROM " + quoted_name(table_name(*download.row)) + " WHERE " +
                                       quoted_name(download.field) + " IN (?)",
                                   uids);
    }

    /// Both passes ask from the same mark. Were it to move before the disabled rows are gone, a download cut in between
    /// would never hear of them again, nor of those that a removal kept.
    void move_mark() const {
        // With the mark at 10:00 and a page stored up to 12:00, the mark stays at 10:00 while
        // disabled rows are due. A download cut off there asks from 10:00 again.
        if (download.mark == Mark::each_page && !disabled_rows_due)
            Save_Changed_At(*download.row, db);
    }
};

Data_Sync::Data_Sync(QString name, BV_Module module, QString db)
    : name_(std::move(name)), module_(module), db_(std::move(db)), run_(std::make_unique<QObject>()) {
    // The connection hangs on `connections_`, not on `run_`, because `abandon` replaces `run_` and
    // would cut it the first time.
    QObject::connect(&Page_Writer::Instance(), &Page_Writer::abandoned, &connections_, [this] { abandon(); });
}

void Data_Sync::Sync_Data(Callbacks callbacks, bool first_Time) {
    // While a block runs, `tables()` is not asked; the empty list only leads to the message in
    // `start_block`.
    start_block(in_progress_ ? Table_Downloads() : tables(), std::move(callbacks), first_Time);
}

void Data_Sync::start_block(const Table_Downloads& tables, Callbacks callbacks, bool first_Time) {
    if (in_progress_)
        return Debug_Handler::Debug_Message_Show("SINCR-" + name_ + " in progress", Shared::modules::SINCR);
    in_progress_ = true;
    block_ = {.callbacks = std::move(callbacks), .first_Time = first_Time, .start_time = Date_Time::now_utc()};
    try {
        request_tables(tables);
    } catch (...) {
        abandon();
        throw;
    }
    // Without tables no answer will come to close the block, so it is closed here.
    if (tables.empty())
        close_block();
}

void Data_Sync::request_tables(const Table_Downloads& tables) {
    // While a block is being closed its count is final.
    const bool counted = in_progress_ && (block_.size == 0 || block_.completed < block_.size);
    std::vector<Table_Ptr> with_disabled_rows;
    for (const Table_Download& download : tables) {
        // Three tables, two of them with a `field`, make a block of five requests, or of three on
        // a first download.
        const bool asks_for_disabled = counted && !block_.first_Time && !download.field.isEmpty();
        const auto table = std::make_shared<Table_State>(Table_State{download, db_, counted, asks_for_disabled});
        if (asks_for_disabled)
            with_disabled_rows.push_back(table);
        if (counted && download.mark == Mark::at_completion)
            block_.marks_at_completion.insert(download.row);
        request(table, true);
    }
    for (const Table_Ptr& table : with_disabled_rows)
        request(table, false);
}

void Data_Sync::request(const Table_Ptr& table, bool enabled) {
    const auto request = std::make_shared<WebRequest_Master>(table->download, enabled);
    request->On_OK = owned(run_.get(), [=, this](const Request_Ptr& answered, const Answer& answer, bool ended) {
        if (enabled)
            DAO_Response_OK(table, answered, answer, ended);
        else
            DAO_Response_OK_Enabled(table, answered, answer);
    });
    request->on_failure(run_.get(), [this](const Error_Package& error, const Request_Ptr& failed) {
        DAO_Response_ERROR(error.error.message, failed);
    });
    if (table->counted)
        ++block_.size;
    Request_Manager::Instance().Create_Request(request);
}

void Data_Sync::DAO_Response_OK(const Table_Ptr& table, const Request_Ptr& request, const Answer& page, bool ended) {
    // `after_page` runs before the answer is counted, so tables that it requests still join the
    // block. With size 1 and completed 0, two more tables make the size 3, and this answer then
    // brings completed to 1 instead of closing the block. If it throws, the whole page is asked
    // for again.
    const auto stored = [=, this] {
        try {
            table->download.after_page(page, ended);
        } catch (const std::exception& error) {
            return DAO_Response_ERROR(error.what(), request);
        }
        retries_.note_success();
        // The callbacks called while counting may abandon the block. `run` is then null, and no
        // further page is requested for it.
        const QPointer<QObject> run = run_.get();
        if (table->counted) {
            // The next page is added before this one is counted. At size 1, a first page that is
            // not the last gives size 2 and completed 1; otherwise the block would close with
            // pages outstanding.
            block_.size += ended ? 0 : 1;
            Verify_Completed_Status(*request);
        }
        if (run && !ended) {
            request->Request_Next_Page();
            Request_Manager::Instance().Create_Request(request);
        }
    };
    write(request, [table, page] { table->store(page); }, stored);
}

void Data_Sync::DAO_Response_OK_Enabled(const Table_Ptr& table, const Request_Ptr& request, const Answer& uids) {
    // No test of `counted` is needed: disabled rows are requested only for counted tables.
    write(
        request, [table, uids] { table->remove(*uids.as<std::vector<DO_Uid>>()); },
        [this, request] { Verify_Completed_Status(*request); });
}

void Data_Sync::write(const Request_Ptr& request, std::function<void()> work, std::function<void()> then) {
    const auto done = [this, request, then = std::move(then)](const QString& error) {
        if (error.isNull())
            then();
        else
            DAO_Response_ERROR(error, request);
    };
    Page_Writer::Instance().add(std::move(work), owned(run_.get(), done));
}

void Data_Sync::DAO_Response_ERROR(const QString& error, const Request_Ptr& request) {
    Debug_Handler::Debug_Message_Show("SINCR-" + request->Return_Type.name, Shared::modules::SINCR);
    // The same request object is sent again, so a later page is repeated by itself and the
    // download does not start over.
    retries_.add(request->Return_Type.name, [request] {
        request->Reset_Start_Time();
        Request_Manager::Instance().Create_Request(request);
    });
    if (const auto tell = block_.callbacks.action_ERROR)
        tell(error, *request);
}

void Data_Sync::Verify_Completed_Status(const WebRequest& request) {
    block_.items += request.Items;
    block_.bytes += request.Bytes;
    if (++block_.completed == block_.size)
        close_block();
    // The callback is copied because it may abandon the block, which clears `block_`. The closing
    // job was only queued, so this answer is reported before the block's completion.
    if (const auto tell = block_.callbacks.action_OK)
        tell(request, module_);
    on_progress();
}

void Data_Sync::close_block() {
    // The job takes copies, since it runs on the worker. If a mark fails after `own_work` has
    // committed, the retry runs both again, so closing work must bear being repeated.
    const auto work = [db = db_, own_work = closing_work(), marks = block_.marks_at_completion] {
        if (own_work)
            database(db).RunInTransaction([&] { own_work(database(db)); });
        for (const Row_Description* row : marks)
            Save_Changed_At(*row, db);
    };
    const auto done = [this](const QString& error) {
        if (!error.isNull())
            return retries_.add(name_, [this] { close_block(); });
        // Cleared before the reports, so that `action_COMPLETE` or `on_completed` can start the
        // next block.
        in_progress_ = false;
        if (const auto tell = block_.callbacks.action_COMPLETE)
            tell(Date_Time::now_utc() - block_.start_time, block_.items, block_.bytes, module_);
        on_completed();
    };
    Page_Writer::Instance().add(work, owned(run_.get(), done));
}

void Data_Sync::abandon() {
    // Callbacks under way die with the old object, so no late answer reaches the cleared block.
    // Marks already saved remain, and the next download goes on from them.
    run_ = std::make_unique<QObject>();
    retries_.clear();
    block_ = {};
    in_progress_ = false;
}

void Data_Sync::Save_Changed_At(const Row_Description& row, const QString& db) {
    const QString table = table_name(row);
    // MAX gives NULL for an empty table, which is why a null mark is replaced below.
    QString mark = database(db).Scalar<QString>("SELECT MAX(changed_at) FROM " + table);
    if (mark.isNull())
        mark = DAO::never_synchronised;
    DAO::Set_Changed_At_By_Table_Name(table, mark);
}
