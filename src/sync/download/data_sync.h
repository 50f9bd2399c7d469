#pragma once

#include "net/queue/web_request.h"
#include "sync/download/bv_module.h"
#include "sync/download/retry_queue.h"
#include "sync/download/table_download.h"

/// The base of a module's downloader, which is a service that lists its tables:
///
///     class Data_Sync_Alarm : public Singleton<Data_Sync_Alarm>, public Data_Sync {
///     public:
///         Data_Sync_Alarm() : Data_Sync("Data_Sync_Alarm", BV_Module::ALM, App_Config::DB_KEL) {}
///         Table_Downloads tables() override;
///     };
///
/// A *block* asks for the rows of each table that have changed since its mark and, except on a first download, for
/// those that have been disabled. An answer counts once it is written; one that fails, on the way or on the disk, is
/// asked for again without limit. So a block that has completed has everything. The return to the login and the resets
/// abandon it.
class Data_Sync {
public:
    using Sync_Complete = std::function<void(std::chrono::milliseconds elapsed, int items, qint64 bytes, BV_Module)>;
    using Sync_Result_OK = std::function<void(const WebRequest& request, BV_Module)>;
    using Sync_Result_Error = std::function<void(const QString& error, const WebRequest& request)>;

    /// Each may be left out.
    struct Callbacks {
        Sync_Complete action_COMPLETE;
        Sync_Result_OK action_OK;
        Sync_Result_Error action_ERROR;
    };

    /// Asked at the start of every `Sync_Data`. Further tables may be requested from an `after_page`.
    virtual Table_Downloads tables() = 0;

    /// Starts a block of all the module's tables, unless a block is running.
    void Sync_Data(Callbacks callbacks, bool first_Time);

    bool Sync_Block_In_Progress() const { return in_progress_; }
    /// The answers expected so far: it grows with every full page.
    int Sync_Block_Size() const { return block_.size; }
    int Requests_Completed() const { return block_.completed; }

    /// Sets the table's mark to its newest `changed_at`; an empty table is then downloaded whole. From any thread.
    static void Save_Changed_At(const Row_Description& row, const QString& db);

protected:
    Data_Sync(QString name, BV_Module module, QString db);
    virtual ~Data_Sync() = default;

    /// What is to be written once every answer is in, before the block is reported complete. The function runs on a
    /// worker thread, in one transaction, so it captures by value and touches nothing but databases.
    virtual std::function<void(SQLiteConnection&)> closing_work() { return {}; }
    /// After an answer has been counted.
    virtual void on_progress() {}
    /// After the block's completion has been reported.
    virtual void on_completed() {}

    /// Starts a block of just these tables, unless a block is running.
    void start_block(const Table_Downloads& tables, Callbacks callbacks, bool first_Time);
    /// Adds tables to the running block. Outside a block their rows are fetched and stored, and nothing is counted.
    void request_tables(const Table_Downloads& tables);

private:
    struct Table_State;
    using Table_Ptr = std::shared_ptr<Table_State>;

    struct Block {
        Callbacks callbacks;
        bool first_Time = true;
        Date_Time start_time;
        int size = 0;
        int completed = 0;
        int items = 0;
        qint64 bytes = 0;
        std::set<const Row_Description*> marks_at_completion;
    };

    void request(const Table_Ptr& table, bool enabled);
    void DAO_Response_OK(const Table_Ptr& table, const Request_Ptr& request, const Answer& page, bool ended);
    void DAO_Response_OK_Enabled(const Table_Ptr& table, const Request_Ptr& request, const Answer& uids);
    void DAO_Response_ERROR(const QString& error, const Request_Ptr& request);
    void write(const Request_Ptr& request, std::function<void()> work, std::function<void()> then);
    void Verify_Completed_Status(const WebRequest& request);
    void close_block();
    void abandon();

    QString name_;
    BV_Module module_;
    QString db_;
    bool in_progress_ = false;
    Block block_;
    Retry_Queue retries_;
    /// Owns every callback that is on its way, so that replacing it drops the late answers.
    std::unique_ptr<QObject> run_;
    QObject connections_;
};
