/*
 * Runs paged reads one page a frame on the main thread. A started read goes to a single host,
 * which gives it a number and runs it as a routine with its own cursor on a borrowed read-only
 * handle. The routine delivers pages until one comes back empty or its number leaves the active
 * set, and then calls the end handler, if there is one.
 */
#include "db/sq_sqliteconnection.h"

#include "core/log.h"
#include "core/singleton.h"
#include "db/sqlite/reader_pool.h"
#include "db/sqlite/statement.h"

#include <QSet>

/// One statement, kept open from page to page so that its rows are sorted once. It has a handle to itself, so writes
/// and resets go on meanwhile and neither repeat nor skip a row of it.
class Page_Cursor {
public:
    Page_Cursor(Reader_Pool& readers, const QString& sql, const Sql_Arguments& arguments, int page_length)
        : handle_(readers.borrow()), statement_(*handle_, sql, arguments), page_length_(page_length) {}

    // After the last row the statement is not stepped again, because SQLite would start it over
    // from the first row. The page then stays empty, which is what ends the read.
    void read(Result_Target page) {
        if (has_more_)
            has_more_ = read_result(statement_, page, Cell_Rules::connection, page_length_);
        gave_empty_page_ = page.type.size(page.place) == 0;
    }

    bool gave_empty_page() const { return gave_empty_page_; }

private:
    // Declared before the statement and so destroyed after it: the statement returns to the
    // handle's cache before the handle returns to the pool.
    std::shared_ptr<Database_Handle> handle_;
    Statement statement_;
    int page_length_;
    // With a page length of zero or less nothing is read, and the first page is already the empty
    // one.
    bool has_more_ = page_length_ > 0;
    bool gave_empty_page_ = false;
};

/// Hosts the paged reads, which so outlive the screens that start them.
class SQuery : public Singleton<SQuery> {
public:
    int start(SQ_SQLiteConnection& connection, SQ_SQLiteConnection::Paged_Read read) {
        const int id = ++request_counter_;
        // Entered before the routine begins, since its loop runs only while the number is present.
        active_.insert(id);
        run(id, connection.readers(), std::move(read));
        return id;
    }

    void stop(int id) { active_.remove(id); }
    void stop_all() { active_.clear(); }

private:
    Routine run(int id, std::shared_ptr<Reader_Pool> readers, SQ_SQLiteConnection::Paged_Read read) {
        const QString sql = SQ_SQLiteConnection::ordered(read.query, read.order_By_Clause);
        Page_Cursor cursor(*readers, sql, read.arguments, read.segment_length);
        while (active_.contains(id)) {
            co_await read.deliver(cursor);
            if (cursor.gave_empty_page())
                break;
            co_await next_frame();
        }
        // After a stop the number is already gone, and removing it again does nothing.
        stop(id);
        if (read.on_end)
            read.on_end();
    }

    int request_counter_ = 0;
    QSet<int> active_;
};

int SQ_SQLiteConnection::start(Paged_Read read) {
    return SQuery::Instance().start(*this, std::move(read));
}

void SQ_SQLiteConnection::Stop_Segmented_Query(int id) {
    if (SQuery* host = SQuery::existing())
        host->stop(id);
}

void SQ_SQLiteConnection::Stop_All_Segmented_Query() {
    if (SQuery* host = SQuery::existing())
        host->stop_all();
}

QString SQ_SQLiteConnection::ordered(const QString& query, const QString& order_By_Clause) {
    // The outer SELECT sorts the whole result, even where the query is a UNION or has an order of
    // its own. The clause must not be empty, or the SQL does not parse.
    return "SELECT * FROM ( " + query + " ) ORDER BY " + order_By_Clause;
}

void SQ_SQLiteConnection::log_query(const QString& query) {
    Debug_Handler::Debug_Message_Show("OTHER-query :" + query, Shared::modules::OTHER);
}

void SQ_SQLiteConnection::read_page(Page_Cursor& cursor, Result_Target page) {
    cursor.read(page);
}
