#pragma once

#include "core/routine.h"
#include "db/sqliteconnection.h"

class Page_Cursor;

/// The connection that the registry opens. It adds the reads that do not hold up the screen: in pages, one a frame, or
/// on a worker. They are started from the main thread, and see only what has been committed.
class SQ_SQLiteConnection : public SQLiteConnection {
public:
    using SQLiteConnection::SQLiteConnection;

    /// `request` is the caller's own number, by which it can drop the pages of a read that it has replaced.
    template <class T>
    using more_data = std::function<void(std::vector<T> data, int request)>;
    template <class T>
    using more_data_sequential = std::function<Routine(std::vector<T> data, int request)>;
    using End_Segmented = std::function<void()>;

    /// Hands over the rows that `query` has at this moment: the first page inside the call, an empty one last. A
    /// failure is logged and ends the read. Returns the number by which to stop it. T may be a shared_ptr to a row.
    template <class T>
    int Segmented_Query(const QString& query, const QString& order_By_Clause, more_data<T> callback, int segment_length,
                        int request, const auto&... args) {
        const auto deliver = [=](Page_Cursor& cursor) {
            callback(next_page<T>(cursor), request);
            return Routine();
        };
        return start({query, order_By_Clause, segment_length, sql_arguments(args...), deliver});
    }

    /// The same, but each page waits for the routine of the one before. `on_end` follows the last page, or a stop.
    template <class T>
    int Segmented_Query_Sequential(const QString& query, const QString& order_By_Clause,
                                   more_data_sequential<T> callback, int segment_length, int request,
                                   End_Segmented on_end, const auto&... args) {
        log_query(query);
        const auto deliver = [=](Page_Cursor& cursor) { return callback(next_page<T>(cursor), request); };
        return start({query, order_By_Clause, segment_length, sql_arguments(args...), deliver, std::move(on_end)});
    }

    /// Takes effect before the next page. An unknown number is ignored.
    static void Stop_Segmented_Query(int id);
    static void Stop_All_Segmented_Query();

    /// To be awaited: `auto rows = co_await db.Query_Tasked_All_Rows<DO_X>(sql, uid);`
    template <class T>
    auto Query_Tasked_All_Rows(const QString& query, const auto&... args) {
        return in_background([this, query, arguments = sql_arguments(args...)] { return Query<T>(query, arguments); });
    }

    /// The same for one page, counted from 0.
    template <class T>
    auto Query_Tasked(const QString& query, const QString& order_By_Clause, int page, int segment_length,
                      const auto&... args) {
        const QString limit = QString(" LIMIT %1,%2").arg(qint64(segment_length) * page).arg(segment_length);
        return Query_Tasked_All_Rows<T>(ordered(query, order_By_Clause) + limit, args...);
    }

private:
    friend class SQuery;

    struct Paged_Read {
        QString query;
        QString order_By_Clause;
        int segment_length;
        Sql_Arguments arguments;
        std::function<Routine(Page_Cursor&)> deliver;
        End_Segmented on_end = {};
    };

    int start(Paged_Read read);
    static QString ordered(const QString& query, const QString& order_By_Clause);
    static void log_query(const QString& query);
    static void read_page(Page_Cursor& cursor, Result_Target page);

    template <class T>
    static std::vector<T> next_page(Page_Cursor& cursor) {
        std::vector<T> page;
        read_page(cursor, Result_Target(page));
        return page;
    }
};
