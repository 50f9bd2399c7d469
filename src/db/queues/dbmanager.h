#pragma once

#include "core/singleton.h"
#include "db/db_access.h"
#include "db/queues/dbrequest.h"

/// The second way into the files, for searches and filters: work is queued, run on a worker from the next frame on, and
/// its result handed back on the main thread. Waiting reads go before waiting writes, and the two never overlap.
class DBManager : public Singleton<DBManager> {
public:
    /// T is a row, a shared_ptr to one, or a single value; Cell_Rules::bridge says how cells are read.
    template <class T>
    DBRequest<std::vector<T>> AndroidQuery(const QString& query, const QString& db, const auto&... args) {
        return queue<std::vector<T>>(reads_, [query, db, arguments = sql_arguments(args...)] {
            std::vector<T> rows;
            MakeAndroidQuery(query, db, arguments, Result_Target(rows));
            return rows;
        });
    }

    DBRequest<std::vector<QString>> AndroidQueryString(const QString& query, const QString& db, const auto&... args) {
        return AndroidQuery<QString>(query, db, args...);
    }

    /// Writes rows of one class into "read.db". The result is their number, or 0 after a failure.
    [[nodiscard]] DBRequest<int> Insert(Row_List rows);

    /// Writes into "read.db" at once, in one transaction, on the caller's thread.
    static int Insert_Thread_DB(const Row_List& rows);

    /// Opens the two Maximo files.
    static void Init();

private:
    struct Job {
        std::shared_ptr<DBRequest_Signal> signal;
        std::function<void()> work;
    };
    using Bag = std::vector<Job>;

    template <class T>
    DBRequest<T> queue(Bag& bag, std::function<T()> work) {
        DBRequest<T> request;
        add(bag, {request.signal_, [work = std::move(work), result = request.result_] { *result = work(); }});
        return request;
    }

    void add(Bag& bag, Job job);
    Routine run_bags();
    static void MakeAndroidQuery(const QString& query, const QString& db, const Sql_Arguments& arguments,
                                 Result_Target rows);

    Bag reads_;
    Bag writes_;
    Routine running_;
};
